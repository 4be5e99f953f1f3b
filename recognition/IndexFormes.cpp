#include "recognition/IndexFormes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>

#include "database/BaseVerbes.h"
#include "recognition/ChercheForme.h"
#include "recognition/VerbesCourants.h"

namespace quorvel {

namespace {

constexpr int kExacte = 0; // the lists of an entry: exact mode first
constexpr int kPliee = 1;

// The bytes eight at a time, each word mixed in by a multiplication; keeps
// the high 32 bits of a last mix, whose top bits choose the first case.
// Never reads past the n bytes.
std::uint32_t Hache(const char* mot, std::size_t n) {
    constexpr std::uint64_t kMul = 0xFF51AFD7ED558CCDull;
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t k;
        std::memcpy(&k, mot + i, 8);
        h = (h ^ k) * kMul;
        h ^= h >> 29;
    }
    if (i < n) {
        std::uint64_t k = 0;
        for (std::size_t j = 0; i + j < n; ++j)
            k |= static_cast<std::uint64_t>(static_cast<unsigned char>(mot[i + j])) << (8 * j);
        h = (h ^ k) * kMul;
        h ^= h >> 29;
    }
    return static_cast<std::uint32_t>((h * 0xC4CEB9FE1A85EC53ull) >> 32);
}

// OteAccents as a table of bytes, taken from OteAccents itself.
struct Pliage {
    unsigned char octet[256];
    Pliage() {
        octet[0] = 0;
        for (int c = 1; c < 256; ++c) {
            char texte[2] = {static_cast<char>(c), '\0'};
            CBaseVerbes::OteAccents(texte);
            octet[c] = static_cast<unsigned char>(texte[0]);
        }
    }
    // Copies `source` (n bytes) folded into `cible`, zero-terminated; true
    // when a byte changed.
    bool Plie(const char* source, std::size_t n, char* cible) const {
        bool change = false;
        for (std::size_t i = 0; i < n; ++i) {
            unsigned char c = octet[static_cast<unsigned char>(source[i])];
            change |= c != static_cast<unsigned char>(source[i]);
            cible[i] = static_cast<char>(c);
        }
        cible[n] = '\0';
        return change;
    }
};

const Pliage& TablePliage() {
    static const Pliage pliage;
    return pliage;
}

} // namespace

// Fills an index: the texts and their entries as the walk meets them, then
// the readings grouped by entry and mode.
class CConstructeurIndex {
public:
    explicit CConstructeurIndex(CIndexFormes& index) : index_(index) {}

    void Reserve(std::size_t textes, std::size_t lectures) {
        std::size_t cases = 256;
        while (cases * 3 < textes * 4)
            cases *= 2;
        Dimensionne(cases);
        index_.textes_.reserve(textes * 10);
        index_.debutTexte_.reserve(textes + 1);
        ajouts_.reserve(lectures);
    }

    // Adds reading (v, t, r) to the list of `texte` (n bytes) in mode `mode`.
    void Ajoute(const char* texte, std::size_t n, int mode, int v, int t, int r) {
        const std::uint32_t h = Hache(texte, n);
        std::uint32_t i = h >> index_.decalage_;
        for (;; i = (i + 1) & index_.masque_) {
            const CIndexFormes::Case& c = index_.cases_[i];
            if (c.entree == CIndexFormes::kVide)
                break;
            if (c.etiquette == h && Egal(c.entree, texte, n)) {
                ajouts_.push_back(
                    {c.entree * 2 + static_cast<std::uint32_t>(mode),
                     Lecture{static_cast<std::uint16_t>(v), static_cast<std::uint8_t>(t),
                             static_cast<std::uint8_t>(r)}});
                return;
            }
        }
        // A new text.
        const std::uint32_t entree = static_cast<std::uint32_t>(index_.debutTexte_.size());
        if ((entree + 1) * 4 > index_.cases_.size() * 3) {
            Dimensionne(index_.cases_.size() * 2);
            Ajoute(texte, n, mode, v, t, r);
            return;
        }
        index_.cases_[i] = CIndexFormes::Case{h, entree};
        index_.debutTexte_.push_back(static_cast<std::uint32_t>(index_.textes_.size()));
        index_.textes_.insert(index_.textes_.end(), texte, texte + n);
        ajouts_.push_back({entree * 2 + static_cast<std::uint32_t>(mode),
                           Lecture{static_cast<std::uint16_t>(v), static_cast<std::uint8_t>(t),
                                   static_cast<std::uint8_t>(r)}});
    }

