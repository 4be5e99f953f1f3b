// The embedded database with its index of forms, loaded once per fuzzing
// process for the targets that recognise text.
#pragma once

#include <cstdlib>

#include "database/BaseVerbes.h"
#include "database/Chargement.h"
#include "recognition/IndexFormes.h"

namespace quorvel {

inline const CBaseVerbes& BaseChargee() {
    static CBaseVerbes* base = [] {
        auto* b = new CBaseVerbes;
        if (!ChargeBase(*b))
            std::abort();
        ConstruitIndexFormes(*b);
        return b;
    }();
    return *base;
}

} // namespace quorvel
