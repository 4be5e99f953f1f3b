#include "search/Couleur.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/PainterContext.h"

namespace quorvel {

CCouleur::CCouleur(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CCouleur::Dessine(CContexteDessin& dc, int largeur, int hauteur) const {
    dc.Rectangle(0, 0, largeur, hauteur, kNoir, couleur);
}

void CCouleur::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    CContextePeintre dc(peintre);
    Dessine(dc, width(), height());
}

void CCouleur::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clic)
        clic();
    QWidget::mousePressEvent(event);
}

} // namespace quorvel
