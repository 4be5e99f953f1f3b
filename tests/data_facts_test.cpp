// Facts of French that the embedded verb list and model table must hold:
// the counts, the models that share a pattern but conjugate differently,
// the impersonal falloir, and the order that lets "il faut" find faillir.
#include <gtest/gtest.h>

#include <string>

#include "database/BaseVerbes.h"
#include "engine/Moteur.h"
#include "support/TestDatabase.h"

using namespace quorvel;
using quorvel::test::BaseEmbarquee;
using quorvel::test::Cp;
using quorvel::test::IndexVerbe;

namespace {

std::string Fin(const CBaseVerbes& base, int modele, int temps, int personne) {
    char out[32];
    base.Terminaison(modele, temps, personne, out, sizeof out);
    return out;
}

} // namespace

TEST(DataFacts, CountsAndHeaders) {
    const CBaseVerbes& base = BaseEmbarquee();
    EXPECT_EQ(base.NbModeles, 132);
    EXPECT_LE(base.NbModeles, kMaxModeles);
    EXPECT_GE(base.NbVerbes, 7000);
    EXPECT_LE(base.NbVerbes, 10000);

    char out[32];
    EXPECT_EQ(base.Motif(10, out, sizeof out), 1);
    EXPECT_STREQ(out, "-e.er");
    struct {
        const char* verbe;
        int groupe;
    } groupes[] = {{"finir", 2}, {"avoir", 3}, {"aimer", 1}, {"prendre", 3}, {"messeoir", 3}};
    for (const auto& g : groupes)
        EXPECT_EQ(base.Groupe(IndexVerbe(base, g.verbe)), g.groupe) << g.verbe;
}

// Models that share a pattern differ where French does; indexes are 0-based
// (model n is record n - 1).
TEST(DataFacts, ModelsSharingAPatternDiffer) {
    const CBaseVerbes& base = BaseEmbarquee();
    struct {
        int modele, temps, personne;
        const char* fin;
    } cas[] = {
        {4, 20, 0, "ui"},      {81, 20, 0, "uit"},     // luire: lui; conduire: conduit
        {77, 0, 4, "disez"},   {83, 0, 4, "dites"},    // vous contredisez; vous dites
        {71, 20, 1, "soute"},  {86, 20, 1, "solue"},   // absoute; résolue
        {62, 0, 2, "a\xEEt"},  {87, 0, 2, "ait"},      // il complaît; il tait
        {66, 0, 0, "o\xEEs"},  {92, 0, 0, "ois"},      // je croîs; j'accrois
        {66, 20, 0, "\xFB"},   {92, 20, 0, "u"},       // crû; accru
        {38, 6, 0, "verrai"},  {85, 6, 0, "voirai"},   // entreverrai; prévoirai
        {15, 0, 0, "aie"},     {82, 0, 0, "aye"},      // je paie; je paye
        {90, 0, 0, "x"},       {90, 0, 2, "e"},        // bruiner: il only
        {91, 0, 1, "x"},       {91, 0, 2, "e"},        // entraider: il and the plural
        {9, 6, 0, "\xE9.erai"}, {119, 6, 0, "\xE8.erai"}, // je céderai; je cèderai (1990)
        {13, 6, 0, "\xE9gerai"}, {123, 6, 0, "\xE8gerai"}, // j'abrégerai; j'abrègerai (1990)
        {131, 0, 2, "ait"},    {131, 20, 1, "u"},      // il plait (1990); plu stays invariable
        {129, 20, 0, "m\xFB"}, {43, 20, 0, "mu"},      // mû; mu (1990)
        {8, 0, 0, "\xE8.e"},   {10, 0, 0, "e..e"},     // lève; appelle
    };
    for (const auto& c : cas)
        EXPECT_EQ(Fin(base, c.modele, c.temps, c.personne), c.fin)
            << "model " << c.modele + 1 << " tense " << c.temps << " person " << c.personne;
}

