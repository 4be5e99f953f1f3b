// What the verb detail dialog draws in its table area, and the printed page
// of a verb's whole conjugation, both painted on a drawing context.
#pragma once

#include <cstdint>

#include "platform/DrawingContext.h"

namespace quorvel {

class CBaseVerbes;

// The tenses a tab of the detail dialog shows; false for a tab outside 0-3.
bool OngletMontreTemps(int onglet, int temps);

// Cell origin of tense `temps` in the table area (pixels).
struct Point {
    int x, y;
};
Point OrigineCellule(int temps);
// The table area the cell origins are laid out for (pixels): the boxes of
// the lowest row and of the right column end just inside it.
constexpr int kLargeurTableaux = 435;
constexpr int kHauteurTableaux = 439;
// Anchor of tense `temps` on the printed page (tenths of a millimetre, y up).
Point AncrePage(int temps);

// The forms flags the detail dialog conjugates with: the check boxes' flags,
// plus the pronominal voice for a verb that exists only as a pronominal verb
// (its forms without the reflexive pronoun are not French).
std::int32_t FormesAffichees(const CBaseVerbes& base, int verbe, std::int32_t formes);

// Paints the tenses of tab `onglet` for `verbe` on an area of
// `largeur` x `hauteur` pixels filled with `fond` (the button-face colour).
void DessineTableaux(CContexteDessin& dc, const CBaseVerbes& base, int verbe, int onglet,
                     std::int32_t formes, int largeur, int hauteur, Couleur fond);

// Paints the printed page of `verbe`: title, group, the two grids, the 21
// tenses and the footer, in tenths of a millimetre with y growing upwards.
void DessinePage(CContexteDessin& dc, const CBaseVerbes& base, int verbe, std::int32_t formes);

// The footer line of the printed page (cp1252).
extern const char* const kPiedDePage;

} // namespace quorvel
