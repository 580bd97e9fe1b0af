// CP932 <-> UTF-8 conversion of comment texts: round trips, replacements and refusals.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/sjis.h"

namespace vanoria {
namespace {

struct Pair {
    std::string_view sjis;
    std::string_view utf8;
};

// Each pair converts both ways exactly.
const Pair kRoundTrips[] = {
    {"abc 123", "abc 123"},
    {"C:\\dir\\a.pzb", "C:\\dir\\a.pzb"},  // 0x5C stays a backslash
    {"~", "~"},                            // 0x7E stays a tilde
    {"\x95\x5C\x83\x5C", "表ソ"},          // trail byte 0x5C
    {"\xB1\xB2\xB3\xDE", "ｱｲｳﾞ"},          // half-width katakana
    {"\x82\xA0\x8A\xBF\x8E\x9A", "あ漢字"},
    {"\x87\x40\x87\x54\x87\x8A", "①Ⅰ㈱"},  // NEC special characters
    {"\xFA\x40\xFA\x5C", "ⅰ纊"},           // IBM extensions
    {"\x81\x60\x81\x7C", "～－"},          // CP932's wave dash and minus
    {"\x93\xFA\x96\x7B\x82\xCC\x8A\xC8\x92\x50\x82\xC8\x96\xE2\x91\xE8", "日本の簡単な問題"},
};

TEST(Sjis, RoundTripsBothWays) {
    for (const Pair& p : kRoundTrips) {
        EXPECT_EQ(SjisToUtf8(p.sjis), p.utf8) << p.utf8;
        std::string back;
        ASSERT_EQ(Utf8ToSjis(p.utf8, back), 1) << p.utf8;
        EXPECT_EQ(back, p.sjis) << p.utf8;
        EXPECT_EQ(SjisLength(p.utf8), static_cast<long>(p.sjis.size())) << p.utf8;
    }
}

TEST(Sjis, NecSelectedIbmCharactersReadAndWriteBack) {
    // 0xED40 is the NEC-selected copy of an IBM extension: it reads as the same character,
    // which is then written in the IBM form.
    const std::string utf8 = SjisToUtf8("\xED\x40");
    EXPECT_EQ(utf8, "纊");
    std::string back;
    ASSERT_EQ(Utf8ToSjis(utf8, back), 1);
    EXPECT_EQ(SjisToUtf8(back), utf8);
}

TEST(Sjis, UndecodableBytesBecomeReplacementCharacters) {
    const Pair cases[] = {
        {"a\x80z", "a\xEF\xBF\xBDz"},
        {"a\xA0z", "a\xEF\xBF\xBDz"},
        {"\xFD\xFE\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\x85\x40x", "\xEF\xBF\xBDx"},  // unassigned pair: dropped whole, its '@' too
        {"ok\x82", "ok\xEF\xBF\xBD"},    // lead byte cut off at the end
        {"", ""},
    };
    for (const Pair& p : cases) EXPECT_EQ(SjisToUtf8(p.sjis), p.utf8);
}

TEST(Sjis, RefusesWhatCp932CannotWrite) {
    const std::string_view refused[] = {
        "smile \xF0\x9F\x98\x80",  // emoji
        "\xEA\xB0\x80",            // hangul
        "bad \xFF utf8",
        "cut \xE3\x81",
    };
    for (std::string_view text : refused) {
        std::string out;
        EXPECT_EQ(Utf8ToSjis(text, out), 0) << testing::PrintToString(text);
        EXPECT_EQ(SjisLength(text), -1) << testing::PrintToString(text);
    }
}

TEST(Sjis, PrefixFittingAByteLimit) {
    struct Case {
        std::string_view utf8;
        std::size_t maxBytes;
        std::size_t prefix;
    };
    const Case cases[] = {
        {"abc", 2, 2},
        {"あいう", 5, 6},  // two characters of 2 bytes, never half of the third
        {"あいう", 6, 9},
        {"ｱｲｳ", 2, 6},  // half-width katakana take one byte each
        {"a\xF0\x9F\x98\x80"
         "b",
         10, 1},  // stops before the emoji
        {"", 5, 0},
        {"abc", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8PrefixFittingSjis(c.utf8, c.maxBytes), c.prefix)
            << c.utf8 << " in " << c.maxBytes;
    }
}

}  // namespace
}  // namespace vanoria
