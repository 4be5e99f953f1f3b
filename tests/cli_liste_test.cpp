// conjugaison --liste and the bash completion that reads it: the options,
// the values of --temps and --couleur, and the infinitives of the database
// for the verb argument, run in a real bash as the completion would be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "support/Commande.h"
#include "support/TestDatabase.h"

namespace {

using quorvel::test::Lance;
using quorvel::test::Lignes;
using quorvel::test::Quote;

// compare clamps the length to mot, so a word shorter than debut never matches. An empty debut
// matches every word.
bool CommencePar(const std::string& mot, const std::string& debut) {
    return mot.compare(0, debut.size(), debut) == 0;
}

// COMPREPLY after completing the last of `mots` (the first is the command).
std::vector<std::string> Complete(const std::vector<std::string>& mots) {
    std::string tableau;
    // Each word is quoted for the shell and followed by a space. An empty last word therefore
    // stays an empty element of COMP_WORDS, as bash has after a trailing space.
    for (const std::string& m : mots)
        tableau += Quote(m) + " ";
    std::string conjugaison = CONJUGAISON_PATH;
    // The built binary's directory goes first on PATH, so the completion script calls this build:
    // /build/bin/conjugaison gives /build/bin.
    std::string dossier = conjugaison.substr(0, conjugaison.rfind('/'));
    // COMP_CWORD indexes the last word: for {"conjugaison", "--te"} it is 1. The function is
    // called directly, and COMPREPLY is printed one entry per line.
    std::string script = "PATH=" + Quote(dossier) + ":$PATH; source " +
                         Quote(QUORVEL_COMPLETION_PATH) + "; COMP_WORDS=(" + tableau +
                         "); COMP_CWORD=" + std::to_string(mots.size() - 1) +
                         "; _conjugaison; printf '%s\\n' \"${COMPREPLY[@]}\"";
    std::string sortie;
    // stderr is merged into the output, so a script error appears as an answer and fails the
    // comparison. If popen fails, the result is empty.
    if (FILE* tube = popen(("bash -c " + Quote(script) + " 2>&1").c_str(), "r")) {
        char tampon[4096];
        std::size_t n;
        while ((n = std::fread(tampon, 1, sizeof tampon, tube)) > 0)
            sortie.append(tampon, n);
        pclose(tube);
    }
    std::vector<std::string> reponses;
    // With an empty COMPREPLY, printf still prints one bare newline; dropping empty lines turns
    // that into no answers.
    for (const std::string& l : Lignes(sortie))
        if (!l.empty())
            reponses.push_back(l);
    return reponses;
}

} // namespace

TEST(ConjugaisonListe, EveryInfinitiveOnceInBaseOrderOrThoseWithTheBeginning) {
    auto tout = Lance("--liste");
    ASSERT_EQ(tout.statut, 0) << tout.erreurs;
    std::vector<std::string> infinitifs = Lignes(tout.sortie);
    // The set collapses repeats, so a size below the line count means an infinitive was printed
    // twice.
    std::set<std::string> distincts(infinitifs.begin(), infinitifs.end());
    EXPECT_EQ(distincts.size(), infinitifs.size()) << "an infinitive printed twice";
    const quorvel::CBaseVerbes& base = quorvel::test::BaseEmbarquee();
    ASSERT_GE(infinitifs.size(), 2u);
    EXPECT_EQ(infinitifs[0], "avoir");
    EXPECT_EQ(infinitifs[1], "être"); // UTF-8 on the way out
    // Each infinitive is printed once, so the list can be shorter than the verb count.
    EXPECT_LE(infinitifs.size(), static_cast<std::size_t>(base.NbVerbes));

    struct Cas {
        const char* debut;
        const char* attendu; // one of the answers, or "" for none
    };
    const Cas cas[] = {
        {"mang", "manger"}, {"entr'o", "entr'ouvrir"}, {"é", "étudier"}, {"zzq", ""}};
    for (const Cas& c : cas) {
        auto r = Lance("--liste " + Quote(c.debut));
        ASSERT_EQ(r.statut, 0) << c.debut;
        std::vector<std::string> lignes = Lignes(r.sortie);
        for (const std::string& l : lignes)
            EXPECT_TRUE(CommencePar(l, c.debut)) << l;
        // An empty attendu means no infinitive begins with debut, so nothing may be printed.
        if (*c.attendu) {
            EXPECT_NE(std::find(lignes.begin(), lignes.end(), c.attendu), lignes.end()) << c.debut;
        } else {
            EXPECT_TRUE(lignes.empty()) << c.debut;
        }
    }
    // More than one beginning is refused with status 2.
    EXPECT_EQ(Lance("--liste a b").statut, 2);
}

TEST(ConjugaisonCompletion, OptionsValuesAndVerbs) {
    struct Cas {
        std::vector<std::string> mots;
        std::vector<std::string> attendu;
    };
    // bash splits --couleur=n at the '=' into three words, so the cases give them that way. The
    // escaped quote in entr\'ouv stays escaped in the answer.
    const Cas cas[] = {
        {{"conjugaison", "--te"}, {"--temps"}},
        {{"conjugaison", "--cou"}, {"--couleur="}},
        {{"conjugaison", "--couleur", "=", ""}, {"auto", "always", "never"}},
        {{"conjugaison", "--couleur", "=", "n"}, {"never"}},
        {{"conjugaison", "--temps", "2"}, {"2", "20"}},
        {{"conjugaison", "--negative", "entr\\'ouv"}, {"entr\\'ouvrir"}},
        {{"conjugaison", "--analyse", "mang"}, {}},
        {{"conjugaison", "zzq"}, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Complete(c.mots), c.attendu) << c.mots.back();

    // A beginning gives the infinitives that --liste gives for it.
    std::vector<std::string> verbes = Complete({"conjugaison", "mange"});
    // The same beginning through --liste must give the same infinitives in the same order.
    EXPECT_EQ(verbes, Lignes(Lance("--liste mange").sortie));
    EXPECT_FALSE(verbes.empty());
}

TEST(ConjugaisonCompletion, OffersEveryOptionOfTheHelp) {
    auto aide = Lance("--help");
    ASSERT_EQ(aide.statut, 0);
    // A lone dash offers every option. The '=' ending options that take an inline value is
    // stripped before comparing.
    std::vector<std::string> offertes = Complete({"conjugaison", "-"});
    std::set<std::string> noms;
    for (const std::string& o : offertes)
        noms.insert(o.back() == '=' ? o.substr(0, o.size() - 1) : o);
    // A name runs from each "--" over lowercase letters, so "--temps N" gives --temps. A bare "--"
    // has size 2 and is skipped. Setting i to fin keeps the scan moving forward.
    for (std::size_t i = 0; (i = aide.sortie.find("--", i)) != std::string::npos;) {
        std::size_t fin = i + 2;
        while (fin < aide.sortie.size() &&
               std::islower(static_cast<unsigned char>(aide.sortie[fin])))
            ++fin;
        std::string option = aide.sortie.substr(i, fin - i);
        if (option.size() > 2) {
            EXPECT_TRUE(noms.count(option)) << option << " is not completed";
        }
        i = fin;
    }
}
