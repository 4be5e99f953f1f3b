// The one loading step of the database, shared by every program and test
// that needs the three tables.
#pragma once

#include "platform/CompteRendu.h"

namespace quorvel {

class CBaseVerbes;

// Loads the tense table, the verb list and the model table, in that order,
// from the embedded blocks. Stops at the first failure and returns its
// reason, for the caller to show. The index of forms
// that recognition searches is not opened here: the recogniser opens it
// (recognition/Reconnaisseur.h).
CCompteRendu ChargeBase(CBaseVerbes& base);

} // namespace quorvel
