// The reduction to at most 16 colours: exact colours kept, the most frequent colour first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "imaging/bmif_convert.h"
#include "imaging/quantize.h"
#include "picture_rows.h"

namespace vanoria {
namespace {

using test::PictureOwner;

// Checks the reduction of 24-bit pictures to indexed ones, both through the depth conversion and
// by direct calls that must be refused. Pictures with few colours must come back pixel for pixel,
// while one with 200 colours may lose shades but must keep its background at index 0. The two
// helpers serve both cases: one counts the pixels of each index, the other demands that these
// counts never rise and never reach zero.
std::vector<int> IndexCounts(const Bmif* p) {
    std::vector<int> counts(RasGetColorCntFromBMIF(p), 0);
    for (int y = 0; y < BmifHeight(p); ++y)
        for (int x = 0; x < BmifWidth(p); ++x) {
            const uint32_t v = BmifPixelValue(p, x, y);
            // EXPECT_LT reports a bad index but lets the test run on, so the check on the next
            // line is still needed to keep the increment inside the vector.
            EXPECT_LT(v, counts.size());
            if (v < counts.size()) ++counts[v];
        }
    return counts;
}

// Equal neighbours pass, since ties are allowed; an entry with a count of zero fails even at the
// end of the table.
void ExpectFallingCounts(const std::vector<int>& counts) {
    for (std::size_t i = 1; i < counts.size(); ++i)
        EXPECT_GE(counts[i - 1], counts[i]) << "index " << i;
    for (int c : counts) EXPECT_GT(c, 0) << "an entry no pixel uses";
}

struct FewColours {
    const char* name;
    // Digits name entries of kRowColors, not indices of the reduced picture; the reduction assigns
    // those by frequency.
    std::vector<std::string> rows;
    std::vector<uint32_t> expectedTable;  // in index order
};

class ExactReduction : public ::testing::TestWithParam<FewColours> {};

TEST_P(ExactReduction, KeepsEveryColourOrderedByCount) {
    const FewColours& c = GetParam();
    PictureOwner direct(test::DirectPicture(c.rows));
    PictureOwner reduced(RasConvOneDataBitPerPixel(direct.get(), 0, 0, 4));
    ASSERT_TRUE(reduced.get());
    EXPECT_EQ(BmifBitsPerPixel(reduced.get()), 4);
    std::vector<uint32_t> table;
    for (int i = 0; i < RasGetColorCntFromBMIF(reduced.get()); ++i)
        table.push_back(EntryColor(BmifEntry(reduced.get(), i)));
    // Comparing whole vectors also checks the number of entries, so a surplus entry fails as much
    // as a wrong order.
    EXPECT_EQ(table, c.expectedTable);
    EXPECT_EQ(test::RowsOf(reduced.get()), c.rows) << "every pixel keeps its exact colour";
    ExpectFallingCounts(IndexCounts(reduced.get()));
}

const std::vector<uint32_t>& K = test::kRowColors;

// In "three", colour 1 has 9 pixels, colour 2 has 2 and colour 3 has 1. In "sixteen", colour 0 has
// 120 pixels and the others fall from 15 to 1, so the table is full and its order has no ties.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ExactReduction,
    ::testing::Values(
        FewColours{"three", {"3111", "1221", "1111"}, {K[1], K[2], K[3]}},
        // Equal counts keep the order in which the colours first appear, rows from the top.
        FewColours{"ties", {"5533", "3355"}, {K[5], K[3]}}, FewColours{"one", {"7"}, {K[7]}},
        FewColours{"sixteen",
                   {"0123456789abcdef", "0123456789abcde0", "0123456789abcd00", "0123456789abc000",
                    "0123456789ab0000", "0123456789a00000", "0123456789000000", "0123456780000000",
                    "0123456700000000", "0123456000000000", "0123450000000000", "0123400000000000",
                    "0123000000000000", "0120000000000000", "0100000000000000"},
                   {K[0], K[1], K[2], K[3], K[4], K[5], K[6], K[7], K[8], K[9], K[10], K[11], K[12],
                    K[13], K[14], K[15]}}),
    [](const auto& info) { return std::string(info.param.name); });

// 200 colours: a background on half the picture and a ramp of 199 others.
TEST(Reduction, TwoHundredColoursBecomeAtMostSixteenBackgroundFirst) {
    // The 400 pixels form a checkerboard: 200 show the background and 200 the ramp. As k advances
    // only on ramp pixels, it runs from 0 to 199, and the remainder by 199 makes just the first
    // ramp colour appear twice.
    constexpr int kW = 40, kH = 10;
    PictureOwner direct(RasCreateClearBMIFStruct(1, 24, kW, kH));
    ASSERT_TRUE(direct.get());
    const uint32_t background = 0x20C0E0;  // value form: red 0x20, green 0xC0, blue 0xE0
    int k = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t v = uint32_t(k % 199);
            const bool back = (x + y) % 2 == 0;
            if (!back) ++k;
            BmifSetPixelValue(direct.get(), x, y,
                              back ? background : v | (255 - v) << 8 | 0x400000u);
        }
    PictureOwner reduced(RasConvOneDataBitPerPixel(direct.get(), 0, 0, 4));
    ASSERT_TRUE(reduced.get());
    ASSERT_LE(RasGetColorCntFromBMIF(reduced.get()), 16);
    ASSERT_GE(RasGetColorCntFromBMIF(reduced.get()), 2);
    const std::vector<int> counts = IndexCounts(reduced.get());
    ExpectFallingCounts(counts);
    // A lower bound, because ramp colours may be merged into entry 0 as well.
    EXPECT_GE(counts[0], kW * kH / 2);
    // Index 0 holds (close to) the background colour.
    const uint32_t first = EntryColor(BmifEntry(reduced.get(), 0));
    // EntryColor has red in the lowest byte, while the pixel value has it in the highest, so the
    // channels are taken in the opposite order here. Merging may shift each by up to 4.
    EXPECT_LE(std::abs(int(first & 0xFF) - 0x20), 4);
    EXPECT_LE(std::abs(int(first >> 8 & 0xFF) - 0xC0), 4);
    EXPECT_LE(std::abs(int(first >> 16 & 0xFF) - 0xE0), 4);
    int backgroundAtZero = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            backgroundAtZero += (x + y) % 2 == 0 && BmifPixelValue(reduced.get(), x, y) == 0;
    // Nearness of the colour alone would not show this: no background pixel may have gone to
    // another entry.
    EXPECT_EQ(backgroundAtZero, kW * kH / 2);
}

