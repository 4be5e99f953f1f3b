#include "platform/qt/Page.h"

namespace quorvel {

CPage::CPage(int idModele, QWidget* parent) : QWidget(parent) {
    // The templates are compiled in; a missing one is a build fault that the
    // tests catch, so the page just stays empty.
    ChargeModele(idModele, modele_);
    setFont(PoliceDialogue(modele_.police, modele_.points));
    // Screen readers name the page as its tab does.
    setAccessibleName(Legende());
}

void CPage::AppliqueZoom() {
    DisposeControles(modele_, this, controles_);
    updateGeometry();
}

void CPage::ConstruitControles(const CConstructeurDialogue& constructeur) {
    constructeur.Construit(modele_, this, controles_);
}

} // namespace quorvel
