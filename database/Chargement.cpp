#include "database/Chargement.h"

#include "database/BaseVerbes.h"

namespace quorvel {

bool ChargeBase(CBaseVerbes& base) {
    return base.ChargeTemps() && base.ChargeVerbes() && base.ChargeModeles();
}

} // namespace quorvel
