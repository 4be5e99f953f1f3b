// The windows as a desktop expects them: Alt+letter mnemonics, the main
// window placed on the screen, made larger by the user and remembered, the
// detail dialog's keys and its growth.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "app/DlgSheet.h"
#include "desktop/Clavier.h"
#include "desktop/Page.h"
#include "desktop/VerbeCourant.h"
#include "detail/DlgDetail.h"
#include "detail/Tableaux.h"
#include "fichier_reglages.h"
#include "resources/Ids.h"
#include "search/Resultat.h"
#include "search_support.h"

using namespace quorvel;
using namespace quorvel::search_test;

namespace {

TEST(Mnemoniques, UneLettreLibreParLegende) {
    const struct {
        std::vector<QString> legendes;
        QString prises;
        std::vector<QString> attendues;
    } cas[] = {
        {{"Imprimer", "Choix Imprimante"}, {}, {"&Imprimer", "&Choix Imprimante"}},
        // A word's first letter first, then any letter still free.
        {{"Négative", "Interrogative", "Active", "Passive", "Pronominale"},
         {},
         {"&Négative", "&Interrogative", "&Active", "&Passive", "P&ronominale"}},
        // An accented letter is not typed with Alt: the next one is taken.
        {{"Été", "Étage"}, {}, {"É&té", "Ét&age"}},
        // A mark already there is kept and its letter reserved; "&" itself
        // is doubled so that it still shows.
        {{"Fenêtre", "&Fichier", "A & B"}, {}, {"F&enêtre", "&Fichier", "&A && B"}},
        {{"Abc", "???"}, "ab", {"Ab&c", "???"}},
    };
    for (const auto& c : cas) {
        std::vector<QWidget*> boutons;
        for (const QString& legende : c.legendes)
            boutons.push_back(new QPushButton(legende));
        AttribueMnemoniques(boutons, c.prises);
        for (std::size_t i = 0; i < boutons.size(); ++i) {
            EXPECT_EQ(static_cast<QPushButton*>(boutons[i])->text(), c.attendues[i]);
            EXPECT_EQ(SansMnemonique(c.attendues[i]),
                      c.legendes[i].startsWith('&') ? c.legendes[i].mid(1) : c.legendes[i]);
            delete boutons[i];
        }
    }
    // A label takes one only when it leads to a field.
    QLabel seule("Voix :"), liee("Je recherche :");
    QPushButton champ("x");
    liee.setBuddy(&champ);
    AttribueMnemoniques({&seule, &liee});
    EXPECT_EQ(seule.text(), "Voix :");
    EXPECT_EQ(liee.text(), "&Je recherche :");
}

// Alt+letter reaches the control whose caption shows the letter.
TEST(Mnemoniques, AltLettreDansLaFeuille) {
    CDlgSheet feuille("Quorvel - 4.0.0");
    Recherche<> r;
    feuille.AddPage(&r.page);
    feuille.show();
    feuille.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&feuille));
    r.Tape("je mange");
    auto* negative = r.page.Controle<QCheckBox>(IDC_NEGATIVE);
    ASSERT_EQ(negative->text(), "&Négative");
    QTest::keyClick(&feuille, Qt::Key_N, Qt::AltModifier);
    // A mnemonic clicks the way a mouse does, after a short press.
    for (int i = 0; i < 50 && !negative->isChecked(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(negative->isChecked());
    EXPECT_EQ(r.Ligne(0), "je ne mange pas");
    QTest::keyClick(&feuille, Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), r.Saisie());
}

class Fenetre : public test::FichierReglages {};

