// The word of a verb for a tense and a person row (`FormeSimple`):
// the stem cut from the infinitive with the model's pattern, then the
// model's ending with its "." replaced by the letters the pattern captured.
//
// Nothing is allocated: the word is assembled in a fixed local buffer and
// copied to the caller's, whose size is checked. A model that the tables
// should never pair with the verb (its pattern steps back past the start of
// the infinitive, or a "." finds no anchor letter) gives no form rather than
// a wrong word.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/Mot.h"

namespace quorvel::moteur {

namespace {

// Walks the pattern from its end back to its "-" and the
// infinitive from its end, in step. False when the walk would step back past
// the start of the infinitive, when a "." has no anchor letter before it in
// the pattern or in the infinitive, or when the pattern holds two ".".
// Always in line: ConstruitMot, which every table and sentence calls for
// each word, should pay no call for it.
[[gnu::always_inline]] inline bool CoupeRadical(const char* infinitif, int longueur,
                                                const char* motif, int longueurMotif,
                                                CoupeVerbe& coupe) {
    int i = longueur;
    for (int k = longueurMotif - 1; k >= 0; --k) {
        char c = motif[k];
        if (c == '-')
            break;
        if (c == '.') {
            if (coupe.capture || k == 0)
                return false;
            char ancre = motif[k - 1];
            if (ancre == '-' || ancre == '.')
                return false;
            int fin = i;
            while (i > 0 && infinitif[i - 1] != ancre)
                --i;
            if (i == 0)
                return false; // the anchor letter is not in the infinitive
            coupe.capture = true;
            coupe.debutCapture = i;
            coupe.finCapture = fin;
            continue;
        }
        if (i == 0)
            return false; // the pattern is longer than the infinitive
        --i;
    }
    coupe.finRadical = i;
    return true;
}

// The steps that every word of a verb takes before it is written: checks,
// the ending (with the participle of a compound tense), the cut of the
// infinitive (`connue` when the caller has it, CoupeDe's answer); then
// `suite(terminaison, infinitif, coupe)` makes of them what the caller wants
// and its answer is returned. 0 when the arguments are refused, 1 when the
// form does not exist. ConstruitMot writes the word, EstFormeSimple compares
// it: one instance for each, always in line in its caller.
template <typename Suite>
[[gnu::always_inline]] inline int AvecMorceaux(const CBaseVerbes& base, int verbe, int temps,
                                               int personne, Accord accord, bool feminin,
                                               const CoupeVerbe* connue, Suite&& suite) {
    if (!CaseValide(base, verbe, temps, personne))
        return 0;
    const EntreeVerbe& entree = base.Verbes[verbe];
    int modele = entree.Modele;
    if (modele == kSansModele)
        return 0;
    if (modele == kVerbeDefectif)
        return 1;
    if (!(base.Charge & kChargeModeles) || modele > base.NbModeles)
        return 0; // the loaders refuse such data; never read a record that is not there
    const ModeleConjugaison& m = base.Modeles[modele - 1];

    const char* terminaison = m.Champs[personne + 1][temps];
    if (terminaison[0] == 'x')
        return 1;
    const bool accorde = accord == Accord::AvecSujet ||
                         (accord == Accord::SelonAuxiliaire && entree.Auxiliaire == 2);
    auto participe = [&m](int rang) { return m.Champs[rang + 1][kTempsParticipePasse]; };
    if (terminaison[0] == 'p' && terminaison[1] == '\0') {
        // A compound tense: the past participle, in the agreement row: the
        // masculine singular unless it agrees, then the plural for the rows
        // 3 to 5 and the feminine when asked. A row that the table lacks
        // falls back to the masculine of the same number, then to the
        // masculine singular.
        int rang = 0;
        if (accorde)
            rang = (personne >= 3 ? 2 : 0) + (feminin ? 1 : 0);
        terminaison = participe(rang);
        if (terminaison[0] == 'x')
            terminaison = participe(rang & 2);
        if (terminaison[0] == 'x')
            terminaison = participe(0);
        if (terminaison[0] == 'x' || (terminaison[0] == 'p' && terminaison[1] == '\0'))
            return 1;
    } else if (temps == kTempsInfinitifPasse && accorde && feminin) {
        // The Infinitif Passé holds the participle itself (être allé,
        // s'être entraidés): its feminine is the row of tense 20 beside it.
        for (int rang = 0; rang < 4; rang += 2)
            if (std::strcmp(terminaison, participe(rang)) == 0 && participe(rang + 1)[0] != 'x') {
                terminaison = participe(rang + 1);
                break;
            }
    }

    const char* infinitif = entree.Infinitif;
    CoupeVerbe coupe;
    if (connue) {
        coupe = *connue;
    } else {
        int longueurInfinitif = static_cast<int>(strnlen(infinitif, kTailleInfinitif - 1));
        const char* motif = m.Champs[0][1];
        int longueurMotif = static_cast<int>(strnlen(motif, kTailleChamp - 1));
        if (!CoupeRadical(infinitif, longueurInfinitif, motif, longueurMotif, coupe))
            return 1;
    }
    return suite(terminaison, infinitif, coupe);
}

} // namespace

bool CoupeDe(const CBaseVerbes& base, int verbe, CoupeVerbe& coupe) {
    coupe = {};
    if (!VerbeValide(base, verbe))
        return false;
    const EntreeVerbe& entree = base.Verbes[verbe];
    const int modele = entree.Modele;
    if (modele == kSansModele || modele == kVerbeDefectif || !(base.Charge & kChargeModeles) ||
        modele > base.NbModeles)
        return false;
    const char* infinitif = entree.Infinitif;
    const int longueurInfinitif = static_cast<int>(strnlen(infinitif, kTailleInfinitif - 1));
    const char* motif = base.Modeles[modele - 1].Champs[0][1];
    const int longueurMotif = static_cast<int>(strnlen(motif, kTailleChamp - 1));
    return CoupeRadical(infinitif, longueurInfinitif, motif, longueurMotif, coupe);
}

int ConstruitMot(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
                 std::size_t taille, bool marques, Accord accord, bool feminin,
                 std::size_t& longueur) {
    longueur = 0;
    if (!out || taille == 0)
        return 0;
    out[0] = '\0';
    return AvecMorceaux(
        base, verbe, temps, personne, accord, feminin, nullptr,
        [&](const char* terminaison, const char* infinitif, const CoupeVerbe& coupe) {
            // In a local buffer: stem, then the ending with its "." replaced.
            char mot[kTailleMot];
            std::size_t n = static_cast<std::size_t>(coupe.finRadical);
            std::memcpy(mot, infinitif, n); // at most 37 bytes
            const std::size_t capacite = kTailleMot - 1;
            const std::size_t longueurCapture =
                static_cast<std::size_t>(coupe.finCapture - coupe.debutCapture);
            for (const char* c = terminaison; *c && c < terminaison + (kTailleChamp - 1); ++c) {
                if (*c == '.') {
                    if (!coupe.capture)
                        return 1; // a "." in an ending of a pattern that captures nothing
                    if (n + longueurCapture > capacite)
                        return 1;
                    std::memcpy(mot + n, infinitif + coupe.debutCapture, longueurCapture);
                    n += longueurCapture;
                    continue;
                }
                if (n + (marques ? 2 : 1) > capacite)
                    return 1;
                if (marques)
                    mot[n++] = kMarqueTerminaison;
                mot[n++] = *c;
            }

            // A word never begins with a mark (an empty stem with marks on),
            // so that its first byte is a letter for the elision test of the
            // sentences.
            const char* debut = mot;
            if (n > 0 && mot[0] == kMarqueTerminaison) {
                ++debut;
                --n;
            }
            if (n + 1 > taille)
                return 0;
            std::memcpy(out, debut, n);
            out[n] = '\0';
            longueur = n;
            return 1;
        });
}

namespace {

// Whether the first n bytes of a and b are the same, in words of 8 or 4
// bytes (the last word of each may overlap the one before it); only those n
// bytes are read. Stems are short: a call to memcmp costs more.
[[gnu::always_inline]] inline bool MemesOctets(const char* a, const char* b, std::size_t n) {
    if (n >= 8) {
        std::uint64_t x, y;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y)
                return false;
        }
        std::memcpy(&x, a + n - 8, 8);
        std::memcpy(&y, b + n - 8, 8);
        return x == y;
    }
    if (n >= 4) {
        std::uint32_t x, y, z, w;
        std::memcpy(&x, a, 4);
        std::memcpy(&y, b, 4);
        std::memcpy(&z, a + n - 4, 4);
        std::memcpy(&w, b + n - 4, 4);
        return ((x ^ y) | (z ^ w)) == 0;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

bool EstFormeSimple(const CBaseVerbes& base, int verbe, int temps, int personne,
                    std::string_view mot, const unsigned char* table, const CoupeVerbe* coupe) {
    // 2 when the word is `mot`; 0 or 1 when there is no word or another.
    constexpr int kEgal = 2;
    return AvecMorceaux(base, verbe, temps, personne, Accord::SelonAuxiliaire, false, coupe,
                        [&](const char* terminaison, const char* infinitif, const CoupeVerbe& c) {
                            // ConstruitMot's word without marks, as it would write it,
                            // compared with `mot` as it is built, never written: the
                            // stem, then the ending with its "." replaced. Its words
                            // are shorter than kTailleMot: a longer `mot` is none of
                            // them. `plie` folds a byte of the word (or not): one
                            // instance of the comparison for each.
                            const std::size_t taille = mot.size();
                            const char* const m = mot.data();
                            const std::size_t radical = static_cast<std::size_t>(c.finRadical);
                            if (radical > taille || taille >= kTailleMot)
                                return 0;
                            auto compare = [&](auto plie, bool radicalEgal) {
                                if (!radicalEgal)
                                    return 0;
                                std::size_t n = radical;
                                for (const char* t = terminaison;
                                     *t && t < terminaison + (kTailleChamp - 1); ++t) {
                                    if (*t == '.') {
                                        if (!c.capture)
                                            return 0;
                                        for (int i = c.debutCapture; i < c.finCapture; ++i, ++n)
                                            if (n >= taille || plie(infinitif[i]) != m[n])
                                                return 0;
                                    } else if (n >= taille || plie(*t) != m[n++]) {
                                        return 0;
                                    }
                                }
                                return n == taille ? kEgal : 0;
                            };
                            if (!table)
                                return compare([](char o) { return o; },
                                               MemesOctets(infinitif, m, radical));
                            auto plie = [table](char o) {
                                return static_cast<char>(table[static_cast<unsigned char>(o)]);
                            };
                            bool radicalEgal = true;
                            for (std::size_t i = 0; i < radical && radicalEgal; ++i)
                                radicalEgal = plie(infinitif[i]) == m[i];
                            return compare(plie, radicalEgal);
                        }) == kEgal;
}

int FormeSimple(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
                std::size_t taille, int marques) {
    std::size_t longueur;
    return ConstruitMot(base, verbe, temps, personne, out, taille, marques == 1,
                        Accord::SelonAuxiliaire, false, longueur);
}

} // namespace quorvel::moteur
