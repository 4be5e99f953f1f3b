// What the verb detail dialog draws in its table area, and the printed page
// of a verb's whole conjugation, both painted on a drawing context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

// The person rows a tense shows, line by line: the six rows, but the
// imperative's three (2nd singular, 1st and 2nd plural, rows 0, 3 and 4),
// which stand on the first three lines. Returns how many.
int RangsAffiches(int temps, int rangs[6]);

// The text of line `ligne` (0-5) of tense `temps`, as the tables and the
// printed page show it: the sentence of the row that stands there, without
// the space the engine puts before a sentence that has no subject pronoun;
// empty under the last row shown. `formes` as FormesAffichees gives them.
void LigneAffichee(const CBaseVerbes& base, int verbe, int temps, int ligne, std::int32_t formes,
                   char* out, std::size_t taille);

// The verb as a title: its infinitive, with "se" (or "s'") when its forms
// are shown in the pronominal voice (cp1252).
std::string Titre(const CBaseVerbes& base, int verbe, std::int32_t formes);

// Paints the tenses of tab `onglet` for `verbe` on an area of
// `largeur` x `hauteur` pixels filled with `fond` (the button-face colour),
// the lines and frames in `texte`, the tense names in `titres`.
void DessineTableaux(CContexteDessin& dc, const CBaseVerbes& base, int verbe, int onglet,
                     std::int32_t formes, int largeur, int hauteur, Couleur fond,
                     Couleur texte = kNoir, Couleur titres = kBleu);

// Paints the printed page of `verbe`: title, group, the two grids, the 21
// tenses and the footer, in tenths of a millimetre with y growing upwards.
void DessinePage(CContexteDessin& dc, const CBaseVerbes& base, int verbe, std::int32_t formes);

// The footer line of the printed page (cp1252).
extern const char* const kPiedDePage;

} // namespace quorvel
