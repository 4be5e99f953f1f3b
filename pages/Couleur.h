// CCouleur: a colour swatch, the colour inside a one-pixel frame. It acts as
// a button: a click, or Space or Enter when it has the focus, calls `clic`;
// screen readers see a push button whose press action does the same.
#pragma once

#include <functional>

#include <QWidget>

#include "platform/DrawingContext.h"

namespace quorvel {

class CCouleur : public QWidget {
    Q_OBJECT
public:
    explicit CCouleur(QWidget* parent = nullptr);
    void Dessine(CContexteDessin& dc, int largeur, int hauteur) const;

    Couleur couleur = kNoir;
    std::function<void()> clic;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace quorvel
