// The one loading step of the database, shared by every program and test
// that needs the three tables.
#pragma once

#include "platform/CompteRendu.h"
#include "platform/DataBlocks.h"

namespace quorvel {

class CBaseVerbes;

// Loads the tense table, the verb list and the model table, in that order,
// from `blocs` (the program's own: BlocsEmbarques()). Stops at the first
// failure and returns its reason, for the caller to show. The index of
// forms that recognition searches is not opened here: the recogniser opens
// it (recognition/Reconnaisseur.h).
CCompteRendu ChargeBase(CBaseVerbes& base, const CSourceBlocs& blocs);

} // namespace quorvel