// The window at the size the pages need, on the screen, and the room a
// larger window gives: to the search text and the result view, the buttons
// on the right keeping to the right edge.
TEST_F(Fenetre, PlaceeAgrandieEtRetenue) {
    Recherche<> r;
    QRect placee, agrandie;
    QSize vue, vueAgrandie;
    int margeBas = 0;
    int bouton = 0, boutonAgrandi = 0;
    {
        CDlgSheet feuille("Quorvel - 4.0.0");
        feuille.AddPage(&r.page);
        feuille.ChargeGeometrie(Fichier()); // nothing stored
        feuille.Termine();
        feuille.DoModal(); // lays the window out, runs nothing
        placee = feuille.geometry();
        const QRect zone = feuille.screen()->availableGeometry();
        EXPECT_TRUE(zone.contains(placee));
        EXPECT_EQ(placee.size(), feuille.TailleVoulue());
        // In the middle of the screen.
        EXPECT_LE(std::abs(placee.center().x() - zone.center().x()), 2);

        feuille.show();
        QApplication::processEvents();
        vue = r.Vue().size();
        bouton = r.page.Controle(IDC_TABLEAUX)->x();
        agrandie = QRect(placee.topLeft() + QPoint(10, 5), placee.size() + QSize(120, 60));
        feuille.setGeometry(agrandie);
        QApplication::processEvents();
        vueAgrandie = r.Vue().size();
        margeBas = r.page.height() - r.Vue().geometry().y() - r.Vue().height();
        boutonAgrandi = r.page.Controle(IDC_TABLEAUX)->x();
        EXPECT_TRUE(feuille.SauvegardeGeometrie(Fichier()));
        feuille.hide();
        feuille.Onglets()->removeTab(0);
        r.page.setParent(nullptr);
    }
    // Wider by all the width given; as high as the page leaves it, with
    // the template's margin below it.
    EXPECT_EQ(vueAgrandie.width(), vue.width() + 120);
    EXPECT_GT(vueAgrandie.height(), vue.height() + 40);
    const ControleModele* prevue = r.page.Modele().Controle(IDC_RESULTAT);
    ASSERT_NE(prevue, nullptr);
    const QRect rect = EnPixels(BaseUnites(r.page.Modele()), prevue->x, prevue->y, prevue->largeur,
                                prevue->hauteur);
    EXPECT_EQ(margeBas, r.page.sizeHint().height() - rect.y() - rect.height());
    EXPECT_EQ(boutonAgrandi, bouton + 120);

    // The next run opens where the last one ended.
    {
        CDlgSheet feuille("Quorvel - 4.0.0");
        feuille.AddPage(&r.page);
        feuille.ChargeGeometrie(Fichier());
        feuille.Termine();
        feuille.DoModal();
        EXPECT_EQ(feuille.geometry(), agrandie);
        feuille.Onglets()->removeTab(0);
        r.page.setParent(nullptr);
    }
    // A place that no screen shows any more is not used.
    Ecrit("[Software\\Quorvel\\Affichage]\n\"X\"=dword:00002710\n\"Y\"=dword:00000000\n"
          "\"Largeur\"=dword:00000190\n\"Hauteur\"=dword:00000190\n");
    {
        CDlgSheet feuille("Quorvel - 4.0.0");
        feuille.AddPage(&r.page);
        feuille.ChargeGeometrie(Fichier());
        feuille.Termine();
        feuille.DoModal();
        EXPECT_EQ(feuille.geometry(), placee);
        feuille.Onglets()->removeTab(0);
        r.page.setParent(nullptr);
    }
}

// A page of a template that counts the times it is shown.
class CPageSuivie : public CPage {
public:
    explicit CPageSuivie(int idModele) : CPage(idModele) {}
    int montree = 0;

protected:
    void showEvent(QShowEvent* evenement) override {
        CPage::showEvent(evenement);
        ++montree;
    }
};

