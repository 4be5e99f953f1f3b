// The `conjugaison` command, run as a program on the embedded database.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/Moteur.h"
#include "support/Commande.h"
#include "support/TestDatabase.h"

using namespace quorvel;
using quorvel::test::BaseEmbarquee;
using quorvel::test::Cp;
using quorvel::test::IndexVerbe;
using quorvel::test::Utf8;

namespace {

using Resultat = quorvel::test::ResultatCommande;
using quorvel::test::Champs;
using quorvel::test::Lance;
using quorvel::test::Lignes;

std::string Conjugue(int verbe, int temps, int personne, int formes) {
    char out[kTaillePhrase];
    moteur::Conjugue(BaseEmbarquee(), verbe, temps, personne, out, sizeof out, formes, 0);
    return Utf8(out);
}

std::string NomTemps(int temps) {
    char nom[kTailleNomTemps];
    BaseEmbarquee().NomTemps(temps, nom, sizeof nom);
    return Utf8(nom);
}

} // namespace

TEST(ConjugaisonVerbe, PrintsTheHeaderAndTheTwentyOneTenses) {
    Resultat r = Lance("aimer");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.erreurs, "");
    std::vector<std::string> lignes = Lignes(r.sortie);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0].rfind("aimer (1er groupe, auxiliaire avoir, Transitif", 0), 0u)
        << lignes[0];
    // Every tense name, in order, each followed by its non-empty lines.
    int aimer = IndexVerbe(BaseEmbarquee(), "aimer");
    std::size_t i = 1;
    for (int t = 0; t < 21; ++t) {
        ASSERT_LT(i + 1, lignes.size());
        EXPECT_EQ(lignes[i], "") << "temps " << t;
        EXPECT_EQ(lignes[i + 1], NomTemps(t));
        i += 2;
        for (int p = 0; p < 6; ++p) {
            std::string phrase = Conjugue(aimer, t, p, 0);
            if (phrase.empty())
                continue;
            ASSERT_LT(i, lignes.size());
            EXPECT_EQ(lignes[i], "  " + (phrase[0] == ' ' ? phrase.substr(1) : phrase));
            ++i;
        }
    }
    EXPECT_EQ(i, lignes.size());
    EXPECT_NE(r.sortie.find("\n  j'aime\n  tu aimes\n"), std::string::npos);
    EXPECT_EQ(r.sortie.find('\x1B'), std::string::npos); // no colour on a pipe
}

TEST(ConjugaisonVerbe, FormFlagsAndOneTense) {
    Resultat r = Lance("--temps 1 --negative --interrogative aimer");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_NE(r.sortie.find("\nIndicatif Passé Composé\n  n'ai-je pas aimé ?\n"), std::string::npos)
        << r.sortie;
    EXPECT_EQ(r.sortie.find("Indicatif Présent"), std::string::npos);

    r = Lance("--temps=0 --pronominale laver");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_NE(r.sortie.find("\n  je me lave\n"), std::string::npos) << r.sortie;

    r = Lance("--passive --temps 0 aimer");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    int aimer = IndexVerbe(BaseEmbarquee(), "aimer");
    bool passive = BaseEmbarquee().Verbes[aimer].Voix & kVoixPassive;
    EXPECT_NE(r.sortie.find(passive ? "\n  je suis aimé\n" : "\n  j'aime\n"), std::string::npos)
        << r.sortie;
}

TEST(ConjugaisonVerbe, Colours) {
    Resultat r = Lance("--couleur=always --temps 0 aimer");
    ASSERT_EQ(r.statut, 0);
    EXPECT_NE(r.sortie.find("  j'aim\x1B[31me\x1B[0m\n"), std::string::npos) << r.sortie;
    r = Lance("--couleur never --temps 0 aimer");
    ASSERT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie.find('\x1B'), std::string::npos);
    EXPECT_NE(r.sortie.find("  j'aime\n"), std::string::npos);
    r = Lance("--couleur=always --tsv --temps 0 aimer"); // never in tsv
    ASSERT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie.find('\x1B'), std::string::npos);
}

