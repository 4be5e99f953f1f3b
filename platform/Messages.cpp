/*
 * Shows each message on stderr as one line, converted from cp1252 to UTF-8.
 */
#include "platform/Messages.h"

#include <cstdio>

#include "platform/Codec.h"

namespace quorvel {

void CMessagesConsole::Affiche(const std::string& texteCp1252) {
    std::string ligne = Cp1252VersUtf8(texteCp1252);
    std::fprintf(stderr, "%s\n", ligne.c_str());
}

} // namespace quorvel
