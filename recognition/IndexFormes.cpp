#include "recognition/IndexFormes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>

#include "database/BaseVerbes.h"
#include "platform/Codec.h"
#include "platform/DataBlocks.h"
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
    bool asciiIntact = true; // no byte below 0x80 changes
    Pliage() {
        octet[0] = 0;
        for (int c = 1; c < 256; ++c) {
            char texte[2] = {static_cast<char>(c), '\0'};
            CBaseVerbes::OteAccents(texte);
            octet[c] = static_cast<unsigned char>(texte[0]);
            asciiIntact = asciiIntact && (c >= 0x80 || octet[c] == c);
        }
    }
    // Copies `source` (n bytes) folded into `cible`, zero-terminated; true
    // when a byte changed.
    bool Plie(const char* source, std::size_t n, char* cible) const {
        std::memcpy(cible, source, n);
        cible[n] = '\0';
        // Most words are plain ASCII, which folding leaves as it is.
        if (asciiIntact && EstAscii(std::string_view(source, n)))
            return false;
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
// the records, with the readings grouped by entry and mode.
class CConstructeurIndex {
public:
    explicit CConstructeurIndex(CIndexFormes& index) : index_(index), v_(index.propres_) {}

    void Reserve(std::size_t textes, std::size_t lectures) {
        std::size_t cases = 256;
        while (cases * 3 < textes * 4)
            cases *= 2;
        Dimensionne(cases);
        textes_.reserve(textes * 10);
        debutTexte_.reserve(textes + 1);
        ajouts_.reserve(lectures);
    }

    // Adds reading (v, t, r) to the list of `texte` (n bytes) in mode `mode`.
    void Ajoute(const char* texte, std::size_t n, int mode, int v, int t, int r) {
        const std::uint32_t h = Hache(texte, n);
        std::uint32_t i = h >> index_.decalage_;
        for (;; i = (i + 1) & index_.masque_) {
            const Case& c = cases_[i];
            if (c.fiche == CIndexFormes::kVide)
                break;
            // Until Termine, a case holds the entry number instead of a record.
            if (c.etiquette == h && Egal(c.fiche, texte, n)) {
                AjouteLecture(c.fiche, mode, v, t, r);
                return;
            }
        }
        // A new text.
        const std::uint32_t entree = static_cast<std::uint32_t>(debutTexte_.size());
        if ((entree + 1) * 4 > cases_.size() * 3) {
            Dimensionne(cases_.size() * 2);
            Ajoute(texte, n, mode, v, t, r);
            return;
        }
        cases_[i] = Case{h, entree};
        debutTexte_.push_back(static_cast<std::uint32_t>(textes_.size()));
        textes_.insert(textes_.end(), texte, texte + n);
        AjouteLecture(entree, mode, v, t, r);
    }

    // Writes the records: each list in the order of the walk, exact mode
    // first (a stable counting sort). An accented text, whose own folded
    // list is empty, carries instead what a folded search of it adds to its
    // exact readings: the list of its folded text, less those readings.
    // False when a list or a text is longer than a record can count.
    bool Termine() {
        const std::size_t nbEntrees = debutTexte_.size();
        debutTexte_.push_back(static_cast<std::uint32_t>(textes_.size()));
        // The lists of every entry, grouped: entry e's exact list, then its
        // folded one, from liste[debut[2e]] to liste[debut[2e + 2]].
        std::vector<std::uint32_t> debut(2 * nbEntrees + 1, 0);
        for (const Ajout& a : ajouts_)
            ++debut[a.cle + 1];
        for (std::size_t k = 1; k < debut.size(); ++k)
            debut[k] += debut[k - 1];
        std::vector<Lecture> liste(ajouts_.size());
        {
            std::vector<std::uint32_t> suivant(debut.begin(), debut.end() - 1);
            for (const Ajout& a : ajouts_)
                liste[suivant[a.cle]++] = a.lecture;
        }
        std::vector<Ajout>().swap(ajouts_);
        auto nb = [&debut](std::size_t e, int mode) { return debut[2 * e + mode + 1] - debut[2 * e + mode]; };

        // The folded search's additions of each accented text.
        const Pliage& pliage = TablePliage();
        std::vector<std::uint32_t> debutAjouts(nbEntrees + 1, 0);
        std::vector<Lecture> ajoutsPlies;
        std::vector<bool> accentue(nbEntrees, false);
        char pli[256];
        for (std::size_t e = 0; e < nbEntrees; ++e) {
            debutAjouts[e] = static_cast<std::uint32_t>(ajoutsPlies.size());
            const std::uint32_t longueur = debutTexte_[e + 1] - debutTexte_[e];
            if (longueur > 0xFF || nb(e, kPliee) != 0 ||
                !pliage.Plie(textes_.data() + debutTexte_[e], longueur, pli))
                continue;
            accentue[e] = true;
            const std::uint32_t ep = Entree(pli, longueur);
            if (ep == CIndexFormes::kVide)
                continue;
            const Lecture* exactes = liste.data() + debut[2 * e];
            const Lecture* exactesFin = exactes + nb(e, kExacte);
            for (std::uint32_t k = debut[2 * ep + 1]; k < debut[2 * ep + 2]; ++k)
                if (std::find(exactes, exactesFin, liste[k]) == exactesFin)
                    ajoutsPlies.push_back(liste[k]);
        }
        debutAjouts[nbEntrees] = static_cast<std::uint32_t>(ajoutsPlies.size());

        int maxExactes = 0, maxPliees = 0;
        std::vector<std::uint32_t> fiche(nbEntrees);
        std::size_t taille = 0;
        auto suite = [&](std::size_t e) {
            return accentue[e] ? debutAjouts[e + 1] - debutAjouts[e] : nb(e, kPliee);
        };
        for (std::size_t e = 0; e < nbEntrees; ++e) {
            const std::uint32_t exactes = nb(e, kExacte), pliees = nb(e, kPliee);
            const std::uint32_t longueur = debutTexte_[e + 1] - debutTexte_[e];
            if (exactes + pliees > 0xFF || exactes + suite(e) > 0xFF || longueur > 0xFF)
                return false;
            index_.nbFormes_[1] += exactes != 0;
            index_.nbFormes_[0] += pliees != 0;
            maxExactes = std::max<int>(maxExactes, static_cast<int>(exactes));
            maxPliees = std::max<int>(maxPliees, static_cast<int>(pliees));
            fiche[e] = static_cast<std::uint32_t>(taille);
            taille += 4 + 4 * (exactes + suite(e)) + ((longueur + 3) & ~3u);
        }
        if (taille >= CIndexFormes::kVide)
            return false;
        index_.maxLectures_ = maxExactes + maxPliees;
        v_.fiches.assign(taille, 0);
        for (std::size_t e = 0; e < nbEntrees; ++e) {
            const std::uint32_t exactes = nb(e, kExacte), total = exactes + suite(e);
            const std::uint32_t longueur = debutTexte_[e + 1] - debutTexte_[e];
            unsigned char* f = v_.fiches.data() + fiche[e];
            f[0] = static_cast<unsigned char>(longueur);
            f[1] = static_cast<unsigned char>(exactes);
            f[2] = static_cast<unsigned char>(total);
            f[3] = accentue[e] ? CIndexFormes::kAjoutsPlies : 0;
            unsigned char* l = f + 4;
            auto copie = [&l](const Lecture* debutListe, std::size_t n) {
                if (n)
                    std::memcpy(l, debutListe, n * sizeof(Lecture));
                l += n * sizeof(Lecture);
            };
            copie(liste.data() + debut[2 * e], exactes);
            if (accentue[e])
                copie(ajoutsPlies.data() + debutAjouts[e], debutAjouts[e + 1] - debutAjouts[e]);
            else
                copie(liste.data() + debut[2 * e + 1], nb(e, kPliee));
            std::memcpy(l, textes_.data() + debutTexte_[e], longueur);
        }
        // The final cases, 4 bytes each: where the record starts (in units of
        // 4 bytes) above a few bits of the text's hash, enough bits for the
        // largest start; never kVide, since the largest start is below
        // the field's largest value.
        const std::uint32_t unites = static_cast<std::uint32_t>(taille / 4);
        int bitsDebut = 1;
        while (bitsDebut < 32 && (std::uint64_t{1} << bitsDebut) <= std::uint64_t{unites} + 1)
            ++bitsDebut;
        const int bitsEtiquette = 32 - bitsDebut;
        if (bitsEtiquette < CIndexFormes::kMinBitsEtiquette)
            return false;
        index_.bitsEtiquette_ = bitsEtiquette;
        index_.masqueEtiquette_ = (std::uint32_t{1} << bitsEtiquette) - 1;
        v_.cases.assign(cases_.size(), CIndexFormes::kVide);
        for (std::size_t i = 0; i < cases_.size(); ++i)
            if (cases_[i].fiche != CIndexFormes::kVide)
                v_.cases[i] = (fiche[cases_[i].fiche] / 4) << bitsEtiquette |
                              (cases_[i].etiquette & index_.masqueEtiquette_);
        std::vector<Case>().swap(cases_);
        index_.nbEntrees_ = static_cast<std::uint32_t>(nbEntrees);
        return true;
    }

private:
    struct Ajout {
        std::uint32_t cle; // entry * 2 + mode
        Lecture lecture;
    };
    // A case while the index is built: the text's whole hash and its entry
    // number (kVide when free).
    struct Case {
        std::uint32_t etiquette;
        std::uint32_t fiche;
    };
    std::vector<Case> cases_;

    void AjouteLecture(std::uint32_t entree, int mode, int v, int t, int r) {
        ajouts_.push_back({entree * 2 + static_cast<std::uint32_t>(mode),
                           Lecture{static_cast<std::uint16_t>(v), static_cast<std::uint8_t>(t),
                                   static_cast<std::uint8_t>(r)}});
    }

    // The entry of `texte` (n bytes), or kVide; before the cases are
    // turned into record offsets.
    std::uint32_t Entree(const char* texte, std::size_t n) const {
        const std::uint32_t h = Hache(texte, n);
        for (std::uint32_t i = h >> index_.decalage_;; i = (i + 1) & index_.masque_) {
            const Case& c = cases_[i];
            if (c.fiche == CIndexFormes::kVide)
                return CIndexFormes::kVide;
            if (c.etiquette == h && Egal(c.fiche, texte, n))
                return c.fiche;
        }
    }

    bool Egal(std::uint32_t entree, const char* texte, std::size_t n) const {
        const std::uint32_t debut = debutTexte_[entree];
        const std::uint32_t fin = entree + 1 < debutTexte_.size()
                                      ? debutTexte_[entree + 1]
                                      : static_cast<std::uint32_t>(textes_.size());
        return fin - debut == n && std::memcmp(textes_.data() + debut, texte, n) == 0;
    }

    void Dimensionne(std::size_t cases) {
        int log2 = 0;
        while ((std::size_t{1} << log2) < cases)
            ++log2;
        std::vector<Case> anciennes(std::size_t{1} << log2,
                                                  Case{0, CIndexFormes::kVide});
        anciennes.swap(cases_);
        index_.masque_ = static_cast<std::uint32_t>(cases_.size() - 1);
        index_.decalage_ = 32 - log2;
        for (const Case& c : anciennes) {
            if (c.fiche == CIndexFormes::kVide)
                continue;
            std::uint32_t i = c.etiquette >> index_.decalage_;
            while (cases_[i].fiche != CIndexFormes::kVide)
                i = (i + 1) & index_.masque_;
            cases_[i] = c;
        }
    }

    CIndexFormes& index_;
    CIndexFormes::Vecteurs& v_;
    std::vector<char> textes_;               // the texts, entry after entry
    std::vector<std::uint32_t> debutTexte_;  // where each text starts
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

        // The present "je" form of every verb (FormePremiereLettre): its
        // first byte, exact and folded, is what the first-letter test
        // compares (0: no such form, the verb is skipped by the first pass
        // in both modes).
        std::vector<char> premieresExactes(base.NbVerbes), premieresPliees(base.NbVerbes);
        char f[kTailleForme];
        auto formeSimple = [&base](int v, int t, int r, bool, char* tampon) -> const char* {
            base.FormeSimple(v, t, r, tampon, kTailleForme, 0);
            return tampon;
        };
        for (int v = 0; v < base.NbVerbes; ++v) {
            const unsigned char e =
                static_cast<unsigned char>(FormePremiereLettre(formeSimple, v, false, f)[0]);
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
        if (!constructeur.Termine())
            return nullptr;

        // The ranks of the common verbs; every entry of an infinitive that
        // the list names takes its rank.
        std::unordered_map<std::string_view, std::uint16_t> rangs;
        for (std::size_t i = 0; i < kNbVerbesCourants; ++i)
            rangs.emplace(kVerbesCourants[i], static_cast<std::uint16_t>(i));
        index->propres_.rangs.assign(base.NbVerbes, kRare);
        for (int v = 0; v < base.NbVerbes; ++v) {
            auto trouve = rangs.find(base.Verbes[v].Infinitif);
            if (trouve != rangs.end())
                index->propres_.rangs[v] = trouve->second;
        }
        index->PointeSurLesVecteurs();
        return index;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const unsigned char* CIndexFormes::Trouve(const char* mot, std::size_t n,
                                         std::uint32_t h) const {
    if (nbCases_ == 0)
        return nullptr;
    const std::uint32_t etiquette = h & masqueEtiquette_;
    for (std::uint32_t i = h >> decalage_;; i = (i + 1) & masque_) {
        const std::uint32_t c = cases_[i];
        if (c == kVide)
            return nullptr;
        if ((c & masqueEtiquette_) == etiquette) {
            const unsigned char* f = fiches_ + std::size_t{c >> bitsEtiquette_} * 4;
            if (f[0] == n && std::memcmp(f + 4 + 4 * f[2], mot, n) == 0)
                return f;
        }
    }
}

namespace {
Lecture LectureDe(const unsigned char* fiche, int i) {
    Lecture l;
    std::memcpy(&l, fiche + 4 + 4 * i, sizeof l);
    return l;
}
} // namespace

int CIndexFormes::Lectures(const char* mot, int accents, LectureTrouvee* lectures,
                           int max) const {
    if (!mot)
        return 0;
    return Lectures(std::string_view(mot, ::strnlen(mot, kTailleForme)), accents, lectures, max);
}

int CIndexFormes::Lectures(std::string_view texte, int accents, LectureTrouvee* lectures,
                           int max) const {
    return Lectures(texte, Cle{Hache(texte.data(), texte.size())}, accents, lectures, max);
}

int CIndexFormes::Lectures(std::string_view texte, Cle cle, int accents,
                           LectureTrouvee* lectures, int max) const {
    const char* mot = texte.data();
    const std::size_t n = texte.size();
    if (n == 0 || max <= 0)
        return 0;
    if (n >= static_cast<std::size_t>(kTailleForme))
        return 0; // longer than any form
    int nb = 0;
    // The readings spelt exactly as typed, in both modes.
    const unsigned char* e = Trouve(mot, n, cle.hache);
    if (e)
        for (int i = 0; i < e[1] && nb < max; ++i)
            lectures[nb++] = LectureTrouvee{LectureDe(e, i), true};
    if (accents != 0)
        return nb;
    // Then those that match once folded, less the ones already given: an
    // accented text's record holds them after its own.
    if (e && (e[3] & kAjoutsPlies)) {
        for (int k = e[1]; k < e[2] && nb < max; ++k)
            lectures[nb++] = LectureTrouvee{LectureDe(e, k), false};
        return nb;
    }
    // Else the folded text's record has them. A word without accents is
    // its own folded text.
    char pli[kTailleForme];
    const unsigned char* p = TablePliage().Plie(mot, n, pli) ? Trouve(pli, n, Hache(pli, n)) : e;
    if (!p)
        return nb;
    const int exactes = nb;
    for (int k = p[1]; k < p[2] && nb < max; ++k) {
        const Lecture l = LectureDe(p, k);
        bool deja = false;
        for (int i = 0; i < exactes && !deja; ++i)
            deja = lectures[i].lecture == l;
        if (!deja)
            lectures[nb++] = LectureTrouvee{l, false};
    }
    return nb;
}

CIndexFormes::Cle CIndexFormes::Prepare(const char* mot, std::size_t n) const {
    const Cle cle{Hache(mot, n)};
    // The exact text's case: its record holds the folded search's readings
    // too, unless the word is spelt as no form is.
    if (nbCases_ != 0)
        __builtin_prefetch(&cases_[cle.hache >> decalage_]);
    return cle;
}

void CIndexFormes::PrepareFiche(Cle cle) const {
    if (nbCases_ == 0)
        return;
    // The first case of the same hash: the word's, but for a rare collision.
    const std::uint32_t etiquette = cle.hache & masqueEtiquette_;
    for (std::uint32_t i = cle.hache >> decalage_;; i = (i + 1) & masque_) {
        const std::uint32_t c = cases_[i];
        if (c == kVide)
            return;
        if ((c & masqueEtiquette_) == etiquette) {
            // A record may straddle two cache lines.
            const unsigned char* f = fiches_ + std::size_t{c >> bitsEtiquette_} * 4;
            __builtin_prefetch(f);
            __builtin_prefetch(f + 48);
            return;
        }
    }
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
    const Vecteurs& v = propres_;
    return sizeof(*this) + v.cases.capacity() * sizeof(std::uint32_t) + v.fiches.capacity() +
           v.rangs.capacity() * sizeof(std::uint16_t);
}

void CIndexFormes::PointeSurLesVecteurs() {
    const Vecteurs& v = propres_;
    cases_ = v.cases.data();
    fiches_ = v.fiches.data();
    rangs_ = v.rangs.data();
    nbCases_ = static_cast<std::uint32_t>(v.cases.size());
    nbOctetsFiches_ = static_cast<std::uint32_t>(v.fiches.size());
    nbRangs_ = static_cast<std::uint32_t>(v.rangs.size());
}

// The serialised index: a header of 32-bit words, then the arrays one after
// the other, each starting on a multiple of 4 bytes.
namespace {
constexpr std::uint32_t kSignature = 0x58444951; // "QIDX"
constexpr std::uint32_t kVersionFormat = 5;
enum ChampEnTete : std::size_t {
    kSignatureEnTete,
    kVersionEnTete,
    kNbEntrees,
    kNbOctetsFiches,
    kNbCases,
    kNbRangs,
    kNbFormesPliees,
    kNbFormesExactes,
    kMaxLecturesEnTete,
    kBitsEtiquette,
    kTailleEnTete
};

std::size_t Arrondi4(std::size_t n) {
    return (n + 3) & ~std::size_t{3};
}
} // namespace

std::string CIndexFormes::Serialise() const {
    std::uint32_t entete[kTailleEnTete] = {};
    entete[kSignatureEnTete] = kSignature;
    entete[kVersionEnTete] = kVersionFormat;
    entete[kNbEntrees] = nbEntrees_;
    entete[kNbOctetsFiches] = nbOctetsFiches_;
    entete[kNbCases] = nbCases_;
    entete[kNbRangs] = nbRangs_;
    entete[kNbFormesPliees] = static_cast<std::uint32_t>(nbFormes_[0]);
    entete[kNbFormesExactes] = static_cast<std::uint32_t>(nbFormes_[1]);
    entete[kMaxLecturesEnTete] = static_cast<std::uint32_t>(maxLectures_);
    entete[kBitsEtiquette] = static_cast<std::uint32_t>(bitsEtiquette_);
    std::string octets;
    auto ajoute = [&octets](const void* donnees, std::size_t n) {
        if (n)
            octets.append(static_cast<const char*>(donnees), n);
        octets.resize(Arrondi4(octets.size()), '\0');
    };
    ajoute(entete, sizeof entete);
    ajoute(cases_, std::size_t{nbCases_} * sizeof(std::uint32_t));
    ajoute(fiches_, nbOctetsFiches_);
    ajoute(rangs_, std::size_t{nbRangs_} * sizeof(std::uint16_t));
    return octets;
}

std::unique_ptr<CIndexFormes> CIndexFormes::Lit(const unsigned char* octets, std::size_t taille,
                                                int nbVerbes) {
    static_assert(sizeof(Lecture) == 4);
    std::uint32_t entete[kTailleEnTete];
    if (!octets || reinterpret_cast<std::uintptr_t>(octets) % 4 != 0 || taille < sizeof entete)
        return nullptr;
    std::memcpy(entete, octets, sizeof entete);
    const std::uint32_t nbCases = entete[kNbCases];
    if (entete[kSignatureEnTete] != kSignature || entete[kVersionEnTete] != kVersionFormat ||
        entete[kNbRangs] != static_cast<std::uint32_t>(nbVerbes) || nbCases == 0 ||
        (nbCases & (nbCases - 1)) != 0 || entete[kNbEntrees] >= nbCases ||
        entete[kBitsEtiquette] < static_cast<std::uint32_t>(kMinBitsEtiquette) ||
        entete[kBitsEtiquette] > 31 ||
        std::uint64_t{entete[kNbOctetsFiches]} / 4 >= std::uint64_t{1} << (32 - entete[kBitsEtiquette]))
        return nullptr;
    std::unique_ptr<CIndexFormes> index(new (std::nothrow) CIndexFormes);
    if (!index)
        return nullptr;
    // Each array in turn, as long as it lies within the bytes.
    std::size_t position = sizeof entete;
    bool dedans = true;
    auto prend = [&](std::uint64_t n) -> const unsigned char* {
        const unsigned char* debut = octets + position;
        dedans = dedans && n <= taille - position;
        position = dedans ? std::min<std::size_t>(taille, position + Arrondi4(n)) : taille;
        return debut;
    };
    index->nbEntrees_ = entete[kNbEntrees];
    index->nbOctetsFiches_ = entete[kNbOctetsFiches];
    index->nbCases_ = nbCases;
    index->nbRangs_ = entete[kNbRangs];
    index->cases_ =
        reinterpret_cast<const std::uint32_t*>(prend(std::uint64_t{nbCases} * sizeof(std::uint32_t)));
    index->fiches_ = prend(index->nbOctetsFiches_);
    index->rangs_ = reinterpret_cast<const std::uint16_t*>(prend(std::uint64_t{index->nbRangs_} * 2));
    if (!dedans)
        return nullptr;
    int log2 = 0;
    while ((std::uint32_t{1} << log2) < nbCases)
        ++log2;
    index->masque_ = nbCases - 1;
    index->decalage_ = 32 - log2;
    index->nbFormes_[0] = entete[kNbFormesPliees];
    index->nbFormes_[1] = entete[kNbFormesExactes];
    index->maxLectures_ = static_cast<int>(entete[kMaxLecturesEnTete]);
    index->bitsEtiquette_ = static_cast<int>(entete[kBitsEtiquette]);
    index->masqueEtiquette_ = (std::uint32_t{1} << index->bitsEtiquette_) - 1;
    return index;
}

void ConstruitIndexFormes(CBaseVerbes& base) {
    base.IndexFormes.reset();
    if ((base.Charge & kChargeTemps) != kChargeTemps || !RecherchePossible(base))
        return;
    const unsigned char* octets = nullptr;
    std::size_t taille = 0;
    constexpr std::uint32_t kTout = kChargeTemps | kChargeVerbes | kChargeModeles;
    if ((base.Embarques & kTout) == kTout && TrouveIndexEmbarque(octets, taille))
        base.IndexFormes = CIndexFormes::Lit(octets, taille, base.NbVerbes);
    if (!base.IndexFormes)
        base.IndexFormes = CIndexFormes::Construit(base);
}

} // namespace quorvel
