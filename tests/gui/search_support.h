// Shared by the search page's tests and bench: the embedded database,
// loaded once, and a search page wired to it as start-up wires it.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "database/BaseVerbes.h"
#include "desktop/Texte.h"
#include "desktop/VerbeCourant.h"
#include "recognition/Analyseur.h"
#include "search/PropRecherche.h"
#include "search/Resultat.h"
#include "settings/Parametres.h"
#include "tests/support/TestDatabase.h"

// Failures print the text, not its bytes.
inline void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}

namespace quorvel::search_test {

inline const CBaseVerbes& Base() {
    return test::BaseEmbarquee();
}

// The objects start-up hands the page, and the page itself; `T` may be a
// page subclass of the test's.
template <class T = CPropRecherche> struct Recherche {
    Recherche() {
        analyseur.SetReconnaisseur(&test::ReconnaisseurEmbarque());
        page.SetBase(&Base());
        page.SetParametres(&parametres);
        page.SetAnalyseur(&analyseur);
    }

    QPlainTextEdit* Saisie() const { return page.template Controle<QPlainTextEdit>(1002); }
    QComboBox* ListeTemps() const { return page.template Controle<QComboBox>(1003); }
    CResultat& Vue() const { return *page.Resultat(); }

    // Types at the end of the text, key by key. QTest's keyClicks knows
    // only ASCII keys; an accented letter is its own key with its text.
    void Tape(const QString& texte) {
        Saisie()->moveCursor(QTextCursor::End);
        for (QChar c : texte) {
            if (c.unicode() < 0x80)
                QTest::keyClick(Saisie(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, Saisie(), Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
        }
    }
    // Selects the whole text and deletes it, as a user would.
    void Efface() {
        QTest::keyClick(Saisie(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Saisie(), Qt::Key_Backspace);
    }
    void Remplace(const QString& texte) {
        Efface();
        Tape(texte);
    }

    // A line of the result view as the user reads it (marks removed), and
    // as it is stored.
    QString Ligne(int i) const {
        std::string sans;
        for (const char* c = Vue().Ligne(i); *c; ++c)
            if (*c != kMarqueTerminaison)
                sans += *c;
        return VersQString(sans);
    }
    std::string Brute(int i) const { return Vue().Ligne(i); }

    CParametres parametres;
    CAnalyseur analyseur;
    T page;
};

} // namespace quorvel::search_test
