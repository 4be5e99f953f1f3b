// The machine-readable output of `conjugaison --tsv`: one line per verb
// entry, tense (0-20) and person row (0-5), empty forms included, so 126
// lines per entry. Tab-separated UTF-8 columns, no header line:
//
//   verbe      the entry's index in the database
//   infinitif  its infinitive
//   temps      the tense, 0 to 20
//   personne   the row, 0 to 5
//   mot        FormeVerbe: the verb's own word as the sentence has it (the
//              participle of a compound tense or of the passive, agreeing
//              as in the sentence), without ending marks; empty when missing
//   phrase     Conjugue with the chosen form flags, without ending marks,
//              exactly as the engine gives it (its leading space included);
//              empty when missing
#pragma once

#include <cstdint>
#include <string>

#include "database/BaseVerbes.h"

namespace quorvel::cli {

// Appends the lines of `verbe` to `sortie`: every tense, or only `temps`
// when it is 0 to 20.
void EcritTsv(std::string& sortie, const CBaseVerbes& base, int verbe, std::int32_t formes,
              int temps);
// The same with `numero` in the first column: -1 for a verb guessed by
// analogy, which is no entry of the database.
void EcritTsv(std::string& sortie, const CBaseVerbes& base, int verbe, std::int32_t formes,
              int temps, int numero);

} // namespace quorvel::cli
