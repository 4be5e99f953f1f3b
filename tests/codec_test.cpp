#include <gtest/gtest.h>

#include "platform/Codec.h"

using namespace quorvel;

TEST(Codec, ConvertsTheWholeCp1252RangeBothWays) {
    std::string tout;
    for (int octet = 1; octet < 256; ++octet)
        if (Cp1252VersUnicode(static_cast<unsigned char>(octet)) != 0)
            tout += static_cast<char>(octet);
    bool complet = false;
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tout), &complet), tout);
    EXPECT_TRUE(complet);
}

TEST(Codec, KnownCharacters) {
    struct Cas {
        std::string cp1252;
        std::string utf8;
    } cas[] = {
        {"\xE9t\xE9", "été"},       {"\x9C" "uvre", "œuvre"}, {"\x80", "€"},
        {"\xC7" "a", "Ça"},         {"\x92", "’"},            {"plain", "plain"},
        // Runs of ASCII around the eight bytes that go through at once.
        {"abcdefg\xE9", "abcdefgé"}, {"abcdefgh\xE9ijklmnop", "abcdefghéijklmnop"},
        {"nous mangions tous", "nous mangions tous"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Cp1252VersUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8VersCp1252(c.utf8), c.cp1252);
    }
}

TEST(Codec, ReplacesWhatCp1252CannotHoldAndBrokenUtf8) {
    struct Cas {
        std::string utf8;
        std::string attendu;
    } cas[] = {
        {"a\xE2\x82\xBD" "b", "a?b"},   // rouble sign: not in cp1252
        {"\xF0\x9F\x98\x80", "?"},      // emoji
        {"\xC3", "?"},                  // cut sequence
        {"\xFF\xFE" "x", "??x"},        // bytes that never start a character
        {"\xE2\x82", "??"},             // cut three-byte sequence
        {"a\xC0\x80" "b", "a??b"},      // overlong zero: never a zero byte
        {"\xE0\x80\xAF", "???"},        // overlong "/"
        {"\xED\xA0\x80", "???"},        // surrogate
        {"\xF4\x90\x80\x80", "????"},   // above U+10FFFF
    };
    for (const auto& c : cas) {
        bool complet = true;
        EXPECT_EQ(Utf8VersCp1252(c.utf8, &complet), c.attendu) << c.utf8;
        EXPECT_FALSE(complet);
    }
    EXPECT_EQ(Cp1252VersUtf8("\x81"), "\xEF\xBF\xBD");
}

// Typed text: composed before conversion; what cp1252 cannot hold spoils its
// word without cutting the text; what is not UTF-8 is refused.
TEST(Codec, TypedText) {
    struct Cas {
        const char* nom;
        std::string utf8;
        bool valide;
        std::string cp1252;
    } cas[] = {
        {"composed already", "mang\xC3\xA9", true, "mang\xE9"},
        {"letter and combining acute", "mange\xCC\x81", true, "mang\xE9"},
        {"no-break space and y diaeresis, as they are", "a\xC2\xA0\xC3\xBF", true, "a\xA0\xFF"},
        {"composed letter then a mark", "\xC3\xA9\xCC\x88", true,
         std::string("\xE9") + kCaractereInconnu},
        {"C1 control, which cp1252 lacks", "a\xC2\x9F", true, std::string("a") + kCaractereInconnu},
        {"capital, cedilla, diaeresis, caron",
         "E\xCC\x80"
         "c\xCC\xA7"
         "y\xCC\x88"
         "Z\xCC\x8C",
         true, "\xC8\xE7\xFF\x8E"},
        {"Angstrom sign", "\xE2\x84\xAB", true, "\xC5"},
        {"hyphen, non-breaking hyphen, minus sign", "mange\xE2\x80\x90t\xE2\x80\x91il \xE2\x88\x92",
         true, "mange-t-il -"},
        {"mark with no composed form", "x\xCC\x81", true, std::string("x") + kCaractereInconnu},
        {"mark at the start",
         "\xCC\x81"
         "a",
         true, std::string(1, kCaractereInconnu) + "a"},
        {"emoji inside a word", "mange\xF0\x9F\x98\x80", true,
         std::string("mange") + kCaractereInconnu},
        {"zero kept", std::string("a\0b", 3), true, std::string("a\0b", 3)},
        {"overlong zero",
         "mange\xC0\x80"
         "r",
         false, ""},
        {"long, letters beyond ASCII between runs of ASCII",
         "nous pr\xC3\xA9" "f\xC3\xA9rerions toujours l\xC3\xA0", true,
         "nous pr\xE9" "f\xE9rerions toujours l\xE0"},
        {"long, a mark after eight ASCII bytes", "ils mangeaie\xCC\x81nt", true,
         "ils mangeai\xE9nt"},
        {"cut sequence", "mang\xC3", false, ""},
        {"surrogate", "\xED\xBF\xBF", false, ""},
    };
    for (const Cas& c : cas) {
        std::string cp1252 = "old";
        bool fidele = true;
        EXPECT_EQ(SaisieVersCp1252(c.utf8, cp1252, &fidele), c.valide) << c.nom;
        EXPECT_EQ(cp1252, c.cp1252) << c.nom;
        // Faithful exactly when the text comes back as it was typed.
        EXPECT_EQ(fidele, c.valide && Cp1252VersUtf8(cp1252) == c.utf8) << c.nom;
    }
    std::string euro;
    bool fidele = false;
    ASSERT_TRUE(SaisieVersCp1252("5 \xE2\x82\xAC, \xC5\x93uf", euro, &fidele)); // € and œ
    EXPECT_TRUE(fidele);
}

// Every length up to a few words, a byte beyond ASCII at every place: the
// test reads words of eight and four bytes that overlap.
TEST(Codec, AsciiOrNot) {
    for (std::size_t n = 0; n <= 20; ++n) {
        const std::string ascii(n, 'a');
        EXPECT_TRUE(EstAscii(ascii)) << n;
        for (std::size_t i = 0; i < n; ++i) {
            std::string texte = ascii;
            texte[i] = '\xE9';
            EXPECT_FALSE(EstAscii(texte)) << n << ' ' << i;
        }
    }
}
