// The conjugation table of one verb entry for a terminal: a header line
// (infinitive, group, auxiliary, transitivity), then each tense with its
// name and its non-empty lines, as the detail tables of the program show
// them.
#pragma once

#include <cstdint>
#include <string>

#include "database/BaseVerbes.h"

namespace quorvel::cli {

// Appends (UTF-8) the table of `verbe` to `sortie`: every tense, or only
// `temps` when it is 0 to 20; sentences with the form flags `formes`;
// endings in colour when `couleurs`.
void EcritTableau(std::string& sortie, const CBaseVerbes& base, int verbe, std::int32_t formes,
                  int temps, bool couleurs);

// The header of `verbe`, cp1252: "aimer (1er groupe, auxiliaire avoir, Transitif)".
std::string EnTeteVerbe(const CBaseVerbes& base, int verbe);

} // namespace quorvel::cli
