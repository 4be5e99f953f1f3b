#include "recognition/IndexFormes.h"

#include <cstring>
#include <new>

#include "database/BaseVerbes.h"
#include "recognition/ChercheForme.h"

namespace quorvel {

namespace {

constexpr int kLog2CasesMin = 12;

} // namespace

// FNV-1a over the bytes, then a multiplicative mix; the table keeps the high
// 32 bits, whose top bits choose the first case.
std::uint32_t CTableFormes::Hache(const char* mot, std::size_t n) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(mot[i]);
        h *= 0x100000001B3ull;
    }
    return static_cast<std::uint32_t>((h * 0x9E3779B97F4A7C15ull) >> 32);
}

void CTableFormes::Precharge(std::uint32_t etiquette) const {
    if (!cases_.empty())
        __builtin_prefetch(&cases_[etiquette >> decalage_]);
}

std::uint32_t CTableFormes::CaseDe(const char* mot, std::size_t n,
                                   std::uint32_t etiquette) const {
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
    std::vector<Case> anciennes(std::size_t{1} << log2, Case{kVide, 0, 0, 0, 0});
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

void CTableFormes::Reserve(std::size_t formes) {
    texte_.reserve(formes * 10);
    while (cases_.size() * 3 < formes * 4 && 32 - decalage_ < 31)
        Agrandit();
}

void CTableFormes::Ajoute(const char* forme, std::size_t n, std::uint32_t etiquette, int verbe,
                          int temps, int personne) {
    if (n == 0 || n > 255)
        return;
    if (cases_.empty())
        Agrandit();
    std::uint32_t i = CaseDe(forme, n, etiquette);
    if (cases_[i].position != kVide)
        return; // an earlier form of the search order has this text
    // At most three quarters full, so that a miss ends quickly.
    if ((nb_ + 1) * 4 > cases_.size() * 3) {
        Agrandit();
        i = CaseDe(forme, n, etiquette);
    }
    std::uint32_t position = static_cast<std::uint32_t>(texte_.size());
    texte_.push_back(static_cast<char>(n));
    texte_.insert(texte_.end(), forme, forme + n);
    cases_[i] = Case{position, etiquette, static_cast<std::uint16_t>(verbe),
                     static_cast<std::uint8_t>(temps), static_cast<std::uint8_t>(personne)};
    ++nb_;
}

bool CTableFormes::Trouve(const char* mot, std::size_t n, Resultat& resultat) const {
    if (cases_.empty() || n == 0 || n > 255)
        return false;
    const Case& c = cases_[CaseDe(mot, n, Hache(mot, n))];
    if (c.position == kVide)
        return false;
    resultat = Resultat{c.verbe, c.temps, c.personne};
    return true;
}

std::size_t CTableFormes::Octets() const {
    return texte_.capacity() + cases_.capacity() * sizeof(Case);
}

std::unique_ptr<CIndexFormes> CIndexFormes::Construit(const CBaseVerbes& base) {
    if ((base.Charge & kChargeTemps) != kChargeTemps || !RecherchePossible(base))
        return nullptr;
    // Verb indexes are stored on 16 bits, tenses and rows on 8.
    if (base.NbVerbes > 0xFFFF)
        return nullptr;
    try {
        std::unique_ptr<CIndexFormes> index(new CIndexFormes);
        // About 40 distinct forms per verb in each mode with French data.
        index->exact_.Reserve(static_cast<std::size_t>(base.NbVerbes) * 40);
        index->plie_.Reserve(static_cast<std::size_t>(base.NbVerbes) * 40);
        char f[kTailleForme];

        // The forms of one verb in the search order, exact and folded, with
        // their hashes; all are built and their cases prefetched before any
        // is added, so that the memory accesses of the tables overlap.
        struct Forme {
            char exacte[kTailleForme];
            char pliee[kTailleForme];
            std::uint8_t n;
            std::uint8_t temps, personne;
            bool dansExact, dansPlie;
            std::uint32_t hExact, hPlie;
        };
        static_assert(kNbTempsRecherche * kPersonnes <= 66);
        Forme formes[kNbTempsRecherche * kPersonnes];

        // Adds the forms of verb v in the search order. A form goes into a
        // table only if the pass can reach it there: `premiereExacte` and
        // `premierePliee` are the first bytes that the first-letter test
        // lets through (exact and folded); the second pass has no test.
        auto ajouteVerbe = [&](int v, char premiereExacte, char premierePliee, bool filtre) {
            int nb = 0;
            for (int t : kTempsRecherche)
                for (int r = 0; r < kPersonnes; ++r) {
                    Forme& fo = formes[nb];
                    base.FormeSimple(v, t, r, fo.exacte, sizeof fo.exacte, 0);
                    if (!fo.exacte[0])
                        continue;
                    std::size_t n = std::strlen(fo.exacte);
                    std::memcpy(fo.pliee, fo.exacte, n + 1);
                    CBaseVerbes::OteAccents(fo.pliee);
                    fo.n = static_cast<std::uint8_t>(n);
                    fo.temps = static_cast<std::uint8_t>(t);
                    fo.personne = static_cast<std::uint8_t>(r);
                    fo.dansExact = !filtre || fo.exacte[0] == premiereExacte;
                    fo.dansPlie = !filtre || fo.pliee[0] == premierePliee;
                    if (fo.dansExact) {
                        fo.hExact = CTableFormes::Hache(fo.exacte, n);
                        index->exact_.Precharge(fo.hExact);
                    }
                    if (fo.dansPlie) {
                        fo.hPlie = CTableFormes::Hache(fo.pliee, n);
                        index->plie_.Precharge(fo.hPlie);
                    }
                    ++nb;
                }
            for (int k = 0; k < nb; ++k) {
                const Forme& fo = formes[k];
                if (fo.dansExact)
                    index->exact_.Ajoute(fo.exacte, fo.n, fo.hExact, v, fo.temps, fo.personne);
                if (fo.dansPlie)
                    index->plie_.Ajoute(fo.pliee, fo.n, fo.hPlie, v, fo.temps, fo.personne);
            }
        };

        // First pass, verbs in table order: only the verbs whose present
        // "je" form exists, and only the forms that begin with its letter.
        for (int v = 0; v < base.NbVerbes; ++v) {
            base.FormeSimple(v, 0, 0, f, sizeof f, 0);
            if (!f[0])
                continue; // the verb is skipped in both modes
            char premiereExacte = f[0];
            CBaseVerbes::OteAccents(f);
            ajouteVerbe(v, premiereExacte, f[0], true);
        }
        // Second pass: the verbs of the marked models, every form. Anything
        // the first pass reached keeps its first-pass result.
        for (int v = 0; v < base.NbVerbes; ++v)
            if (VerbeMarqueC(base, v))
                ajouteVerbe(v, 0, 0, false);

        index->exact_.Compacte();
        index->plie_.Compacte();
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
        char copie[kTailleForme];
        std::memcpy(copie, mot, n + 1);
        CBaseVerbes::OteAccents(copie);
        trouve = plie_.Trouve(copie, n, r);
    } else {
        trouve = exact_.Trouve(mot, n, r);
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
    return accents == 0 ? plie_.NbFormes() : exact_.NbFormes();
}

std::size_t CIndexFormes::Octets() const {
    return sizeof(*this) + exact_.Octets() + plie_.Octets();
}

void ConstruitIndexFormes(CBaseVerbes& base) {
    base.IndexFormes.reset();
    base.IndexFormes = CIndexFormes::Construit(base);
}

} // namespace quorvel
