// Internal to the conjugation engine (engine/): the word builder that
// `FormeSimple` and `Conjugue` share. Not for other
// subsystems: they call the operations of engine/Moteur.h.
#pragma once

#include <cstddef>

#include "database/BaseVerbes.h"
#include "engine/Moteur.h"

namespace quorvel::moteur {

// Size of the buffer in which a word is assembled (the longest word of the
// shipped tables, marks included, is 31 bytes).
constexpr std::size_t kTailleMot = 80;

// Whether the past participle of a compound tense agrees with the subject,
// which decides the row of tense 20 that a "p" cell takes.
enum class Accord {
    SelonAuxiliaire, // in number, and only when the verb's own Auxiliaire is 2
                     // (FormeSimple: the word that recognition compares)
    AvecSujet,       // in gender and number: "être" (elles sont sorties, nous
                     // nous sommes lavés)
    Invariable,      // masculine singular: "avoir", or a reflexive pronoun that
                     // is an indirect object (ils se sont parlé)
};

// What the flag byte of a verb cannot say, from the small table
// data/particularites.inc (keyed by infinitive).
constexpr unsigned kParticipeInvariable = 1; // pronominal "se" is an indirect object: no agreement
constexpr unsigned kSansTempsComposes = 2; // no pronominal compound tenses (je me meurs)
constexpr unsigned kPronominaleImpersonnelle = 4; // il s'agit: third person singular only
constexpr unsigned kAuxiliaireUsuelEtre = 8;      // takes either auxiliary, usually "être"
constexpr unsigned kVerbeImpersonnel = 16;        // il neige, il faut: never "elle"
unsigned Particularites(const char* infinitif);

// The voice that `formes` give `entree`: a voice applies only to a verb
// whose `Voix` admits it, and the pronominal wins over the passive.
struct VoixPhrase {
    bool pronominale;
    bool passive;
};
inline VoixPhrase VoixDe(const EntreeVerbe& entree, std::int32_t formes) {
    const bool pronominale = (formes & VOIX_PRONOMINALE) && (entree.Voix & kVoixPronominale);
    return {pronominale, !pronominale && (formes & VOIX_PASSIVE) && (entree.Voix & kVoixPassive)};
}

// The word of `verbe` for `temps` and `personne`, as `FormeSimple` builds it,
// with the agreement chosen by `accord` (`feminin`: the feminine rows of the
// participle when it agrees). `out` holds `taille` bytes and is emptied
// first; `longueur` receives the length of the word written.
// Returns 0 when the arguments are refused (verb, tense or row out of range,
// `Modele` 0, tables not loaded) or the word does not
// fit in `out`; 1 otherwise, with an empty word when the form does not exist
// or the model cannot give it (a pattern that steps back past the start of
// the infinitive, a "." without its anchor letter).
int ConstruitMot(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
                 std::size_t taille, bool marques, Accord accord, bool feminin,
                 std::size_t& longueur);

// True when `verbe` is a valid index of the loaded verb list.
inline bool VerbeValide(const CBaseVerbes& base, int verbe) {
    return (base.Charge & kChargeVerbes) && verbe >= 0 && verbe < base.NbVerbes;
}

// True when a verb, tense and person row name a cell of the tables.
inline bool CaseValide(const CBaseVerbes& base, int verbe, int temps, int personne) {
    return VerbeValide(base, verbe) && temps >= 0 && temps < kNbTemps && personne >= 0 &&
           personne < kPersonnes;
}

} // namespace quorvel::moteur
