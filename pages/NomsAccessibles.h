// Names for assistive technologies on the pages built from a template: a
// static text that comes right before a control in the template is that
// control's label (its buddy, and the control's accessible name, without
// the colon); every other control is named by its own text. A static text
// that shows a value (the number of verbs, the version) is read by its
// text, which changes: its caption becomes its description and its label.
#pragma once

namespace quorvel {

class CPage;

void NommeControles(CPage& page);

} // namespace quorvel
