// What screen readers see of the result view (through Qt's accessibility
// interfaces, on the desktop's accessibility bus): a list named
// "Conjugaison : <infinitive>" whose items are the six person lines (the
// selected line is the selected and, with the focus, the focused item),
// followed by the infinitive, the group and the transitivity as static
// texts; its description sums the verb up ("manger, 1er groupe,
// Transitif") or carries "Verbe non trouvé".
#pragma once

namespace quorvel {

class CResultat;

// Makes Qt build these interfaces for every CResultat (once per process).
void InstalleAccessibiliteResultat();
// The selected line changed (or the view took the focus).
void SignaleSelection(CResultat* vue, int ligne);
// The view shows a new result: its name, description and lines changed.
void AnnonceResultat(CResultat* vue);

} // namespace quorvel
