#include "recognition/IndexFormes.h"

#include <cstring>
#include <new>

#include "database/BaseVerbes.h"
#include "recognition/ChercheForme.h"

namespace quorvel {

namespace {

constexpr int kLog2CasesMin = 8;

} // namespace

// The bytes eight at a time, each word mixed in by a multiplication; the
// table keeps the high 32 bits of a last mix, whose top bits choose the
// first case. Never reads past the n bytes.
std::uint32_t CTableFormes::Hache(const char* mot, std::size_t n) {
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

void CTableFormes::Precharge(std::uint32_t etiquette) const {
    if (!cases_.empty())
        __builtin_prefetch(&cases_[etiquette >> decalage_]);
}

std::uint32_t CTableFormes::CaseDe(const char* mot, std::size_t n, std::uint32_t etiquette) const {
    std::uint32_t i = etiquette >> decalage_;
    for (;;) {
        const Case& c = cases_[i];
        if (c.position == kVide)
            return i;
        if (c.etiquette == etiquette) {
            const char* t = texte_.data() + c.position;
            if (static_cast<unsigned char>(t[0]) == n && std::memcmp(t + 1, mot, n) == 0)
                return i;
        }
        i = (i + 1) & masque_;
    }
}

void CTableFormes::Agrandit() {
    int log2 = cases_.empty() ? kLog2CasesMin : 32 - decalage_ + 1;
    std::vector<Case> anciennes(std::size_t{1} << log2, Case{kVide, 0});
    anciennes.swap(cases_);
    masque_ = static_cast<std::uint32_t>(cases_.size() - 1);
    decalage_ = 32 - log2;
    // The texts are distinct: each goes to the first free case of its run.
    for (const Case& c : anciennes) {
        if (c.position == kVide)
            continue;
        std::uint32_t i = c.etiquette >> decalage_;
        while (cases_[i].position != kVide)
            i = (i + 1) & masque_;
        cases_[i] = c;
    }
}

void CTableFormes::Reserve(std::size_t textes) {
    if (!cases_.empty() || textes == 0)
        return;
    int log2 = kLog2CasesMin;
    while (log2 < 31 && (std::size_t{1} << log2) * 3 < textes * 4)
        ++log2;
    cases_.assign(std::size_t{1} << log2, Case{kVide, 0});
    masque_ = static_cast<std::uint32_t>(cases_.size() - 1);
    decalage_ = 32 - log2;
    texte_.reserve(textes * 18);
}

void CTableFormes::Ajoute(const char* forme, std::size_t n, std::uint32_t etiquette, int modes,
                          int verbe, int temps, int personne) {
    if (n == 0 || n > 255 || modes == 0)
        return;
    if (cases_.empty())
        Agrandit();
    std::uint32_t i = CaseDe(forme, n, etiquette);
    if (cases_[i].position == kVide) {
        // At most three quarters full, so that a miss ends quickly.
        if ((nb_ + 1) * 4 > cases_.size() * 3) {
            Agrandit();
            i = CaseDe(forme, n, etiquette);
        }
        Case& c = cases_[i];
        c.position = static_cast<std::uint32_t>(texte_.size());
        c.etiquette = etiquette;
        texte_.resize(texte_.size() + 1 + n + 2 * sizeof(std::uint32_t));
        char* t = texte_.data() + c.position;
        t[0] = static_cast<char>(n);
        std::memcpy(t + 1, forme, n);
        const std::uint32_t aucun[2] = {kAucun, kAucun};
        std::memcpy(t + 1 + n, aucun, sizeof aucun);
        ++nb_;
    }
    const std::uint32_t position = cases_[i].position;
    const std::uint32_t reponse = static_cast<std::uint32_t>(verbe) << 16 |
                                  static_cast<std::uint32_t>(temps) << 8 |
                                  static_cast<std::uint32_t>(personne);
    for (int m : {kPlie, kExact})
        if ((modes & (1 << m)) && Reponse(position, m) == kAucun) {
            // Only the first form of the search order answers.
            std::memcpy(texte_.data() + position + 1 + n + m * sizeof(std::uint32_t), &reponse,
                        sizeof reponse);
            ++nbReponses_[m];
        }
}

std::uint32_t CTableFormes::Reponse(std::uint32_t position, int mode) const {
    const char* t = texte_.data() + position;
    std::uint32_t r;
    std::memcpy(&r, t + 1 + static_cast<unsigned char>(t[0]) + mode * sizeof(std::uint32_t),
                sizeof r);
    return r;
}

bool CTableFormes::Trouve(const char* mot, std::size_t n, int mode, Resultat& resultat) const {
    if (cases_.empty() || n == 0 || n > 255)
        return false;
    const Case& c = cases_[CaseDe(mot, n, Hache(mot, n))];
    if (c.position == kVide)
        return false;
    const std::uint32_t r = Reponse(c.position, mode);
    if (r == kAucun)
        return false;
    resultat =
        Resultat{static_cast<std::int32_t>(r >> 16), static_cast<std::int32_t>(r >> 8 & 0xFF),
                 static_cast<std::int32_t>(r & 0xFF)};
    return true;
}

std::size_t CTableFormes::Octets() const {
    return texte_.capacity() + cases_.capacity() * sizeof(Case);
}

namespace {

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
    // The same for a zero-terminated `source`; gives its length in `n`.
    bool Plie(const char* source, char* cible, std::size_t& n) const {
        bool change = false;
        std::size_t i = 0;
        for (; source[i]; ++i) {
            unsigned char c = octet[static_cast<unsigned char>(source[i])];
            change |= c != static_cast<unsigned char>(source[i]);
            cible[i] = static_cast<char>(c);
        }
        cible[i] = '\0';
        n = i;
        return change;
    }
};

const Pliage& TablePliage() {
    static const Pliage pliage;
    return pliage;
}

} // namespace

std::unique_ptr<CIndexFormes> CIndexFormes::Construit(const CBaseVerbes& base) {
    if ((base.Charge & kChargeTemps) != kChargeTemps || !RecherchePossible(base))
        return nullptr;
    // Verb indexes are stored on 16 bits, tenses and rows on 8.
    if (base.NbVerbes > 0xFFFF)
        return nullptr;
    try {
        std::unique_ptr<CIndexFormes> index(new CIndexFormes);
        const Pliage& pliage = TablePliage();

        // The forms of one verb in the search order, exact and folded; all
        // are built, hashed and their cases prefetched before any is added,
        // so that the memory accesses of the table overlap.
        constexpr int kParVerbe = kNbTempsRecherche * kPersonnes;
        struct Forme {
            char exacte[kTailleForme];
            char pliee[kTailleForme];
        } formes[kParVerbe];
        struct Ajout {
            const char* texte;
            std::uint32_t etiquette;
            std::uint8_t n, modes, temps, personne;
        } ajouts[2 * kParVerbe];

        // Adds the forms of verb v. A text gets an answer in a mode only if
        // the pass can reach it there: `premiereExacte` and `premierePliee`
        // are the first bytes that the first-letter test lets through; the
        // second pass has no test.
        auto ajouteVerbe = [&](int v, char premiereExacte, char premierePliee, bool filtre) {
            int nb = 0, k = 0;
            for (int t : kTempsRecherche)
                for (int r = 0; r < kPersonnes; ++r, ++k) {
                    Forme& fo = formes[k];
                    base.FormeSimple(v, t, r, fo.exacte, sizeof fo.exacte, 0);
                    if (!fo.exacte[0])
                        continue;
                    std::size_t n;
                    const bool accentuee = pliage.Plie(fo.exacte, fo.pliee, n);
                    const bool exacte = !filtre || fo.exacte[0] == premiereExacte;
                    const bool pliee = !filtre || fo.pliee[0] == premierePliee;
                    auto ajout = [&](const char* texte, int modes) {
                        std::uint32_t h = CTableFormes::Hache(texte, n);
                        index->Table(texte).Precharge(h);
                        ajouts[nb++] = Ajout{texte,
                                             h,
                                             static_cast<std::uint8_t>(n),
                                             static_cast<std::uint8_t>(modes),
                                             static_cast<std::uint8_t>(t),
                                             static_cast<std::uint8_t>(r)};
                    };
                    const int bitExact = 1 << CTableFormes::kExact;
                    const int bitPlie = 1 << CTableFormes::kPlie;
                    if (!accentuee) {
                        // One text, both modes.
                        if (exacte || pliee)
                            ajout(fo.exacte, (exacte ? bitExact : 0) | (pliee ? bitPlie : 0));
                    } else {
                        if (exacte)
                            ajout(fo.exacte, bitExact);
                        if (pliee)
                            ajout(fo.pliee, bitPlie);
                    }
                }
            for (int i = 0; i < nb; ++i) {
                const Ajout& a = ajouts[i];
                index->Table(a.texte).Ajoute(a.texte, a.n, a.etiquette, a.modes, v, a.temps,
                                             a.personne);
            }
        };

        // The present "je" form of every verb: its first byte, exact and
        // folded, is what the first-letter test compares (0: no such form,
        // the verb is skipped in both modes).
        std::vector<char> premieresExactes(base.NbVerbes), premieresPliees(base.NbVerbes);
        std::size_t parOctet[256] = {};
        char f[kTailleForme];
        for (int v = 0; v < base.NbVerbes; ++v) {
            base.FormeSimple(v, 0, 0, f, sizeof f, 0);
            const unsigned char e = static_cast<unsigned char>(f[0]);
            const unsigned char p = pliage.octet[e];
            premieresExactes[v] = static_cast<char>(e);
            premieresPliees[v] = static_cast<char>(p);
            if (e) {
                ++parOctet[e];
                if (p != e)
                    ++parOctet[p];
            }
        }
        // Room for the texts of each first byte, about 50 per verb with
        // French data, so that the tables rarely grow.
        for (int b = 1; b < 256; ++b)
            index->parties_[b].Reserve(parOctet[b] * 50);

        // First pass, verbs in table order: only the verbs whose present
        // "je" form exists, and only the forms that begin with its letter.
        for (int v = 0; v < base.NbVerbes; ++v)
            if (premieresExactes[v])
                ajouteVerbe(v, premieresExactes[v], premieresPliees[v], true);
        // Second pass: the verbs of the marked models, every form. Anything
        // the first pass reached keeps its first-pass answer.
        for (int v = 0; v < base.NbVerbes; ++v)
            if (VerbeMarqueC(base, v))
                ajouteVerbe(v, 0, 0, false);

        for (CTableFormes& partie : index->parties_)
            partie.Compacte();
        return index;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int CIndexFormes::Cherche(const char* mot, int* verbe, int* temps, int* personne,
                          int accents) const {
    if (!mot || !mot[0])
        return 0;
    std::size_t n = ::strnlen(mot, kTailleForme);
    if (n >= static_cast<std::size_t>(kTailleForme))
        return 0; // longer than any form
    CTableFormes::Resultat r;
    bool trouve;
    if (accents == 0) {
        // A form spelt exactly as typed comes first, as in the scan.
        trouve = Table(mot).Trouve(mot, n, CTableFormes::kExact, r);
        if (!trouve) {
            char copie[kTailleForme];
            TablePliage().Plie(mot, n, copie);
            trouve = Table(copie).Trouve(copie, n, CTableFormes::kPlie, r);
        }
    } else {
        trouve = Table(mot).Trouve(mot, n, CTableFormes::kExact, r);
    }
    if (!trouve)
        return 0;
    if (verbe)
        *verbe = r.verbe;
    if (temps)
        *temps = r.temps;
    if (personne)
        *personne = r.personne;
    return 1;
}

std::size_t CIndexFormes::NbFormes(int accents) const {
    std::size_t n = 0;
    for (const CTableFormes& partie : parties_)
        n += partie.NbFormes(accents == 0 ? CTableFormes::kPlie : CTableFormes::kExact);
    return n;
}

std::size_t CIndexFormes::Octets() const {
    std::size_t octets = sizeof(*this);
    for (const CTableFormes& partie : parties_)
        octets += partie.Octets();
    return octets;
}

void ConstruitIndexFormes(CBaseVerbes& base) {
    base.IndexFormes.reset();
    base.IndexFormes = CIndexFormes::Construit(base);
}

} // namespace quorvel
