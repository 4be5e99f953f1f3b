// The word operations of the conjugation engine: `FormeSimple`
// and `FormeAuxiliaire`, on the standard test fixture (tests/support), so
// that the rules are checked independently of the shipped data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/Moteur.h"
#include "support/EngineCases.h"
#include "support/FixtureDatabase.h"

using namespace quorvel;
using namespace quorvel::test;

namespace {

struct CasMot {
    const char* verbe; // UTF-8 infinitive in the standard fixture
    int temps;
    int personne;
    int marques;         // FormeSimple: 1 for ending marks
    const char* attendu; // UTF-8, "|" for ESC
    int resultat;
};

std::string Forme(const CBaseVerbes& base, int verbe, int temps, int personne, int marques,
                  int* resultat) {
    char out[kTaillePhrase];
    std::memset(out, 'Z', sizeof out);
    *resultat = moteur::FormeSimple(base, verbe, temps, personne, out, sizeof out, marques);
    return out;
}

// Checks each case's word and result on the fixture's database.
template <class Fixture, std::size_t N> void VerifieMots(const Fixture& f, const CasMot (&cas)[N]) {
    for (const CasMot& c : cas) {
        int v = f.Index(c.verbe);
        ASSERT_GE(v, 0) << c.verbe;
        int resultat;
        std::string mot = Forme(f.Base(), v, c.temps, c.personne, c.marques, &resultat);
        EXPECT_EQ(mot, Attendu(c.attendu))
            << c.verbe << " temps " << c.temps << " personne " << c.personne << " marques "
            << c.marques << ": " << Lisible(mot);
        EXPECT_EQ(resultat, c.resultat)
            << c.verbe << " temps " << c.temps << " personne " << c.personne;
    }
}

} // namespace

TEST(EngineFormeSimple, EdgeCases) {
    const CasMot cas[] = {
        {"aimer", 0, 0, 0, "aime", 1},
        {"aimer", 0, 0, 1, "aim|e", 1},
        {"lever", 0, 0, 0, "lève", 1},
        {"lever", 0, 0, 1, "l|èv|e", 1},     // the captured v carries no mark
        {"célébrer", 0, 0, 0, "célèbre", 1}, // the "." captures "br"
        {"célébrer", 0, 0, 1, "cél|èbr|e", 1},
        {"placer", 0, 3, 0, "plaçons", 1},
        {"rendre", 0, 2, 0, "rend", 1}, // empty ending
        {"rendre", 0, 2, 1, "rend", 1},
        {"avoir", 0, 0, 1, "a|i", 1}, // the first letter loses its mark
        {"être", 0, 0, 1, "s|u|i|s", 1},
        {"aimer", 12, 1, 0, "", 1},
        {"pleuvoir", 0, 0, 0, "", 1},
        {"pleuvoir", 0, 2, 0, "pleut", 1},
        {"apparoir", 0, 0, 0, "", 1}, // Modele 255
        {"encaquer", 0, 0, 0, "", 0}, // Modele 0
        {"aller", 1, 0, 0, "allé", 1},
        {"aller", 1, 3, 0, "allés", 1}, // Auxiliaire 2: agrees in number
        {"laver", 1, 3, 0, "lavé", 1},  // Auxiliaire 1: stays singular
        {"aimer", 21, 0, 0, "", 0},
        {"aimer", 0, 6, 0, "", 0},
        {"aimer", -1, 0, 0, "", 0},
        {"aimer", 0, -1, 0, "", 0},
    };
    VerifieMots(FixtureStandard(), cas);
}

