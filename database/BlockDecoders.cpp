/*
 * Decodes the three data blocks into tables the caller provides, checking every read position
 * against the block size and every count against its table's capacity. LitJusqua reads the
 * separator-ended texts of the tense table, and the verb and model decoders walk their bytes
 * themselves. Each decoder first resets its count, returns true at a zero byte where a record
 * would start, and otherwise sets `raison` and returns false, with the count left at the records
 * completed so far.
 */
#include "database/BlockDecoders.h"

#include <cstring>

namespace quorvel {

namespace {

const char* const kFinInattendue = "le bloc s'arr\xEAte au milieu d'un enregistrement";
const char* const kTexteTropLong = "un texte d\xE9passe la taille de son champ";

// Reads the characters up to `fin` into `champ` (of `taille` bytes) and steps
// over `fin`. Fails on the end of the block, a zero byte or a text too long.
bool LitJusqua(const unsigned char* octets, std::size_t taille, std::size_t& i, char fin,
               char* champ, std::size_t tailleChamp, std::string& raison) {
    // One byte of the field is kept for the terminating zero: with `tailleChamp` 35, at most 34
    // characters are stored and a 35th character fails.
    std::size_t longueur = 0;
    for (;;) {
        // A zero byte inside a text is treated like the end of the block, because a zero only ever
        // ends the block.
        if (i >= taille || octets[i] == 0) {
            raison = kFinInattendue;
            return false;
        }
        // `i` moves on before the separator test, so on success it already points past `fin`.
        char c = static_cast<char>(octets[i++]);
        if (c == fin)
            break;
        if (longueur + 1 >= tailleChamp) {
            raison = kTexteTropLong;
            return false;
        }
        champ[longueur++] = c;
    }
    champ[longueur] = '\0';
    return true;
}

} // namespace

// Returns false without writing when `out` is null or `taille` is 0. With `taille` 5, "abcd" fits
// and gives true, while "abcdef" becomes "abcd" and gives false.
bool CopieTexte(char* out, std::size_t taille, const char* source) {
    if (!out || taille == 0)
        return false;
    std::size_t longueur = std::strlen(source);
    bool entier = longueur < taille;
    if (!entier)
        longueur = taille - 1;
    std::memcpy(out, source, longueur);
    out[longueur] = '\0';
    return entier;
}

// A record is `$`, the tense name up to the next `$`, then six person labels, each ended by `#`.
// The same character opens a record and ends its name.
bool DecodeTemps(const unsigned char* octets, std::size_t taille, char (*noms)[kTailleNomTemps],
                 char (*libelles)[kPersonnes][kTailleLibelle], std::int32_t& nbTemps,
                 std::string& raison) {
    nbTemps = 0;
    std::size_t i = 0;
    for (;;) {
        if (i >= taille) {
            raison = kFinInattendue;
            return false;
        }
        if (octets[i] == 0)
            return true;
        if (octets[i] != static_cast<unsigned char>(kDebutTemps)) {
            raison = "un temps ne commence pas par \"$\"";
            return false;
        }
        // Checked before anything is written, so `noms` and `libelles` need room for `kMaxTemps`
        // rows.
        if (nbTemps >= kMaxTemps) {
            raison = "trop de temps";
            return false;
        }
        ++i;
        if (!LitJusqua(octets, taille, i, kDebutTemps, noms[nbTemps], kTailleNomTemps, raison))
            return false;
        for (int p = 0; p < kPersonnes; ++p)
            if (!LitJusqua(octets, taille, i, kFinLibelle, libelles[nbTemps][p], kTailleLibelle,
                           raison))
                return false;
        ++nbTemps;
    }
}

// Infinitives share a prefix with the previous one. After "abaisser" (8), "abandonner" comes as L
// 10, P 3 and the 7 characters "ndonner", then a flag byte and a model byte.
bool DecodeVerbes(const unsigned char* octets, std::size_t taille, EntreeVerbe* verbes,
                  std::int32_t& nbVerbes, std::string& raison) {
    nbVerbes = 0;
    char precedent[kTailleInfinitif] = {};
    int longueurPrecedent = 0;
    std::size_t i = 0;
    for (;;) {
        if (i >= taille) {
            raison = kFinInattendue;
            return false;
        }
        // L and P are read as signed bytes, so values above 127 become negative and the range
        // check below refuses them.
        int l = static_cast<std::int8_t>(octets[i++]);
        if (l == 0)
            return true;
        if (i >= taille) {
            raison = kFinInattendue;
            return false;
        }
        int p = static_cast<std::int8_t>(octets[i++]);
        // P may not exceed the previous length, so the first record needs P 0 and a reused prefix
        // is always decoded text. L below `kTailleInfinitif` leaves room for the terminator.
        if (l < 0 || l >= kTailleInfinitif || p < 0 || p > longueurPrecedent) {
            raison = "longueur d'infinitif invalide";
            return false;
        }
        if (nbVerbes >= kMaxVerbes) {
            raison = "trop de verbes";
            return false;
        }
        // When P is at least L, no characters follow and the infinitive is the previous one cut at
        // P.
        std::size_t nouveaux = p < l ? static_cast<std::size_t>(l - p) : 0;
        // Covers the new characters plus the flag and model bytes, so the reads below stay in
        // bounds. `i` is at most `taille` here, so the subtraction cannot wrap.
        if (taille - i < nouveaux + 2) {
            raison = kFinInattendue;
            return false;
        }
        std::memcpy(precedent + p, octets + i, nouveaux);
        longueurPrecedent = p < l ? l : p;
        precedent[longueurPrecedent] = '\0';
        i += nouveaux;
        std::uint8_t flags = octets[i++];
        std::uint8_t modele = octets[i++];

        EntreeVerbe& e = verbes[nbVerbes];
        std::memcpy(e.Infinitif, precedent, sizeof e.Infinitif);
        // The low two bits give the auxiliary, 0 to 3. The model byte is stored as read and is not
        // compared with the model count here.
        e.Auxiliaire = flags & kFlagAuxiliaire;
        e.Elision = (flags & kFlagElision) ? 1 : 0;
        e.Transitif = (flags & kFlagTransitif) ? 1 : 0;
        e.Intransitif = (flags & kFlagIntransitif) ? 1 : 0;
        // The block's flag bits differ from the in-memory voice values, so each one is mapped
        // separately.
        e.Voix = 0;
        if (flags & kFlagActive)
            e.Voix |= kVoixActive;
        if (flags & kFlagPassive)
            e.Voix |= kVoixPassive;
        if (flags & kFlagPronominale)
            e.Voix |= kVoixPronominale;
        e.Modele = modele;
        ++nbVerbes;
    }
}

// A model is seven sections, each ended by `$`. Inside a section, `#` moves on to the next field,
// so "a#b$" fills field 0 with "a" and field 1 with "b".
bool DecodeModeles(const unsigned char* octets, std::size_t taille, ModeleConjugaison* modeles,
                   std::int32_t& nbModeles, std::string& raison) {
    nbModeles = 0;
    std::size_t i = 0;
    for (;;) {
        if (i >= taille) {
            raison = kFinInattendue;
            return false;
        }
        if (octets[i] == 0)
            return true;
        if (nbModeles >= kMaxModeles) {
            raison = "trop de mod\xE8les";
            return false;
        }
        ModeleConjugaison& m = modeles[nbModeles];
        // Fields are written without a terminator, so this zeroing supplies it and also leaves
        // unnamed fields empty.
        std::memset(&m, 0, sizeof m);
        for (int s = 0; s < kSectionsModele; ++s) {
            int champ = 0;
            std::size_t longueur = 0;
            for (;;) {
                if (i >= taille || octets[i] == 0) {
                    raison = kFinInattendue;
                    return false;
                }
                char c = static_cast<char>(octets[i++]);
                if (c == kFinSection)
                    break;
                if (c == kFinChamp) {
                    // At most 20 `#` per section; the 21st fails.
                    if (++champ >= kChampsSection) {
                        raison = "une section a plus de 21 champs";
                        return false;
                    }
                    longueur = 0;
                    continue;
                }
                // Keeps byte 14 of the field zero, so a field holds at most 14 characters.
                if (longueur + 1 >= static_cast<std::size_t>(kTailleChamp)) {
                    raison = kTexteTropLong;
                    return false;
                }
                m.Champs[s][champ][longueur++] = c;
            }
        }
        ++nbModeles;
    }
}

} // namespace quorvel
