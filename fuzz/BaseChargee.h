// The embedded database and recognition over it (with its index of forms),
// loaded once per fuzzing process for the targets that recognise text.
#pragma once

#include <cstdlib>

#include "database/BaseVerbes.h"
#include "database/Chargement.h"
#include "recognition/Reconnaisseur.h"

namespace quorvel {

inline const CReconnaisseur& ReconnaisseurCharge() {
    static CReconnaisseur* reconnaisseur = [] {
        auto* b = new CBaseVerbes;
        if (!ChargeBase(*b, BlocsEmbarques()))
            std::abort();
        return new CReconnaisseur(*b);
    }();
    return *reconnaisseur;
}

inline const CBaseVerbes& BaseChargee() {
    return ReconnaisseurCharge().Base();
}

} // namespace quorvel
