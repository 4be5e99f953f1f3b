// The zoom: the keys that change it in the sheet and the detail dialog, the
// dialog at 200 %, and the value kept between runs under its own key of the
// settings file, beside the seven settings, which it leaves as they are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "app/DlgSheet.h"
#include "desktop/VerbeCourant.h"
#include "desktop/Zoom.h"
#include "detail/ConjugationSheet.h"
#include "detail/DlgDetail.h"
#include "detail/Tableaux.h"
#include "fichier_reglages.h"
#include "platform/Messages.h"
#include "search_support.h"
#include "settings/Parametres.h"

using namespace quorvel;
using namespace quorvel::search_test;

namespace {

class Zoom : public test::FichierReglages {
protected:
    CZoom zoom; // the application's
};

} // namespace

TEST_F(Zoom, LesTouchesChangentLeZoomDeLaFeuilleDe100A300) {
    CDlgSheet feuille("Quorvel - 4.0.0");
    feuille.SetZoom(&zoom);
    Recherche<> r;
    feuille.AddPage(&r.page);
    feuille.show();
    feuille.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&feuille));
    r.Saisie()->setFocus();
    const QSize depart = feuille.size();

    // Typed in the edit box, as the user would.
    const struct {
        QKeyCombination touches;
        int pourcent;
    } cas[] = {
        {Qt::CTRL | Qt::Key_Plus, 125},  {Qt::CTRL | Qt::Key_Equal, 150},
        {Qt::CTRL | Qt::Key_Plus, 175},  {Qt::CTRL | Qt::Key_Plus, 200},
        {Qt::CTRL | Qt::Key_Minus, 175}, {Qt::CTRL | Qt::Key_0, 100},
        {Qt::CTRL | Qt::Key_Minus, 100},
    };
    for (const auto& c : cas) {
        QTest::keyClick(r.Saisie(), c.touches.key(), c.touches.keyboardModifiers());
        EXPECT_EQ(zoom.Pourcent(), c.pourcent);
    }
    EXPECT_EQ(r.Saisie()->toPlainText(), "") << "the keys typed nothing";
    EXPECT_EQ(feuille.size(), depart);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(r.Saisie(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(zoom.Pourcent(), 300);
}

TEST_F(Zoom, LeDetailA200PourCentADoubleTailleEtSesTableauxEntiers) {
    CVerbeCourant courant;
    courant.SetVerbe(test::IndexVerbe(Base(), "prendre"));
    CDlgDetail detail(nullptr, &zoom);
    detail.SetBase(Base());
    detail.SetVerbeCourant(courant);
    detail.show();
    QApplication::processEvents();
    // The controls' area: the dialog itself is no larger than its screen,
    // and scrolls the area when it must.
    const QSize cent = detail.Contenu()->size();

    detail.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&detail));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&detail, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(zoom.Pourcent(), 200);
    const QSize deux = detail.Contenu()->size();
    const QRect ecran = detail.screen()->availableGeometry();
    EXPECT_LE(detail.frameGeometry().width(), ecran.width());
    EXPECT_LE(detail.frameGeometry().height(), ecran.height());
    // QUORVEL_CAPTURE=file.png keeps a picture of it (file-detail-200.png).
    if (QString chemin = qEnvironmentVariable("QUORVEL_CAPTURE"); !chemin.isEmpty())
        detail.grab().save(QString(chemin).replace(".png", "-detail-200.png"));
    EXPECT_NEAR(deux.width(), 2 * cent.width(), cent.width() * 0.02);
    EXPECT_NEAR(deux.height(), 2 * cent.height(), cent.height() * 0.02);
    // The table area holds the cells laid out for it, twice as large, and
    // stays inside its tabs and the dialog.
    CTableaux* tableaux = detail.Tableaux();
    EXPECT_GE(tableaux->width(), 2 * kLargeurTableaux);
    EXPECT_GE(tableaux->height(), 2 * kHauteurTableaux);
    QWidget* onglets = detail.Controle(IDC_ONGLETS);
    EXPECT_TRUE(onglets->geometry().contains(tableaux->geometry()));
    EXPECT_TRUE(detail.Contenu()->rect().contains(onglets->geometry()));
    // Each tense's box is where the painting puts it, twice as far.
    EXPECT_EQ(tableaux->RectangleTemps(7), QRect(2 * 215, 2 * 340, 2 * 210, 2 * 92));
    std::printf("detail: 100 %% %dx%d, 200 %% %dx%d\n", cent.width(), cent.height(), deux.width(),
                deux.height());
}

// Another instance set the zoom after this one read it: this one, which did
// not change it, leaves the other's in the file.
TEST_F(Zoom, UnZoomInchangeNEcrasePasCeluiDUneAutreInstance) {
    Ecrit("[Software\\Quorvel\\Affichage]\n\"Zoom\"=dword:00000096\n");
    zoom.Charge(Fichier());
    ASSERT_EQ(zoom.Pourcent(), 150);
    Ecrit("[Software\\Quorvel\\Affichage]\n\"Zoom\"=dword:000000c8\n");
    ASSERT_TRUE(zoom.Sauvegarde(Fichier()));
    EXPECT_TRUE(Lit().contains("\"Zoom\"=dword:000000c8")) << Lit().toStdString();
    zoom.SetPourcent(250);
    ASSERT_TRUE(zoom.Sauvegarde(Fichier()));
    EXPECT_TRUE(Lit().contains("\"Zoom\"=dword:000000fa")) << Lit().toStdString();
}

TEST_F(Zoom, LeZoomEstGardeSousSaCleSansToucherAuxSeptReglages) {
    Ecrit("[Software\\Quorvel]\n\"Top\"=dword:00000002\n\"CouleurVarnok\"=dword:00ff0000\n");
    zoom.Charge(Fichier());
    EXPECT_EQ(zoom.Pourcent(), 100) << "no stored zoom";

    CParametres parametres;
    ASSERT_TRUE(parametres.Charger(Fichier()));
    zoom.SetPourcent(200);
    ASSERT_TRUE(parametres.Sauvegarder(Fichier()));
    ASSERT_TRUE(zoom.Sauvegarde(Fichier()));
    const QByteArray texte = Lit();
    EXPECT_TRUE(texte.contains("[Software\\Quorvel\\Affichage]\n\"Zoom\"=dword:000000c8"))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains("\"Top\"=dword:00000002"));

    // The next run: the seven values as they were, the zoom as it was left.
    zoom.SetPourcent(100);
    CParametres suivant;
    ASSERT_TRUE(suivant.Charger(Fichier()));
    EXPECT_EQ(suivant.Top, 2);
    EXPECT_EQ(suivant.CouleurVarnok, 0x00ff0000u);
    zoom.Charge(Fichier());
    EXPECT_EQ(zoom.Pourcent(), 200);

    // A stored value out of range is brought within 100-300.
    const struct {
        const char* valeur;
        int pourcent;
    } cas[] = {{"dword:000003e8", 300},
               {"dword:00000032", 100},
               {"dword:ffffffff", 300},
               {"hex:01,02,03,04,05", 100},
               {"\"grand\"", 100}};
    for (const auto& c : cas) {
        Ecrit(QByteArray("[Software\\Quorvel\\Affichage]\n\"Zoom\"=") + c.valeur + "\n");
        zoom.SetPourcent(150);
        zoom.Charge(Fichier());
        EXPECT_EQ(zoom.Pourcent(), c.pourcent) << c.valeur;
    }
}
