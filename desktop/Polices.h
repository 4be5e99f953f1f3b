// The fonts the program names come from Windows (the dialog templates' "MS
// Sans Serif" and "MS Shell Dlg", the painting's "Arial"); free faces with
// the same metrics stand in for them when they are not installed.
#pragma once

#include <QFont>
#include <string>

namespace quorvel {

// A font of `face`, with the stand-ins declared to Qt once per process.
QFont PoliceDeFace(const std::string& face);

} // namespace quorvel
