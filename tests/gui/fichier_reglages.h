// A test with a settings file of its own, <temporary folder>/quorvel/quorvel.reg,
// which it hands to the settings store instead of the user's; the messages
// of what it builds go to `messages`.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/Messages.h"

namespace quorvel::test {

class FichierReglages : public ::testing::Test {
protected:
    QString Chemin() const { return dossier.path() + "/quorvel/quorvel.reg"; }
    std::string Fichier() const { return Chemin().toStdString(); }
    // Puts `texte` in the file, as a user or another program would have.
    void Ecrit(const QByteArray& texte) {
        QDir(dossier.path()).mkpath("quorvel");
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte);
    }
    // The file's bytes (empty when there is no file).
    QByteArray Lit() const {
        QFile f(Chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dossier;
    CMessagesEnregistres messages;
};

} // namespace quorvel::test
