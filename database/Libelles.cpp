#include "database/Libelles.h"

#include "database/BaseVerbes.h"

namespace quorvel {

const char* LibelleGroupe(int groupe) {
    switch (groupe) {
    case 1:
        return "1er groupe";
    case 2:
        return "2\xE8me groupe";
    case 3:
        return "3\xE8me groupe";
    default:
        return nullptr;
    }
}

const char* LibelleTransitivite(const EntreeVerbe& entree) {
    if (entree.Transitif == 1)
        return entree.Intransitif == 1 ? "Transitif - Intransitif" : "Transitif";
    return entree.Intransitif == 1 ? "Intransitif" : "";
}

} // namespace quorvel
