// The index of forms against the reference scan on every form of every verb
// of the shipped data, in both accent modes, for the index the program reads
// and for one built now from the same tables.
//
// The reference scan (recognition/ChercheForme.h) calls FormeSimple tens of
// thousands of times per word; run over every distinct form it would take
// hours. But its first-letter test depends only on the word's first byte, so
// the readings it finds for every word at once are what one walk over all
// forms gives, in the scan's order, grouped by text: first pass, the verbs
// whose present "je" form begins with the form's first byte, in verb order;
// second pass, the verbs marked "c" that the first pass left out; within a
// verb the search order of tenses, then the rows. The walk below is written
// from that description alone, and checked against the scan itself (over
// FormeSimple) on a sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/BaseVerbes.h"
#include "recognition/ChercheForme.h"
#include "recognition/IndexFormes.h"
#include "support/Lectures.h"
#include "support/TestDatabase.h"

using namespace quorvel;
using quorvel::test::BaseEmbarquee;
using quorvel::test::Cp;
using quorvel::test::ReconnaisseurEmbarque;
using quorvel::test::Utf8;

namespace {

constexpr int kPlie = 0;
constexpr int kExact = 1;

struct Trouve {
    int resultat = 0, verbe = -1, temps = -1, personne = -1;
    bool operator==(const Trouve&) const = default;
};

std::string Plie(std::string mot) {
    CBaseVerbes::OteAccents(mot.data());
    return mot;
}

// Every form that the search tries, as FormeSimple builds it and folded, and
// every word's readings grouped by text in each mode.
// Where a tense is in the search order.
constexpr int PositionRecherche(int temps) {
    int i = 0;
    while (kTempsRecherche[i] != temps)
        ++i;
    return i;
}

class Balayage {
public:
    explicit Balayage(const CBaseVerbes& base) : base_(base) {
        const std::size_t n = static_cast<std::size_t>(base.NbVerbes) * kParVerbe;
        for (auto& f : formes_)
            f.resize(n);
        char f[kTailleForme];
        for (int v = 0; v < base.NbVerbes; ++v)
            for (int i = 0; i < kNbTempsRecherche; ++i)
                for (int r = 0; r < kPersonnes; ++r) {
                    moteur::FormeSimple(base, v, kTempsRecherche[i], r, f, sizeof f, 0);
                    formes_[0][Case(v, i, r)] = f;
                    CBaseVerbes::OteAccents(f);
                    formes_[1][Case(v, i, r)] = f;
                }
        for (int mode = 0; mode < 2; ++mode)
            Parcourt(mode == 1);
    }

    // The form of verb v, tense tenses[i], row r, folded or not.
    const std::string& Forme(int v, int i, int r, bool plier) const {
        return formes_[plier][Case(v, i, r)];
    }

    // What the scan finds for `mot`: the readings of the text spelt as typed;
    // with accents folded (0), then those of its folded text that were not
    // given already.
    test::Liste Attendues(const std::string& mot, int accents) const {
        test::Liste liste;
        auto exactes = groupes_[0].find(mot);
        if (exactes != groupes_[0].end())
            liste = exactes->second;
        if (accents != 0)
            return liste;
        const std::size_t nbExactes = liste.size();
        auto pliees = groupes_[1].find(Plie(mot));
        if (pliees == groupes_[1].end())
            return liste;
        for (test::LectureListe l : pliees->second) {
            l.exacte = false;
            auto pareille = [&l](const test::LectureListe& e) {
                return e.verbe == l.verbe && e.temps == l.temps && e.personne == l.personne;
            };
            if (std::none_of(liste.begin(), liste.begin() + nbExactes, pareille))
                liste.push_back(l);
        }
        return liste;
    }

    // Every distinct text of both modes, sorted.
    std::vector<std::string> Textes() const {
        std::vector<std::string> t;
        for (const auto& groupes : groupes_)
            for (const auto& [texte, liste] : groupes)
                t.push_back(texte);
        std::sort(t.begin(), t.end());
        t.erase(std::unique(t.begin(), t.end()), t.end());
        return t;
    }

    std::size_t NbTextes(bool plier) const { return groupes_[plier].size(); }

private:
    static constexpr int kParVerbe = kNbTempsRecherche * kPersonnes;
    // Where a tense is in the search order.
    static constexpr int kPositionPresent = PositionRecherche(kTempsIndicatifPresent);
    static constexpr int kPositionInfinitif = PositionRecherche(kTempsInfinitifPresent);
    static std::size_t Case(int v, int i, int r) {
        return static_cast<std::size_t>(v) * kParVerbe + static_cast<std::size_t>(i) * kPersonnes +
               static_cast<std::size_t>(r);
    }

    // The walk of one mode: both passes over every form, each reading added
    // to the list of its text.
    void Parcourt(bool plier) {
        auto& groupes = groupes_[plier];
        for (int passe = 1; passe <= 2; ++passe)
            for (int v = 0; v < base_.NbVerbes; ++v) {
                // The first byte of the present "je" form; for a verb without
                // one, of the present "il" form, else of the infinitive (0
                // when all are empty), as the search compares it.
                char premiere = Forme(v, kPositionPresent, 0, plier)[0];
                if (!premiere)
                    premiere = Forme(v, kPositionPresent, 2, plier)[0];
                if (!premiere)
                    premiere = Forme(v, kPositionInfinitif, 0, plier)[0];
                for (int i = 0; i < kNbTempsRecherche; ++i)
                    for (int r = 0; r < kPersonnes; ++r) {
                        const std::string& f = Forme(v, i, r, plier);
                        if (f.empty())
                            continue;
                        const bool premierePasse = premiere != 0 && f[0] == premiere;
                        if (passe == 1 ? premierePasse
                                       : VerbeMarqueC(base_, v) && !premierePasse)
                            groupes[f].push_back({v, kTempsRecherche[i], r, !plier});
                    }
            }
    }

