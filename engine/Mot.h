// Internal to the conjugation engine (engine/): the word builder that
// `FormeSimple` and `Conjugue` share. Not for other
// subsystems: they call the operations of CBaseVerbes.
#pragma once

#include <cstddef>

#include "database/BaseVerbes.h"

namespace quorvel::moteur {

// Size of the buffer in which a word is assembled (the longest word of the
// shipped tables, marks included, is 31 bytes).
constexpr std::size_t kTailleMot = 80;

// Which row of the past participle (tense 20) a "p" cell takes for the person
// rows 3 to 5 (rows 0 to 2 always take row 0, the masculine singular).
enum class Accord {
    SelonAuxiliaire, // plural only when the verb's own Auxiliaire is 2 (FormeSimple)
    Pluriel,         // plural: "être" of the pronominal voice (nous nous sommes lavés)
    Invariable,      // masculine singular: a reflexive pronoun that is an indirect
                     // object (ils se sont parlé)
};

// What the pronominal voice of a verb has of its own, from the small table
// data/pronominaux.inc (keyed by infinitive).
constexpr unsigned kParticipeInvariable = 1; // "se" is an indirect object: no agreement
constexpr unsigned kSansTempsComposes = 2; // no compound tenses (je me meurs, not je me suis mort)
unsigned ParticularitesPronominales(const char* infinitif);

// The word of `verbe` for `temps` and `personne`, as `FormeSimple` builds it,
// with the agreement chosen by `accord`. `out` holds `taille` bytes and is
// emptied first; `longueur` receives the length of the word written.
// Returns 0 when the arguments are refused (verb, tense or row out of range,
// `Modele` 0, tables not loaded) or the word does not
// fit in `out`; 1 otherwise, with an empty word when the form does not exist
// or the model cannot give it (a pattern that steps back past the start of
// the infinitive, a "." without its anchor letter).
int ConstruitMot(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
                 std::size_t taille, bool marques, Accord accord, std::size_t& longueur);

// True when `verbe` is a valid index of the loaded verb list.
inline bool VerbeValide(const CBaseVerbes& base, int verbe) {
    return (base.Charge & kChargeVerbes) && verbe >= 0 && verbe < base.NbVerbes;
}

} // namespace quorvel::moteur
