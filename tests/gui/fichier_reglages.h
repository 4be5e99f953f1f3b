// A test with a settings file of its own: the settings store reads and
// writes <temporary folder>/quorvel/quorvel.reg instead of the user's, and
// the messages shown are recorded.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Messages.h"
#include "settings/Registre.h"

namespace quorvel::test {

class FichierReglages : public ::testing::Test {
protected:
    QString Chemin() const { return dossier.path() + "/quorvel/quorvel.reg"; }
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
    CRegistreRedirige redirection{Chemin().toStdString()};
    CMessagesEnregistres messages;
    CMessagesInstalles installes{messages};
};

} // namespace quorvel::test