    const CBaseVerbes& base_;
    std::vector<std::string> formes_[2]; // exact, folded
    std::unordered_map<std::string, test::Liste> groupes_[2];
};

const Balayage& LeBalayage() {
    static const Balayage balayage(BaseEmbarquee());
    return balayage;
}

Trouve Premiere(const test::Liste& liste) {
    if (liste.empty())
        return {};
    return {1, liste[0].verbe, liste[0].temps, liste[0].personne};
}

Trouve ParChercheForme(const char* mot, int accents) {
    Trouve t;
    t.resultat = ChercheForme(ReconnaisseurEmbarque(), mot, &t.verbe, &t.temps, &t.personne, accents);
    return t;
}

Trouve ParReference(const char* mot, int accents) {
    Trouve t;
    t.resultat =
        ChercheFormeReference(BaseEmbarquee(), mot, &t.verbe, &t.temps, &t.personne, accents);
    return t;
}

} // namespace

TEST(IndexFormesBalayage, EveryFormReadsAsTheScanFindsIt) {
    // Every distinct text of both modes, and for some of them a capital, a
    // letter more and a letter less (mostly no form), in both modes: every
    // reading and the first one, from the index the program reads and from
    // one built now.
    const CBaseVerbes& base = BaseEmbarquee();
    const CIndexFormes* index = ReconnaisseurEmbarque().Index();
    ASSERT_TRUE(index);
    const std::unique_ptr<CIndexFormes> construit = CIndexFormes::Construit(base);
    ASSERT_TRUE(construit);
    const Balayage& balayage = LeBalayage();
    std::vector<std::string> mots = balayage.Textes();
    ASSERT_GT(balayage.NbTextes(false), 100000u);
    ASSERT_GT(balayage.NbTextes(true), 100000u);
    const std::size_t nbTextes = mots.size();
    for (std::size_t i = 0; i < nbTextes; i += 7) {
        std::string m = mots[i];
        mots.push_back(m + "x");
        mots.push_back(m.substr(0, m.size() - 1));
        m[0] = static_cast<char>(m[0] - 32);
        mots.push_back(m);
    }

    std::size_t echecs = 0, trouves = 0, controles = 0;
    for (const std::string& mot : mots)
        for (int accents : {kPlie, kExact}) {
            const test::Liste attendues = balayage.Attendues(mot, accents);
            const char* quoi = nullptr;
            if (test::ListeIndex(*index, mot.c_str(), accents) != attendues)
                quoi = "the readings of the index the program reads";
            else if (test::ListeIndex(*construit, mot.c_str(), accents) != attendues)
                quoi = "the readings of the index built at run time";
            else if (!(ParChercheForme(mot.c_str(), accents) == Premiere(attendues)))
                quoi = "the first reading";
            trouves += !attendues.empty();
            ++controles;
            if (quoi && ++echecs <= 20)
                ADD_FAILURE() << "\"" << Utf8(mot) << "\" accents " << accents << ": " << quoi
                              << " differ from the scan's";
        }
    EXPECT_EQ(echecs, 0u);
    EXPECT_GT(controles, 1000000u);
    // Most texts are found; those that are not are forms of verbs that
    // neither pass reaches (no present "je" form, or one that begins with
    // another letter, and no "c" mark), such as impersonal verbs, and the
    // variants that are no form.
    EXPECT_GT(trouves, controles / 2);
}

TEST(IndexFormesBalayage, TheWalkIsTheScanOnASample) {
    // On a sample of forms, in both modes, and on words that are no form:
    // the reference scan over FormeSimple finds what the walk grouped, all
    // readings and the first one.
    const Balayage& balayage = LeBalayage();
    const std::vector<std::string> textes = balayage.Textes();
    std::vector<std::string> mots;
    for (std::size_t i = 0; i < textes.size(); i += 2999) {
        mots.push_back(textes[i]);
        std::string majuscule = textes[i];
        majuscule[0] = static_cast<char>(majuscule[0] - 32);
        mots.push_back(majuscule);
    }
    for (const char* m : {"mange", "mangé", "cede",   "ote",   "ôte",  "eus",  "eûmes", "eumes",
                          "faut",  "fallu", "allé",   "alle",  "vais", "va",   "été",   "ete",
                          "etes",  "êtes",  "soyons", "pleut", "plu",  "pu",   "x",     "e",
                          "a",     "é",     "zzz",    "mange0", "-",   "'",    "\x1B",  "\xFF"})
        mots.push_back(Cp(m));
    ASSERT_GT(mots.size(), 300u);
    std::size_t echecs = 0;
    for (const std::string& mot : mots)
        for (int accents : {kPlie, kExact}) {
            const test::Liste attendues = balayage.Attendues(mot, accents);
            const bool ok =
                test::ListeReference(BaseEmbarquee(), mot.c_str(), accents) == attendues &&
                ParReference(mot.c_str(), accents) == Premiere(attendues);
            if (!ok && ++echecs <= 20)
                ADD_FAILURE() << "\"" << Utf8(mot) << "\" accents " << accents
                              << ": the walk and the scan differ";
        }
    EXPECT_EQ(echecs, 0u);
}
