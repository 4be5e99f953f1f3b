// Conversions between the program's internal text (Windows code page 1252)
// and UTF-8, used at every boundary: terminal, files meant for people, widgets.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Converts cp1252 bytes to UTF-8. The five bytes that cp1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
std::string Cp1252VersUtf8(std::string_view cp1252);

// Converts UTF-8 to cp1252. A character that cp1252 cannot hold, or a byte
// sequence that is not valid UTF-8, becomes `remplacement`; `complet` (when
// given) tells whether every character could be converted.
std::string Utf8VersCp1252(std::string_view utf8, bool* complet = nullptr, char remplacement = '?');

// The Unicode code point of one cp1252 byte (0 for the undefined bytes).
char32_t Cp1252VersUnicode(unsigned char octet);

// The cp1252 byte of a code point, or 0 when cp1252 has none.
unsigned char UnicodeVersCp1252(char32_t point);

} // namespace quorvel