TEST(ConjugaisonTsv, OneLinePerTenseAndRow) {
    const CBaseVerbes& base = BaseEmbarquee();
    int aimer = IndexVerbe(base, "aimer");
    Resultat r = Lance("--tsv --negative aimer");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    std::vector<std::string> lignes = Lignes(r.sortie);
    ASSERT_EQ(lignes.size(), 126u);
    for (int t = 0; t < 21; ++t)
        for (int p = 0; p < 6; ++p) {
            std::vector<std::string> champs = Champs(lignes[t * 6 + p]);
            ASSERT_EQ(champs.size(), 6u) << lignes[t * 6 + p];
            EXPECT_EQ(champs[0], std::to_string(aimer));
            EXPECT_EQ(champs[1], "aimer");
            EXPECT_EQ(champs[2], std::to_string(t));
            EXPECT_EQ(champs[3], std::to_string(p));
            char mot[kTaillePhrase];
            moteur::FormeSimple(base, aimer, t, p, mot, sizeof mot, 0);
            EXPECT_EQ(champs[4], Utf8(mot));
            EXPECT_EQ(champs[5], Conjugue(aimer, t, p, FORME_NEGATIVE));
        }
    EXPECT_EQ(lignes[0], std::to_string(aimer) + "\taimer\t0\t0\taime\tje n'aime pas");
    EXPECT_EQ(lignes[12 * 6 + 1], std::to_string(aimer) + "\taimer\t12\t1\t\t");
    EXPECT_EQ(lignes[17 * 6], std::to_string(aimer) + "\taimer\t17\t0\taimer\t ne pas aimer");
}

TEST(ConjugaisonTsv, EveryVerbWith126Lines) {
    const CBaseVerbes& base = BaseEmbarquee();
    Resultat r = Lance("--tsv --tout");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    std::vector<std::string> lignes = Lignes(r.sortie);
    ASSERT_EQ(lignes.size(), static_cast<std::size_t>(126 * base.NbVerbes));
    for (int v = 0; v < base.NbVerbes; v += 97) {
        std::vector<std::string> champs = Champs(lignes[v * 126]);
        ASSERT_EQ(champs.size(), 6u);
        EXPECT_EQ(champs[0], std::to_string(v));
        EXPECT_EQ(champs[1], Utf8(base.Verbes[v].Infinitif));
    }
    EXPECT_EQ(Lignes(Lance("--tsv --tout --temps 3").sortie).size(),
              static_cast<std::size_t>(6 * base.NbVerbes));
}

TEST(ConjugaisonVerbe, HomonymEntriesEachInTurn) {
    const CBaseVerbes& base = BaseEmbarquee();
    int premier = -1, second = -1;
    for (int v = 1; v < base.NbVerbes && second < 0; ++v)
        for (int w = 0; w < v; ++w)
            if (std::string(base.Verbes[v].Infinitif) == base.Verbes[w].Infinitif) {
                premier = w;
                second = v;
                break;
            }
    if (second < 0)
        GTEST_SKIP() << "no infinitive with two entries in the embedded data";
    std::string infinitif = Utf8(base.Verbes[premier].Infinitif);
    Resultat r = Lance("--tsv '" + infinitif + "'");
    ASSERT_EQ(r.statut, 0);
    std::vector<std::string> lignes = Lignes(r.sortie);
    ASSERT_GE(lignes.size(), 252u);
    EXPECT_EQ(Champs(lignes[0])[0], std::to_string(premier));
    EXPECT_EQ(Champs(lignes[126])[0], std::to_string(second));
    r = Lance("'" + infinitif + "'");
    std::size_t entetes = 0;
    for (const std::string& l : Lignes(r.sortie))
        entetes += l.rfind(infinitif + " (", 0) == 0 || l == infinitif;
    EXPECT_GE(entetes, 2u);
}

TEST(ConjugaisonVerbe, UnknownVerbs) {
    Resultat r = Lance("xyzzy");
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(r.erreurs, "Verbe inconnu : xyzzy\n");

    // Arguments are UTF-8; one that cp1252 cannot hold is an unknown verb.
    r = Lance("'日本'");
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, "Verbe inconnu : 日本\n");
    r = Lance("\"$(printf '\\377\\376')\""); // not UTF-8
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, "Verbe inconnu : \xEF\xBF\xBD\xEF\xBF\xBD\n");
    r = Lance("\"$(printf 'a\\033[2Jb\\302\\233')\""); // terminal escapes
    EXPECT_EQ(r.erreurs, "Verbe inconnu : a?[2Jb?\n");
    r = Lance("'" + std::string(60, 'a') + "'");
    EXPECT_EQ(r.statut, 1);
    r = Lance("''");
    EXPECT_EQ(r.statut, 1);

    // The known ones are printed all the same.
    r = Lance("--tsv aimer xyzzy être");
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, "Verbe inconnu : xyzzy\n");
    EXPECT_EQ(Lignes(r.sortie).size(), 252u);
}

