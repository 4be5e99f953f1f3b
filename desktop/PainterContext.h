// The drawing context over a QPainter: the screen (pixels, y downwards) or
// a printer page (tenths of a millimetre from the top left corner of the
// printable area, y upwards, so every point of the page has a negative y).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <optional>

#include "platform/DrawingContext.h"

class QPainter;

namespace quorvel {

class CContextePeintre : public CContexteDessin {
public:
    enum class Unites { Pixels, DixiemesDeMillimetre };

    explicit CContextePeintre(QPainter& peintre, Unites unites = Unites::Pixels);

    void Rectangle(int gauche, int haut, int droite, int bas, std::optional<Couleur> trait,
                   std::optional<Couleur> remplissage) override;
    void Ligne(int x1, int y1, int x2, int y2, Couleur couleur) override;
    void Texte(int x, int y, std::string_view cp1252, const Police& police, Couleur couleur,
               Alignement alignement) override;
    int LargeurTexte(std::string_view cp1252, const Police& police) override;

    // The Qt font for `police` on this context's device.
    QFont Fonte(const Police& police) const;

private:
    QPointF VersAppareil(int x, int y) const;
    double Echelle() const; // device units per context unit

    QPainter& peintre_;
    Unites unites_;
    struct Memo {
        Police police;
        QFont fonte;
        QFontMetricsF mesures;
        mutable std::array<double, 256> avances; // per cp1252 byte, -1 until measured
    };
    const Memo& Choisit(const Police& police) const;
    mutable std::optional<Memo> derniere_;
};

// Qt colour of a 0x00BBGGRR colour.
QColor VersQColor(Couleur couleur);

} // namespace quorvel
