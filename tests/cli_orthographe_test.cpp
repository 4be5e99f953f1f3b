// Both spellings of a verb, the traditional one and that of 1990, through
// `conjugaison`: the tables of both entries, the mark of the second, the
// recognition of either spelling in both accent modes, and œ typed "oe".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Commande.h"
#include "support/TestDatabase.h"

namespace {

using Resultat = quorvel::test::ResultatCommande;
using quorvel::test::Champs;
using quorvel::test::Lance;
using quorvel::test::Lignes;
using quorvel::test::Quote;

} // namespace

TEST(ConjugaisonOrthographe, TraditionalEntryFirstThen1990) {
    // --tsv --temps T of an infinitive prints each of its entries in turn;
    // the sentences of row `personne` of the first and the last entry.
    struct Cas {
        const char* infinitif;
        int temps;
        int personne;
        const char* traditionnelle;
        const char* reforme; // null: one entry, the reform changes nothing
    };
    const Cas cas[] = {
        {"abréger", 6, 2, "il abrégera", "il abrègera"},
        {"protéger", 14, 0, "je protégerais", "je protègerais"},
        {"céder", 6, 2, "il cédera", "il cèdera"},
        {"ruisseler", 0, 2, "il ruisselle", "il ruissèle"},
        {"étiqueter", 0, 2, "il étiquette", "il étiquète"},
        {"renouveler", 8, 0, "Que je renouvelle", "Que je renouvèle"},
        {"plaire", 0, 2, "il plaît", "il plait"},
        {"mouvoir", 1, 0, "j'ai mû", "j'ai mu"},
        // appeler, jeter and their compounds keep the double consonant; dû
        // keeps its accent.
        {"appeler", 0, 2, "il appelle", nullptr},
        {"rejeter", 0, 2, "il rejette", nullptr},
        {"interpeler", 0, 2, "il interpelle", nullptr},
        {"devoir", 1, 0, "j'ai dû", nullptr},
        // Respelled infinitives are entries of their own, on their own model.
        {"connaître", 0, 2, "il connaît", nullptr},
        {"connaitre", 0, 2, "il connait", nullptr},
        {"connaitre", 4, 3, "nous connûmes", nullptr}, // the simple past keeps its û
        {"naitre", 6, 0, "je naitrai", nullptr},
        {"croitre", 0, 2, "il croît", nullptr},         // not croire's il croit
        {"croitre", 6, 0, "je croitrai", nullptr},
        {"accroitre", 0, 2, "il accroit", nullptr},
        {"affuter", 0, 0, "j'affute", nullptr},
        {"contrattaquer", 0, 2, "il contrattaque", nullptr},
    };
    for (const Cas& c : cas) {
        Resultat r = Lance("--tsv --temps " + std::to_string(c.temps) + " " + Quote(c.infinitif));
        ASSERT_EQ(r.statut, 0) << c.infinitif << r.erreurs;
        std::vector<std::string> lignes = Lignes(r.sortie);
        const std::size_t entrees = c.reforme ? 2 : 1;
        ASSERT_EQ(lignes.size(), 6 * entrees) << c.infinitif;
        EXPECT_EQ(Champs(lignes[c.personne])[5], c.traditionnelle) << c.infinitif;
        if (c.reforme) {
            EXPECT_EQ(Champs(lignes[6 + c.personne])[5], c.reforme) << c.infinitif;
        }
    }
}

TEST(ConjugaisonOrthographe, TheSecondEntryIsMarked) {
    Resultat r = Lance("--temps 0 abréger");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    std::vector<std::string> entetes;
    for (const std::string& ligne : Lignes(r.sortie))
        if (ligne.rfind("abréger (", 0) == 0)
            entetes.push_back(ligne);
    ASSERT_EQ(entetes.size(), 2u);
    EXPECT_EQ(entetes[0], "abréger (1er groupe, auxiliaire avoir, Transitif)");
    EXPECT_EQ(entetes[1], "abréger (1er groupe, auxiliaire avoir, Transitif, orthographe de 1990)");
    r = Lance("--temps 0 affûter affuter");
    std::vector<std::string> lignes = Lignes(r.sortie);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0], "affûter (1er groupe, auxiliaire avoir, Transitif)");
    EXPECT_NE(r.sortie.find("\naffuter (1er groupe, auxiliaire avoir, Transitif, orthographe de 1990)\n"),
              std::string::npos);
}

TEST(ConjugaisonOrthographe, EitherSpellingIsRecognisedInBothModes) {
    // The infinitive and tense read, and whether the reading is the verb's
    // second entry (the 1990 spelling of a shared infinitive).
    struct Cas {
        const char* texte;
        const char* infinitif;
        int temps;
        bool seconde; // the verb's second entry
    };
    const Cas cas[] = {
        {"il abrégera", "abréger", 6, false},
        {"il abrègera", "abréger", 6, true},
        {"il ruissèle", "ruisseler", 0, true}, // not the participle ruisselé
        {"il étiquète", "étiqueter", 0, true},
        {"mû", "mouvoir", 20, false},
        {"mu", "mouvoir", 20, true},
        {"je connaitrai", "connaitre", 6, false},
        {"il connaît", "connaître", 0, false},
        {"il plait", "plaire", 0, true},
        // œ typed as two letters
        {"oeuvrer", "œuvrer", 17, false},
        {"nous manoeuvrons", "manœuvrer", 0, false},
        {"j'oeuvre", "œuvrer", 0, false},
    };
    const auto& base = quorvel::test::BaseEmbarquee();
    for (const char* mode : {"", "--accents "}) {
        std::string entree;
        for (const Cas& c : cas)
            entree += std::string(c.texte) + "\n";
        Resultat r = Lance(std::string("--analyse ") + mode + "-", entree);
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        std::vector<std::string> lignes = Lignes(r.sortie);
        ASSERT_EQ(lignes.size(), std::size(cas));
        for (std::size_t i = 0; i < std::size(cas); ++i) {
            const Cas& c = cas[i];
            std::vector<std::string> champs = Champs(lignes[i]);
            ASSERT_GE(champs.size(), 5u) << lignes[i];
            EXPECT_EQ(champs[1], "1") << mode << c.texte;
            EXPECT_EQ(champs[3], c.infinitif) << mode << c.texte;
            EXPECT_EQ(champs[4], std::to_string(c.temps)) << mode << c.texte;
            // Folded too, the spelling as typed comes first.
            const int premiere = quorvel::test::IndexVerbe(base, c.infinitif);
            EXPECT_EQ(champs[2], std::to_string(premiere + (c.seconde ? 1 : 0))) << mode << c.texte;
        }
    }
}

TEST(ConjugaisonOrthographe, TheNoteElidesBeforeAVowelOrAMuteH) {
    struct Cas {
        const char* argument;
        const char* note;
    };
    const Cas cas[] = {
        {"habitais", "habitais : forme d'habiter (Indicatif Imparfait)\n"},
        {"hachais", "hachais : forme de hacher (Indicatif Imparfait)\n"}, // aspirated h
        {"oeuvrons", "oeuvrons : forme d'œuvrer (Impératif Présent)\n"},
    };
    for (const Cas& c : cas) {
        Resultat r = Lance("--tsv --temps 0 " + Quote(c.argument));
        EXPECT_EQ(r.statut, 0) << c.argument;
        EXPECT_EQ(r.erreurs, c.note);
    }
}