TEST(EngineFormeSimple, MoreWordsOfTheModels) {
    const CasMot cas[] = {
        {"appeler", 0, 0, 0, "appelle", 1}, // "e..e": the run twice
        {"appeler", 0, 0, 1, "app|ell|e", 1},
        {"appeler", 0, 3, 0, "appelons", 1},
        {"appeler", 6, 0, 0, "appellerai", 1},
        {"lever", 6, 0, 0, "lèverai", 1},
        {"lever", 20, 1, 0, "levée", 1},
        {"célébrer", 0, 3, 0, "célébrons", 1},
        {"placer", 4, 2, 0, "plaça", 1},
        {"manger", 0, 3, 0, "mangeons", 1},
        {"vaincre", 0, 2, 0, "vainc", 1},
        {"convaincre", 0, 2, 0, "convainc", 1},
        {"convaincre", 0, 3, 1, "con|v|a|i|n|q|u|o|n|s", 1},
        {"finir", 0, 2, 0, "finit", 1},
        {"finir", 20, 0, 0, "fini", 1},
        {"finir", 20, 1, 0, "finie", 1},
        {"finir", 20, 2, 0, "finis", 1},
        {"finir", 20, 3, 0, "finies", 1},
        {"finir", 20, 4, 0, "", 1},
        {"aimer", 17, 0, 0, "aimer", 1},
        {"aimer", 18, 0, 0, "aimé", 1}, // the Infinitif Passé cell holds the participle
        {"aimer", 19, 0, 0, "aimant", 1},
        {"aimer", 19, 1, 0, "", 1},
        {"être", 1, 0, 0, "été", 1},
        {"être", 1, 0, 1, "é|t|é", 1},
        {"être", 13, 0, 0, "été", 1}, // the cell holds the participle itself
        {"être", 13, 1, 0, "", 1},
        {"monter", 1, 3, 0, "monté", 1}, // Auxiliaire 3 is treated as 1
        {"aller", 0, 0, 1, "v|a|i|s", 1},
        {"aller", 6, 3, 0, "irons", 1},
        {"pleuvoir", 1, 2, 0, "plu", 1},
        {"pleuvoir", 1, 5, 0, "plu", 1},
        {"avoir", 1, 3, 0, "eu", 1},
    };
    VerifieMots(FixtureStandard(), cas);
}

TEST(EngineFormeSimple, RefusesVerbIndexesOutsideTheList) {
    const CBaseVerbes& base = FixtureStandard().Base();
    int resultat;
    EXPECT_EQ(Forme(base, -1, 0, 0, 0, &resultat), "");
    EXPECT_EQ(resultat, 0);
    EXPECT_EQ(Forme(base, base.NbVerbes, 0, 0, 0, &resultat), "");
    EXPECT_EQ(resultat, 0);
}

TEST(EngineFormeSimple, UnloadedDatabaseGivesNothing) {
    CBaseVerbes vide;
    char out[80] = "garbage";
    EXPECT_EQ(moteur::FormeSimple(vide, 0, 0, 0, out, sizeof out, 0), 0);
    EXPECT_STREQ(out, "");
}

TEST(EngineFormeSimple, NeverWritesPastTheBuffer) {
    const CBaseVerbes& base = FixtureStandard().Base();
    int aimer = FixtureStandard().Index("aimer");
    char out[16];
    // "aimions" needs 8 bytes; with marks "aim" + 4 marked letters = 11.
    for (std::size_t taille = 0; taille <= 12; ++taille) {
        std::memset(out, 'Z', sizeof out);
        int r = moteur::FormeSimple(base, aimer, 2, 3, out, taille, 1);
        for (std::size_t i = taille; i < sizeof out; ++i)
            ASSERT_EQ(out[i], 'Z') << "taille " << taille << " octet " << i;
        if (taille >= 12) {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(std::string(out), Attendu("aim|i|o|n|s"));
        } else {
            EXPECT_EQ(r, 0) << "taille " << taille;
            if (taille > 0) {
                EXPECT_EQ(out[0], '\0');
            }
        }
    }
    EXPECT_EQ(moteur::FormeSimple(base, aimer, 0, 0, nullptr, 80, 0), 0);
}

TEST(EngineFormeSimple, MarksArgumentOtherThanOneMeansNone) {
    const CBaseVerbes& base = FixtureStandard().Base();
    int aimer = FixtureStandard().Index("aimer");
    int resultat;
    EXPECT_EQ(Forme(base, aimer, 0, 0, 2, &resultat), "aime");
    EXPECT_EQ(Forme(base, aimer, 0, 0, -1, &resultat), "aime");
}

