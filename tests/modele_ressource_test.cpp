// The reader of dialog templates (resource-script text), without a toolkit.
#include <gtest/gtest.h>

#include "platform/ModeleRessource.h"
#include "resources/Ids.h"

using namespace quorvel;

namespace {

TEST(ModeleRessource, StylesParDefautEtNot) {
    ModeleDialogue m;
    std::string erreur;
    ASSERT_TRUE(
        LitModele("1 DIALOG 0, 0, 100, 50\n"
                  "CAPTION \"Essai \"\"cit\xC3\xA9\"\"\"\n"
                  "BEGIN\n"
                  "  AUTORADIOBUTTON \"A\", 10, 0, 0, 10, 10, NOT WS_TABSTOP | WS_DISABLED\n"
                  "  CONTROL \"\", 11, \"static\", SS_WHITEFRAME | 0x1000, 1, 2, 3, 4\n"
                  "  EDITTEXT 12, 0, 0, 10, 10 // comment\n"
                  "END\n",
                  m, &erreur))
        << erreur;
    EXPECT_EQ(m.legende, "Essai \"cité\"");
    ASSERT_EQ(m.controles.size(), 3u);
    using namespace style;
    EXPECT_EQ(m.controles[0].style, WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_AUTORADIOBUTTON);
    EXPECT_EQ(m.controles[1].classe, "Static");
    EXPECT_EQ(m.controles[1].style, WS_CHILD | WS_VISIBLE | SS_WHITEFRAME | SS_SUNKEN);
    EXPECT_EQ(m.controles[2].style, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    EXPECT_EQ(m.Controle(11)->hauteur, 4);
}

TEST(ModeleRessource, UnTexteFautifEstRefuseAvecSaLigne) {
    const struct {
        const char* texte;
        const char* erreur;
    } cas[] = {
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", 1, 0, 0, 5\nEND\n", "line 3"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", 1, 0, 0, 5, 5, WS_NOPE\nEND\n",
         "line 3: unknown style WS_NOPE"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", 1, 0, 0, 5, 5\n", "END missing"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\nCONTROL \"\", 1, \"Nope\", 0, 0, 0, 5, 5\nEND\n",
         "unknown control class"},
        {"DIALOG 0, 0, 10, 10\n", "line 1"},
        {"1 DIALOG 0, 0, 10, 10\nCAPTION \"ouverte\nBEGIN\nEND\n", "line 2: unterminated"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", IDC_NOPE, 0, 0, 5, 5\nEND\n", "line 3"},
        {"1 DIALOG 0, 0, 99999999999999999999, 10\n", "line 1: number out of range"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", 1, 0, -0x80000001, 5, 5\nEND\n",
         "line 3: number out of range"},
    };
    for (const auto& c : cas) {
        ModeleDialogue m;
        std::string erreur;
        EXPECT_FALSE(LitModele(c.texte, m, &erreur)) << c.texte;
        EXPECT_NE(erreur.find(c.erreur), std::string::npos) << erreur;
    }
}

TEST(ModeleRessource, UnIdentifiantSeNommeCommeDansIdsH) {
    ModeleDialogue m;
    std::string erreur;
    ASSERT_TRUE(LitModele("1 DIALOG 0, 0, 100, 50\n"
                          "BEGIN\n"
                          "  EDITTEXT IDC_TEXTE, 0, 0, 10, 10\n"
                          "  LTEXT \"a\", IDC_STATIC, 0, 0, 10, 10\n"
                          "  CONTROL \"\", IDC_RESULTAT, \"Static\", 0, 1, 2, 3, 4\n"
                          "  PUSHBUTTON \"b\", 1050, 0, 0, 10, 10\n"
                          "END\n",
                          m, &erreur))
        << erreur;
    ASSERT_EQ(m.controles.size(), 4u);
    EXPECT_EQ(m.controles[0].id, IDC_TEXTE);
    EXPECT_EQ(m.controles[1].id, -1);
    EXPECT_EQ(m.controles[2].id, IDC_RESULTAT);
    EXPECT_EQ(m.controles[3].id, IDC_TABLEAUX);
}

} // namespace