TEST(ConjugaisonVerbe, AConjugatedFormStandsForItsVerb) {
    // The note on stderr, then exactly the tables of the infinitive.
    struct Cas {
        const char* argument; // quoted for the shell
        const char* infinitif;
        const char* note;
    };
    const Cas cas[] = {
        {"mange", "manger", "mange : forme de manger (Impératif Présent)\n"},
        {"'je mangeais'", "manger", "je mangeais : forme de manger (Indicatif Imparfait)\n"},
        {"'nous nous sommes lavés'", "laver",
         "nous nous sommes lavés : forme de laver (Indicatif Passé Composé)\n"},
        {"eûmes", "avoir", "eûmes : forme d'avoir (Indicatif Passé Simple)\n"},
        {"eumes", "avoir", "eumes : forme d'avoir (Indicatif Passé Simple)\n"}, // accents folded
        {"affûtais", "affûter", "affûtais : forme d'affûter (Indicatif Imparfait)\n"},
    };
    for (const Cas& c : cas) {
        Resultat r = Lance(c.argument);
        EXPECT_EQ(r.statut, 0) << c.argument;
        EXPECT_EQ(r.erreurs, c.note);
        EXPECT_EQ(r.sortie, Lance(std::string("'") + c.infinitif + "'").sortie) << c.argument;
    }

    // Among other arguments, each note in its place; an unknown word still
    // fails the run.
    Resultat r = Lance("--tsv --temps 0 aimer mange xyzzy");
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, "mange : forme de manger (Impératif Présent)\nVerbe inconnu : xyzzy\n");
    std::vector<std::string> lignes = Lignes(r.sortie);
    ASSERT_EQ(lignes.size(), 12u);
    EXPECT_EQ(Champs(lignes[6])[1], "manger");
}

TEST(ConjugaisonVerbe, AccentedArgumentsAreConverted) {
    Resultat r = Lance("--tsv --temps 0 être");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    std::vector<std::string> lignes = Lignes(r.sortie);
    ASSERT_EQ(lignes.size(), 6u);
    EXPECT_EQ(lignes[0], "1\têtre\t0\t0\tsuis\tje suis");
}

TEST(ConjugaisonVerbe, BadUsage) {
    const char* mauvais[] = {
        "",                      // no verb
        "--nimporte-quoi aimer", // unknown option
        "--temps 21 aimer",      // tense out of range
        "--temps abc aimer",     //
        "--temps",               // missing value
        "--couleur=rouge aimer", //
        "--tsv=oui aimer",       // a value where none is taken
        "--tout aimer",          // --tout takes no verb
        "--passive --pronominale aimer",
        "--info aimer", // --info takes nothing else
        "--info --tsv",
    };
    for (const char* arguments : mauvais) {
        Resultat r = Lance(arguments);
        EXPECT_EQ(r.statut, 2) << arguments;
        EXPECT_EQ(r.sortie, "") << arguments;
        EXPECT_NE(r.erreurs.find("usage: conjugaison"), std::string::npos) << arguments;
    }
}

TEST(ConjugaisonVerbe, HelpVersionAndInfoStillWork) {
    Resultat r = Lance("--help");
    EXPECT_EQ(r.statut, 0);
    EXPECT_NE(r.sortie.find("usage: conjugaison"), std::string::npos);
    EXPECT_NE(r.sortie.find("--tsv"), std::string::npos);
    EXPECT_NE(r.sortie.find("--info"), std::string::npos);
    r = Lance("--version");
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, "4.0.0\n");
    r = Lance("--info");
    EXPECT_EQ(r.statut, 0);
    EXPECT_NE(r.sortie.find("verbes "), std::string::npos);
    // "--" ends the options.
    r = Lance("--tsv --temps 0 -- aimer");
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(Lignes(r.sortie).size(), 6u);
}

