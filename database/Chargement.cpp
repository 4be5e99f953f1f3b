#include "database/Chargement.h"

#include "database/BaseVerbes.h"

namespace quorvel {

CCompteRendu ChargeBase(CBaseVerbes& base) {
    CCompteRendu r = base.ChargeTemps();
    if (r)
        r = base.ChargeVerbes();
    if (r)
        r = base.ChargeModeles();
    return r;
}

} // namespace quorvel