TEST(DataFacts, FalloirHasOnlyItsThirdPersonAndParticiple) {
    const CBaseVerbes& base = BaseEmbarquee();
    const int falloir = IndexVerbe(base, "falloir");
    ASSERT_GE(falloir, 0);
    const int m = base.Verbes[falloir].Modele - 1;
    for (int t = 0; t <= 20; ++t)
        for (int p = 0; p < 6; ++p) {
            const std::string fin = Fin(base, m, t, p);
            const bool existe = (p == 2 && t <= 16 && t != 12 && t != 13) ||
                                (t == 17 && p == 0) || (t == 20 && p < 4);
            EXPECT_EQ(fin[0] != 'x', existe) << "tense " << t << " person " << p << ": " << fin;
        }
    EXPECT_EQ(Fin(base, m, 0, 2), "faut");
    EXPECT_EQ(Fin(base, m, 20, 3), "fallu");
}

TEST(DataFacts, OrderAndDoubleEntries) {
    const CBaseVerbes& base = BaseEmbarquee();
    // "il faut" is a form of faillir too; the lower index wins.
    EXPECT_LT(IndexVerbe(base, "faillir"), IndexVerbe(base, "falloir"));
    // Dictionary order ignores accents and hyphens.
    EXPECT_LT(IndexVerbe(base, "ab\xC3\xA2tardir"), IndexVerbe(base, "abat-carrer"));
    // harceler has both conjugations: harcèle (model 12) and harcelle (model 11).
    const int h = IndexVerbe(base, "harceler");
    ASSERT_GE(h, 0);
    EXPECT_STREQ(base.Verbes[h + 1].Infinitif, "harceler");
    EXPECT_EQ(base.Verbes[h].Modele, 12);
    EXPECT_EQ(base.Verbes[h + 1].Modele, 11);
    // Pronominal-only verbs are stored without "se": no active voice.
    const auto& abstenir = base.Verbes[IndexVerbe(base, "abstenir")];
    EXPECT_EQ(abstenir.Voix & 1, 0);
    EXPECT_EQ(abstenir.Voix & 4, 4);
    EXPECT_EQ(abstenir.Auxiliaire, 2);
    // Aspirated and mute h.
    EXPECT_EQ(base.Verbes[IndexVerbe(base, "ha\xC3\xAFr")].Elision, 0);
    EXPECT_EQ(base.Verbes[IndexVerbe(base, "habiter")].Elision, 1);
    EXPECT_EQ(base.Verbes[IndexVerbe(base, "monter")].Auxiliaire, 3);
}

// The words that the engine builds from the embedded tables.
TEST(DataFacts, EmbeddedVerbsConjugate) {
    const CBaseVerbes& base = BaseEmbarquee();
    struct {
        const char* verbe;
        int temps, personne;
        const char* mot;  // UTF-8; "" for a form that does not exist
    } cas[] = {
        {"aimer", 0, 0, "aime"},      {"lever", 0, 0, "lève"},      {"célébrer", 0, 0, "célèbre"},
        {"placer", 0, 3, "plaçons"},  {"rendre", 0, 2, "rend"},     {"appeler", 0, 0, "appelle"},
        {"aller", 1, 0, "allé"},      {"aller", 1, 3, "allés"},     {"laver", 1, 3, "lavé"},
        {"pleuvoir", 0, 0, ""},       {"pleuvoir", 0, 2, "pleut"},  {"aimer", 12, 1, ""},
        {"faillir", 0, 2, "faut"},    {"falloir", 0, 2, "faut"},    {"falloir", 0, 0, ""},
        {"être", 13, 0, "été"},       {"avoir", 18, 0, "eu"},       {"acquérir", 6, 0, "acquerrai"},
        {"envoyer", 6, 0, "enverrai"}, {"prévoir", 6, 0, "prévoirai"}, {"entrevoir", 6, 0, "entreverrai"},
        {"mourir", 1, 3, "morts"},    {"abstenir", 1, 3, "abstenus"}, {"bruiner", 0, 2, "bruine"},
        {"bruiner", 0, 0, ""},        {"entraider", 0, 3, "entraidons"}, {"entraider", 0, 0, ""},
        {"dépecer", 0, 0, "dépèce"},  {"dépecer", 0, 3, "dépeçons"}, {"entraider", 0, 2, "entraide"},
    };
    for (const auto& c : cas) {
        const int v = IndexVerbe(base, c.verbe);
        ASSERT_GE(v, 0) << c.verbe;
        char out[200];
        EXPECT_EQ(moteur::FormeSimple(base, v, c.temps, c.personne, out, sizeof out, 0), 1) << c.verbe;
        EXPECT_EQ(std::string(out), Cp(c.mot)) << c.verbe << " " << c.temps << " " << c.personne;
    }
}
