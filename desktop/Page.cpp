#include "desktop/Page.h"

namespace quorvel {

CPage::CPage(int idModele, QWidget* parent) : QWidget(parent) {
    // The templates are compiled in; a missing one is a build fault that the
    // tests catch, so the page just stays empty.
    ChargeModele(idModele, modele_);
    setFont(PoliceDialogue(modele_.police, modele_.points));
    // Screen readers name the page as its tab does.
    setAccessibleName(Legende());
}

void CPage::AppliqueZoom(double facteur) {
    zoom_ = facteur;
    Dispose();
    updateGeometry();
}

void CPage::Dispose() {
    DisposeControles(modele_, this, controles_, ancrages_, size() - sizeHint(), zoom_);
    ApresDisposition();
}

void CPage::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    if (!ancrages_.isEmpty())
        Dispose();
}

void CPage::ConstruitControles(const CConstructeurDialogue& constructeur) {
    constructeur.Construit(modele_, this, controles_, zoom_);
}

} // namespace quorvel
