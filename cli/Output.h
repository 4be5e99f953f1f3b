// Terminal output of the conjugaison command: the core's cp1252 text is
// converted to UTF-8 on the way out.
#pragma once

#include <cstdio>
#include <string>

#include "platform/Codec.h"

namespace quorvel::cli {

inline void Ecrit(std::FILE* flux, const std::string& texteCp1252) {
    std::string utf8 = Cp1252VersUtf8(texteCp1252);
    std::fwrite(utf8.data(), 1, utf8.size(), flux);
}

} // namespace quorvel::cli
