// Colours on the terminal: whether to use them, and the engine's ending
// marks turned into colour escapes.
#pragma once

#include <cstdio>
#include <string>

#include "cli/Options.h"

namespace quorvel::cli {

// True when `flux` gets colours: always, never, or for auto when it is a
// terminal, NO_COLOR is unset or empty and TERM is not "dumb".
bool UtiliseCouleurs(Couleur choix, std::FILE* flux);

// Escape sequences of the terminal (ECMA-48).
inline constexpr const char* kCouleurTerminaison = "\x1B[31m"; // red: verb endings
inline constexpr const char* kCouleurTitre = "\x1B[1;34m";     // bold blue: tense names
inline constexpr const char* kGras = "\x1B[1m";
inline constexpr const char* kNormal = "\x1B[0m";

// A text of the engine (cp1252, with ending marks) -> UTF-8. With
// `couleurs`, each run of marked letters is put in the ending colour;
// without, the marks are dropped.
std::string TexteMarque(const std::string& cp1252, bool couleurs);

} // namespace quorvel::cli
