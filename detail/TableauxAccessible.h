// What screen readers see of the detail dialog's table area: a group named
// "Tableaux : <infinitive>" holding, for each tense of the current tab, a
// list named after the tense whose items are its six lines (an empty line,
// such as the persons of an infinitive, is marked invisible).
#pragma once

namespace quorvel {

class CTableaux;

// Makes Qt build these interfaces for every CTableaux (once per process).
void InstalleAccessibiliteTableaux();
// The verb, the tab or the forms changed.
void AnnonceTableaux(CTableaux* tableaux);

} // namespace quorvel
