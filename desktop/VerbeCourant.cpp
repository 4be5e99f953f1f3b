#include "desktop/VerbeCourant.h"

namespace quorvel {

void CVerbeCourant::Set(int verbe, int temps, int personne) {
    if (verbe == verbe_ && temps == temps_ && personne == personne_)
        return;
    verbe_ = verbe;
    temps_ = temps;
    personne_ = personne;
    emit change();
}

void CVerbeCourant::SetFormes(std::int32_t formes) {
    if (formes == formes_)
        return;
    formes_ = formes;
    emit change();
}

} // namespace quorvel
