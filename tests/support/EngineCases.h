// Helpers for the tables of engine test cases: expected texts are written in
// UTF-8 with "|" standing for the ending mark (ESC, byte 27) and "␣" for a
// leading space, and compared with the engine's cp1252 output.
#pragma once

#include <string>

#include "database/BaseVerbes.h"
#include "support/TestDatabase.h"

namespace quorvel::test {

// UTF-8 text with "|" for ESC and "␣" for a space (the leading space of the
// sentences without prefix words) -> the engine's cp1252 bytes.
inline std::string Attendu(std::string utf8) {
    for (std::size_t i; (i = utf8.find("\u2423")) != std::string::npos;)
        utf8.replace(i, 3, " ");
    std::string s = Cp(utf8);
    for (char& c : s)
        if (c == '|')
            c = kMarqueTerminaison;
    return s;
}

// The engine's cp1252 bytes -> UTF-8 with "|" for ESC and "␣" for a leading
// space, for failure messages.
inline std::string Lisible(const std::string& cp1252) {
    std::string s = cp1252;
    for (char& c : s)
        if (c == kMarqueTerminaison)
            c = '|';
    std::string utf8 = Utf8(s);
    if (!utf8.empty() && utf8[0] == ' ')
        utf8.replace(0, 1, "\u2423");
    return utf8;
}

// Names of the form flags, for failure messages.
inline std::string NomsFormes(int formes) {
    std::string s;
    const char* noms[] = {"active", "passive", "pronominale", "negative", "interrogative"};
    for (int b = 0; b < 5; ++b)
        if (formes & (1 << b))
            s += (s.empty() ? "" : "+") + std::string(noms[b]);
    return s.empty() ? "0" : s;
}

} // namespace quorvel::test
