#include "platform/Codec.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace quorvel {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the five undefined bytes.
constexpr char32_t kPlage80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The UTF-8 of each byte 0x80 to 0xFF: its length and up to 3 bytes.
struct Utf8DesOctets {
    unsigned char longueur[128];
    char octets[128][3];
    Utf8DesOctets();
};

const Utf8DesOctets& TableUtf8() {
    static const Utf8DesOctets table;
    return table;
}

// How many of the eight bytes of `huit` (in memory order, on a
// little-endian machine) come before the first one beyond ASCII.
int OctetsAsciiEnTete(std::uint64_t huit) {
    const std::uint64_t hauts = huit & 0x8080808080808080ull;
    return hauts ? std::countr_zero(hauts) / 8 : 8;
}

} // namespace

Utf8DesOctets::Utf8DesOctets() {
    for (int i = 0; i < 128; ++i) {
        char32_t point = Cp1252VersUnicode(static_cast<unsigned char>(0x80 + i));
        if (point == 0)
            point = 0xFFFD;
        char* o = octets[i];
        if (point < 0x800) {
            o[0] = static_cast<char>(0xC0 | (point >> 6));
            o[1] = static_cast<char>(0x80 | (point & 0x3F));
            longueur[i] = 2;
        } else {
            o[0] = static_cast<char>(0xE0 | (point >> 12));
            o[1] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            o[2] = static_cast<char>(0x80 | (point & 0x3F));
            longueur[i] = 3;
        }
    }
}

char* EcritCp1252EnUtf8(std::string_view cp1252, char* cible) {
    const char* p = cp1252.data();
    const char* const fin = p + cp1252.size();
    const Utf8DesOctets* table = nullptr;
    while (p < fin) {
        // The ASCII bytes eight at a time, up to the first byte beyond: all
        // eight are stored (`cible` has room for three bytes per byte left),
        // and those after that byte are written over next.
        if (std::endian::native == std::endian::little && fin - p >= 8) {
            std::uint64_t huit;
            std::memcpy(&huit, p, 8);
            const int ascii = OctetsAsciiEnTete(huit);
            std::memcpy(cible, &huit, 8);
            p += ascii;
            cible += ascii;
            if (ascii == 8)
                continue;
        }
        const unsigned char octet = static_cast<unsigned char>(*p++);
        if (octet < 0x80) {
            *cible++ = static_cast<char>(octet);
        } else if (octet >= 0xA0) {
            // Latin-1's letters: the byte is the code point, two bytes of UTF-8.
            cible[0] = static_cast<char>(0xC0 | octet >> 6);
            cible[1] = static_cast<char>(0x80 | (octet & 0x3F));
            cible += 2;
        } else {
            if (!table)
                table = &TableUtf8();
            const int i = octet - 0x80;
            for (int k = 0; k < table->longueur[i]; ++k)
                *cible++ = table->octets[i][k];
        }
    }
    return cible;
}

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
    std::string sortie(cp1252.size() * 3, '\0');
    sortie.resize(
        static_cast<std::size_t>(EcritCp1252EnUtf8(cp1252, sortie.data()) - sortie.data()));
    return sortie;
}

