// The colours of the painted views under a light and a dark desktop
// palette: the result view and the detail tables take their background
// from the palette, and every text and ending colour they draw reads on it
// (a contrast of at least 4.5:1); the user's "Couleur du texte" applies
// where it reads. Screenshots of both themes on demand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>

#include "app/DlgSheet.h"
#include "desktop/PainterContext.h"
#include "desktop/VerbeCourant.h"
#include "detail/ConjugationSheet.h"
#include "detail/DlgDetail.h"
#include "detail/Tableaux.h"
#include "pages/Config.h"
#include "pages/Prop2.h"
#include "pages/PropJeux.h"
#include "platform/Contraste.h"
#include "resources/Ids.h"
#include "search/Resultat.h"
#include "search_support.h"
#include "tests/support/ContexteEnregistre.h"

using namespace quorvel;

namespace {

// A dark theme as desktops make them: dark bases, light texts.
QPalette Sombre() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return p;
}

QPalette Clair() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::ButtonText, Qt::black);
    return p;
}

constexpr Couleur kRouge = Rvb(255, 0, 0);
constexpr Couleur kBordeaux = Rvb(128, 0, 32);

} // namespace

TEST(Contraste, RapportsConnusEtCouleursAjustees) {
    EXPECT_NEAR(RapportContraste(kNoir, kBlanc), 21.0, 1e-9);
    EXPECT_NEAR(RapportContraste(kBlanc, kBlanc), 1.0, 1e-9);
    EXPECT_NEAR(RapportContraste(kRouge, kBlanc), 4.0, 0.01);
    EXPECT_NEAR(RapportContraste(kBleu, kBlanc), 8.59, 0.01);

    const struct {
        Couleur voulue, fond;
        bool garde; // readable as it is
    } cas[] = {
        {kNoir, kBlanc, true},
        {kBleu, kBlanc, true},
        {kRouge, kBlanc, false},                // 4.0:1, a little darker
        {kNoir, Rvb(0x1e, 0x1e, 0x1e), false},  // black on a dark theme
        {kBleu, Rvb(0x35, 0x35, 0x35), false},  // about 1.5:1
        {kRouge, Rvb(0x1e, 0x1e, 0x1e), false}, // 4.3:1
        {kBlanc, Rvb(0x1e, 0x1e, 0x1e), true},
        {Rvb(0x77, 0x77, 0x77), Rvb(0x77, 0x77, 0x77), false}, // the background itself
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(VersQColor(c.voulue).name().toStdString() + " on " +
                     VersQColor(c.fond).name().toStdString());
        const Couleur lue = AssureContraste(c.voulue, c.fond);
        EXPECT_GE(RapportContraste(lue, c.fond), kContrasteLisible);
        EXPECT_EQ(lue == c.voulue, c.garde);
    }
    // The hue stays: red stays red, blue stays blue.
    const QColor rouge = VersQColor(AssureContraste(kRouge, kBlanc));
    EXPECT_EQ(rouge.green(), rouge.blue());
    EXPECT_GT(rouge.red(), 200);
    const QColor bleu = VersQColor(AssureContraste(kBleu, Rvb(0x35, 0x35, 0x35)));
    EXPECT_GT(bleu.blue(), bleu.red());
}

// The result view under each palette, with the user's colours: the colours
// it paints with, read from what it draws.
TEST(CouleursDuTheme, LaVueDuResultat) {
    const struct {
        const char* theme;
        QPalette palette;
        Couleur texte, terminaison;
        Couleur fondAttendu;
        bool texteGarde;
    } cas[] = {
        {"clair", Clair(), kNoir, kRouge, kBlanc, true},
        {"clair", Clair(), kBordeaux, kBleu, kBlanc, true}, // "Couleur du texte" applies
        {"sombre", Sombre(), kNoir, kRouge, Rvb(0x1e, 0x1e, 0x1e), false},
        {"sombre", Sombre(), Rvb(255, 255, 160), kBleu, Rvb(0x1e, 0x1e, 0x1e), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.theme + (" " + VersQColor(c.texte).name().toStdString()));
        CResultat vue;
        vue.setPalette(c.palette);
        vue.couleurTexte = c.texte;
        vue.couleurTerminaison = c.terminaison;
        vue.SetLigne(0, "je mang\x1B"
                        "e");
        vue.SetLigne(6, "manger");
        CContexteEnregistre dc;
        vue.Dessine(dc, 217, 138);

        ASSERT_FALSE(dc.traces.empty());
        EXPECT_EQ(dc.traces.front().remplissage, c.fondAttendu);
        EXPECT_EQ(vue.Fond(), c.fondAttendu);
        EXPECT_EQ(vue.Texte() == c.texte, c.texteGarde);
        const std::vector<TraceDessin> textes = dc.DuGenre(TraceDessin::TEXTE);
        for (std::size_t i = 0; i < textes.size(); ++i) {
            const TraceDessin& t = textes[i];
            EXPECT_GE(RapportContraste(t.couleur, c.fondAttendu), kContrasteLisible) << t.texte;
            // The marked ending is the last letter of line 0 ("je mange").
            const bool fin = i + 1 < textes.size() && textes[i + 1].texte == "manger";
            EXPECT_EQ(t.couleur, fin ? vue.Terminaison() : vue.Texte()) << i << t.texte;
        }
    }
}

