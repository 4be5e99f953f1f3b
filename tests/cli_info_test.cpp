/*
 * Runs the program with --info and --version and checks what it prints. The --info output is read
 * as name and number pairs and compared with the embedded database's counts and fixed block sizes.
 * An unknown option must end with status 2.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "support/Commande.h"
#include "support/TestDatabase.h"

namespace {

using Resultat = quorvel::test::ResultatCommande;
using quorvel::test::Lance;

} // namespace

TEST(ConjugaisonInfo, PrintsCountsAndBlockSizes) {
    Resultat r = Lance("--info");
    ASSERT_EQ(r.statut, 0);
    std::map<std::string, long> valeurs;
    std::istringstream lignes(r.sortie);
    std::string nom;
    long valeur;
    // Reading stops at the first pair that is not a word followed by a number. Names never read
    // come back as 0 from the map.
    while (lignes >> nom >> valeur)
        valeurs[nom] = valeur;
    const quorvel::CBaseVerbes& base = quorvel::test::BaseEmbarquee();
    EXPECT_EQ(valeurs["temps"], 21);
    EXPECT_EQ(valeurs["verbes"], base.NbVerbes);
    EXPECT_EQ(valeurs["modèles"], base.NbModeles); // UTF-8 on the way out
    EXPECT_GT(valeurs["bloc-verbes"], 0);
    EXPECT_EQ(valeurs["bloc-temps"], 982);
    EXPECT_GT(valeurs["bloc-modèles"], 0);
}

TEST(ConjugaisonInfo, VersionAndBadOption) {
    EXPECT_EQ(Lance("--version").sortie, "4.0.0\n");
    EXPECT_EQ(Lance("--version").statut, 0);
    EXPECT_EQ(Lance("--nimporte-quoi").statut, 2);
}
