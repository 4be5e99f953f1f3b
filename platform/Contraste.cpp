#include "platform/Contraste.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

double Lineaire(int composante) {
    const double c = composante / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Rouge(Couleur c) {
    return static_cast<int>(c & 0xFF);
}
int Vert(Couleur c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int Bleu(Couleur c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

Couleur Melange(Couleur a, Couleur b, double part) {
    auto m = [part](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * part)); };
    return Rvb(m(Rouge(a), Rouge(b)), m(Vert(a), Vert(b)), m(Bleu(a), Bleu(b)));
}

} // namespace

double LuminanceRelative(Couleur couleur) {
    return 0.2126 * Lineaire(Rouge(couleur)) + 0.7152 * Lineaire(Vert(couleur)) +
           0.0722 * Lineaire(Bleu(couleur));
}

double RapportContraste(Couleur a, Couleur b) {
    const double la = LuminanceRelative(a), lb = LuminanceRelative(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Couleur AssureContraste(Couleur voulue, Couleur fond, double minimum) {
    if (RapportContraste(voulue, fond) >= minimum)
        return voulue;
    // Towards the end of the scale that is further from the background.
    const Couleur extreme =
        RapportContraste(kNoir, fond) >= RapportContraste(kBlanc, fond) ? kNoir : kBlanc;
    // The contrast grows with the part of the extreme: the least part that
    // reaches the minimum, by halving.
    double bas = 0, haut = 1;
    for (int i = 0; i < 16; ++i) {
        const double milieu = (bas + haut) / 2;
        (RapportContraste(Melange(voulue, extreme, milieu), fond) >= minimum ? haut : bas) = milieu;
    }
    return Melange(voulue, extreme, haut);
}

} // namespace quorvel
