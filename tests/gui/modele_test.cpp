// Dialog templates: the program's own, and widgets built from them (the
// reader alone: tests/modele_ressource_test.cpp).
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "desktop/ModeleDialogue.h"

using namespace quorvel;

namespace {

// The template with each id is checked for its caption, size in dialog units, font and number of
// controls.
TEST(ModeleDialogue, LesModelesDuProgrammeSeChargent) {
    struct {
        int id;
        const char* legende;
        int largeur, hauteur;
        std::size_t controles;
    } const cas[] = {
        {102, "Rechercher", 220, 142, 16}, {161, "Information", 207, 126, 9},
        {172, "Jouer", 220, 130, 12},      {176, "Détail du verbe", 402, 306, 15},
        {179, "Option", 207, 126, 11},
    };
    for (const auto& c : cas) {
        ModeleDialogue m;
        ASSERT_TRUE(ChargeModele(c.id, m)) << c.id;
        EXPECT_EQ(m.legende, c.legende);
        EXPECT_EQ(m.largeur, c.largeur);
        EXPECT_EQ(m.hauteur, c.hauteur);
        EXPECT_EQ(m.police, "MS Sans Serif");
        EXPECT_EQ(m.points, 8);
        EXPECT_EQ(m.controles.size(), c.controles) << c.id;
    }
}

TEST(ModeleDialogue, UnitesConvertiesEnArrondissantCommeWindows) {
    // Base units of MS Sans Serif 8 at 96 dpi: 6 x 13.
    EXPECT_EQ(EnPixels({6, 13}, 5, 10, 205, 12), QRect(8, 16, 308, 20));
    // Here 220*6/4 = 330 and 130*13/8 = 211.25, which gives 211.
    EXPECT_EQ(EnPixels({6, 13}, 220, 130, 0, 0).topLeft(), QPoint(330, 211));
    // The real base units depend on the font the system resolves, so only a range is checked.
    UnitesDialogue base = BaseUnites(PoliceDialogue("MS Sans Serif", 8));
    EXPECT_GE(base.x, 4);
    EXPECT_LE(base.x, 8);
    EXPECT_GE(base.y, 11);
    EXPECT_LE(base.y, 17);
}

TEST(ModeleDialogue, LaPageDeRechercheSeConstruitDansLOrdreDuModele) {
    ModeleDialogue m;
    ASSERT_TRUE(ChargeModele(102, m));
    QWidget page;
    CControles controles;
    CConstructeurDialogue constructeur;
    QLabel* remplacant = nullptr;
    // The function given for 1071 builds that control instead of the builder. The test then checks
    // that its widget is registered under the id and placed at the template's rectangle.
    constructeur.Remplace(1071, [&](const ControleModele&, QWidget* parent) {
        return remplacant = new QLabel(parent);
    });
    constructeur.Construit(m, &page, controles);

    // The expected rectangles use the units of the page's own font, as the builder does, not the
    // fixed 6 x 13.
    UnitesDialogue base = BaseUnites(page.font());
    auto* texte = controles.Controle<QPlainTextEdit>(1002);
    ASSERT_TRUE(texte);
    EXPECT_EQ(texte->geometry(), EnPixels(base, 5, 10, 205, 12));
    EXPECT_EQ(texte->lineWrapMode(), QPlainTextEdit::NoWrap);
    auto* temps = controles.Controle<QComboBox>(1003);
    ASSERT_TRUE(temps);
    EXPECT_FALSE(temps->isEditable());
    EXPECT_EQ(controles.Controle(1071), remplacant);
    EXPECT_EQ(remplacant->geometry(), EnPixels(base, 5, 40, 145, 85));
    EXPECT_FALSE(controles.Controle(1072)->isEnabled());
    EXPECT_TRUE(controles.Controle(1050)->isEnabled());
    EXPECT_TRUE(controles.Controle<QPushButton>(1050)->text().contains('\n'));

    // Tab order: the controls with a tab stop, in template order; the result
    // view is one, so that the keyboard reaches its lines.
    std::vector<int> ordre;
    // The chain is walked from the text field, keeping the ids of widgets that take keyboard
    // focus. The walk stops after one full turn or 20 ids, so a chain that never comes back cannot
    // loop forever.
    QWidget* w = texte;
    do {
        if (w->focusPolicy() == Qt::StrongFocus && w->property("idControle").isValid())
            ordre.push_back(w->property("idControle").toInt());
        w = w->nextInFocusChain();
    } while (w != texte && ordre.size() < 20);
    EXPECT_EQ(ordre, (std::vector<int>{1002, 1003, 1050, 1071, 1072, 1073, 1080}));

    // The three voices are one exclusive group.
    auto* active = controles.Controle<QRadioButton>(1075);
    auto* passive = controles.Controle<QRadioButton>(1076);
    ASSERT_TRUE(active && passive && active->group());
    EXPECT_EQ(active->group(), passive->group());
    // Checking passive unchecks active only if both share one exclusive group.
    active->setChecked(true);
    passive->setChecked(true);
    EXPECT_FALSE(active->isChecked());
}

// WS_GROUP starts a new group: a and b form one, c another. Checking c leaves a checked, while
// checking b clears a but not c.
TEST(ModeleDialogue, LesGroupesDeBoutonsRadioSontSepares) {
    ModeleDialogue m;
    ASSERT_TRUE(LitModele("1 DIALOG 0, 0, 100, 50\nBEGIN\n"
                          "AUTORADIOBUTTON \"a\", 1, 0, 0, 10, 10, WS_GROUP\n"
                          "AUTORADIOBUTTON \"b\", 2, 0, 10, 10, 10\n"
                          "AUTORADIOBUTTON \"c\", 3, 0, 20, 10, 10, WS_GROUP\n"
                          "END\n",
                          m));
    QWidget page;
    CControles c;
    CConstructeurDialogue().Construit(m, &page, c);
    c.Controle<QRadioButton>(1)->setChecked(true);
    c.Controle<QRadioButton>(3)->setChecked(true);
    EXPECT_TRUE(c.Controle<QRadioButton>(1)->isChecked());
    c.Controle<QRadioButton>(2)->setChecked(true);
    EXPECT_FALSE(c.Controle<QRadioButton>(1)->isChecked());
    EXPECT_TRUE(c.Controle<QRadioButton>(3)->isChecked());
}

} // namespace