// The auxiliary, the feminine, the impersonal and pronominal-only verbs, as
// `--tsv` gives them: (arguments, row of the output, sentence). A row past
// the output's end stands for a line that must not be there.
TEST(ConjugaisonFormes, AuxiliaryFeminineAndImpersonalVerbs) {
    struct Cas {
        const char* arguments;
        std::size_t ligne;
        const char* phrase;
    };
    const Cas cas[] = {
        {"--auxiliaire=etre --temps 1 sortir", 0, "je suis sorti"},
        {"--auxiliaire=avoir --temps 1 sortir", 0, "j'ai sorti"},
        {"--temps 1 sortir", 3, "nous sommes sortis"}, // its usual auxiliary
        {"--temps 1 disparaître", 0, "j'ai disparu"},
        {"--auxiliaire=etre --temps 1 disparaître", 2, "il est disparu"},
        {"--auxiliaire=etre --feminin --temps 1 sortir", 0, "je suis sortie"},
        {"--auxiliaire=etre --feminin --temps 1 sortir", 2, "elle est sortie"},
        {"--auxiliaire=etre --feminin --temps 1 sortir", 5, "elles sont sorties"},
        {"--auxiliaire=avoir --feminin --temps 1 sortir", 2, "elle a sorti"},
        {"--feminin --temps 1 aller", 3, "nous sommes allées"},
        {"--pronominale --feminin --temps 1 laver", 2, "elle s'est lavée"},
        {"--pronominale --feminin --temps 1 parler", 5, "elles se sont parlé"},
        {"--passive --feminin --temps 0 aimer", 5, "elles sont aimées"},
        {"--pronominale --temps 0 agir", 2, "il s'agit"},
        {"--pronominale --temps 1 agir", 2, "il s'est agi"},
        {"--pronominale --feminin --temps 0 agir", 2, "il s'agit"},
        {"--pronominale --temps 0 agir", 0, ""},
        {"--temps 0 neiger", 0, ""},
        {"--temps 0 neiger", 2, "il neige"},
        {"--feminin --temps 2 neiger", 2, "il neigeait"},
        {"--temps 0 verglacer", 3, ""},
        {"--temps 2 verglacer", 2, "il verglaçait"},
        {"--temps 1 falloir", 2, "il a fallu"},
        {"--temps 0 absenter", 0, "je m'absente"}, // pronominal only
        {"--temps 1 absenter", 2, "il s'est absenté"},
    };
    for (const Cas& c : cas) {
        Resultat r = Lance(std::string("--tsv ") + c.arguments);
        ASSERT_EQ(r.statut, 0) << c.arguments << ": " << r.erreurs;
        std::vector<std::string> lignes = Lignes(r.sortie);
        ASSERT_LT(c.ligne, lignes.size()) << c.arguments;
        std::vector<std::string> champs = Champs(lignes[c.ligne]);
        ASSERT_EQ(champs.size(), 6u) << lignes[c.ligne];
        std::string phrase = champs[5][0] == ' ' ? champs[5].substr(1) : champs[5];
        EXPECT_EQ(phrase, c.phrase) << c.arguments << ", ligne " << c.ligne;
    }
    // "mot" is the word of the sentence, agreeing as it does.
    Resultat r = Lance("--tsv --feminin --temps 1 aller");
    EXPECT_EQ(Champs(Lignes(r.sortie)[5])[4], "allées");
}

