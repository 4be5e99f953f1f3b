/*
 * Runs the three loaders in order, each only after the previous succeeded, and returns the last
 * report obtained.
 */
#include "database/Chargement.h"

#include "database/BaseVerbes.h"

namespace quorvel {

CCompteRendu ChargeBase(CBaseVerbes& base, const CSourceBlocs& blocs) {
    CCompteRendu r = base.ChargeTemps(blocs);
    if (r)
        r = base.ChargeVerbes(blocs);
    if (r)
        r = base.ChargeModeles(blocs);
    return r;
}

} // namespace quorvel
