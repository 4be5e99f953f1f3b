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
    };
    for (const auto& c : cas) {
        bool complet = true;
        EXPECT_EQ(Utf8VersCp1252(c.utf8, &complet), c.attendu) << c.utf8;
        EXPECT_FALSE(complet);
    }
    EXPECT_EQ(Cp1252VersUtf8("\x81"), "\xEF\xBF\xBD");
}
