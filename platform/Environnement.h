// What a run of the program meets of the world around it: who tells the
// user about a failure, where the data blocks come from, which file keeps
// the settings. main() chooses them once at start-up and hands them down to
// what needs them; a test or a tool gives its own (a recorder, hand-made
// blocks, a settings file in a temporary folder). Nothing of it is
// process-wide.
#pragma once

#include <string>

#include "platform/DataBlocks.h"
#include "platform/Messages.h"

namespace quorvel {

struct CEnvironnement {
    CMessages& messages;
    const CSourceBlocs& blocs;
    // The settings file; empty when the user has no home folder: nothing
    // is read and a save fails.
    std::string fichierReglages;
};

} // namespace quorvel
