// Pieces for the accessibility interfaces of the views that paint their text
// themselves (the result view, the detail tables): such a view has no child
// widgets, so each line it shows is exposed as a part of its own, created
// when a client first asks for it and deleted with the view's interface.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QHash>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>
#include <functional>

namespace quorvel {

// A part of a painted view: no object of its own, no children by default.
class CPartieAccessible : public QAccessibleInterface {
public:
    CPartieAccessible(QWidget* vue, QAccessibleInterface* parent, int index)
        : vue_(vue), parent_(parent), index_(index) {}

    bool isValid() const override { return !vue_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    int Index() const { return index_; }
    QWidget* Vue() const { return vue_; }

protected:
    // `rect` of the view (widget coordinates) on the screen.
    QRect SurEcran(const QRect& rect) const;

private:
    QPointer<QWidget> vue_;
    QAccessibleInterface* parent_;
    int index_;
};

// The parts of one parent, by index, registered with QAccessible so that
// clients can name them; deleted with their owner.
class CPartiesAccessibles {
public:
    CPartiesAccessibles() = default;
    ~CPartiesAccessibles();
    CPartiesAccessibles(const CPartiesAccessibles&) = delete;
    CPartiesAccessibles& operator=(const CPartiesAccessibles&) = delete;

    // The part `index`, made by `cree` the first time.
    QAccessibleInterface* Partie(int index, const std::function<CPartieAccessible*()>& cree);
    // The index of `partie` among these, or -1.
    int Index(const QAccessibleInterface* partie) const;

private:
    QHash<int, QAccessible::Id> ids_;
};

// Installs once the factory that gives every `Vue` the accessible
// interface `Interface` (constructed from the view).
template <typename Vue, typename Interface> void InstalleInterfaceAccessible() {
    static const bool installe = [] {
        QAccessible::installFactory(
            [](const QString& classe, QObject* objet) -> QAccessibleInterface* {
                if (classe == QLatin1String(Vue::staticMetaObject.className()))
                    if (auto* vue = qobject_cast<Vue*>(objet))
                        return new Interface(vue);
                return nullptr;
            });
        return true;
    }();
    (void)installe;
}

// Hands an event to the accessibility bus (Qt sends it on only while an
// assistive technology listens); a witness installed by the tests sees
// every event first, listener or not.
void EnvoieEvenement(QAccessibleEvent& evenement);
using TemoinAccessible = std::function<void(const QAccessibleEvent&)>;
void SetTemoinAccessible(TemoinAccessible temoin);

// A radio button of a dialog template. Its group comes from the template
// (a QButtonGroup), not from Qt's auto-exclusivity, which Qt would report to
// screen readers as a check box: its own interface reports a radio button.
class CBoutonRadio : public QRadioButton {
    Q_OBJECT
public:
    CBoutonRadio(const QString& texte, QWidget* parent);
};

// A check box of a dialog template. The pages act on its `clicked` signal;
// Qt's own interface toggles a check box without a click, so that a screen
// reader's toggle would change the box and nothing else. Its interface
// clicks it, for the press and the toggle actions alike.
class CCaseACocher : public QCheckBox {
    Q_OBJECT
public:
    CCaseACocher(const QString& texte, QWidget* parent);
};

// Qt's own interfaces let two objects say they have the focus at once: the
// current tab of a tab bar whether the bar has the focus or not, and the
// viewport of a text box beside the box. These replace them so that one
// object has the focus: the tabs, read by their text, current (selected)
// and pressed through their action, focused only with their bar; the
// viewports never. Installed once, by the dialog-template builder.
void InstalleAccessibiliteCommune();

// The accessible name of a field from its label ("Je recherche :" -> "Je
// recherche"), and the label tied to the field as its buddy.
void LieEtiquette(QWidget* etiquette, QWidget* champ);

} // namespace quorvel
