// The index of forms against the reference scan on every form of every verb
// of the shipped data, in both accent modes: the index's readings of a word
// are exactly those that the scan can find, in its order, and the first one
// is the scan's answer; and the index compiled into the program reads as
// one built at run time. Slow (minutes): CTest label "lent".
//
// The reference scan calls FormeSimple tens of thousands of times per word;
// run over the several hundred thousand distinct forms of the data it would
// take hours. So the sweep runs the very same scan (ParcoursLectures and
// ParcoursChercheForme, which the reference instantiates over FormeSimple)
// over a cache of FormeSimple's results, on every core; a second test checks
// on a sample that the scan over FormeSimple itself gives the same answers
// as the scan over the cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "database/BaseVerbes.h"
#include "recognition/ChercheForme.h"
#include "recognition/IndexFormes.h"
#include "support/Lectures.h"
#include "support/TestDatabase.h"

using namespace quorvel;
using quorvel::test::BaseEmbarquee;
using quorvel::test::Cp;
using quorvel::test::Utf8;

namespace {

constexpr int kPlie = 0;
constexpr int kExact = 1;

struct Trouve {
    int resultat = 0, verbe = -1, temps = -1, personne = -1;
    bool operator==(const Trouve&) const = default;
};

// Every form that the search tries, for every verb, as FormeSimple builds it
// and folded.
class CacheFormes {
public:
    explicit CacheFormes(const CBaseVerbes& base) : base_(base) {
        for (int i = 0; i < kNbTempsRecherche; ++i)
            position_[kTempsRecherche[i]] = i;
        const std::size_t n = static_cast<std::size_t>(base.NbVerbes) * kParVerbe;
        exactes_.resize(n);
        pliees_.resize(n);
        char f[kTailleForme];
        for (int v = 0; v < base.NbVerbes; ++v)
            for (int i = 0; i < kNbTempsRecherche; ++i)
                for (int r = 0; r < kPersonnes; ++r) {
                    base.FormeSimple(v, kTempsRecherche[i], r, f, sizeof f, 0);
                    std::size_t k = Case(v, kTempsRecherche[i], r);
                    exactes_[k] = f;
                    CBaseVerbes::OteAccents(f);
                    pliees_[k] = f;
                }
        for (int v = 0; v < base.NbVerbes; ++v) {
            premieres_[0].push_back(exactes_[Case(v, 0, 0)]);
            premieres_[1].push_back(pliees_[Case(v, 0, 0)]);
        }
    }

    // The present "je" forms, which the first pass reads for every verb,
    // are also kept together, in verb order.
    const char* Forme(int v, int t, int r, bool plier) const {
        if (t == 0 && r == 0)
            return premieres_[plier][v].c_str();
        return (plier ? pliees_ : exactes_)[Case(v, t, r)].c_str();
    }

    // The reference scan over this cache: its first reading, and all.
    Trouve Parcours(const char* mot, int accents) const {
        Trouve t;
        auto source = [this](int v, int tps, int r, bool plier, char*) {
            return Forme(v, tps, r, plier);
        };
        t.resultat =
            ParcoursChercheForme(base_, source, mot, &t.verbe, &t.temps, &t.personne, accents);
        return t;
    }

    test::Liste Lectures(const char* mot, int accents) const {
        auto source = [this](int v, int tps, int r, bool plier, char*) {
            return Forme(v, tps, r, plier);
        };
        return test::ListeParcours(base_, source, mot, accents);
    }

    // Distinct non-empty texts among the cached forms.
    std::vector<std::string> Textes(bool plier) const {
        std::vector<std::string> t;
        for (const std::string& s : plier ? pliees_ : exactes_)
            if (!s.empty())
                t.push_back(s);
        std::sort(t.begin(), t.end());
        t.erase(std::unique(t.begin(), t.end()), t.end());
        return t;
    }

