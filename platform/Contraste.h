// Contrast between a text colour and the background it is drawn on, as the
// web's accessibility guidelines measure it (relative luminance, a ratio
// from 1:1 to 21:1), and a colour brought to a readable contrast.
#pragma once

#include "platform/DrawingContext.h"

namespace quorvel {

// The contrast a text of the guidelines' normal size needs to be read.
constexpr double kContrasteLisible = 4.5;

double LuminanceRelative(Couleur couleur);
double RapportContraste(Couleur a, Couleur b);

// `voulue` itself when it reads on `fond` with at least `minimum`;
// otherwise `voulue` mixed with black (on a light background) or white (on
// a dark one), as little as reaches `minimum`, so that its hue stays.
Couleur AssureContraste(Couleur voulue, Couleur fond, double minimum = kContrasteLisible);

} // namespace quorvel
