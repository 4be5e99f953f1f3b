// The Option page: its controls set from the settings when it is first
// shown, each click written into the settings at once, the colour dialog,
// and a capture of the page to look at.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/DlgSheet.h"
#include "pages/Config.h"
#include "pages/Couleur.h"
#include "settings/Parametres.h"

using namespace quorvel;

namespace {

struct Option {
    Option() { page.SetParametres(&parametres); }
    QCheckBox* Case(int id) const { return page.Controle<QCheckBox>(id); }
    QLabel* NbVerbes() const { return page.Controle<QLabel>(1057); }

    CParametres parametres;
    CConfig page;
};

// The colour dialog that a click opens, answered by `reponse` once it runs;
// returns what the dialog offered as its initial colour.
QColor RepondAuDialogue(const std::function<void()>& clic,
                        const std::function<void(QColorDialog&)>& reponse) {
    QColor initiale;
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialogue)
            return;
        vu = true;
        initiale = dialogue->currentColor();
        reponse(*dialogue);
    });
    clic();
    EXPECT_TRUE(vu) << "no colour dialog";
    return initiale;
}

TEST(PageOption, NombreDeVerbesSansZeroEnTete) {
    const struct {
        int nombre;
        const char* texte;
    } cas[] = {{7086, "7086"}, {123, "123"}, {0, "0"}, {123456, "123456"}};
    for (const auto& c : cas) {
        Option o;
        o.page.NbVerbes = c.nombre;
        EXPECT_EQ(o.NbVerbes()->text(), "???");
        o.page.show();
        EXPECT_EQ(o.NbVerbes()->text(), c.texte);
    }
}

// Checked exactly when the setting is 1; each click stores 0 or 1, whatever
// was stored before.
TEST(PageOption, CasesDepuisLesReglagesEtChaqueClicEcritSonReglage) {
    const struct {
        int id;
        std::int32_t CParametres::*reglage;
    } cases[] = {{1054, &CParametres::Accent},
                 {1055, &CParametres::Top},
                 {1059, &CParametres::SmallRecherche},
                 {1058, &CParametres::BarreTache}};
    for (const auto& c : cases) {
        for (std::int32_t stocke : {0, 1, 2, -1}) {
            Option o;
            o.parametres.*c.reglage = stocke;
            o.page.show();
            QCheckBox* boite = o.Case(c.id);
            EXPECT_EQ(boite->isChecked(), stocke == 1) << c.id << " " << stocke;
            // Nothing is written by the showing alone.
            EXPECT_EQ(o.parametres.*c.reglage, stocke);

            QTest::mouseClick(boite, Qt::LeftButton);
            EXPECT_EQ(o.parametres.*c.reglage, stocke == 1 ? 0 : 1) << c.id << " " << stocke;
            QTest::mouseClick(boite, Qt::LeftButton);
            EXPECT_EQ(o.parametres.*c.reglage, stocke == 1 ? 1 : 0) << c.id << " " << stocke;
        }
    }
}

TEST(PageOption, LesCasesNeSontPasRelues) {
    Option o;
    o.page.show();
    o.parametres.Accent = 1;
    o.page.hide();
    o.page.show();
    EXPECT_FALSE(o.Case(1054)->isChecked());
}

TEST(PageOption, VerbesGrossiersMontreLaValeurSansPouvoirLaChanger) {
    for (std::int32_t stocke : {0, 1, 2}) {
        Option o;
        o.parametres.TVerbes = stocke;
        o.page.show();
        QCheckBox* boite = o.Case(1056);
        EXPECT_FALSE(boite->isEnabled());
        EXPECT_EQ(boite->isChecked(), stocke == 1);
        QTest::mouseClick(boite, Qt::LeftButton);
        QTest::keyClick(boite, Qt::Key_Space);
        EXPECT_EQ(boite->isChecked(), stocke == 1);
        EXPECT_EQ(o.parametres.TVerbes, stocke);
    }
}

TEST(PageOption, AvantPlanDemandeALaFeuille) {
    Option o;
    o.page.show();
    std::vector<bool> demandes;
    QObject::connect(&o.page, &CPage::demandePremierPlan,
                     [&](bool dessus) { demandes.push_back(dessus); });
    QTest::mouseClick(o.Case(1055), Qt::LeftButton);
    QTest::mouseClick(o.Case(1055), Qt::LeftButton);
    QTest::mouseClick(o.Case(1054), Qt::LeftButton);
    EXPECT_EQ(demandes, (std::vector<bool>{true, false}));
}

