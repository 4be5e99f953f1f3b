#include "platform/qt/Accessibilite.h"

#include <QLabel>

namespace quorvel {

QRect CPartieAccessible::SurEcran(const QRect& rect) const {
    if (!vue_)
        return {};
    return QRect(vue_->mapToGlobal(rect.topLeft()), rect.size());
}

CPartiesAccessibles::~CPartiesAccessibles() {
    for (QAccessible::Id id : std::as_const(ids_))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* CPartiesAccessibles::Partie(int index,
                                                  const std::function<CPartieAccessible*()>& cree) {
    if (auto it = ids_.constFind(index); it != ids_.constEnd())
        return QAccessible::accessibleInterface(*it);
    CPartieAccessible* partie = cree();
    ids_.insert(index, QAccessible::registerAccessibleInterface(partie));
    return partie;
}

int CPartiesAccessibles::Index(const QAccessibleInterface* partie) const {
    for (auto it = ids_.constBegin(); it != ids_.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == partie)
            return it.key();
    return -1;
}

namespace {
TemoinAccessible& Temoin() {
    static TemoinAccessible temoin;
    return temoin;
}
} // namespace

void EnvoieEvenement(QAccessibleEvent& evenement) {
    if (Temoin())
        Temoin()(evenement);
    QAccessible::updateAccessibility(&evenement);
}

void SetTemoinAccessible(TemoinAccessible temoin) {
    Temoin() = std::move(temoin);
}

void LieEtiquette(QWidget* etiquette, QWidget* champ) {
    auto* label = qobject_cast<QLabel*>(etiquette);
    if (!label || !champ)
        return;
    label->setBuddy(champ);
    // Item views read no buddy for their name: the name is set as well.
    QString nom = label->text().trimmed();
    if (nom.endsWith(QLatin1Char(':')))
        nom.chop(1);
    champ->setAccessibleName(nom.trimmed());
}

} // namespace quorvel