    // Groups the readings by entry, exact mode first, each list in the order
    // of the walk (a stable counting sort).
    void Termine() {
        const std::size_t nbEntrees = index_.debutTexte_.size();
        index_.debutTexte_.push_back(static_cast<std::uint32_t>(index_.textes_.size()));
        std::vector<std::uint32_t> debut(2 * nbEntrees + 1, 0);
        for (const Ajout& a : ajouts_)
            ++debut[a.cle + 1];
        index_.nbExactes_.resize(nbEntrees);
        int maxExactes = 0, maxPliees = 0;
        for (std::size_t e = 0; e < nbEntrees; ++e) {
            const std::uint32_t exactes = debut[2 * e + 1], pliees = debut[2 * e + 2];
            index_.nbExactes_[e] = static_cast<std::uint16_t>(exactes);
            index_.nbFormes_[1] += exactes != 0;
            index_.nbFormes_[0] += pliees != 0;
            maxExactes = std::max<int>(maxExactes, static_cast<int>(exactes));
            maxPliees = std::max<int>(maxPliees, static_cast<int>(pliees));
        }
        index_.maxLectures_ = maxExactes + maxPliees;
        for (std::size_t k = 1; k < debut.size(); ++k)
            debut[k] += debut[k - 1];
        index_.debutLectures_.resize(nbEntrees + 1);
        for (std::size_t e = 0; e <= nbEntrees; ++e)
            index_.debutLectures_[e] = debut[2 * e];
        index_.lectures_.resize(ajouts_.size());
        for (const Ajout& a : ajouts_)
            index_.lectures_[debut[a.cle]++] = a.lecture;
        std::vector<Ajout>().swap(ajouts_);
        index_.textes_.shrink_to_fit();
        index_.debutTexte_.shrink_to_fit();
    }

private:
    struct Ajout {
        std::uint32_t cle; // entry * 2 + mode
        Lecture lecture;
    };

    bool Egal(std::uint32_t entree, const char* texte, std::size_t n) const {
        const std::uint32_t debut = index_.debutTexte_[entree];
        const std::uint32_t fin = entree + 1 < index_.debutTexte_.size()
                                      ? index_.debutTexte_[entree + 1]
                                      : static_cast<std::uint32_t>(index_.textes_.size());
        return fin - debut == n && std::memcmp(index_.textes_.data() + debut, texte, n) == 0;
    }

    void Dimensionne(std::size_t cases) {
        int log2 = 0;
        while ((std::size_t{1} << log2) < cases)
            ++log2;
        std::vector<CIndexFormes::Case> anciennes(std::size_t{1} << log2,
                                                  CIndexFormes::Case{0, CIndexFormes::kVide});
        anciennes.swap(index_.cases_);
        index_.masque_ = static_cast<std::uint32_t>(index_.cases_.size() - 1);
        index_.decalage_ = 32 - log2;
        for (const CIndexFormes::Case& c : anciennes) {
            if (c.entree == CIndexFormes::kVide)
                continue;
            std::uint32_t i = c.etiquette >> index_.decalage_;
            while (index_.cases_[i].entree != CIndexFormes::kVide)
                i = (i + 1) & index_.masque_;
            index_.cases_[i] = c;
        }
    }

    CIndexFormes& index_;
    std::vector<Ajout> ajouts_;
};

