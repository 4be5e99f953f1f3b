// The letters of French in code page 1252, for the spelling distance, the
// suggestions and the verbs guessed by analogy: lower case, the base letter
// of an accented one, vowels.
#pragma once

#include <string>
#include <string_view>

namespace quorvel::lettres {

// The lower-case letter of `c` (capitals of cp1252 included: É, Œ), else `c`.
constexpr char Minuscule(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return static_cast<char>(u + 32);
    if (u == 0x8C) // Œ
        return '\x9C';
    return c;
}

inline std::string EnMinuscules(std::string_view texte) {
    std::string s(texte);
    for (char& c : s)
        c = Minuscule(c);
    return s;
}

// The letter without its accent or cedilla (é -> e, ç -> c); other bytes
// unchanged. Lower case only.
constexpr char Base(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE4:
        return 'a';
    case 0xE7:
        return 'c';
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
        return 'e';
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
        return 'i';
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
        return 'o';
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
        return 'u';
    case 0xFD:
    case 0xFF:
        return 'y';
    case 0xF1:
        return 'n';
    default:
        return c;
    }
}

// A lower-case letter of French: a to z, the accented letters, œ and æ.
constexpr bool EstLettre(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || u == 0x9C || u == 0xE6 || (Base(c) != c);
}

constexpr bool EstVoyelle(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u == 0x9C || u == 0xE6)
        return true;
    switch (Base(c)) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
        return true;
    default:
        return false;
    }
}

} // namespace quorvel::lettres
