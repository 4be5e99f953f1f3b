/*
 * Supplies accessibility support for the Qt widgets. CPartiesAccessibles creates the interface for
 * each sub-part index on first request, registers it with Qt and deletes every registered one when
 * it is destroyed. EnvoieEvenement hands each event to an optional process-wide witness before Qt
 * sees it, and SetTemoinAccessible replaces that witness. CBoutonRadio installs a factory once per
 * process that gives its instances a radio-button interface with a press action, and LieEtiquette
 * makes a label name its field.
 */
#include "platform/qt/Accessibilite.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace quorvel {

// Turns a rectangle relative to vue_ into screen coordinates and keeps its size; with no view the
// result is an empty rectangle.
QRect CPartieAccessible::SurEcran(const QRect& rect) const {
    if (!vue_)
        return {};
    return QRect(vue_->mapToGlobal(rect.topLeft()), rect.size());
}

CPartiesAccessibles::~CPartiesAccessibles() {
    for (QAccessible::Id id : std::as_const(ids_))
        QAccessible::deleteAccessibleInterface(id);
}

// cree runs only the first time an index is asked for. Later calls look the stored id up in Qt's
// registry, so the same interface comes back.
QAccessibleInterface* CPartiesAccessibles::Partie(int index,
                                                  const std::function<CPartieAccessible*()>& cree) {
    if (auto it = ids_.constFind(index); it != ids_.constEnd())
        return QAccessible::accessibleInterface(*it);
    CPartieAccessible* partie = cree();
    ids_.insert(index, QAccessible::registerAccessibleInterface(partie));
    return partie;
}

// Searches the stored ids one by one and returns -1 when the interface was never registered here.
int CPartiesAccessibles::Index(const QAccessibleInterface* partie) const {
    for (auto it = ids_.constBegin(); it != ids_.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == partie)
            return it.key();
    return -1;
}

namespace {
// A function-local static, so the witness exists on first use whatever the order of static
// initialisation.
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

namespace {

class CRadioAccessible : public QAccessibleWidget {
public:
    explicit CRadioAccessible(CBoutonRadio* bouton)
        : QAccessibleWidget(bouton, QAccessible::RadioButton) {}

    QRadioButton* Bouton() const { return static_cast<QRadioButton*>(widget()); }
    QString text(QAccessible::Text t) const override {
        // With no accessible name set, the name is the caption with every '&' removed.
        if (t == QAccessible::Name && Bouton()->accessibleName().isEmpty())
            return Bouton()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.checkable = true;
        etat.checked = Bouton()->isChecked();
        return etat;
    }
    QStringList actionNames() const override {
        QStringList noms = QAccessibleWidget::actionNames();
        if (Bouton()->isEnabled())
            noms.prepend(pressAction());
        return noms;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && Bouton()->isEnabled())
            Bouton()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* FabriqueRadio(const QString& classe, QObject* objet) {
    if (classe == QLatin1String(CBoutonRadio::staticMetaObject.className()))
        if (auto* bouton = qobject_cast<CBoutonRadio*>(objet))
            return new CRadioAccessible(bouton);
    return nullptr;
}

} // namespace

CBoutonRadio::CBoutonRadio(const QString& texte, QWidget* parent) : QRadioButton(texte, parent) {
    // The static's initialiser runs once, so only the first button constructed installs the
    // factory.
    static const bool installe = (QAccessible::installFactory(FabriqueRadio), true);
    (void)installe;
    setAutoExclusive(false);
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