    const std::vector<std::string>& Exactes() const { return exactes_; }

private:
    static constexpr int kParVerbe = kNbTempsRecherche * kPersonnes;
    std::size_t Case(int v, int t, int r) const {
        return static_cast<std::size_t>(v) * kParVerbe + position_[t] * kPersonnes + r;
    }
    const CBaseVerbes& base_;
    int position_[21] = {};
    std::vector<std::string> exactes_, pliees_;
    std::vector<std::string> premieres_[2];
};

const CacheFormes& Cache() {
    static const CacheFormes cache(BaseEmbarquee());
    return cache;
}

Trouve Index(const char* mot, int accents) {
    Trouve t;
    t.resultat = BaseEmbarquee().ChercheForme(mot, &t.verbe, &t.temps, &t.personne, accents);
    return t;
}

Trouve Reference(const char* mot, int accents) {
    Trouve t;
    t.resultat =
        ChercheFormeReference(BaseEmbarquee(), mot, &t.verbe, &t.temps, &t.personne, accents);
    return t;
}

// Runs `f(i)` for i in [0, n) on every core; returns the number of failures.
template <typename F> std::size_t SurTousLesCoeurs(std::size_t n, F f) {
    unsigned nb = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::size_t> echecs(nb, 0);
    std::vector<std::thread> fils;
    for (unsigned k = 0; k < nb; ++k)
        fils.emplace_back([&, k] {
            for (std::size_t i = k; i < n; i += nb)
                if (!f(i))
                    ++echecs[k];
        });
    for (std::thread& t : fils)
        t.join();
    std::size_t total = 0;
    for (std::size_t e : echecs)
        total += e;
    return total;
}

// Checks every distinct text of one mode; reports the first few differences.
void CompareTout(bool plier, int accents) {
    const CacheFormes& cache = Cache();
    const std::vector<std::string> mots = cache.Textes(plier);
    ASSERT_GT(mots.size(), 100000u);
    std::vector<char> trouve(mots.size(), 0);
    std::size_t echecs = SurTousLesCoeurs(mots.size(), [&](std::size_t i) {
        const char* mot = mots[i].c_str();
        const test::Liste reference = cache.Lectures(mot, accents);
        const Trouve premiere = cache.Parcours(mot, accents);
        trouve[i] = premiere.resultat;
        bool ok = test::ListeIndex(BaseEmbarquee(), mot, accents) == reference &&
                  premiere == Index(mot, accents);
        if (ok && !reference.empty())
            ok = (Trouve{1, reference[0].verbe, reference[0].temps, reference[0].personne}) ==
                 premiere;
        return ok;
    });
    EXPECT_EQ(echecs, 0u);
    int montres = 0;
    for (std::size_t i = 0; i < mots.size() && echecs && montres < 20; ++i) {
        const char* mot = mots[i].c_str();
        if (test::ListeIndex(BaseEmbarquee(), mot, accents) != cache.Lectures(mot, accents) ||
            !(Index(mot, accents) == cache.Parcours(mot, accents))) {
            ADD_FAILURE() << "\"" << Utf8(mots[i]) << "\" accents " << accents
                          << ": the index and the scan differ";
            ++montres;
        }
    }
    // Most forms are found; those that are not belong to verbs that neither
    // pass reaches (no present "je" form, or one that begins with another
    // letter, and no "c" mark), such as impersonal verbs.
    std::size_t trouves = 0;
    for (char t : trouve)
        trouves += t;
    EXPECT_GT(trouves, mots.size() * 9 / 10);
    std::printf("%zu distinct forms (accents %d), %zu found by the scan and the index\n",
                mots.size(), accents, trouves);
}

} // namespace

TEST(IndexFormesBalayage, AgreesWithTheScanOnEveryFormExact) {
    // Accents count: every distinct form the search tries.
    CompareTout(false, kExact);
}

TEST(IndexFormesBalayage, AgreesWithTheScanOnEveryFormFolded) {
    // Accents folded: every distinct folded form, and every form as the
    // engine writes it (spelt exactly, it may find other readings first).
    CompareTout(true, kPlie);
    CompareTout(false, kPlie);
}