// The 8-bit picture after the reduction keeps every index and the table.
TEST(Reduction, EightBitsAfterFourKeepTheIndices) {
    // Colour 1 has seven pixels and the other four have two each, so the indices also depend on
    // the order of ties, which the second conversion must not disturb.
    const std::vector<std::string> rows = {"12345", "54321", "11111"};
    PictureOwner direct(test::DirectPicture(rows));
    PictureOwner four(RasConvOneDataBitPerPixel(direct.get(), 0, 0, 4));
    PictureOwner eight(RasConvOneDataBitPerPixel(four.get(), 0, 0, 8));
    ASSERT_TRUE(eight.get());
    EXPECT_EQ(BmifBitsPerPixel(eight.get()), 8);
    EXPECT_EQ(RasGetColorCntFromBMIF(eight.get()), RasGetColorCntFromBMIF(four.get()));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(BmifPixelValue(eight.get(), x, y), BmifPixelValue(four.get(), x, y));
    EXPECT_EQ(test::RowsOf(eight.get()), rows);
}

// A table of 1 or 257 colours is refused with null, and so is a target depth of 16 bits.
TEST(Reduction, RefusesBadCounts) {
    PictureOwner direct(test::DirectPicture({"12"}));
    EXPECT_EQ(ReduceColors(direct.get(), 1), nullptr);
    EXPECT_EQ(ReduceColors(direct.get(), 257), nullptr);
    EXPECT_EQ(RasConvOneDataBitPerPixel(direct.get(), 0, 0, 16), nullptr);
}

}  // namespace
}  // namespace vanoria
