// Verbs conjugated by analogy: the model guessed from the infinitive alone,
// every known verb against all the others, and new verbs of French.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "recognition/Analogie.h"
#include "support/TestDatabase.h"

using namespace quorvel;
using quorvel::test::BaseEmbarquee;
using quorvel::test::Cp;
using quorvel::test::IndexVerbe;
using quorvel::test::Utf8;

namespace {

// Every form (21 tenses, 6 rows) of `verbe` in `base` against the guessed
// verb's.
bool MemesFormes(const CBaseVerbes& base, int verbe, const CVerbeDevine& devine) {
    char a[kTaillePhrase], b[kTaillePhrase];
    for (int t = 0; t < kNbTemps; ++t)
        for (int r = 0; r < kPersonnes; ++r) {
            base.FormeSimple(verbe, t, r, a, sizeof a, 0);
            devine.Base().FormeSimple(CVerbeDevine::kVerbeDevine, t, r, b, sizeof b, 0);
            if (std::string(a) != b)
                return false;
        }
    return true;
}

} // namespace

// Each infinitive of the database (its first entry: a second one is a
// variant spelling of the same verb) guessed from all the others must be
// conjugated exactly as the database conjugates it.
TEST(Analogie, LeaveOneOutGivesTheDatabasesConjugation) {
    const CBaseVerbes& base = BaseEmbarquee();
    CAnalogie analogie(base);
    CVerbeDevine devine(base, "aimer", 6);
    int verbes[4] = {0, 0, 0, 0}, justes[4] = {0, 0, 0, 0};
    std::map<std::pair<int, int>, std::vector<std::string>> rates; // (model, guess) -> verbs
    std::vector<std::string> vus;
    for (int v = 0; v < base.NbVerbes; ++v) {
        const EntreeVerbe& e = base.Verbes[v];
        if (v > 0 && std::find(vus.begin(), vus.end(), e.Infinitif) != vus.end())
            continue;
        vus.emplace_back(e.Infinitif);
        const int groupe = std::clamp(base.Groupe(v), 0, 3);
        ++verbes[groupe];
        const Devinette d = analogie.DevineModele(e.Infinitif, v);
        bool juste = false;
        if (d.modele != 0) {
            devine.Change(base, e.Infinitif, d.modele);
            devine.Entree().Auxiliaire = e.Auxiliaire;
            juste = MemesFormes(base, v, devine);
        }
        if (juste)
            ++justes[groupe];
        else
            rates[{e.Modele, d.modele}].push_back(Utf8(e.Infinitif));
    }
    int total = 0, totalJustes = 0;
    for (int g = 0; g < 4; ++g) {
        total += verbes[g];
        totalJustes += justes[g];
        if (verbes[g])
            std::printf("groupe %d : %d / %d (%.2f %%)\n", g, justes[g], verbes[g],
                        100.0 * justes[g] / verbes[g]);
    }
    std::printf("tous : %d / %d (%.2f %%)\n", totalJustes, total, 100.0 * totalJustes / total);
    std::vector<std::pair<std::pair<int, int>, std::vector<std::string>>> liste(rates.begin(),
                                                                                rates.end());
    std::sort(liste.begin(), liste.end(),
              [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    for (std::size_t i = 0; i < liste.size() && i < 15; ++i) {
        std::printf("  modèle %d deviné %d : %zu (", liste[i].first.first, liste[i].first.second,
                    liste[i].second.size());
        for (std::size_t k = 0; k < liste[i].second.size() && k < 6; ++k)
            std::printf("%s%s", k ? ", " : "", liste[i].second[k].c_str());
        std::printf(")\n");
    }
    // Measured: 98.12 % of all infinitives, 99.00 % of the first group. The
    // misses are verbs whose model no ending tells: the weather verbs
    // (bruiner, brumer: third person only) and the reciprocal ones
    // (entre-tuer: plural only), and the -eler/-eter verbs that double their
    // consonant or not by usage alone (jeter, acheter; ficeler, celer).
    EXPECT_GE(100.0 * totalJustes / total, 98.0);
    EXPECT_GE(100.0 * justes[1] / verbes[1], 98.9);
}