TEST(IndexFormesBalayage, TheCachedScanIsTheReferenceScan) {
    // On a sample of forms, in both modes, and on words that are no form:
    // the reference scan over FormeSimple, the same scan over the cache and
    // the index agree, first readings and lists.
    const CacheFormes& cache = Cache();
    std::vector<std::string> mots;
    const std::vector<std::string>& exactes = cache.Exactes();
    for (std::size_t i = 0; i < exactes.size(); i += 997)
        if (!exactes[i].empty()) {
            mots.push_back(exactes[i]);
            std::string majuscule = exactes[i];
            majuscule[0] = static_cast<char>(majuscule[0] - 32);
            mots.push_back(majuscule);
            mots.push_back(exactes[i] + "s");
        }
    for (const char* m : {"mange", "mangé", "cede",   "ote",   "ôte",  "eus",  "eûmes", "eumes",
                          "faut",  "fallu", "allé",   "alle",  "vais", "va",   "été",   "ete",
                          "etes",  "êtes",  "soyons", "pleut", "plu",  "x",    "e",     "a",
                          "é",     "zzz",   "mange0", "-",     "'",    "\x1B", "\xFF"})
        mots.push_back(Cp(m));
    ASSERT_GT(mots.size(), 1000u);
    std::size_t echecs = SurTousLesCoeurs(mots.size(), [&](std::size_t i) {
        bool ok = true;
        const char* mot = mots[i].c_str();
        for (int accents : {kPlie, kExact}) {
            Trouve reference = Reference(mot, accents);
            const test::Liste lectures = test::ListeReference(BaseEmbarquee(), mot, accents);
            ok = ok && reference == cache.Parcours(mot, accents) &&
                 reference == Index(mot, accents) && lectures == cache.Lectures(mot, accents) &&
                 lectures == test::ListeIndex(BaseEmbarquee(), mot, accents);
        }
        return ok;
    });
    EXPECT_EQ(echecs, 0u);
}

TEST(IndexFormesBalayage, TheEmbeddedIndexReadsAsTheOneBuiltAtRunTime) {
    // Every reading of every form, in both modes, from the index compiled
    // into the program and from one built now from the same tables.
    const CBaseVerbes& base = BaseEmbarquee();
    ASSERT_TRUE(base.IndexFormes);
    std::unique_ptr<CIndexFormes> construit = CIndexFormes::Construit(base);
    ASSERT_TRUE(construit);
    const CIndexFormes& embarque = *base.IndexFormes;
    for (int v = 0; v < base.NbVerbes; ++v)
        ASSERT_EQ(embarque.Rang(v), construit->Rang(v)) << v;
    const int taille = embarque.MaxLectures() + 1;
    std::vector<LectureTrouvee> a(taille), b(taille);
    std::size_t differences = 0, mots = 0, trouves = 0;
    for (bool plier : {false, true})
        for (const std::string& mot : Cache().Textes(plier))
            for (int accents : {kPlie, kExact}) {
                const int na = embarque.Lectures(mot.c_str(), accents, a.data(), taille);
                const int nb = construit->Lectures(mot.c_str(), accents, b.data(), taille);
                bool pareil = na == nb;
                trouves += na > 0;
                for (int i = 0; pareil && i < na; ++i)
                    pareil = a[i].lecture == b[i].lecture && a[i].exacte == b[i].exacte;
                if (!pareil && ++differences <= 10)
                    ADD_FAILURE() << "\"" << Utf8(mot) << "\" accents " << accents;
                ++mots;
            }
    EXPECT_EQ(differences, 0u);
    EXPECT_GT(mots, 400000u);
    // Forms of verbs that neither pass of the scan reaches have no reading
    // in either index (impersonal verbs, for instance); the others do.
    EXPECT_GT(trouves, mots * 3 / 4);
}
