// The word of a verb for a tense and a person row (`FormeSimple`):
// the stem cut from the infinitive with the model's pattern, then the
// model's ending with its "." replaced by the letters the pattern captured.
//
// Nothing is allocated: the word is assembled in a fixed local buffer and
// copied to the caller's, whose size is checked. A model that the tables
// should never pair with the verb (its pattern steps back past the start of
// the infinitive, or a "." finds no anchor letter) gives no form rather than
// a wrong word.
#include <cstring>
#include <string_view>

#include "engine/Mot.h"

namespace quorvel::moteur {

namespace {

// Walks the pattern from its end back to its "-" and the
// infinitive from its end, in step. False when the walk would step back past
// the start of the infinitive, when a "." has no anchor letter before it in
// the pattern or in the infinitive, or when the pattern holds two ".".
// (This function and the two after it are shared by ConstruitMot, which
// every table and sentence calls for each word, and the checks of
// recognition: always in line, so that sharing them costs ConstruitMot no
// call.)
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

// The ending of a word (ConstruitMot's steps before the stem): null with
// `statut` 0 when the arguments are refused, 1 when the form does not exist.
[[gnu::always_inline]] inline const char* TerminaisonDe(const CBaseVerbes& base, int verbe,
                                                        int temps, int personne, Accord accord,
                                                        bool feminin, int& statut) {
    statut = 0;
    if (!CaseValide(base, verbe, temps, personne))
        return nullptr;
    const EntreeVerbe& entree = base.Verbes[verbe];
    int modele = entree.Modele;
    if (modele == kSansModele)
        return nullptr;
    statut = 1;
    if (modele == kVerbeDefectif)
        return nullptr;
    statut = 0;
    if (!(base.Charge & kChargeModeles) || modele > base.NbModeles)
        return nullptr; // the loaders refuse such data; never read a record that is not there
    const ModeleConjugaison& m = base.Modeles[modele - 1];
    statut = 1;

    const char* terminaison = m.Champs[personne + 1][temps];
    if (terminaison[0] == 'x')
        return nullptr;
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
            return nullptr;
    } else if (temps == kTempsInfinitifPasse && accorde && feminin) {
        // The Infinitif Passé holds the participle itself (être allé,
        // s'être entraidés): its feminine is the row of tense 20 beside it.
        for (int rang = 0; rang < 4; rang += 2)
            if (std::strcmp(terminaison, participe(rang)) == 0 && participe(rang + 1)[0] != 'x') {
                terminaison = participe(rang + 1);
                break;
            }
    }
    return terminaison;
}

// The cut of a verb whose model (1-based) the caller has checked.
[[gnu::always_inline]] inline bool CoupeSelonModele(const CBaseVerbes& base,
                                                    const EntreeVerbe& entree, CoupeVerbe& coupe) {
    const char* infinitif = entree.Infinitif;
    const int longueurInfinitif = static_cast<int>(strnlen(infinitif, kTailleInfinitif - 1));
    const char* motif = base.Modeles[entree.Modele - 1].Champs[0][1];
    const int longueurMotif = static_cast<int>(strnlen(motif, kTailleChamp - 1));
    return CoupeRadical(infinitif, longueurInfinitif, motif, longueurMotif, coupe);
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
    return CoupeSelonModele(base, entree, coupe);
}

int ConstruitMot(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
                 std::size_t taille, bool marques, Accord accord, bool feminin,
                 std::size_t& longueur) {
    longueur = 0;
    if (!out || taille == 0)
        return 0;
    out[0] = '\0';
    int statut;
    const char* terminaison = TerminaisonDe(base, verbe, temps, personne, accord, feminin, statut);
    if (!terminaison)
        return statut;
    // TerminaisonDe has checked the verb and its model.
    CoupeVerbe coupe;
    if (!CoupeSelonModele(base, base.Verbes[verbe], coupe))
        return 1;
    const char* infinitif = base.Verbes[verbe].Infinitif;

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

    // A word never begins with a mark (an empty stem with marks on), so that
    // its first byte is a letter for the elision test of the sentences.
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
}

bool EstFormeSimple(const CBaseVerbes& base, int verbe, int temps, int personne,
                    std::string_view mot, const unsigned char* table, const CoupeVerbe* coupe) {
    int statut;
    const char* terminaison =
        TerminaisonDe(base, verbe, temps, personne, Accord::SelonAuxiliaire, false, statut);
    if (!terminaison)
        return false; // no word, and `mot` is never empty
    CoupeVerbe calculee;
    if (!coupe) {
        if (!CoupeSelonModele(base, base.Verbes[verbe], calculee))
            return false;
        coupe = &calculee;
    }
    // ConstruitMot's word without marks, as it would write it, but no
    // longer than `mot` and one byte: first the whole infinitive, in one
    // copy of fixed size, whose bytes past the stem the ending writes over.
    const char* infinitif = base.Verbes[verbe].Infinitif;
    char forme[kTailleMot + kTailleInfinitif];
    std::memcpy(forme, infinitif, kTailleInfinitif);
    std::size_t n = static_cast<std::size_t>(coupe->finRadical);
    if (n > mot.size() || mot.size() >= kTailleMot)
        return false; // ConstruitMot's words are shorter than kTailleMot
    for (const char* c = terminaison; *c && c < terminaison + (kTailleChamp - 1); ++c) {
        if (*c == '.') {
            if (!coupe->capture)
                return false;
            for (int i = coupe->debutCapture; i < coupe->finCapture && n <= mot.size(); ++i)
                forme[n++] = infinitif[i];
        } else {
            forme[n++] = *c;
        }
        if (n > mot.size())
            return false;
    }
    if (n != mot.size())
        return false;
    if (table)
        for (std::size_t i = 0; i < n; ++i)
            forme[i] = static_cast<char>(table[static_cast<unsigned char>(forme[i])]);
    return std::memcmp(forme, mot.data(), n) == 0;
}

int FormeSimple(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
                std::size_t taille, int marques) {
    std::size_t longueur;
    return ConstruitMot(base, verbe, temps, personne, out, taille, marques == 1,
                        Accord::SelonAuxiliaire, false, longueur);
}

} // namespace quorvel::moteur
