#include "platform/Codec.h"

namespace quorvel {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the five undefined bytes.
constexpr char32_t kPlage80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AjouteUtf8(std::string& sortie, char32_t point) {
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | (point >> 6));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sortie += static_cast<char>(0xE0 | (point >> 12));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

char32_t Cp1252VersUnicode(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F)
        return kPlage80[octet - 0x80];
    return octet;
}

unsigned char UnicodeVersCp1252(char32_t point) {
    if (point == 0)
        return 0;
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
        return static_cast<unsigned char>(point);
    for (int i = 0; i < 32; ++i)
        if (kPlage80[i] == point)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

std::string Cp1252VersUtf8(std::string_view cp1252) {
    std::string sortie;
    sortie.reserve(cp1252.size() + cp1252.size() / 4);
    for (unsigned char octet : cp1252) {
        char32_t point = Cp1252VersUnicode(octet);
        AjouteUtf8(sortie, point == 0 && octet != 0 ? 0xFFFD : point);
    }
    return sortie;
}

std::string Utf8VersCp1252(std::string_view utf8, bool* complet, char remplacement) {
    std::string sortie;
    sortie.reserve(utf8.size());
    bool toutConverti = true;
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char premier = static_cast<unsigned char>(utf8[i]);
        int suite = 0;
        char32_t point = 0;
        if (premier < 0x80) {
            point = premier;
        } else if ((premier & 0xE0) == 0xC0) {
            suite = 1;
            point = premier & 0x1F;
        } else if ((premier & 0xF0) == 0xE0) {
            suite = 2;
            point = premier & 0x0F;
        } else if ((premier & 0xF8) == 0xF0) {
            suite = 3;
            point = premier & 0x07;
        } else {
            suite = -1;
        }
        bool valide = suite >= 0 && i + suite < utf8.size();
        for (int k = 1; valide && k <= suite; ++k) {
            unsigned char octet = static_cast<unsigned char>(utf8[i + k]);
            if ((octet & 0xC0) != 0x80)
                valide = false;
            else
                point = (point << 6) | (octet & 0x3F);
        }
        if (!valide) {
            // Skip one byte and go on: a broken sequence never stops the conversion.
            sortie += remplacement;
            toutConverti = false;
            ++i;
            continue;
        }
        i += suite + 1;
        unsigned char octet = UnicodeVersCp1252(point);
        if (octet == 0 && point != 0) {
            sortie += remplacement;
            toutConverti = false;
        } else {
            sortie += static_cast<char>(octet);
        }
    }
    if (complet)
        *complet = toutConverti;
    return sortie;
}

} // namespace quorvel