namespace {

// Decodes the code point at `i` and moves past it. False for a sequence that
// is not valid UTF-8: a stray continuation byte, a cut sequence, an overlong
// form (0xC0 0x80 for a zero), a surrogate or a point above U+10FFFF; `i`
// then moves one byte.
bool DecodeUtf8(std::string_view utf8, std::size_t& i, char32_t& point) {
    const unsigned char premier = static_cast<unsigned char>(utf8[i]);
    int suite;
    char32_t minimum;
    if (premier < 0x80) {
        point = premier;
        ++i;
        return true;
    } else if ((premier & 0xE0) == 0xC0) {
        suite = 1;
        point = premier & 0x1F;
        minimum = 0x80;
    } else if ((premier & 0xF0) == 0xE0) {
        suite = 2;
        point = premier & 0x0F;
        minimum = 0x800;
    } else if ((premier & 0xF8) == 0xF0) {
        suite = 3;
        point = premier & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return false;
    }
    if (i + static_cast<std::size_t>(suite) >= utf8.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k <= suite; ++k) {
        const unsigned char octet = static_cast<unsigned char>(utf8[i + k]);
        if ((octet & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        point = (point << 6) | (octet & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += static_cast<std::size_t>(suite) + 1;
    return true;
}

// Canonical composition of a letter and one combining mark, for the
// precomposed letters that cp1252 holds (from the Unicode decompositions).
struct Composition {
    char32_t base, marque, compose;
};
constexpr Composition kCompositions[] = {
    {0x41, 0x300, 0xC0},  {0x41, 0x301, 0xC1},  {0x41, 0x302, 0xC2},  {0x41, 0x303, 0xC3},
    {0x41, 0x308, 0xC4},  {0x41, 0x30A, 0xC5},  {0x43, 0x327, 0xC7},  {0x45, 0x300, 0xC8},
    {0x45, 0x301, 0xC9},  {0x45, 0x302, 0xCA},  {0x45, 0x308, 0xCB},  {0x49, 0x300, 0xCC},
    {0x49, 0x301, 0xCD},  {0x49, 0x302, 0xCE},  {0x49, 0x308, 0xCF},  {0x4E, 0x303, 0xD1},
    {0x4F, 0x300, 0xD2},  {0x4F, 0x301, 0xD3},  {0x4F, 0x302, 0xD4},  {0x4F, 0x303, 0xD5},
    {0x4F, 0x308, 0xD6},  {0x53, 0x30C, 0x160}, {0x55, 0x300, 0xD9},  {0x55, 0x301, 0xDA},
    {0x55, 0x302, 0xDB},  {0x55, 0x308, 0xDC},  {0x59, 0x301, 0xDD},  {0x59, 0x308, 0x178},
    {0x5A, 0x30C, 0x17D}, {0x61, 0x300, 0xE0},  {0x61, 0x301, 0xE1},  {0x61, 0x302, 0xE2},
    {0x61, 0x303, 0xE3},  {0x61, 0x308, 0xE4},  {0x61, 0x30A, 0xE5},  {0x63, 0x327, 0xE7},
    {0x65, 0x300, 0xE8},  {0x65, 0x301, 0xE9},  {0x65, 0x302, 0xEA},  {0x65, 0x308, 0xEB},
    {0x69, 0x300, 0xEC},  {0x69, 0x301, 0xED},  {0x69, 0x302, 0xEE},  {0x69, 0x308, 0xEF},
    {0x6E, 0x303, 0xF1},  {0x6F, 0x300, 0xF2},  {0x6F, 0x301, 0xF3},  {0x6F, 0x302, 0xF4},
    {0x6F, 0x303, 0xF5},  {0x6F, 0x308, 0xF6},  {0x73, 0x30C, 0x161}, {0x75, 0x300, 0xF9},
    {0x75, 0x301, 0xFA},  {0x75, 0x302, 0xFB},  {0x75, 0x308, 0xFC},  {0x79, 0x301, 0xFD},
    {0x79, 0x308, 0xFF},  {0x7A, 0x30C, 0x17E},
};

// Characters whose canonical form is a single other character of cp1252,
// and the hyphens that cp1252 lacks.
constexpr std::pair<char32_t, char32_t> kSingletons[] = {
    {0x037E, 0x3B}, {0x0387, 0xB7}, {0x1FEF, 0x60}, {0x1FFD, 0xB4}, {0x212A, 0x4B}, {0x212B, 0xC5},
    // The hyphens that keyboards and word processors put in place of "-"
    // (mange‐t‐il): the hyphen, the non-breaking hyphen, the minus sign.
    {0x2010, 0x2D}, {0x2011, 0x2D}, {0x2212, 0x2D},
};

char32_t Compose(char32_t base, char32_t marque) {
    for (const Composition& c : kCompositions)
        if (c.base == base && c.marque == marque)
            return c.compose;
    return 0;
}

} // namespace

char* EcritUtf8EnCp1252(std::string_view utf8, char* cible, bool* complet, char remplacement) {
    bool toutConverti = true;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t point;
        // A broken sequence never stops the conversion: one byte is skipped.
        const bool valide = DecodeUtf8(utf8, i, point);
        const unsigned char octet = valide ? UnicodeVersCp1252(point) : 0;
        if (!valide || (octet == 0 && point != 0)) {
            *cible++ = remplacement;
            toutConverti = false;
        } else {
            *cible++ = static_cast<char>(octet);
        }
    }
    if (complet)
        *complet = toutConverti;
    return cible;
}

std::string Utf8VersCp1252(std::string_view utf8, bool* complet, char remplacement) {
    std::string sortie(utf8.size(), '\0');
    sortie.resize(static_cast<std::size_t>(
        EcritUtf8EnCp1252(utf8, sortie.data(), complet, remplacement) - sortie.data()));
    return sortie;
}

std::string Utf8Affichable(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t debut = i;
        char32_t point;
        if (!DecodeUtf8(utf8, i, point))
            sortie += "\xEF\xBF\xBD";
        else if (point < 0x20 || (point >= 0x7F && point < 0xA0))
            sortie += '?';
        else
            sortie.append(utf8.substr(debut, i - debut));
    }
    return sortie;
}

bool SaisieVersCp1252(std::string_view utf8, std::string& cp1252, bool* fidele) {
    // Never longer than the UTF-8 text: written in place, then cut.
    cp1252.resize(utf8.size());
    // Most typed French is ASCII and the two-byte letters of Latin-1
    // (U+00A0 to U+00FF, the same code in cp1252), with no combining mark
    // to compose: converted as it is read. Anything else starts again below.
    {
        char* sortie = cp1252.data();
        std::size_t i = 0;
        for (; i < utf8.size(); ++i) {
            // The ASCII bytes eight at a time, up to the first byte beyond:
            // all eight are stored, the output (never ahead of the input)
            // has room for them, and those after it are written over next.
            if (std::endian::native == std::endian::little && utf8.size() - i >= 8) {
                std::uint64_t k;
                std::memcpy(&k, utf8.data() + i, 8);
                const std::size_t ascii = static_cast<std::size_t>(OctetsAsciiEnTete(k));
                std::memcpy(sortie, &k, 8);
                sortie += ascii;
                i += ascii;
                if (i == utf8.size())
                    break;
            }
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            if (c < 0x80) {
                *sortie++ = static_cast<char>(c);
                continue;
            }
            if (i + 1 == utf8.size())
                break;
            const unsigned char suite = static_cast<unsigned char>(utf8[i + 1]);
            if (!((c == 0xC2 && suite >= 0xA0 && suite <= 0xBF) ||
                  (c == 0xC3 && suite >= 0x80 && suite <= 0xBF)))
                break;
            *sortie++ = static_cast<char>((c & 0x03) << 6 | (suite & 0x3F));
            ++i;
        }
        if (i == utf8.size()) {
            cp1252.resize(static_cast<std::size_t>(sortie - cp1252.data()));
            if (fidele)
                *fidele = true;
            return true;
        }
    }
    char* sortie = cp1252.data();
    bool tel = true; // every character kept as it was
    // One pass: each character waits until the next one is known, since a
    // combining mark after it may change it.
    char32_t attente = 0;
    bool enAttente = false;
    auto emet = [&sortie, &tel](char32_t point) {
        if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) {
            *sortie++ = static_cast<char>(point); // the same code in cp1252
            return;
        }
        const unsigned char octet = UnicodeVersCp1252(point);
        tel = tel && octet != 0;
        *sortie++ = octet != 0 ? static_cast<char>(octet) : kCaractereInconnu;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t point = static_cast<unsigned char>(utf8[i]);
        if (point < 0x80)
            ++i;
        else if (!DecodeUtf8(utf8, i, point)) {
            cp1252.clear();
            if (fidele)
                *fidele = false;
            return false;
        }
        if (point >= 0x37E)
            for (const auto& [source, cible] : kSingletons)
                if (point == source) {
                    point = cible;
                    tel = false;
                }
        // A combining mark joins the letter before it when the pair has a
        // precomposed form; the text is then in its composed form (NFC) as
        // far as cp1252 can tell.
        if (enAttente && point >= 0x300 && point <= 0x36F)
            if (char32_t compose = Compose(attente, point)) {
                attente = compose;
                tel = false;
                continue;
            }
        if (enAttente)
            emet(attente);
        attente = point;
        enAttente = true;
    }
    if (enAttente)
        emet(attente);
    cp1252.resize(static_cast<std::size_t>(sortie - cp1252.data()));
    if (fidele)
        *fidele = tel;
    return true;
}

} // namespace quorvel