// Each swatch opens the colour dialog on its setting's colour; a confirmed
// colour goes into the setting and the swatch, a cancel changes nothing.
TEST(PageOption, NuanciersEtDialogueDesCouleurs) {
    const struct {
        int id;
        std::uint32_t CParametres::*reglage;
    } nuanciers[] = {{1077, &CParametres::CouleurVarnok}, {1078, &CParametres::CouleurTexte}};
    for (const auto& n : nuanciers) {
        Option o;
        o.parametres.CouleurVarnok = Rvb(0x12, 0x34, 0x56);
        o.parametres.CouleurTexte = Rvb(0x65, 0x43, 0x21);
        const std::uint32_t avant = o.parametres.*n.reglage;
        o.page.show();
        auto* nuancier = static_cast<CCouleur*>(o.page.Controle(n.id));
        EXPECT_EQ(nuancier->couleur, avant);
        EXPECT_FALSE(nuancier->accessibleName().isEmpty());

        auto clic = [&] { QTest::mouseClick(nuancier, Qt::LeftButton); };
        // Cancelled after choosing another colour in the dialog.
        QColor initiale = RepondAuDialogue(clic, [](QColorDialog& d) {
            d.setCurrentColor(Qt::green);
            d.reject();
        });
        EXPECT_EQ(initiale, QColor(avant & 0xFF, (avant >> 8) & 0xFF, avant >> 16)) << n.id;
        EXPECT_EQ(o.parametres.*n.reglage, avant) << n.id;
        EXPECT_EQ(nuancier->couleur, avant) << n.id;

        // Pure blue confirmed: 0x00FF0000.
        RepondAuDialogue(clic, [](QColorDialog& d) {
            d.setCurrentColor(Qt::blue);
            d.accept();
        });
        EXPECT_EQ(o.parametres.*n.reglage, 0x00FF0000u) << n.id;
        EXPECT_EQ(nuancier->couleur, 0x00FF0000u) << n.id;
        // The other swatch is untouched.
        EXPECT_EQ(o.parametres.CouleurVarnok + o.parametres.CouleurTexte,
                  0x00FF0000u + (n.id == 1077 ? Rvb(0x65, 0x43, 0x21) : Rvb(0x12, 0x34, 0x56)));
    }
}

TEST(PageOption, LeDialogueDesCouleursSansCouleursPersonnalisees) {
    Option o;
    o.page.show();
    int grillesVisibles = -1;
    RepondAuDialogue([&] { QTest::mouseClick(o.page.Controle(1077), Qt::LeftButton); },
                     [&](QColorDialog& d) {
                         if (QString dossier = qEnvironmentVariable("QUORVEL_CAPTURES");
                             !dossier.isEmpty())
                             d.grab().save(dossier + "/couleur.png");
                         grillesVisibles = 0;
                         for (QWidget* w : d.findChildren<QWidget*>())
                             grillesVisibles += w->inherits("QWellArray") && w->isVisible();
                         d.reject();
                     });
    // The basic colours only.
    EXPECT_EQ(grillesVisibles, 1);
}

TEST(PageOption, LeNuancierDansLOrdreDesTabulationsSOuvreAuClavier) {
    Option o;
    o.page.show();
    QWidget* nuancier = o.page.Controle(1077);
    EXPECT_EQ(nuancier->focusPolicy(), Qt::StrongFocus);
    RepondAuDialogue([&] { QTest::keyClick(nuancier, Qt::Key_Space); },
                     [](QColorDialog& d) {
                         d.setCurrentColor(Qt::red);
                         d.accept();
                     });
    EXPECT_EQ(o.parametres.CouleurVarnok, 0x000000FFu);
}

// Every control has a name for assistive technologies; a label before a
// field is the field's buddy.
TEST(PageOption, ChaqueControleEstNomme) {
    Option o;
    o.page.NbVerbes = 7086;
    o.page.show();
    for (QWidget* w : o.page.ControlesDansLOrdre())
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
            << w->objectName().toStdString();
    // A value reads as itself, its caption as its description.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(o.NbVerbes())->text(QAccessible::Name), "7086");
    EXPECT_EQ(o.NbVerbes()->accessibleDescription(), "Nombre de verbes dans la base");
    EXPECT_EQ(o.page.Controle(1078)->accessibleName(), "Couleur du texte");
    for (QLabel* label : o.page.findChildren<QLabel*>()) {
        if (label->text() == "Couleur des terminaisons :") {
            EXPECT_EQ(label->buddy(), o.page.Controle(1077));
        }
    }
}

// Every text fits its control at the dialog font; QUORVEL_CAPTURES=folder
// keeps a picture of the page in a sheet.
TEST(PageOption, ChaqueTexteTientDansSonControle) {
    CDlgSheet feuille("Quorvel - 4.0.0");
    Option o;
    o.parametres.CouleurVarnok = Rvb(255, 0, 0);
    o.page.NbVerbes = 8396;
    feuille.AddPage(&o.page);
    feuille.show();
    QApplication::processEvents();
    if (QString dossier = qEnvironmentVariable("QUORVEL_CAPTURES"); !dossier.isEmpty())
        feuille.grab().save(dossier + "/option.png");
    for (QCheckBox* boite : o.page.findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(boite);
        option.text = boite->text();
        QSize besoin = boite->style()->sizeFromContents(
            QStyle::CT_CheckBox, &option,
            boite->fontMetrics().size(Qt::TextShowMnemonic, boite->text()), boite);
        EXPECT_LE(besoin.width(), boite->width()) << boite->text().toStdString();
        EXPECT_LE(boite->fontMetrics().height(), boite->height() + 2);
    }
    for (QLabel* texte : o.page.findChildren<QLabel*>())
        EXPECT_LE(texte->sizeHint().width(), texte->width()) << texte->text().toStdString();
}

} // namespace
