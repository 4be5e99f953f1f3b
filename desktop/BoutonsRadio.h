// Checking one radio button of a group, or none: an exclusive group refuses
// to leave all its buttons unchecked, so it is made non-exclusive for the
// time of the change.
#pragma once

#include <QButtonGroup>
#include <QRadioButton>
#include <initializer_list>

namespace quorvel {

// Checks `choisi` alone among `boutons` (none for nullptr).
inline void CocheSeul(std::initializer_list<QRadioButton*> boutons, const QRadioButton* choisi) {
    if (boutons.size() == 0)
        return;
    QButtonGroup* groupe = (*boutons.begin())->group();
    const bool exclusif = groupe && groupe->exclusive();
    if (groupe)
        groupe->setExclusive(false);
    for (QRadioButton* bouton : boutons)
        bouton->setChecked(bouton == choisi);
    if (groupe)
        groupe->setExclusive(exclusif);
}

} // namespace quorvel
