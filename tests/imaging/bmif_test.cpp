// Pictures in memory: the packed-bitmap layout, sizes at the edges and headers that lie.
#include <gtest/gtest.h>

#include <cstring>

#include "imaging/bmif.h"
#include "imaging/bmif_convert.h"
#include "imaging/quantize.h"
#include "imaging/resample.h"
#include "picture_rows.h"

namespace vanoria {
namespace {

using test::PictureOwner;

uint8_t* Raw(Bmif* p) {
    return reinterpret_cast<uint8_t*>(p);
}

// Copies four bytes out in the machine's own byte order; memcpy keeps the read valid whatever the
// alignment. The offsets used below follow the standard bitmap info header: 0 its size, 4 width, 8
// height, 32 the number of colours used.
int32_t HeaderField(Bmif* p, int offset) {
    int32_t v;
    std::memcpy(&v, Raw(p) + offset, 4);
    return v;
}

TEST(Bmif, RowsArePaddedToFourBytes) {
    struct Case {
        int width, bits;
        std::size_t bytes;
    };
    // A row is width times bits, rounded up to a whole number of 32-bit units. Five pixels at 24
    // bits need 15 bytes and take 16; 33 pixels at 1 bit spill one bit into a second unit and take
    // 8.
    for (const Case& c :
         {Case{1, 24, 4}, Case{3, 24, 12}, Case{5, 24, 16}, Case{1, 8, 4}, Case{5, 8, 8},
          Case{1, 4, 4}, Case{9, 4, 8}, Case{33, 1, 8}, Case{2, 32, 8}})
        EXPECT_EQ(BmifRowBytes(c.width, c.bits), c.bytes) << c.width << " x " << c.bits;
}

TEST(Bmif, HeaderTableAndBottomUpRows) {
    // The arguments after the leading 1 run bits, width, height, so this is 3 by 2 at 8 bits with
    // a full table of 256 entries.
    PictureOwner p(RasCreateClearBMIFStruct(1, 8, 3, 2));
    ASSERT_TRUE(p.get());
    EXPECT_EQ(HeaderField(p.get(), 0), 40);
    EXPECT_EQ(HeaderField(p.get(), 4), 3);
    EXPECT_EQ(HeaderField(p.get(), 8), 2);  // positive: bottom row first
    EXPECT_EQ(Raw(p.get())[14], 8);
    EXPECT_EQ(RasGetColorCntFromBMIF(p.get()), 256);
    EXPECT_EQ(RasGetBMIFSize(p.get()), 40u + 256 * 4 + 2 * 4);
    BmifSetPixelValue(p.get(), 1, 0, 7);  // top row, second pixel
    // Pixel rows start after the 40-byte header and 1024-byte table, at 1064. The bottom row fills
    // the first 4 bytes, so the top row starts at 1068 and its second pixel is byte 1069.
    EXPECT_EQ(Raw(p.get())[40 + 256 * 4 + 4 + 1], 7) << "the top row is the last in memory";
    // Colour values hold red in the low byte and blue in the third, while a table entry stores
    // blue first. 0x123456 therefore lands in memory as 12 34 56.
    SetEntryColor(BmifEntry(p.get(), 7), 0x123456);
    const uint8_t* entry = Raw(p.get()) + 40 + 7 * 4;
    EXPECT_EQ(entry[0], 0x12);  // blue
    EXPECT_EQ(entry[1], 0x34);
    EXPECT_EQ(entry[2], 0x56);  // red
    EXPECT_EQ(BmifPixelColor(p.get(), 1, 0), 0x123456u);
}

// Every pixel written and read back at every depth, in shapes whose rows end in padding.
TEST(Bmif, EdgeShapesKeepEveryPixelInItsRow) {
    struct Shape {
        int width, height;
    };
    for (const Shape s : {Shape{1, 1}, Shape{1, 4000}, Shape{4000, 1}, Shape{3, 5}, Shape{7, 2}})
        for (const int bits : {1, 4, 8, 24, 32}) {
            PictureOwner p(RasCreateClearBMIFStruct(1, bits, s.width, s.height));
            ASSERT_TRUE(p.get());
            // From 24 bits up only the three colour bytes are compared. The branch also keeps the
            // shift below 32, where shifting a 32-bit value would be undefined.
            const uint32_t mask = bits >= 24 ? 0xFFFFFFu : (1u << bits) - 1;
            // Both factors are odd, so even at 1 bit each step right or down flips the value: (0,
            // 0) gives 5, kept as 1, and (1, 0) gives 36, kept as 0. A pixel written into its
            // neighbour's place would show up.
            auto value = [&](int x, int y) { return uint32_t(x * 31 + y * 17 + 5) & mask; };
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) BmifSetPixelValue(p.get(), x, y, value(x, y));
            // Gathered into one flag so that a broken depth reports one line instead of thousands
            // for the 4000-pixel shapes.
            bool same = true;
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    same = same && BmifPixelValue(p.get(), x, y) == value(x, y);
            EXPECT_TRUE(same) << s.width << " x " << s.height << " at " << bits << " bits";
            // Outside the picture nothing is read or written.
            BmifSetPixelValue(p.get(), s.width, 0, 1);
            BmifSetPixelValue(p.get(), 0, s.height, 1);
            BmifSetPixelValue(p.get(), -1, 0, 1);
            EXPECT_EQ(BmifPixelValue(p.get(), s.width, 0), 0u);
            EXPECT_EQ(BmifRow(p.get(), s.height), nullptr);
            EXPECT_EQ(BmifRow(p.get(), -1), nullptr);
        }
}

TEST(Bmif, IndexBeyondTheColourTableReadsAsBlack) {
    // Three entries of four bytes each. Entry 1 has only its middle colour byte set, so it reads
    // as 0x00FF00.
    const uint8_t table[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    PictureOwner p(RasCreateSameParamBMIF(table, 3, 2, 1, 8));
    ASSERT_TRUE(p.get());
    BmifSetPixelValue(p.get(), 0, 0, 1);
    // 200 fits in an 8-bit pixel but has no entry in a three-colour table, so the lookup must not
    // run on into the pixel data behind the table.
    BmifSetPixelValue(p.get(), 1, 0, 200);
    EXPECT_EQ(BmifPixelColor(p.get(), 0, 0), 0x00FF00u);
    EXPECT_EQ(BmifPixelColor(p.get(), 1, 0), 0u);
    EXPECT_EQ(BmifEntry(p.get(), 3), nullptr);
    // The conversion to 24 bits resolves each index into a colour, so it meets the same missing
    // entry and must also give black.
    PictureOwner direct(RasConvOneDataBitPerPixel(p.get(), 0, 0, 24));
    ASSERT_TRUE(direct.get());
    EXPECT_EQ(BmifPixelColor(direct.get(), 0, 0), 0x00FF00u);
    EXPECT_EQ(BmifPixelColor(direct.get(), 1, 0), 0u);
}

TEST(Bmif, RefusesImpossibleShapes) {
    EXPECT_EQ(RasCreateClearBMIFStruct(1, 24, 0, 5), nullptr);
    EXPECT_EQ(RasCreateClearBMIFStruct(1, 24, 5, -1), nullptr);
    EXPECT_EQ(RasCreateClearBMIFStruct(1, 7, 5, 5), nullptr);
    EXPECT_EQ(RasCreateClearBMIFStruct(2, 24, 5, 5), nullptr);
    EXPECT_EQ(RasCreateClearBMIFStruct(1, 24, kBmifMaxSide + 1, 1), nullptr);
    // Neither side exceeds the limit here; it is the two together, at four bytes a pixel, that
    // must be refused.
    EXPECT_EQ(RasCreateClearBMIFStruct(1, 32, kBmifMaxSide, kBmifMaxSide), nullptr);
    // A 4-bit pixel can address 16 entries, so a table of 17 does not fit the depth.
    const uint8_t table[17 * 4] = {};
    EXPECT_EQ(RasCreateSameParamBMIF(table, 17, 4, 4, 4), nullptr);
}

// A header changed after the fact to announce more than the block holds.
TEST(Bmif, HeaderThatLiesIsNotSound) {
    struct Lie {
        int offset;
        int32_t value;
    };
    // In turn: more rows than stored, wider rows, a height whose sign cannot be flipped without
    // overflow, a table longer than the block has room for, and a header size other than 40.
    for (const Lie lie : {Lie{8, 100}, Lie{4, 1000}, Lie{8, INT32_MIN}, Lie{32, 300}, Lie{0, 12}}) {
        PictureOwner p(test::DirectPicture({"123", "456"}));
        ASSERT_TRUE(p.get());
        // Only four header bytes change. The block keeps the size allocated for 3 by 2 pixels, so
        // believing the new value would lead reads past its end.
        std::memcpy(Raw(p.get()) + lie.offset, &lie.value, 4);
        // Accessors and converters are each called on the bad header, because each must refuse by
        // itself: zero, null or black, never a partial result.
        EXPECT_EQ(BmifIsSound(p.get()), 0) << lie.offset;
        EXPECT_EQ(BmifWidth(p.get()), 0);
        EXPECT_EQ(BmifRow(p.get(), 0), nullptr);
        EXPECT_EQ(BmifPixelColor(p.get(), 0, 0), 0u);
        EXPECT_EQ(RasConvOneDataMagSize(p.get(), 6, 4, MagModePlain, 0), nullptr);
        EXPECT_EQ(RasConvOneDataMagSize(p.get(), 6, 4, MagModeSmooth, 0), nullptr);
        EXPECT_EQ(RasConvOneDataBitPerPixel(p.get(), 0, 0, 4), nullptr);
        EXPECT_EQ(ReduceColors(p.get(), 16), nullptr);
        EXPECT_EQ(CopyBmif(p.get()), nullptr);
    }
    EXPECT_EQ(BmifIsSound(nullptr), 0);
}

TEST(Bmif, TopDownRowsAreAddressedFromTheTop) {
    PictureOwner p(test::DirectPicture({"1", "2"}));
    ASSERT_TRUE(p.get());
    // A negative height means the top row comes first in memory. Its magnitude is still 2, so the
    // size agrees with the block and the header stays sound.
    const int32_t topDown = -2;
    std::memcpy(Raw(p.get()) + 8, &topDown, 4);
    ASSERT_EQ(BmifIsSound(p.get()), 1);
    // The stored order is now read the other way round.
    EXPECT_EQ(test::RowsOf(p.get()), (std::vector<std::string>{"2", "1"}));
}

}  // namespace
}  // namespace vanoria
