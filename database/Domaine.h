// The vocabulary of the domain, in one place: the two auxiliary verbs, the
// tense indexes that the engine, recognition and the pages name, the tense
// each compound tense takes its auxiliary in, the form flags, the ending
// mark, the loaded-table bits and the validity of a model number. The block
// layout and the text buffer sizes are in database/BlockFormat.h.
#pragma once

#include <cstdint>

#include "database/BlockFormat.h"

namespace quorvel {

// The first two entries of the verb list are the engine's auxiliaries.
constexpr int kVerbeAvoir = 0;
constexpr int kVerbeEtre = 1;

// Tenses, in the order of the tense table.
constexpr int kNbTemps = kChampsSection; // 21
constexpr int kTempsIndicatifPresent = 0;
constexpr int kTempsSubjonctifPresent = 8;
constexpr int kTempsSubjonctifImparfait = 10;
constexpr int kTempsImperatifPresent = 12;
constexpr int kTempsImperatifPasse = 13;
constexpr int kTempsConditionnelPresent = 14;
constexpr int kTempsInfinitifPresent = 17;
constexpr int kTempsInfinitifPasse = 18;
constexpr int kTempsParticipePresent = 19;
constexpr int kTempsParticipePasse = 20;
// From here on the tenses have no person: infinitives and participles.
constexpr int kPremierTempsImpersonnel = kTempsInfinitifPresent;

// The tense of the auxiliary for each tense, -1 for the tenses that are not
// compound. 16, the second form of the conditional past, takes the
// imperfect subjunctive.
constexpr int kTempsAuxiliaire[kNbTemps] = {
    -1, 0, -1, 2, -1, 4, -1, 6, -1, 8, -1, 10, -1, 12, -1, 14, 10, -1, 17, -1, -1,
};

// The classes of tenses, by mood: 0-7 indicative, 8-11 subjunctive, 12-13
// imperative, 14-16 conditional, 17-20 infinitives and participles.
constexpr bool EstIndicatif(int t) { return t >= 0 && t <= 7; }
constexpr bool EstSubjonctif(int t) { return t >= kTempsSubjonctifPresent && t <= 11; }
constexpr bool EstImperatif(int t) {
    return t == kTempsImperatifPresent || t == kTempsImperatifPasse;
}
constexpr bool EstConditionnel(int t) { return t >= kTempsConditionnelPresent && t <= 16; }
// A compound tense: an auxiliary word and the past participle.
constexpr bool EstCompose(int t) { return t >= 0 && t < kNbTemps && kTempsAuxiliaire[t] >= 0; }
// The tenses conjugated by person (every one but the infinitives and the
// participles), and among them those whose sentences have a subject pronoun
// (all but the imperative).
constexpr bool APersonnes(int t) { return t >= 0 && t < kPremierTempsImpersonnel; }
constexpr bool ASujet(int t) { return APersonnes(t) && !EstImperatif(t); }
// The tenses a question can be asked in: the indicative and the conditional.
constexpr bool AdmetInterrogation(int t) { return EstIndicatif(t) || EstConditionnel(t); }

// Form flags of the sentence builder.
constexpr std::int32_t VOIX_ACTIVE = 1;
constexpr std::int32_t VOIX_PASSIVE = 2;
constexpr std::int32_t VOIX_PRONOMINALE = 4;
constexpr std::int32_t FORME_NEGATIVE = 8;
constexpr std::int32_t FORME_INTERROGATIVE = 16;
// Feminine subject: elle, elles, and the participles that agree with the
// subject take the feminine (elle est sortie, elle s'est lavée).
constexpr std::int32_t FORME_FEMININ = 32;
// The auxiliary of a verb that takes either (`Auxiliaire` 3); with neither
// flag its usual one. Ignored for a verb that takes only one.
constexpr std::int32_t AUXILIAIRE_AVOIR = 64;
constexpr std::int32_t AUXILIAIRE_ETRE = 128;

// The byte that precedes each letter of a verb ending when marks are asked for.
constexpr char kMarqueTerminaison = 27;

// Voices a verb entry admits (`EntreeVerbe::Voix`); see database/BlockFormat.h.
// A verb that exists only as pronominal (se souvenir) has no other voice:
// it is shown pronominal whatever the options ask, and never passive.
constexpr bool PronominalSeulement(std::uint8_t voix) {
    return !(voix & kVoixActive) && (voix & kVoixPronominale);
}
constexpr std::int32_t FormesDuVerbe(std::uint8_t voix, std::int32_t formes) {
    return PronominalSeulement(voix) ? (formes & ~VOIX_PASSIVE) | VOIX_PRONOMINALE : formes;
}

// Bits of `CBaseVerbes::Charge`. The tense table sets two bits (the value 3
// that the stored state has always held); the others one each.
constexpr std::uint32_t kChargeTempsBits = (1u << 0) | (1u << 1);
constexpr std::uint32_t kChargeTemps = kChargeTempsBits;
constexpr std::uint32_t kChargeVerbes = 1u << 2;
constexpr std::uint32_t kChargeModeles = 1u << 3;

// True when every bit of `tables` is set in `charge`.
constexpr bool TablesChargees(std::uint32_t charge, std::uint32_t tables) {
    return (charge & tables) == tables;
}

// A verb's model number is valid when it names no model (0), marks a
// defective verb (255), or names a record of a table of `nbModeles` models.
// The loader and the build step refuse data that breaks it.
constexpr bool ModeleConnu(int modele, int nbModeles) {
    return modele == kSansModele || modele == kVerbeDefectif || modele <= nbModeles;
}

} // namespace quorvel