// The pages made after the window's first paint: until then their tabs read
// the same and the window takes the same size as with every page made at
// once; the first selection of one of their tabs makes them, without
// showing any page but the one selected.
TEST(PagesDifferees, MemesOngletsMemeTailleFaitesAuPremierChoix) {
    const int modeles[] = {102, 179, 161, 172};
    CDlgSheet toutes("Quorvel - 4.0.0");
    for (int id : modeles)
        toutes.AddPage(new CPageSuivie(id));

    CDlgSheet feuille("Quorvel - 4.0.0");
    feuille.AddPage(new CPageSuivie(modeles[0]));
    std::vector<CPageSuivie*> faites;
    for (int id : {modeles[1], modeles[2], modeles[3]})
        feuille.AddPageDifferee(id, [&faites, id] {
            faites.push_back(new CPageSuivie(id));
            return faites.back();
        });
    auto pareilles = [&] {
        ASSERT_EQ(feuille.Onglets()->count(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(feuille.Onglets()->tabText(i), toutes.Onglets()->tabText(i));
            EXPECT_EQ(feuille.Onglets()->widget(i)->accessibleName(),
                      toutes.Onglets()->widget(i)->accessibleName());
        }
        EXPECT_EQ(feuille.TailleVoulue(), toutes.TailleVoulue());
    };
    pareilles();
    EXPECT_TRUE(faites.empty());

    std::vector<int> changements;
    QObject::connect(feuille.Onglets(), &QTabWidget::currentChanged,
                     [&changements](int index) { changements.push_back(index); });
    feuille.show();
    // The last: the page next to it is made first.
    feuille.Onglets()->setCurrentIndex(3);
    ASSERT_EQ(faites.size(), 3u);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(feuille.Onglets()->widget(i), faites[i - 1]);
    EXPECT_EQ(feuille.Onglets()->currentIndex(), 3);
    EXPECT_TRUE(faites[2]->isVisible());
    EXPECT_EQ(changements, std::vector<int>{3});
    EXPECT_EQ(faites[0]->montree + faites[1]->montree + faites[2]->montree, 1);
    pareilles();
}

// Without a selection they are made once the window has been painted, and
// the window stays on its first page.
TEST(PagesDifferees, FaitesApresLePremierAffichage) {
    CDlgSheet feuille("Quorvel - 4.0.0");
    feuille.AddPage(new CPageSuivie(102));
    int faites = 0;
    for (int id : {179, 161})
        feuille.AddPageDifferee(id, [&faites, id] {
            ++faites;
            return new CPageSuivie(id);
        });
    feuille.show();
    EXPECT_EQ(faites, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return faites == 2; }));
    EXPECT_EQ(feuille.Onglets()->currentIndex(), 0);
    EXPECT_EQ(feuille.Onglets()->count(), 3);
}

// Ctrl+Tab and Ctrl+PgDown go through the tabs from anywhere in the dialog;
// a larger dialog gives its room to the tables.
TEST(DetailAuClavier, OngletsEtTableauxQuiGrandissent) {
    CVerbeCourant courant;
    courant.SetVerbe(test::IndexVerbe(Base(), "prendre"));
    CDlgDetail detail;
    detail.SetBase(Base());
    detail.SetVerbeCourant(courant);
    detail.show();
    detail.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&detail));
    auto* onglets = detail.Controle<QTabWidget>(IDC_ONGLETS);
    detail.Controle(IDC_LISTE_VERBES)->setFocus();
    const struct {
        QKeyCombination touches;
        int onglet;
    } cas[] = {{Qt::CTRL | Qt::Key_Tab, 1},    {Qt::CTRL | Qt::Key_PageDown, 2},
               {Qt::CTRL | Qt::Key_Tab, 3},    {Qt::CTRL | Qt::Key_Tab, 0},
               {Qt::CTRL | Qt::Key_PageUp, 3}, {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 2}};
    for (const auto& c : cas) {
        QTest::keyClick(QApplication::focusWidget(), c.touches.key(),
                        c.touches.keyboardModifiers());
        EXPECT_EQ(onglets->currentIndex(), c.onglet);
        EXPECT_EQ(detail.Onglet(), c.onglet);
    }

    const QSize tableaux = detail.Tableaux()->size();
    const int imprimer = detail.Controle(IDC_IMPRIMER)->y();
    detail.resize(detail.size() + QSize(80, 50));
    QApplication::processEvents();
    EXPECT_EQ(detail.Tableaux()->size(), tableaux + QSize(80, 50));
    EXPECT_EQ(detail.Controle(IDC_IMPRIMER)->y(), imprimer + 50);
}

} // namespace
