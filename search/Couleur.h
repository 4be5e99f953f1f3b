// CCouleur: a colour swatch, the colour inside a one-pixel black frame.
#pragma once

#include <functional>

#include <QWidget>

#include "platform/DrawingContext.h"

namespace quorvel {

class CCouleur : public QWidget {
public:
    explicit CCouleur(QWidget* parent = nullptr);
    void Dessine(CContexteDessin& dc, int largeur, int hauteur) const;

    Couleur couleur = kNoir;
    std::function<void()> clic;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace quorvel
