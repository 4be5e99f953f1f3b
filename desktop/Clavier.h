// The keyboard: Alt+letter mnemonics given to the controls of a dialog, and
// the help page that F1 opens.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace quorvel {

// Gives each button, check box, radio button and label with a buddy of
// `controles` (in their order) an Alt+letter of its own caption: the first
// letter of a word when one is free, else any free letter; letters already
// taken in `prises` (lower case) are left alone. A caption without a free
// letter gets none. Captions keep their words: only the mark "&" is added
// (and an "&" of the caption doubled).
void AttribueMnemoniques(const std::vector<QWidget*>& controles, QString prises = {});

// `texte` without its mnemonic marks ("&Imprimer" -> "Imprimer").
QString SansMnemonique(const QString& texte);

// Shows the program's help page (compiled in) in a window of its own,
// brought in front when it is already open. Returns the window.
QWidget* AfficheAide(QWidget* parent = nullptr);

} // namespace quorvel