// Models that the shipped tables never pair with such verbs: the engine
// gives no form rather than a wrong word.
TEST(EngineFormeSimple, ModelsThatDoNotFitTheInfinitiveGiveNoForm) {
    using namespace modeles;
    // "-e.er" whose "." follows the "-" directly: no anchor letter.
    std::string sansAncre = kLever;
    sansAncre.replace(sansAncre.find("-e.er"), 5, "-.er");
    // "-er" with the endings of "-e.er": an ending "." with nothing captured.
    std::string sansCapture = kLever;
    sansCapture.replace(sansCapture.find("-e.er"), 5, "-er");
    CBaseFixture f({
        {"avoir", "1110100", kAvoir},
        {"être", "1100100", kEtre},
        {"vivre", "1011100", kVaincre}, // "-vaincre" is longer than "vivre"
        {"partir", "2001100", kLever},  // "-e.er": no "e" before "rt"
        {"lever", "1011101", sansAncre.c_str()},
        {"semer", "1011101", sansCapture.c_str()},
        {"ver", "1011101", kAimer}, // one letter longer than "-er"
        {"er", "1011101", kAimer},  // the stem is empty
        {"r", "1011101", kAimer},   // shorter than "-er"
    });
    ASSERT_TRUE(f.Chargee()) << f.Erreur();
    const CasMot cas[] = {
        {"vivre", 0, 0, 0, "", 1},   // steps back past the start
        {"vivre", 1, 0, 0, "", 1},   // also through a "p" cell
        {"partir", 0, 0, 0, "", 1},  // no anchor letter in the infinitive
        {"partir", 20, 0, 0, "", 1}, //
        {"lever", 0, 0, 0, "", 1},   // no anchor letter in the pattern
        {"semer", 0, 0, 0, "", 1},   // an ending "." with nothing captured
        {"semer", 1, 0, 0, "", 1},   //
        {"ver", 0, 3, 0, "vons", 1}, //
        {"er", 0, 3, 0, "ons", 1},   // an empty stem is fine
        {"er", 0, 3, 1, "o|n|s", 1}, // the dropped first mark
        {"r", 0, 0, 0, "", 1},
    };
    VerifieMots(f, cas);
}

struct CasAuxiliaire {
    const char* verbe;
    int temps;
    int personne;
    int formes;
    const char* attendu;
};

TEST(EngineFormeAuxiliaire, EdgeCasesAndVoiceOnlyWhenAdmitted) {
    const CasAuxiliaire cas[] = {
        {"aimer", 1, 0, 0, "ai"},
        {"aller", 16, 0, 0, "fusse"},
        {"aimer", 18, 0, 0, "avoir"},
        {"laver", 1, 0, VOIX_PRONOMINALE, "suis"},
        {"aimer", 0, 0, 0, ""},
        {"aller", 0, 3, VOIX_PRONOMINALE, ""},
        {"aimer", 20, 0, 0, ""},
        {"aller", 1, 3, 0, "sommes"},
        {"aller", 3, 1, 0, "étais"},
        {"aller", 13, 0, 0, "sois"},
        {"aimer", 13, 4, 0, "ayez"},
        {"aimer", 13, 1, 0, ""},
        // Auxiliaire 3: the flag's choice, else the usual one (monter: être).
        {"monter", 1, 0, 0, "suis"},
        {"monter", 1, 0, AUXILIAIRE_AVOIR, "ai"},
        {"monter", 1, 0, AUXILIAIRE_ETRE, "suis"},
        {"aimer", 1, 0, AUXILIAIRE_ETRE, "ai"}, // a choice the verb does not allow
        {"être", 1, 0, 0, "ai"},
        {"aimer", 5, 2, 0, "eut"},
        {"aimer", 7, 5, 0, "auront"},
        {"aimer", 9, 0, 0, "aie"},
        {"aimer", 11, 2, 0, "eût"},
        {"aimer", 15, 4, 0, "auriez"},
        // The pronominal flag only for a verb that admits the voice.
        {"chanter", 1, 0, VOIX_PRONOMINALE, "ai"},
        {"amuser", 18, 0, VOIX_PRONOMINALE, "être"},
        // The passive flag is not looked at.
        {"aimer", 1, 0, VOIX_PASSIVE, "ai"},
    };
    const CBaseVerbes& base = FixtureStandard().Base();
    for (const CasAuxiliaire& c : cas) {
        int v = FixtureStandard().Index(c.verbe);
        ASSERT_GE(v, 0) << c.verbe;
        char out[kTaillePhrase] = "garbage";
        EXPECT_EQ(moteur::FormeAuxiliaire(base, v, c.temps, c.personne, out, sizeof out, c.formes), 1);
        EXPECT_EQ(std::string(out), Attendu(c.attendu))
            << c.verbe << " temps " << c.temps << " personne " << c.personne << " "
            << NomsFormes(c.formes);
    }
}

TEST(EngineFormeAuxiliaire, RefusesRequestsOutsideTheTables) {
    const CBaseVerbes& base = FixtureStandard().Base();
    struct {
        int verbe, temps, personne;
    } const refusees[] = {{-1, 1, 0}, {base.NbVerbes, 1, 0}, {2, 1, 6}, {2, 0, -1}, {2, 22, 0}};
    for (const auto& r : refusees) {
        char out[80] = "garbage";
        EXPECT_EQ(moteur::FormeAuxiliaire(base, r.verbe, r.temps, r.personne, out, sizeof out, 0), 0)
            << r.verbe << " " << r.temps << " " << r.personne;
        EXPECT_STREQ(out, "");
    }
}
