/*
 * Supplies Qt accessibility interfaces for the project's check box and radio button classes, for
 * tab bars, and for the viewport of scroll areas that are not item views. A tab bar exposes each
 * tab as a child interface. CPartiesAccessibles registers these children with Qt, caches their ids
 * by index so repeated `child()` calls return the same object, and deletes them on destruction.
 * Each factory is installed once per process by a function-local static, when the first widget of
 * its class is built or when InstalleAccessibiliteCommune is called. EnvoieEvenement hands each
 * event to the callback set by SetTemoinAccessible, if there is one, and then to Qt.
 */
#include "desktop/Accessibilite.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTabBar>

namespace quorvel {

// Converts a rectangle in view coordinates to screen coordinates by moving its top-left corner,
// and gives an empty rectangle when there is no view.
QRect CPartieAccessible::SurEcran(const QRect& rect) const {
    if (!vue_)
        return {};
    return QRect(vue_->mapToGlobal(rect.topLeft()), rect.size());
}

// Once registered, a part belongs to Qt's registry, so it is deleted here through its id.
CPartiesAccessibles::~CPartiesAccessibles() {
    for (QAccessible::Id id : std::as_const(ids_))
        QAccessible::deleteAccessibleInterface(id);
}

// `cree` runs only on the first request for an index. Later requests look the interface up by its
// stored id.
QAccessibleInterface* CPartiesAccessibles::Partie(int index,
                                                  const std::function<CPartieAccessible*()>& cree) {
    if (auto it = ids_.constFind(index); it != ids_.constEnd())
        return QAccessible::accessibleInterface(*it);
    CPartieAccessible* partie = cree();
    ids_.insert(index, QAccessible::registerAccessibleInterface(partie));
    return partie;
}

// A linear scan over the cached parts; returns -1 for an interface that is not one of them.
int CPartiesAccessibles::Index(const QAccessibleInterface* partie) const {
    for (auto it = ids_.constBegin(); it != ids_.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == partie)
            return it.key();
    return -1;
}

namespace {
// A function-local static, so the callback exists from its first use whatever the static
// initialisation order.
TemoinAccessible& Temoin() {
    static TemoinAccessible temoin;
    return temoin;
}
} // namespace

void EnvoieEvenement(QAccessibleEvent& evenement) {
    // The callback sees each event before Qt dispatches it.
    if (Temoin())
        Temoin()(evenement);
    QAccessible::updateAccessibility(&evenement);
}

void SetTemoinAccessible(TemoinAccessible temoin) {
    Temoin() = std::move(temoin);
}

namespace {

// A radio button or a check box: named by its caption without the mnemonic
// mark, checkable, checked as it is; each kind says its own actions.
class CCochableAccessible : public QAccessibleWidget {
public:
    CCochableAccessible(QAbstractButton* bouton, QAccessible::Role role)
        : QAccessibleWidget(bouton, role) {}

    QAbstractButton* Bouton() const { return static_cast<QAbstractButton*>(widget()); }
    QString text(QAccessible::Text t) const override {
        // An explicit accessible name wins. Otherwise every `&` is dropped from the caption, so
        // "&Passif" becomes "Passif".
        if (t == QAccessible::Name && Bouton()->accessibleName().isEmpty())
            return Bouton()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        // Forced on, since the base state does not necessarily mark a button checkable.
        etat.checkable = true;
        etat.checked = Bouton()->isChecked();
        return etat;
    }
};

class CRadioAccessible : public CCochableAccessible {
public:
    explicit CRadioAccessible(CBoutonRadio* bouton)
        : CCochableAccessible(bouton, QAccessible::RadioButton) {}

