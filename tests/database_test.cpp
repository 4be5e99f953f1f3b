/*
 * Checks how CBaseVerbes loads its tables and answers lookups. Hand-made blocks go into a
 * CBlocsRemplaces and are read through ChargeTemps, ChargeModeles and ChargeVerbes. Each result is
 * read back from the returned CCompteRendu, the Charge bits and the filled tables. The embedded
 * database supplies the data for the lookup tests. Lookups write into a caller buffer and return 1
 * or 0, leaving an empty text when they refuse.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "database/BaseVerbes.h"
#include "database/Chargement.h"
#include "platform/DataBlocks.h"
#include "platform/Messages.h"
#include "support/TestDatabase.h"

using namespace quorvel;
using quorvel::test::BaseEmbarquee;
using quorvel::test::Cp;
using quorvel::test::IndexVerbe;

namespace {

// A valid tense table of one tense and a model table of one model, so that
// a test can replace a single block with hand-made bytes.
const std::string kUnTemps = std::string("$Pr\xE9sent$Je#Tu#Il#Nous#Vous#Ils#") + '\0';

// Builds a one-model table: a header section with "1" and "-er", then six person sections each
// starting with "e", then a final zero byte that the 101-model block strips from each copy.
std::string UnModele() {
    std::string s = "1#-er#" + std::string(19, '#') + "$";
    for (int p = 0; p < 6; ++p)
        s += "e" + std::string(20, '#') + "$";
    return s + '\0';
}

// Holds an unloaded database beside a block set, so a test can replace or remove single blocks
// before loading.
struct BaseDeTest {
    CBlocsRemplaces blocs;
    CBaseVerbes base;
};

} // namespace

// Only the verb block is replaced and only ChargeVerbes runs, so Charge must equal kChargeVerbes
// alone. The expected infinitives are full words, so records that reuse the start of the previous
// one must be rebuilt from it.
TEST(Database, DecodesTheQuotedVerbRecords) {
    // The first records of a verb list and its front coding.
    std::string bloc = std::string("\x05\x00" "avoir\x2D\x01", 9) +
                       std::string("\x04\x00" "\xEAtre\x25\x02", 8) +
                       std::string("\x08\x00" "abaisser\xAD\x06", 12) +
                       std::string("\x0A\x03" "ndonner\xED\x06", 11) +
                       std::string("\x0B\x02" "at-carrer\x2D\x06", 13) +
                       std::string("\x07\x04" "tre\xED\x37", 7) +
                       std::string("\x02\x04" "\x36\x06", 4) + // P >= L: cut to "abat"
                       std::string("\x07\x00" "advenir\x36\x17", 11) + std::string(1, '\0');
    BaseDeTest t;
    t.blocs.Remplace(BLOC_VERBES, bloc);
    ASSERT_TRUE(t.base.ChargeVerbes(t.blocs));
    // Eight records come before the zero byte, so a count of 8 shows that the zero ends the list
    // rather than being read as a ninth record.
    ASSERT_EQ(t.base.NbVerbes, 8);
    EXPECT_EQ(t.base.Charge, kChargeVerbes);

    struct Attendu {
        const char* infinitif;
        int auxiliaire, elision, transitif, intransitif, voix, modele;
    } attendus[] = {
        {"avoir", 1, 1, 1, 0, 1, 1},       {"\xEAtre", 1, 1, 0, 0, 1, 2},
        {"abaisser", 1, 1, 1, 0, 5, 6},    {"abandonner", 1, 1, 1, 0, 7, 6},
        {"abat-carrer", 1, 1, 1, 0, 1, 6}, {"abattre", 1, 1, 1, 0, 7, 55},
        {"abat", 2, 1, 0, 1, 1, 6},        {"advenir", 2, 1, 0, 1, 1, 23},
    };
    for (int v = 0; v < 8; ++v) {
        const EntreeVerbe& e = t.base.Verbes[v];
        const Attendu& a = attendus[v];
        EXPECT_STREQ(e.Infinitif, a.infinitif) << v;
        EXPECT_EQ(e.Auxiliaire, a.auxiliaire) << v;
        EXPECT_EQ(e.Elision, a.elision) << v;
        EXPECT_EQ(e.Transitif, a.transitif) << v;
        EXPECT_EQ(e.Intransitif, a.intransitif) << v;
        EXPECT_EQ(e.Voix, a.voix) << v;
        EXPECT_EQ(e.Modele, a.modele) << v;
    }
}

// Each case breaks one block of an otherwise valid set. The failure must carry a reason containing
// "endommag" and leave that block's bit clear.
TEST(Database, MalformedBlocksFailWithAMessageAndNeverOverrun) {
    struct Cas {
        const char* nom;
        int bloc;
        std::string octets;
    } cas[] = {
        {"verbs cut inside a record", BLOC_VERBES, std::string("\x05\x00" "avo", 5)},
        {"verbs without the final zero", BLOC_VERBES, std::string("\x05\x00" "avoir\x2D\x01", 9)},
        {"infinitive longer than 37", BLOC_VERBES,
         std::string("\x26\x00", 2) + std::string(38, 'a') + "\x2D\x01" + '\0'},
        {"negative length", BLOC_VERBES, std::string("\xF0\x00" "a\x2D\x01\x00", 6)},
        {"prefix longer than the previous verb", BLOC_VERBES,
         std::string("\x02\x00" "ab\x2D\x01\x05\x04" "x\x2D\x01\x00", 12)},
        {"verb naming a model that does not exist", BLOC_VERBES,
         std::string("\x05\x00" "avoir\x2D\x07\x00", 10)},
        {"empty tense block", BLOC_TEMPS, ""},
        {"tense not starting with $", BLOC_TEMPS, std::string("Pr\xE9sent$a#b#c#d#e#f#") + '\0'},
        {"tense cut before its labels", BLOC_TEMPS, std::string("$Pr\xE9sent$Je#Tu#") + '\0'},
        {"tense name too long", BLOC_TEMPS,
         "$" + std::string(35, 'n') + "$a#b#c#d#e#f#" + '\0'},
        {"label too long", BLOC_TEMPS, "$n$" + std::string(20, 'l') + "#b#c#d#e#f#" + '\0'},
        {"model cut inside", BLOC_MODELES, std::string("1#-er#c#1$e#p$") + '\0'},
        {"section with 22 fields", BLOC_MODELES, std::string(21, '#') + "$" + '\0'},
        {"field of 15 characters", BLOC_MODELES, std::string(15, 'e') + "$" + '\0'},
    };
    // 101 models: one more than the table holds.
    std::string tropDeModeles;
    // Each copy drops UnModele's zero byte and one zero closes the block, so only the count of 101
    // makes this table invalid.
    for (int m = 0; m < 101; ++m)
        tropDeModeles += UnModele().substr(0, UnModele().size() - 1);
    tropDeModeles += '\0';

    // The valid defaults are put in first, so a case that replaces the tense or model block
    // overrides them and only the replaced block is malformed.
    auto verifie = [](int id, const std::string& octets, const char* nom) {
        BaseDeTest t;
        t.blocs.Remplace(BLOC_TEMPS, kUnTemps);
        t.blocs.Remplace(BLOC_MODELES, UnModele());
        t.blocs.Remplace(id, octets);
        // Each loader runs only if the previous one succeeded, so r holds the first failure. The
        // case naming a missing model relies on models loading before verbs.
        CCompteRendu r = t.base.ChargeTemps(t.blocs);
        if (r)
            r = t.base.ChargeModeles(t.blocs);
        if (r)
            r = t.base.ChargeVerbes(t.blocs);
        EXPECT_FALSE(r) << nom;
        EXPECT_NE(r.Raison().find("endommag"), std::string::npos) << nom;
        std::uint32_t bit = id == BLOC_VERBES ? kChargeVerbes
                            : id == BLOC_TEMPS ? kChargeTemps
                                               : kChargeModeles;
        // Only the broken block's bit is checked, because blocks loaded before it may have set
        // theirs.
        EXPECT_EQ(t.base.Charge & bit, 0u) << nom;
    };
    for (const auto& c : cas)
        verifie(c.bloc, c.octets, c.nom);
    verifie(BLOC_MODELES, tropDeModeles, "101 models");
    std::string tropDeVerbes;
    // v runs to kMaxVerbes inclusive, which makes one record more than the limit.
    for (int v = 0; v <= kMaxVerbes; ++v)
        tropDeVerbes += std::string("\x01\x00" "a\x2D\x01", 5);
    verifie(BLOC_VERBES, tropDeVerbes + '\0', "10001 verbs");
}

// Pronoms is indexed by tense then person, as cell [8][2] shows, and cell [12][0] holds "_" rather
// than an empty text.
TEST(Database, EmbeddedTablesLoadInStartUpOrder) {
    const CBaseVerbes& base = BaseEmbarquee();
    EXPECT_EQ(base.Charge, kChargeTemps | kChargeVerbes | kChargeModeles);
    EXPECT_EQ(base.NbTemps, 21);
    EXPECT_GE(base.NbModeles, 6);
    EXPECT_STREQ(base.Verbes[0].Infinitif, "avoir");
    EXPECT_EQ(base.Verbes[0].Modele, 1);
    EXPECT_EQ(base.Verbes[0].Auxiliaire, 1);
    EXPECT_STREQ(base.Verbes[1].Infinitif, "\xEAtre");
    EXPECT_EQ(base.Verbes[1].Modele, 2);
    EXPECT_EQ(base.Verbes[1].Auxiliaire, 1);
    EXPECT_STREQ(base.Pronoms[8][2], "Qu'il");
    EXPECT_STREQ(base.Pronoms[12][0], "_");
}

// Terminaison rows are (model, tense, person, result, ending). Each index just outside its range
// gives 0 and an empty text, and base.NbModeles is the first invalid model.
TEST(Database, Lookups) {
    const CBaseVerbes& base = BaseEmbarquee();
    char out[80];
    struct Cas {
        int modele, temps, personne, resultat;
        const char* attendu;
    } terminaisons[] = {
        {5, 4, 3, 1, "\xE2mes"}, {5, 1, 0, 1, "p"},   {5, 12, 1, 1, "x"}, {0, 0, 0, 1, "ai"},
        {5, 0, 6, 0, ""},        {5, 21, 0, 0, ""},   {5, -1, 0, 0, ""},  {5, 0, -1, 0, ""},
        {-1, 0, 0, 0, ""},       {base.NbModeles, 0, 0, 0, ""},
    };
    for (const auto& c : terminaisons) {
        std::strcpy(out, "garbage");
        EXPECT_EQ(base.Terminaison(c.modele, c.temps, c.personne, out, sizeof out), c.resultat)
            << c.modele << " " << c.temps << " " << c.personne;
        EXPECT_STREQ(out, c.attendu);
    }

    EXPECT_EQ(base.NomTemps(0, out, sizeof out), 1);
    EXPECT_EQ(std::string(out), Cp("Indicatif Présent"));
    EXPECT_EQ(base.NomTemps(15, out, sizeof out), 1);
    EXPECT_EQ(std::string(out), Cp("Conditionnel Passé 1ère Forme"));
    EXPECT_EQ(base.NomTemps(20, out, sizeof out), 1);
    EXPECT_EQ(std::string(out), Cp("Participe Passé"));
    // 21 is one past the last tense, so the call refuses and clears out.
    EXPECT_EQ(base.NomTemps(21, out, sizeof out), 0);
    EXPECT_STREQ(out, "");

    EXPECT_EQ(base.Motif(5, out, sizeof out), 1);
    EXPECT_STREQ(out, "-er");
    EXPECT_EQ(base.Infinitif(1, out, sizeof out), 1);
    EXPECT_EQ(std::string(out), Cp("être"));
    EXPECT_EQ(base.Infinitif(base.NbVerbes, out, sizeof out), 0);
    EXPECT_STREQ(out, "");

    // A buffer too small is cut and terminated, never overrun.
    char petit[4] = {'x', 'x', 'x', 'x'};
    // Size 3 fits two characters and the terminator, so the cut text returns 0 and petit[3] keeps
    // its 'x'.
    EXPECT_EQ(base.NomTemps(0, petit, 3), 0);
    EXPECT_STREQ(petit, "In");
    EXPECT_EQ(petit[3], 'x');

    EXPECT_EQ(base.Groupe(0), 3);
    EXPECT_EQ(base.Groupe(IndexVerbe(base, "abaisser")), 1);
    EXPECT_EQ(base.Groupe(-1), 0);
    EXPECT_EQ(base.Groupe(base.NbVerbes), 0);
}

// Nothing is loaded, so every lookup refuses, yet it still clears its buffer.
TEST(Database, LookupsOnAnUnloadedDatabase) {
    CBaseVerbes base;
    char out[40] = "garbage";
    EXPECT_EQ(base.Infinitif(0, out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    std::strcpy(out, "garbage");
    EXPECT_EQ(base.NomTemps(0, out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(base.Groupe(0), 0);
    EXPECT_EQ(base.Terminaison(0, 0, 0, out, sizeof out), 0);
}

// Whichever block is missing, ChargeBase fails with the same file-not-found reason.
TEST(Database, MissingBlockShowsFileNotFound) {
    for (int id : {BLOC_TEMPS, BLOC_VERBES, BLOC_MODELES}) {
        BaseDeTest t;
        t.blocs.Retire(id);
        const CCompteRendu r = ChargeBase(t.base, t.blocs);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.Raison(), Cp("Fichier non trouvé."));
    }
}

// OteAccents works in place. The cases cover folded letters, letters kept unchanged and the empty
// text, each passed through Cp on both sides.
TEST(Database, OteAccentsFoldsOnlyItsNineLetters) {
    struct Cas {
        const char* avant;
        const char* apres;
    } cas[] = {
        {"célébrât", "celebrat"}, {"ôter", "ôter"},   {"reçois", "recois"},
        {"îïûêèéâ", "iiueeea"},   {"àëùüÉÊÇ", "àëùüÉÊÇ"}, {"", ""},
    };
    for (const auto& c : cas) {
        std::string texte = Cp(c.avant);
        CBaseVerbes::OteAccents(texte.data());
        EXPECT_EQ(texte, Cp(c.apres)) << c.avant;
    }
}
