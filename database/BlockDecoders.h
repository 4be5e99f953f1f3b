// Decoders of the three data blocks into the tables of CBaseVerbes. Each
// checks every read against the block's size and the tables' capacities and
// returns false with a reason (cp1252) on a malformed block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "database/BaseVerbes.h"

namespace quorvel {

bool DecodeTemps(const unsigned char* octets, std::size_t taille, char (*noms)[kTailleNomTemps],
                 char (*libelles)[kPersonnes][kTailleLibelle], std::int32_t& nbTemps,
                 std::string& raison);

bool DecodeVerbes(const unsigned char* octets, std::size_t taille, EntreeVerbe* verbes,
                  std::int32_t& nbVerbes, std::string& raison);

bool DecodeModeles(const unsigned char* octets, std::size_t taille, ModeleConjugaison* modeles,
                   std::int32_t& nbModeles, std::string& raison);

// Copies `source` into `out` (of `taille` bytes), cut to fit and always
// terminated. Returns false when it had to cut or `out` has no room at all.
bool CopieTexte(char* out, std::size_t taille, const char* source);

} // namespace quorvel