    QStringList actionNames() const override {
        QStringList noms = QAccessibleWidget::actionNames();
        // Press is offered only while the button is enabled, and is listed first.
        if (Bouton()->isEnabled())
            noms.prepend(pressAction());
        return noms;
    }
    void doAction(const QString& action) override {
        // `click()` goes through the button's usual toggling and signals.
        if (action == pressAction() && Bouton()->isEnabled())
            Bouton()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* FabriqueRadio(const QString& classe, QObject* objet) {
    // Qt calls the factory for every object, so the class name is compared first and qobject_cast
    // confirms the type. A null result leaves the object to other factories.
    if (classe == QLatin1String(CBoutonRadio::staticMetaObject.className()))
        if (auto* bouton = qobject_cast<CBoutonRadio*>(objet))
            return new CRadioAccessible(bouton);
    return nullptr;
}

class CCaseAccessible : public CCochableAccessible {
public:
    explicit CCaseAccessible(CCaseACocher* caseACocher)
        : CCochableAccessible(caseACocher, QAccessible::CheckBox) {}

    QStringList actionNames() const override {
        QStringList noms = QAccessibleWidget::actionNames();
        // Toggle and press are both offered, both put first, and both end in the same click.
        if (Bouton()->isEnabled())
            noms = QStringList{toggleAction(), pressAction()} + noms;
        return noms;
    }
    void doAction(const QString& action) override {
        if ((action == pressAction() || action == toggleAction()) && Bouton()->isEnabled())
            Bouton()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* FabriqueCase(const QString& classe, QObject* objet) {
    if (classe == QLatin1String(CCaseACocher::staticMetaObject.className()))
        if (auto* c = qobject_cast<CCaseACocher*>(objet))
            return new CCaseAccessible(c);
    return nullptr;
}

} // namespace

namespace {

// One tab of a tab bar: index = the tab's.
class COngletAccessible : public CPartieAccessible, public QAccessibleActionInterface {
public:
    using CPartieAccessible::CPartieAccessible;

    QTabBar* Barre() const { return static_cast<QTabBar*>(Vue()); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        // The index can outlive its tab once tabs are removed; such a tab then has empty text.
        if (!Barre() || Index() >= Barre()->count())
            return {};
        if (t == QAccessible::Name)
            return Barre()->tabText(Index()).remove(QLatin1Char('&'));
        if (t == QAccessible::Description)
            return Barre()->tabToolTip(Index());
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State etat;
        QTabBar* barre = Barre();
        // A tab whose bar is gone or whose index is past the end reports only `invalid`.
        if (!barre || Index() >= barre->count()) {
            etat.invalid = true;
            return etat;
        }
        etat.selectable = true;
        etat.focusable = barre->focusPolicy() != Qt::NoFocus;
        etat.selected = barre->currentIndex() == Index();
        // Focused only when the tab is current and the bar has the focus, because the bar itself
        // reports no focus.
        etat.focused = etat.selected && barre->hasFocus();
        etat.disabled = !barre->isTabEnabled(Index());
        etat.invisible = !barre->isVisible() || !barre->isTabVisible(Index());
        return etat;
    }
    QRect rect() const override { return Barre() ? SurEcran(Barre()->tabRect(Index())) : QRect(); }

    QStringList actionNames() const override {
        return state().disabled ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& action) override {
        // Pressing a tab makes it the current one, but only if the tab is enabled.
        if (action == pressAction() && Barre() && Barre()->isTabEnabled(Index()))
            Barre()->setCurrentIndex(Index());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class CBarreOngletsAccessible : public QAccessibleWidget {
public:
    explicit CBarreOngletsAccessible(QTabBar* barre)
        : QAccessibleWidget(barre, QAccessible::PageTabList) {}

    QTabBar* Barre() const { return static_cast<QTabBar*>(widget()); }
    int childCount() const override { return Barre()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Barre()->count())
            return nullptr;
        // `child()` is const, but the new part needs a non-const parent; for the same reason
        // `onglets_` is mutable.
        auto* moi = const_cast<CBarreOngletsAccessible*>(this);
        return onglets_.Partie(
            index, [moi, index] { return new COngletAccessible(moi->Barre(), moi, index); });
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        return onglets_.Index(enfant);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // `x` and `y` are screen coordinates. `tabAt` returns -1 outside every tab, and this gives
        // null.
        const int index = Barre()->tabAt(Barre()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // The current tab is the focus child only while the bar has the focus.
        return Barre()->hasFocus() ? child(Barre()->currentIndex()) : nullptr;
    }
    QAccessible::State state() const override {
        // The current tab has the focus, not the bar around it.
        QAccessible::State etat = QAccessibleWidget::state();
        etat.focused = false;
        return etat;
    }

private:
    mutable CPartiesAccessibles onglets_;
};

// The viewport of a text box: the box has the focus, not its viewport.
class CVueDefilementAccessible : public QAccessibleWidget {
public:
    explicit CVueDefilementAccessible(QWidget* vue) : QAccessibleWidget(vue, QAccessible::Client) {}
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.focused = false;
        return etat;
    }
};

QAccessibleInterface* FabriqueCommune(const QString& classe, QObject* objet) {
    if (classe == QLatin1String("QTabBar"))
        if (auto* barre = qobject_cast<QTabBar*>(objet))
            return new CBarreOngletsAccessible(barre);
    // Qt gives a scroll area's viewport this object name. The viewports of item views are left to
    // Qt's default interface.
    if (classe == QLatin1String("QWidget") &&
        objet->objectName() == QLatin1String("qt_scrollarea_viewport")) {
        auto* vue = static_cast<QWidget*>(objet);
        QObject* parent = vue->parent();
        if (qobject_cast<QAbstractScrollArea*>(parent) && !qobject_cast<QAbstractItemView*>(parent))
            return new CVueDefilementAccessible(vue);
    }
    return nullptr;
}

} // namespace

void InstalleAccessibiliteCommune() {
    // The comma expression makes the installation the side effect of one static initialisation,
    // which C++ runs once even across threads.
    static const bool installe = (QAccessible::installFactory(FabriqueCommune), true);
    (void)installe;
}

CCaseACocher::CCaseACocher(const QString& texte, QWidget* parent) : QCheckBox(texte, parent) {
    // The factory is installed at the first construction, before Qt can ask for any check box's
    // interface.
    static const bool installe = (QAccessible::installFactory(FabriqueCase), true);
    (void)installe;
}

CBoutonRadio::CBoutonRadio(const QString& texte, QWidget* parent) : QRadioButton(texte, parent) {
    static const bool installe = (QAccessible::installFactory(FabriqueRadio), true);
    (void)installe;
    // With auto-exclusivity off, checking this button does not uncheck its siblings.
    setAutoExclusive(false);
}

void LieEtiquette(QWidget* etiquette, QWidget* champ) {
    auto* label = qobject_cast<QLabel*>(etiquette);
    // Does nothing unless `etiquette` is a QLabel and `champ` exists.
    if (!label || !champ)
        return;
    label->setBuddy(champ);
    // Item views read no buddy for their name: the name is set as well.
    QString nom = label->text().trimmed();
    // A trailing colon is dropped: "Temps :" becomes "Temps".
    if (nom.endsWith(QLatin1Char(':')))
        nom.chop(1);
    champ->setAccessibleName(nom.trimmed());
}

} // namespace quorvel
