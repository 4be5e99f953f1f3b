/*
 * Implements the colour swatch: it paints its colour framed in the palette's text colour through a
 * drawing context, adds a focus rectangle while it has the focus, and turns a left click, or
 * Space, Return or Enter without modifiers, into a call to `clic`. The accessible interface
 * installed by the constructor presents the swatch as a button whose press action, while the
 * swatch is enabled, calls the same `clic`.
 */
#include "pages/Couleur.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "desktop/Accessibilite.h"
#include "desktop/PainterContext.h"

namespace quorvel {

namespace {

// A push button to assistive technologies, pressed through its action.
class CCouleurAccessible : public QAccessibleWidget {
public:
    explicit CCouleurAccessible(CCouleur* nuancier)
        : QAccessibleWidget(nuancier, QAccessible::Button) {}

    CCouleur* Nuancier() const { return static_cast<CCouleur*>(widget()); }
    // The press action is listed first and only while the swatch is enabled, so a disabled swatch
    // offers no press.
    QStringList actionNames() const override {
        QStringList noms = QAccessibleWidget::actionNames();
        if (Nuancier()->isEnabled())
            noms.prepend(pressAction());
        return noms;
    }
    void doAction(const QString& action) override {
        // Any other action, or a press on a disabled swatch, goes to Qt's default handling.
        if (action == pressAction() && Nuancier()->isEnabled()) {
            if (Nuancier()->clic)
                Nuancier()->clic();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

} // namespace

CCouleur::CCouleur(QWidget* parent) : QWidget(parent) {
    InstalleInterfaceAccessible<CCouleur, CCouleurAccessible>();
    // Tells Qt that the widget paints all its pixels, so the area is not cleared before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CCouleur::Dessine(CContexteDessin& dc, int largeur, int hauteur) const {
    const QColor cadre = palette().color(QPalette::WindowText);
    dc.Rectangle(0, 0, largeur, hauteur, Rvb(cadre.red(), cadre.green(), cadre.blue()), couleur);
}

void CCouleur::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    CContextePeintre dc(peintre);
    Dessine(dc, width(), height());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Inset by 2 pixels so that the dotted focus frame sits inside the one-pixel border
        // instead of over it.
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &peintre, this);
    }
}

void CCouleur::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clic)
        clic();
    // The base handler still runs after `clic`.
    QWidget::mousePressEvent(event);
}

void CCouleur::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
         event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (clic)
            clic();
        // Accepted and returned, so that the key does not go on to the parent, where Enter could
        // trigger a dialog's default button.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CCouleur::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaints so that the focus rectangle appears or disappears.
    update();
}

void CCouleur::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace quorvel
