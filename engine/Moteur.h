// The conjugation engine: the words and sentences of a verb's forms, built
// from the loaded tables (database/BaseVerbes.h), which it only reads. It
// keeps no state; every operation takes the tables it works on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/BaseVerbes.h"

namespace quorvel::moteur {

// `out` holds `taille` bytes; the word operations need at least 80,
// sentences at least kTaillePhrase. Each returns 0 with an empty text for a
// request outside the tables (or a text longer than `out`), and 1 otherwise,
// with an empty text for a form that does not exist.

// The one word that the verb's model gives for a tense and a person row:
// the whole verb of a simple tense, the participle of a compound tense.
int FormeSimple(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
                std::size_t taille, int marques);

// What every word of a verb shares: its infinitive cut by its model's
// pattern, the stem and the letters that the pattern's "." captures.
struct CoupeVerbe {
    int finRadical = 0;   // the stem is the infinitive's [0, finRadical)
    int debutCapture = 0; // the captured run is its [debutCapture, finCapture)
    int finCapture = 0;
    bool capture = false; // the pattern holds a "."
};
// The cut of `verbe`; false when the verb has no words (no model, a
// defective one, or a pattern that does not fit its infinitive).
bool CoupeDe(const CBaseVerbes& base, int verbe, CoupeVerbe& coupe);

// Whether `mot` (not empty) is the word that FormeSimple gives without marks,
// each of that word's bytes through `table` first when there is one (to fold
// accents), compared in place. `coupe`, when given, is CoupeDe's cut of the
// verb (true), kept by a caller that checks many words.
bool EstFormeSimple(const CBaseVerbes& base, int verbe, int temps, int personne,
                    std::string_view mot, const unsigned char* table = nullptr,
                    const CoupeVerbe* coupe = nullptr);

// The auxiliary word (a form of "avoir" or "être") before the participle of
// a compound tense; empty for a simple tense.
int FormeAuxiliaire(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
                    std::size_t taille, std::int32_t formes);

// The sentence of one form as the user reads it: subject, negation,
// reflexive pronoun, auxiliary, participle, inversion.
int Conjugue(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
             std::size_t taille, std::int32_t formes, int marques);

// The verb's own word as `Conjugue` writes it with `formes`: the word of
// `FormeSimple`, its participle agreeing as in the sentence (je suis
// sortie: "sortie"). What "Copier le verbe" copies.
int FormeVerbe(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
               std::size_t taille, std::int32_t formes, int marques);

// The auxiliary of the compound tenses of `verbe` with `formes`:
// kVerbeEtre or kVerbeAvoir (the pronominal voice, `Auxiliaire` 2, the
// choice of AUXILIAIRE_ETRE or AUXILIAIRE_AVOIR, the verb's usual one).
// -1 for a verb index outside the list.
int AuxiliaireDe(const CBaseVerbes& base, int verbe, std::int32_t formes);

// True when the verb's third person singular is impersonal with these
// forms (il neige, il faut, il s'agit): "il", never "elle".
bool Impersonnel(const CBaseVerbes& base, int verbe, std::int32_t formes);

} // namespace quorvel::moteur