std::unique_ptr<CIndexFormes> CIndexFormes::Construit(const CBaseVerbes& base) {
    if ((base.Charge & kChargeTemps) != kChargeTemps || !RecherchePossible(base))
        return nullptr;
    // Verb indexes are stored on 16 bits, tenses and rows on 8.
    if (base.NbVerbes > 0xFFFF)
        return nullptr;
    try {
        std::unique_ptr<CIndexFormes> index(new CIndexFormes);
        CConstructeurIndex constructeur(*index);
        const Pliage& pliage = TablePliage();

        // The present "je" form of every verb: its first byte, exact and
        // folded, is what the first-letter test compares (0: no such form,
        // the verb is skipped by the first pass in both modes).
        std::vector<char> premieresExactes(base.NbVerbes), premieresPliees(base.NbVerbes);
        char f[kTailleForme];
        for (int v = 0; v < base.NbVerbes; ++v) {
            base.FormeSimple(v, 0, 0, f, sizeof f, 0);
            const unsigned char e = static_cast<unsigned char>(f[0]);
            premieresExactes[v] = static_cast<char>(e);
            premieresPliees[v] = static_cast<char>(pliage.octet[e]);
        }
        // About 45 distinct texts and 130 readings per verb with French data.
        constructeur.Reserve(static_cast<std::size_t>(base.NbVerbes) * 45,
                             static_cast<std::size_t>(base.NbVerbes) * 130);

        // The forms of verb v in the search order. The first pass reaches a
        // form in a mode when it begins with the verb's first byte in that
        // mode; the second pass reaches every form, but adds only those that
        // the first pass has not already given.
        auto ajouteVerbe = [&](int v, bool secondePasse) {
            const char pe = premieresExactes[v], pp = premieresPliees[v];
            char exacte[kTailleForme], pliee[kTailleForme];
            for (int t : kTempsRecherche)
                for (int r = 0; r < kPersonnes; ++r) {
                    base.FormeSimple(v, t, r, exacte, sizeof exacte, 0);
                    if (!exacte[0])
                        continue;
                    const std::size_t n = std::strlen(exacte);
                    pliage.Plie(exacte, n, pliee);
                    const bool premiereExacte = pe && exacte[0] == pe;
                    const bool premierePliee = pp && pliee[0] == pp;
                    if (secondePasse ? !premiereExacte : premiereExacte)
                        constructeur.Ajoute(exacte, n, kExacte, v, t, r);
                    if (secondePasse ? !premierePliee : premierePliee)
                        constructeur.Ajoute(pliee, n, kPliee, v, t, r);
                }
        };
        for (int v = 0; v < base.NbVerbes; ++v)
            if (premieresExactes[v])
                ajouteVerbe(v, false);
        for (int v = 0; v < base.NbVerbes; ++v)
            if (VerbeMarqueC(base, v))
                ajouteVerbe(v, true);
        constructeur.Termine();

        // The ranks of the common verbs; every entry of an infinitive that
        // the list names takes its rank.
        std::unordered_map<std::string_view, std::uint16_t> rangs;
        for (std::size_t i = 0; i < kNbVerbesCourants; ++i)
            rangs.emplace(kVerbesCourants[i], static_cast<std::uint16_t>(i));
        index->rangs_.assign(base.NbVerbes, kRare);
        for (int v = 0; v < base.NbVerbes; ++v) {
            auto trouve = rangs.find(base.Verbes[v].Infinitif);
            if (trouve != rangs.end())
                index->rangs_[v] = trouve->second;
        }
        return index;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::uint32_t CIndexFormes::Entree(const char* mot, std::size_t n, std::uint32_t h) const {
    if (cases_.empty())
        return kVide;
    for (std::uint32_t i = h >> decalage_;; i = (i + 1) & masque_) {
        const Case& c = cases_[i];
        if (c.entree == kVide)
            return kVide;
        if (c.etiquette == h) {
            const std::uint32_t debut = debutTexte_[c.entree];
            if (debutTexte_[c.entree + 1] - debut == n &&
                std::memcmp(textes_.data() + debut, mot, n) == 0)
                return c.entree;
        }
    }
}

int CIndexFormes::Lectures(const char* mot, int accents, LectureTrouvee* lectures, int max) const {
    if (!mot || !mot[0] || max <= 0)
        return 0;
    const std::size_t n = ::strnlen(mot, kTailleForme);
    if (n >= static_cast<std::size_t>(kTailleForme))
        return 0; // longer than any form
    int nb = 0;
    // The readings spelt exactly as typed, in both modes.
    const std::uint32_t e = Entree(mot, n, Hache(mot, n));
    if (e != kVide) {
        const Lecture* l = lectures_.data() + debutLectures_[e];
        for (int i = 0; i < nbExactes_[e] && nb < max; ++i)
            lectures[nb++] = LectureTrouvee{l[i], true};
    }
    if (accents != 0)
        return nb;
    // Then those that match once folded, less the ones already given.
    char pli[kTailleForme];
    TablePliage().Plie(mot, n, pli);
    const std::uint32_t p = Entree(pli, n, Hache(pli, n));
    if (p == kVide)
        return nb;
    const int exactes = nb;
    for (std::uint32_t k = debutLectures_[p] + nbExactes_[p]; k < debutLectures_[p + 1] && nb < max;
         ++k) {
        const Lecture& l = lectures_[k];
        bool deja = false;
        for (int i = 0; i < exactes && !deja; ++i)
            deja = lectures[i].lecture == l;
        if (!deja)
            lectures[nb++] = LectureTrouvee{l, false};
    }
    return nb;
}

int CIndexFormes::Cherche(const char* mot, int* verbe, int* temps, int* personne,
                          int accents) const {
    LectureTrouvee l;
    if (!Lectures(mot, accents, &l, 1))
        return 0;
    if (verbe)
        *verbe = l.lecture.verbe;
    if (temps)
        *temps = l.lecture.temps;
    if (personne)
        *personne = l.lecture.personne;
    return 1;
}

std::size_t CIndexFormes::Octets() const {
    return sizeof(*this) + textes_.capacity() + debutTexte_.capacity() * sizeof(std::uint32_t) +
           debutLectures_.capacity() * sizeof(std::uint32_t) +
           nbExactes_.capacity() * sizeof(std::uint16_t) + lectures_.capacity() * sizeof(Lecture) +
           cases_.capacity() * sizeof(Case) + rangs_.capacity() * sizeof(std::uint16_t);
}

void ConstruitIndexFormes(CBaseVerbes& base) {
    base.IndexFormes.reset();
    base.IndexFormes = CIndexFormes::Construit(base);
}

} // namespace quorvel
