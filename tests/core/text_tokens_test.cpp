// Tokenizer, quoted tokens, decimal and colour parsing, and the double-byte test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "model/text_tokens.h"

namespace vanoria {
namespace {

TEST(IsDoubleByteChar, LeadAndTrailPairs) {
    struct Case {
        std::string_view text;
        std::size_t pos;
        bool expected;
    };
    const Case cases[] = {
        {"\x95\x5C", 0, true},   // a kanji whose trail byte is the backslash
        {"\x82\xA0", 0, true},   // hiragana
        {"\xE0\x40", 0, true},   // upper lead range
        {"\xFC\xFC", 0, true},   // last lead, last trail
        {"\x82\x3D", 0, false},  // '=' is no trail byte
        {"\x82\x7F", 0, false},  // DEL is no trail byte
        {"\xA0\x40", 0, false},  // 0xA0 is no lead byte
        {"\xB1\x40", 0, false},  // half-width katakana is single-byte
        {"\x82", 0, false},      // no byte follows
        {"a\x82", 1, false},    {"ab", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDoubleByteChar(c.text, c.pos), c.expected) << testing::PrintToString(c.text);
    }
}

struct TokenCase {
    std::string_view text;
    int found;
    std::string token;
    std::size_t end;
};

using TokenReader = int (*)(std::string_view, std::string&, std::size_t&);

template <std::size_t N>
void ExpectTokens(TokenReader read, const TokenCase (&cases)[N]) {
    for (const TokenCase& c : cases) {
        std::string token = "junk";
        std::size_t end = 99;
        EXPECT_EQ(read(c.text, token, end), c.found) << testing::PrintToString(c.text);
        EXPECT_EQ(token, c.token) << testing::PrintToString(c.text);
        EXPECT_EQ(end, c.end) << testing::PrintToString(c.text);
    }
}

TEST(ReadToken, SeparatorsAndEnds) {
    const TokenCase cases[] = {
        {"EditMag=15", 1, "EditMag", 7},
        {"  \t EditMag =  15\n", 1, "EditMag", 11},
        {",,==key,", 1, "key", 7},
        {"", 0, "", 0},
        {" \t\r\n,=", 0, "", 6},
        {"\"quoted text\"", 1, "\"quoted", 7},
        {"[KivNemwa_V100]\x1A", 1, "[KivNemwa_V100]\x1A", 16},
        // The pair's trail byte 0x5C is stepped over; 0x81 0x40 (ideographic space) is no
        // separator.
        {"\x95\x5C\x81\x40x y", 1, "\x95\x5C\x81\x40x", 5},
        // UTF-8 bytes never hide a separator: a trail byte is at least 0x40.
        {"\xE3\x81\x82=1", 1, "\xE3\x81\x82", 3},
    };
    ExpectTokens(ReadToken, cases);
}

TEST(ReadQuotedToken, QuotesAndPlainTokens) {
    const TokenCase cases[] = {
        {"=\"C:/My Files/a b.pzb\"\n", 1, "C:/My Files/a b.pzb", 22},
        {" 'it is'x", 1, "it is", 8},
        {"=C:/My Files/a.pzb", 1, "C:/My", 6},
        {"=\"\"", 1, "", 3},
        {"=\"never closed", 1, "never closed", 14},
        {"=\"", 1, "", 2},
        {"=\"mixed 'quotes'\"", 1, "mixed 'quotes'", 17},
        // The pair is stepped over whole; its trail byte 0x5C escapes nothing.
        {"\"\x95\x5C\"", 1, "\x95\x5C", 4},
        {" , ", 0, "", 3},
    };
    ExpectTokens(ReadQuotedToken, cases);
}

TEST(ParseDecimal, SignsDigitsAndStops) {
    struct Case {
        std::string_view text;
        int ok;
        int32_t value;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"-", 0, 0},
        {"12a", 0, 12},
        {"+1", 0, 0},
        {" 1", 0, 0},
        {"1 ", 0, 1},
        {"-0", 1, 0},
        {"0", 1, 0},
        {"15", 1, 15},
        {"-30000", 1, -30000},
        {"--1", 0, 0},
        {"2147483647", 1, 2147483647},
        {"-2147483648", 1, INT32_MIN},
        {"4294967296", 1, 0},  // wraps in 32 bits
        {"4294967297", 1, 1},
        {"99999999999999999999", 1, static_cast<int32_t>(1661992959u)},
        {"-4294967295", 1, 1},
    };
    for (const Case& c : cases) {
        int ok = 7;
        EXPECT_EQ(ParseDecimal(c.text, ok), c.value) << testing::PrintToString(c.text);
        EXPECT_EQ(ok, c.ok) << testing::PrintToString(c.text);
    }
}

TEST(ParseHexColor, DigitsAndChannels) {
    struct Case {
        std::string_view text;
        int ok;
        uint32_t color;  // red in the low byte
    };
    const Case cases[] = {
        {"#ff8000", 1, 0x0080FF},
        {"#FF8000", 1, 0x0080FF},
        {"#0000FF", 1, 0xFF0000},
        {"#1", 1, 0x010000},
        {"#12345678", 1, 0x785634},  // the top byte falls away
        {"ff8000", 0, 0},
        {"#", 0, 0},
        {"#123456789", 0, 0},
        {"", 0, 0},
        // Other characters give meaningless digits, not an error: 'g' - 55 = 48, low bits 0.
        {"#gg0000", 1, 0x000000},
    };
    for (const Case& c : cases) {
        int ok = 7;
        const uint32_t color = ParseHexColor(c.text, ok);
        EXPECT_EQ(ok, c.ok) << testing::PrintToString(c.text);
        if (c.ok) {
            EXPECT_EQ(color, c.color) << testing::PrintToString(c.text);
        }
    }
}

}  // namespace
}  // namespace vanoria
