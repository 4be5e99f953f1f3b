// Layout of the three data blocks, shared by the loaders (database/) and the
// rebuild conversions (rebuild/) that produce them.
#pragma once

#include <cstdint>

namespace quorvel {

// Capacities of the in-memory tables.
constexpr int kMaxModeles = 160; // the model byte of a verb record could name up to 254
constexpr int kMaxVerbes = 10000;
constexpr int kMaxTemps = 25;

// Text sizes, terminating zero included.
constexpr int kTailleInfinitif = 38; // at most 37 characters
constexpr int kTailleChamp = 15;     // a model field: at most 14 characters
constexpr int kTailleNomTemps = 35;  // at most 34 characters
constexpr int kTailleLibelle = 20;   // a person label: at most 19 characters
constexpr int kTaillePhrase = 200;   // a sentence built by the engine

// Model record: a header section and one section per person row.
constexpr int kSectionsModele = 7;
constexpr int kChampsSection = 21;
constexpr int kPersonnes = 6;

// Verb list (block 155): records of L, P, the L - P new characters, the flag
// byte and the model byte; a zero L ends the block.
constexpr std::uint8_t kFlagAuxiliaire = 0x03;
constexpr std::uint8_t kFlagElision = 0x04;
constexpr std::uint8_t kFlagTransitif = 0x08;
constexpr std::uint8_t kFlagIntransitif = 0x10;
constexpr std::uint8_t kFlagActive = 0x20;
constexpr std::uint8_t kFlagPassive = 0x40;
constexpr std::uint8_t kFlagPronominale = 0x80;

// Voices in `EntreeVerbe::Voix`.
constexpr std::uint8_t kVoixActive = 1;
constexpr std::uint8_t kVoixPassive = 2;
constexpr std::uint8_t kVoixPronominale = 4;

// Model numbers with a meaning of their own.
constexpr std::uint8_t kSansModele = 0;
constexpr std::uint8_t kVerbeDefectif = 255;

// Separators of the tense table (block 156) and the model table (block 157).
constexpr char kDebutTemps = '$';
constexpr char kFinLibelle = '#';
constexpr char kFinSection = '$';
constexpr char kFinChamp = '#';

} // namespace quorvel
