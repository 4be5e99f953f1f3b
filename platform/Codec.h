// Conversions between the program's internal text (Windows code page 1252)
// and UTF-8, used at every boundary: terminal, files meant for people, widgets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quorvel {

// Converts cp1252 bytes to UTF-8. The five bytes that cp1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
std::string Cp1252VersUtf8(std::string_view cp1252);

// The same conversion written at `cible`, which has room for 3 bytes per
// byte of `cp1252`; returns the end of what it wrote. For output loops that
// convert into a buffer of their own without allocating.
char* EcritCp1252EnUtf8(std::string_view cp1252, char* cible);

// Converts UTF-8 to cp1252. A character that cp1252 cannot hold, or a byte
// sequence that is not valid UTF-8 (overlong forms and surrogates included),
// becomes `remplacement`; `complet` (when
// given) tells whether every character could be converted.
std::string Utf8VersCp1252(std::string_view utf8, bool* complet = nullptr, char remplacement = '?');

// The same conversion written at `cible`, which has room for as many bytes
// as `utf8` has; returns the end of what it wrote.
char* EcritUtf8EnCp1252(std::string_view utf8, char* cible, bool* complet = nullptr,
                        char remplacement = '?');

// The byte that stands, in typed text, for a character cp1252 cannot hold:
// 0x81, which cp1252 leaves undefined, so it is no separator and no letter
// of any word; the word that holds it is not recognised.
constexpr char kCaractereInconnu = '\x81';

// Converts text the user typed (UTF-8) for recognition: composed first, so
// that a letter followed by a combining accent is the accented letter of
// cp1252, then converted, each character that cp1252 cannot hold becoming
// kCaractereInconnu. False, with `cp1252` empty, when the text is not valid
// UTF-8 (cut or overlong sequences, surrogates).
// `fidele` (when given) tells whether the conversion back to UTF-8 gives
// `utf8` again: nothing composed, replaced or marked unknown.
bool SaisieVersCp1252(std::string_view utf8, std::string& cp1252, bool* fidele = nullptr);

// `utf8` as it may be echoed to a terminal: each byte that is not part of
// valid UTF-8 becomes U+FFFD, each control character (escape sequences
// included) "?".
std::string Utf8Affichable(std::string_view utf8);

// True when every byte of `texte` is below 0x80: the same text in UTF-8
// and in cp1252. In line (every word read asks it), in words of eight or
// four bytes, the last one overlapping those before it; only the bytes of
// `texte` are read.
inline bool EstAscii(std::string_view texte) {
    const char* const p = texte.data();
    const std::size_t n = texte.size();
    if (n >= 8) {
        std::uint64_t hauts = 0, k;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&k, p + i, 8);
            hauts |= k;
        }
        std::memcpy(&k, p + n - 8, 8);
        return ((hauts | k) & 0x8080808080808080ull) == 0;
    }
    if (n >= 4) {
        std::uint32_t debut, fin;
        std::memcpy(&debut, p, 4);
        std::memcpy(&fin, p + n - 4, 4);
        return ((debut | fin) & 0x80808080u) == 0;
    }
    unsigned hauts = 0;
    for (std::size_t i = 0; i < n; ++i)
        hauts |= static_cast<unsigned char>(p[i]);
    return (hauts & 0x80u) == 0;
}

// The Unicode code point of one cp1252 byte (0 for the undefined bytes).
char32_t Cp1252VersUnicode(unsigned char octet);

// The cp1252 byte of a code point, or 0 when cp1252 has none.
unsigned char UnicodeVersCp1252(char32_t point);

} // namespace quorvel
