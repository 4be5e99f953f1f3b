// The one loading step of the database, shared by every program and test
// that needs the three tables.
#pragma once

namespace quorvel {

class CBaseVerbes;

// Loads the tense table, the verb list and the model table, in that order,
// from the embedded blocks. Stops at the first failure, which has already
// shown its message; returns true when all three loaded. The index of forms
// that recognition searches is not built here: whoever recognises builds it
// (recognition/IndexFormes.h, ConstruitIndexFormes).
bool ChargeBase(CBaseVerbes& base);

} // namespace quorvel