// A voice or an auxiliary that the verb lacks: a message, status 1, and the
// other verbs of the command line all the same.
TEST(ConjugaisonFormes, RefusesWhatTheVerbLacks) {
    struct Cas {
        const char* arguments;
        const char* erreurs;
        std::size_t lignes;
    };
    const Cas cas[] = {
        {"--pronominale aller", "Le verbe aller n'a pas de voix pronominale.\n", 0},
        {"--passive aller", "Le verbe aller n'a pas de voix passive.\n", 0},
        {"--passive souvenir", "Le verbe souvenir n'a pas de voix passive.\n", 0},
        {"--auxiliaire=avoir aller", "Le verbe aller ne se conjugue pas avec avoir.\n", 0},
        {"--auxiliaire=etre manger", "Le verbe manger ne se conjugue pas avec être.\n", 0},
        {"--pronominale --auxiliaire=avoir laver",
         "Le verbe laver se conjugue avec être à la voix pronominale.\n", 0},
        {"--temps 0 --pronominale aller laver", "Le verbe aller n'a pas de voix pronominale.\n",
         6},
    };
    for (const Cas& c : cas) {
        Resultat r = Lance(std::string("--tsv ") + c.arguments);
        EXPECT_EQ(r.statut, 1) << c.arguments;
        EXPECT_EQ(r.erreurs, c.erreurs) << c.arguments;
        EXPECT_EQ(Lignes(r.sortie).size(), c.lignes) << c.arguments;
    }
    // Two entries of one infinitive: the one with the voice is printed.
    Resultat r = Lance("--tsv --temps 0 --pronominale sortir");
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(Lignes(r.sortie).size(), 6u);
    // --tout leaves such verbs out.
    const CBaseVerbes& base = BaseEmbarquee();
    int avecVoix = 0;
    for (int v = 0; v < base.NbVerbes; ++v)
        avecVoix += (base.Verbes[v].Voix & kVoixPassive) != 0;
    r = Lance("--tsv --tout --temps 0 --passive");
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(Lignes(r.sortie).size(), static_cast<std::size_t>(6 * avecVoix));
    EXPECT_EQ(Lance("--auxiliaire=aucun aimer").statut, 2);
}

// A misspelling names the nearest verbs on stderr, exit status unchanged;
// an unknown verb-shaped infinitive, or its form, is conjugated by analogy
// with a note; --suggestions prints the suggestions one per line.
TEST(ConjugaisonInconnu, MisspellingsAndNewVerbs) {
    struct Cas {
        const char* argument;
        int statut;
        const char* erreurs;
        const char* entete; // first line of stdout, "" for none
    };
    const Cas cas[] = {
        {"mangger", 1, "Verbe inconnu : mangger. Vouliez-vous dire : manger ?\n", ""},
        {"recevoire", 1, "Verbe inconnu : recevoire. Vouliez-vous dire : recevoir ?\n", ""},
        {"xqzt", 1, "Verbe inconnu : xqzt\n", ""},
        {"googler", 0, "googler : absent du dictionnaire, conjugué comme aimer\n",
         "googler (1er groupe, auxiliaire avoir)"},
        {"tu as googlé", 0,
         "tu as googlé : forme de googler (Indicatif Passé Composé), absent du dictionnaire, "
         "conjugué comme aimer\n",
         "googler (1er groupe, auxiliaire avoir)"},
    };
    for (const Cas& c : cas) {
        Resultat r = Lance("--couleur=never --temps 0 " + quorvel::test::Quote(c.argument));
        EXPECT_EQ(r.statut, c.statut) << c.argument;
        EXPECT_EQ(r.erreurs, c.erreurs) << c.argument;
        std::vector<std::string> lignes = Lignes(r.sortie);
        EXPECT_EQ(lignes.empty() ? "" : lignes[0], c.entete) << c.argument;
    }
    // The guessed verb's forms; its number is -1 in --tsv.
    Resultat r = Lance("--tsv --temps 0 débugger");
    std::vector<std::string> lignes = Lignes(r.sortie);
    ASSERT_EQ(lignes.size(), 6u);
    EXPECT_EQ(lignes[3], "-1\tdébugger\t0\t3\tdébuggons\tnous débuggons");

    r = Lance("--suggestions nous mangons");
    EXPECT_EQ(r.statut, 0);
    lignes = Lignes(r.sortie);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0], "nous mangeons\tmanger");
    EXPECT_LE(lignes.size(), 5u);
    EXPECT_EQ(Lance("--suggestions je mange").statut, 1);
    EXPECT_EQ(Lance("--suggestions").statut, 2);
}

// Output that cannot be written is an error a script sees: status 1 and one
// line on stderr, for every command, whether it writes in blocks or at once.
TEST(ConjugaisonSortie, UneSortieImpossibleAEcrireEstUneErreur) {
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    const char* commandes[] = {"--liste",         "--tsv --tout", "aimer", "--info",
                               "--analyse mange", "--version",    "--help"};
    for (const char* commande : commandes) {
        const auto r = quorvel::test::Lance(std::string(commande) + " >/dev/full");
        EXPECT_EQ(r.statut, 1) << commande;
        EXPECT_EQ(r.erreurs.rfind("conjugaison : écriture impossible : ", 0), 0u)
            << commande << ": " << r.erreurs;
        EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << commande;
    }
}
