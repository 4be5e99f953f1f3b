#include "detail/TableauxAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <algorithm>

#include "desktop/Accessibilite.h"
#include "detail/Tableaux.h"

namespace quorvel {

namespace {

// One line of a tense: index = line (the imperative shows its three rows on
// lines 0 to 2).
class CLigneAccessible : public CPartieAccessible {
public:
    CLigneAccessible(CTableaux* tableaux, QAccessibleInterface* parent, int temps, int personne)
        : CPartieAccessible(tableaux, parent, personne), temps_(temps) {}

    CTableaux* Tableaux() const { return static_cast<CTableaux*>(Vue()); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && Tableaux() ? Tableaux()->Ligne(temps_, Index())
                                                    : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State etat;
        etat.readOnly = true;
        etat.invisible = !Tableaux() || text(QAccessible::Name).isEmpty();
        return etat;
    }
    QRect rect() const override {
        return Tableaux() ? SurEcran(Tableaux()->RectangleLigne(temps_, Index())) : QRect();
    }

private:
    int temps_;
};

// One tense: index = tense number.
class CTempsAccessible : public CPartieAccessible {
public:
    using CPartieAccessible::CPartieAccessible;

    CTableaux* Tableaux() const { return static_cast<CTableaux*>(Vue()); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && Tableaux() ? Tableaux()->NomTemps(Index()) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override {
        QAccessible::State etat;
        etat.readOnly = true;
        return etat;
    }
    QRect rect() const override {
        return Tableaux() ? SurEcran(Tableaux()->RectangleTemps(Index())) : QRect();
    }
    int childCount() const override { return 6; }
    QAccessibleInterface* child(int personne) const override {
        if (personne < 0 || personne >= 6 || !Tableaux())
            return nullptr;
        auto* moi = const_cast<CTempsAccessible*>(this);
        return lignes_.Partie(personne, [moi, personne] {
            return new CLigneAccessible(moi->Tableaux(), moi, moi->Index(), personne);
        });
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        return lignes_.Index(enfant);
    }

private:
    mutable CPartiesAccessibles lignes_;
};

class CTableauxAccessible : public QAccessibleWidget {
public:
    explicit CTableauxAccessible(CTableaux* tableaux)
        : QAccessibleWidget(tableaux, QAccessible::Grouping) {}

    CTableaux* Tableaux() const { return static_cast<CTableaux*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString infinitif = Tableaux()->Infinitif();
            return infinitif.isEmpty() ? Tableaux()->accessibleName()
                                       : QCoreApplication::translate("Accessibilite", "%1 : %2")
                                             .arg(Tableaux()->accessibleName(), infinitif);
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(Tableaux()->TempsAffiches().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<int> temps = Tableaux()->TempsAffiches();
        if (index < 0 || index >= static_cast<int>(temps.size()))
            return nullptr;
        auto* moi = const_cast<CTableauxAccessible*>(this);
        const int t = temps[index];
        return temps_.Partie(t, [moi, t] { return new CTempsAccessible(moi->Tableaux(), moi, t); });
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        const std::vector<int> temps = Tableaux()->TempsAffiches();
        auto it = std::find(temps.begin(), temps.end(), temps_.Index(enfant));
        return it == temps.end() ? -1 : static_cast<int>(it - temps.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    mutable CPartiesAccessibles temps_;
};

} // namespace

void InstalleAccessibiliteTableaux() {
    InstalleInterfaceAccessible<CTableaux, CTableauxAccessible>();
}

void AnnonceTableaux(CTableaux* tableaux) {
    for (QAccessible::Event type : {QAccessible::NameChanged, QAccessible::ObjectReorder}) {
        QAccessibleEvent evenement(tableaux, type);
        EnvoieEvenement(evenement);
    }
}

} // namespace quorvel
