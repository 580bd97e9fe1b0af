// Resampling: exact replication in the plain mode, area averages when shrinking, interpolation
// when enlarging.
#include <gtest/gtest.h>

#include <vector>

#include "imaging/bmif_convert.h"
#include "imaging/resample.h"
#include "imaging/scale_choice.h"
#include "picture_rows.h"

namespace vanoria {
namespace {

using test::PictureOwner;

// Checks resizing from the pixel filters up to the choice of filter after the scale dialog. Tables
// of small pictures give the expected result of each mode, with single rows of grey for the
// averages and interpolations so that they can be worked out by hand. Further tests cover indexed
// pictures, a picture resized together with its mask, and refused arguments. Results are held by
// PictureOwner, except where a call returns its own source or null.
struct Replication {
    std::vector<std::string> rows;
    int width, height;
    std::vector<std::string> expected;
};

// The expected rows fit a source position of x * source / target, rounded down. From 4 pixels to 2
// that takes positions 0 and 2, so "1234" gives "13"; from 2 to 3 it takes 0, 0 and 1, so "12"
// gives "112".
TEST(PlainMode, ReplicatesPixelsExactly) {
    const Replication cases[] = {
        {{"12", "34"}, 4, 4, {"1122", "1122", "3344", "3344"}},
        {{"123"}, 6, 1, {"112233"}},
        {{"123"}, 9, 2, {"111222333", "111222333"}},
        {{"1", "2"}, 1, 3, {"1", "1", "2"}},
        {{"1234"}, 2, 1, {"13"}},
        {{"12", "34"}, 3, 1, {"112"}},
        {{"5"}, 3, 4, {"555", "555", "555", "555"}},
    };
    for (const Replication& c : cases) {
        PictureOwner source(test::DirectPicture(c.rows));
        // Each case changes the size. At an unchanged size the call returns the source itself, and
        // two owners would then release one picture.
        PictureOwner result(
            RasConvOneDataMagSize(source.get(), c.width, c.height, MagModePlain, 0));
        ASSERT_TRUE(result.get());
        EXPECT_EQ(test::RowsOf(result.get()), c.expected) << c.rows[0] << " to " << c.width;
    }
}

// Plain mode only copies pixels and makes no new colours, so an indexed picture can keep its depth
// and table.
TEST(PlainMode, KeepsTheDepthAndTheIndices) {
    PictureOwner direct(test::DirectPicture({"123", "321"}));
    for (const int bits : {4, 8}) {
        PictureOwner indexed(RasConvOneDataBitPerPixel(direct.get(), 0, 0, bits));
        PictureOwner big(RasConvOneDataMagSize(indexed.get(), 6, 4, MagModePlain, 0));
        ASSERT_TRUE(big.get());
        EXPECT_EQ(BmifBitsPerPixel(big.get()), bits);
        EXPECT_EQ(RasGetColorCntFromBMIF(big.get()), RasGetColorCntFromBMIF(indexed.get()));
        EXPECT_EQ(test::RowsOf(big.get()),
                  (std::vector<std::string>{"112233", "112233", "332211", "332211"}));
    }
}

TEST(Resampling, SameSizeIsTheSamePictureAndBadArgumentsFail) {
    PictureOwner source(test::DirectPicture({"12", "34"}));
    // Compared as a bare pointer: the source already has an owner, and a second one would free it
    // twice.
    for (const int mode : {MagModePlain, MagModeFit, MagModeSmooth})
        EXPECT_EQ(RasConvOneDataMagSize(source.get(), 2, 2, mode, 0), source.get());
    EXPECT_EQ(RasConvOneDataMagSize(source.get(), 0, 2, MagModePlain, 0), nullptr);
    EXPECT_EQ(RasConvOneDataMagSize(source.get(), 2, kBmifMaxSide + 1, MagModeFit, 0), nullptr);
    // Mode 1 is not accepted as a filter, although the size is fine.
    EXPECT_EQ(RasConvOneDataMagSize(source.get(), 3, 3, 1, 0), nullptr);
    EXPECT_EQ(RasConvOneDataMagSize(nullptr, 3, 3, MagModePlain, 0), nullptr);
}

// A row of grey levels, one value per pixel.
Bmif* GreyRow(const std::vector<int>& levels) {
    // The caller owns the picture. If the allocation fails, the loop is skipped and null is
    // returned.
    Bmif* p = RasCreateClearBMIFStruct(1, 24, int(levels.size()), 1);
    for (int x = 0; p && x < int(levels.size()); ++x)
        BmifSetPixelValue(p, x, 0, uint32_t(levels[x]) * 0x010101u);
    return p;
}

std::vector<int> GreyLevels(const Bmif* p, int row = 0) {
    std::vector<int> levels;
    for (int x = 0; x < BmifWidth(p); ++x) {
        const uint32_t v = BmifPixelValue(p, x, row);
        // A grey has the same value in its three bytes, so the lowest byte times 0x010101 must
        // give back the whole pixel.
        EXPECT_EQ(v, (v & 0xFF) * 0x010101u) << "channels drifted apart";
        levels.push_back(int(v & 0xFF));
    }
    return levels;
}

struct Averaging {
    const char* what;
    std::vector<int> levels;
    int width;
    int mode;
    std::vector<int> expected;
};

// Shrinking weighs pixels by the area covered: from 3 to 2, each result spans one and a half
// pixels, so the first is (0 + 90 / 2) / 1.5 = 30. When doubling, the inner results lie a quarter
// and three quarters of the way between the pixels: linear gives 63.75, rounded to 64, and the
// cubic 52 matches a Catmull-Rom curve with repeated edges, 0.203 * 255 = 51.8.
TEST(Resampling, KnownAveragesAndInterpolations) {
    const Averaging cases[] = {
        {"halving", {0, 100, 200, 40}, 2, MagModeFit, {50, 120}},
        {"one and a half to one", {0, 90, 180}, 2, MagModeFit, {30, 150}},
        {"smooth shrinks the same way", {0, 90, 180}, 2, MagModeSmooth, {30, 150}},
        {"everything into one", {10, 20, 30, 40, 50, 60}, 1, MagModeSmooth, {35}},
        {"linear doubling", {0, 255}, 4, MagModeFit, {0, 64, 191, 255}},
        {"cubic doubling", {0, 255}, 4, MagModeSmooth, {0, 52, 203, 255}},
        {"flat stays flat", {77, 77, 77}, 7, MagModeSmooth, {77, 77, 77, 77, 77, 77, 77}},
    };
    for (const Averaging& c : cases) {
        PictureOwner source(GreyRow(c.levels));
        PictureOwner result(RasConvOneDataMagSize(source.get(), c.width, 1, c.mode, 0));
        ASSERT_TRUE(result.get());
        EXPECT_EQ(GreyLevels(result.get()), c.expected) << c.what;
    }
}

// The channels must not mix: the highest bytes 10, 50, 90 and 130 average to 70, the middle ones
// to 80 and the lowest to 90, which makes 0x46505A.
TEST(Resampling, BlocksAverageInBothDirectionsPerChannel) {
    PictureOwner source(RasCreateClearBMIFStruct(1, 24, 2, 2));
    ASSERT_TRUE(source.get());
    BmifSetPixelValue(source.get(), 0, 0, 0x0A141E);
    BmifSetPixelValue(source.get(), 1, 0, 0x323C46);
    BmifSetPixelValue(source.get(), 0, 1, 0x5A646E);
    BmifSetPixelValue(source.get(), 1, 1, 0x828C96);
    PictureOwner one(RasConvOneDataMagSize(source.get(), 1, 1, MagModeFit, 0));
    ASSERT_TRUE(one.get());
    EXPECT_EQ(BmifPixelValue(one.get(), 0, 0), 0x46505Au);
    // Shrinking across while enlarging down: each row averaged, the rows repeated.
    PictureOwner wide(GreyRow({10, 30, 50, 70}));
    PictureOwner tall(RasConvOneDataMagSize(wide.get(), 2, 3, MagModeFit, 0));
    ASSERT_TRUE(tall.get());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(GreyLevels(tall.get(), row), (std::vector<int>{20, 60}));
}

// The average of black and white is not in the table, so the result has to be a 24-bit picture.
// Averaging indices would be meaningless; the colours give 127.5, rounded up to 0x80.
TEST(Resampling, IndexedPicturesAreFilteredInTheirColours) {
    PictureOwner direct(test::DirectPicture({"88", "00"}));  // black over white
    PictureOwner indexed(RasConvOneDataBitPerPixel(direct.get(), 0, 0, 8));
    PictureOwner one(RasConvOneDataMagSize(indexed.get(), 1, 1, MagModeSmooth, 0));
    ASSERT_TRUE(one.get());
    EXPECT_EQ(BmifBitsPerPixel(one.get()), 24);
    EXPECT_EQ(BmifPixelValue(one.get(), 0, 0), 0x808080u);
}

TEST(Resampling, PictureAndMaskGoTogether) {
    PictureOwner picture(test::DirectPicture({"12", "34"}));
    PictureOwner mask(test::DirectPicture({"08", "80"}));
    Bmif* outPicture = nullptr;
    Bmif* outMask = nullptr;
    ASSERT_EQ(RasConvOneDataMagSizeWithAlpha(&outPicture, &outMask, picture.get(), mask.get(), 4, 2,
                                             MagModePlain, 0),
              1);
    // The owners copy the pointers, so outMask can be used again for the next call without losing
    // the first mask.
    PictureOwner bigPicture(outPicture), bigMask(outMask);
    EXPECT_EQ(test::RowsOf(outPicture), (std::vector<std::string>{"1122", "3344"}));
    EXPECT_EQ(test::RowsOf(outMask), (std::vector<std::string>{"0088", "8800"}));
    Bmif* alone = nullptr;
    ASSERT_EQ(RasConvOneDataMagSizeWithAlpha(&alone, &outMask, picture.get(), nullptr, 2, 1,
                                             MagModeFit, 0),
              1);
    PictureOwner small(alone);
    // Without a source mask the output mask is set to null, overwriting the pointer from the first
    // call.
    EXPECT_EQ(outMask, nullptr);
    EXPECT_EQ(BmifWidth(alone), 2);
    // Differs from the successful call above only in its mode: this function refuses
    // MagModeSmooth.
    EXPECT_EQ(RasConvOneDataMagSizeWithAlpha(&alone, &outMask, picture.get(), nullptr, 2, 1,
                                             MagModeSmooth, 0),
              0);
}

// The target size comes first, then the source size. Both sides must be strictly smaller: 300 by
// 199 from 300 by 200 stays plain because the width is equal.
TEST(ScaleChoice, SmoothOnlyWhenBothSidesShrinkOrSmartZoomIsOn) {
    struct Case {
        int w, h, sw, sh;
        bool smart;
        int mode;
    };
    for (const Case c : {Case{150, 100, 300, 200, false, MagModeSmooth},
                         Case{150, 200, 300, 200, false, MagModePlain},
                         Case{150, 200, 300, 200, true, MagModeSmooth},
                         Case{600, 400, 300, 200, false, MagModePlain},
                         Case{600, 400, 300, 200, true, MagModeSmooth},
                         Case{300, 199, 300, 200, false, MagModePlain}})
        EXPECT_EQ(ResizeMode(c.w, c.h, c.sw, c.sh, c.smart), c.mode) << c.w << "x" << c.h;
    PictureOwner source(test::DirectPicture({"12", "34"}));
    PictureOwner plain(ResizeAfterDialog(source.get(), 4, 2, 2, 2, false));
    ASSERT_TRUE(plain.get());
    EXPECT_EQ(test::RowsOf(plain.get()), (std::vector<std::string>{"1122", "3344"}));
    // The resized picture is a separate one, so the source must still be intact and remains the
    // caller's to release.
    EXPECT_EQ(test::RowsOf(source.get()), (std::vector<std::string>{"12", "34"}));
}

}  // namespace
}  // namespace vanoria