// "Couleur du texte" reaches the search page's view, and a colour chosen
// since shows when the page is back.
TEST(CouleursDuTheme, LaCouleurDuTexteVientDesReglages) {
    search_test::Recherche<> r;
    r.parametres.CouleurTexte = kBordeaux;
    r.page.show();
    r.Tape("manger");
    EXPECT_EQ(r.Vue().Texte(), kBordeaux);
    r.page.hide();
    r.parametres.CouleurTexte = Rvb(0, 64, 0);
    r.page.show();
    EXPECT_EQ(r.Vue().Texte(), Rvb(0, 64, 0));
}

TEST(CouleursDuTheme, LesTableauxDuDetail) {
    for (const QPalette& palette : {Clair(), Sombre()}) {
        CTableaux tableaux;
        tableaux.setPalette(palette);
        tableaux.base = &search_test::Base();
        tableaux.verbe = test::IndexVerbe(search_test::Base(), "manger");
        tableaux.resize(kLargeurTableaux, kHauteurTableaux);
        CContexteEnregistre dc;
        tableaux.Dessine(dc);

        const QColor bouton = palette.color(QPalette::Button);
        const Couleur fond = Rvb(bouton.red(), bouton.green(), bouton.blue());
        ASSERT_FALSE(dc.traces.empty());
        EXPECT_EQ(dc.traces.front().remplissage, fond);
        int titres = 0;
        for (const TraceDessin& t : dc.DuGenre(TraceDessin::TEXTE)) {
            EXPECT_GE(RapportContraste(t.couleur, fond), kContrasteLisible) << t.texte;
            titres += t.couleur == tableaux.Titres();
        }
        EXPECT_EQ(titres, 8); // the tense names of the first tab
        EXPECT_NE(tableaux.Titres(), tableaux.Texte());
        for (const TraceDessin& t : dc.DuGenre(TraceDessin::RECTANGLE)) {
            if (t.trait) {
                EXPECT_EQ(*t.trait, tableaux.Texte());
            }
        }
    }
}

// With QUORVEL_CAPTURES set to a folder, the sheet's four tabs and the
// detail dialog are saved there under a light and a dark palette, to look
// at (theme-clair-*.png, theme-sombre-*.png).
TEST(CouleursDuTheme, Captures) {
    const QString dossier = qEnvironmentVariable("QUORVEL_CAPTURES");
    if (dossier.isEmpty())
        GTEST_SKIP() << "QUORVEL_CAPTURES not set";
    const QPalette avant = QApplication::palette();
    for (const auto& [nom, palette] :
         {std::pair{"clair", Clair()}, std::pair{"sombre", Sombre()}}) {
        QPalette complete = palette;
        if (std::string(nom) == "sombre") {
            complete.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
            complete.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
            complete.setColor(QPalette::HighlightedText, Qt::white);
            complete.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
            complete.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
            complete.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
            complete.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
            complete.setColor(QPalette::Shadow, Qt::black);
            complete.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
            complete.setColor(QPalette::ToolTipText, Qt::white);
            complete.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
        }
        QApplication::setPalette(complete);
        const QString prefixe = dossier + "/theme-" + nom + "-";

        search_test::Recherche<> recherche;
        recherche.parametres.CouleurVarnok = Rvb(255, 0, 0);
        CConfig config;
        config.SetParametres(&recherche.parametres);
        config.NbVerbes = CConfig::NbInfinitifs(search_test::Base());
        CProp2 info;
        CPropJeux jeux;
        jeux.SetBase(&search_test::Base());
        CDlgSheet feuille("Quorvel - 4.0.0");
        const std::initializer_list<CPage*> pages{&recherche.page, &config, &info, &jeux};
        for (CPage* page : pages)
            feuille.AddPage(page);
        feuille.show();
        recherche.Tape("je mangeais");
        recherche.page.Controle<QCheckBox>(IDC_INTERROGATIVE)->click();
        QApplication::processEvents();
        feuille.grab().save(prefixe + "rechercher.png");
        for (int onglet : {1, 2, 3}) {
            feuille.Onglets()->setCurrentIndex(onglet);
            if (onglet == 3) {
                jeux.Controle<QLineEdit>(IDC_JEU_SAISIE)->setText("je ne sais pas");
                jeux.VerifieReponse();
            }
            QApplication::processEvents();
            feuille.grab().save(prefixe + feuille.Onglets()->tabText(onglet).toLower() + ".png");
        }

        CVerbeCourant courant;
        courant.SetVerbe(test::IndexVerbe(search_test::Base(), "souvenir"));
        CDlgDetail detail;
        detail.SetBase(search_test::Base());
        detail.SetVerbeCourant(courant);
        detail.show();
        for (int onglet : {0, 3}) {
            detail.Controle<QTabWidget>(IDC_ONGLETS)->setCurrentIndex(onglet);
            QApplication::processEvents();
            detail.grab().save(prefixe + QString("detail-onglet%1.png").arg(onglet));
        }
        for (CPage* page : pages)
            page->setParent(nullptr);
    }
    QApplication::setPalette(avant);
}
