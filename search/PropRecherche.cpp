#include "search/PropRecherche.h"

#include "platform/Messages.h"

namespace quorvel {

long long CPropRecherche::Demande() {
    AfficheMessage("demande");
    return 12345;
}

} // namespace quorvel
