// Fewer colours on import: the brightness threshold the picture gives, the two-colour picture
// with the darker part filled, and the colour count the import asks its host for.
#include <gtest/gtest.h>

#include <set>

#include "imaging/few_colors.h"
#include "imaging/image_import.h"
#include "import_test_support.h"
#include "picture_rows.h"

namespace vanoria {
namespace {

using test::PictureOwner;

TEST(FewColorsTest, LuminanceWeighsGreenMost) {
    struct Case {
        uint32_t color;  // red + green * 256 + blue * 65536
        int luminance;
    };
    for (const Case& c : {Case{0xFFFFFF, 255}, Case{0x000000, 0}, Case{0x0000FF, 76},
                          Case{0x00FF00, 150}, Case{0xFF0000, 29}})
        EXPECT_EQ(Luminance(c.color), c.luminance) << std::hex << c.color;
}

TEST(FewColorsTest, OtsuPartsTheHistogramBetweenItsClusters) {
    struct Case {
        std::vector<std::pair<int, uint32_t>> counts;  // level, pixels
        int lo, hi;                                    // the threshold lies in lo..hi
    };
    const Case cases[] = {
        {{{20, 100}, {200, 100}}, 20, 199},
        {{{10, 50}, {12, 50}, {14, 50}, {240, 10}, {250, 10}}, 14, 239},
        // A dark, a middle and a light cluster: the middle one goes with its nearer side.
        {{{0, 100}, {100, 100}, {110, 1}, {255, 100}}, 100, 110},
        {{{0, 1000}}, 0, 0},        // all dark: everything filled
        {{{255, 1000}}, 254, 254},  // all light: nothing filled
        {{{128, 5}}, 127, 127},
    };
    for (const Case& c : cases) {
        LuminanceHistogram histogram{};
        for (const auto& [level, n] : c.counts) histogram[level] = n;
        const int t = OtsuThreshold(histogram);
        EXPECT_GE(t, c.lo);
        EXPECT_LE(t, c.hi);
    }
}

// Dark red, dark blue and a grey against light yellow and light cyan: brightness alone decides.
TEST(FewColorsTest, TheDarkerPartIsFilledWhateverItsHue) {
    const std::vector<uint32_t> colors = {0x000080, 0x800000, 0x404040, 0x80FFFF, 0xFFFF80};
    PictureOwner picture(test::DirectPicture({"01234", "43210", "00344"}, colors));
    PictureOwner two(TwoColorPicture(picture.get()));
    ASSERT_TRUE(two.get());
    EXPECT_EQ(BmifBitsPerPixel(two.get()), 8);
    ASSERT_EQ(RasGetColorCntFromBMIF(two.get()), 2);
    EXPECT_EQ(EntryColor(BmifEntry(two.get(), 0)), 0xFFFFFFu);
    EXPECT_EQ(EntryColor(BmifEntry(two.get(), 1)), 0x000000u);
    std::vector<std::string> rows;
    for (int y = 0; y < 3; ++y) {
        std::string row;
        for (int x = 0; x < 5; ++x) row += char('0' + BmifPixelValue(two.get(), x, y));
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"11100", "00111", "11000"}));
}

struct CountingHost : ImportHost {
    int colors = kImportMaxColors;
    int ColorCount() override { return colors; }
};

class FewColorsImportTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(ModelAllocate(model), 1); }
    void TearDown() override { ModelFree(model); }
    int Import(const std::vector<std::string>& rows) {
        LoadedImage image{test::DirectPicture(rows)};
        const int done = ImportLoadedImage(model, image, host, nullptr);
        RasFileFreeData(&image);
        return done;
    }
    std::set<int> ShownColors() const {
        std::set<int> colors;
        for (int y = 0; y < model.DrawSize.y; ++y)
            for (int x = 0; x < model.DrawSize.x; ++x) colors.insert(model.Cell(x, y).shown);
        return colors;
    }
    Model model;
    CountingHost host;
};

// Colours of test::kRowColors: 0 white, 1 red, 6 cyan, 8 black, 9 dark red, 3 blue; the cyan
// is nearer the white.
TEST_F(FewColorsImportTest, TwoColoursGiveABlackAndWhitePuzzle) {
    host.colors = 2;
    ASSERT_EQ(Import({"0189", "6830", "0000"}), 1);
    EXPECT_EQ(model.ColorTable[0], 0xFFFFFFu);
    EXPECT_EQ(model.ColorTable[1], 0x000000u);
    EXPECT_EQ(test::ShownRows(model)[0].substr(0, 4), "0111");
    EXPECT_EQ(test::ShownRows(model)[1].substr(0, 4), "0110");
    EXPECT_EQ(test::RowClues(model)[0], "3.1");
}

TEST_F(FewColorsImportTest, TheCountBoundsTheColoursKept) {
    const std::vector<std::string> rows = {"0123456789abcdef", "fedcba9876543210"};
    for (int colors : {3, 8, 16}) {
        host.colors = colors;
        ASSERT_EQ(Import(rows), 1);
        const std::set<int> used = ShownColors();
        EXPECT_EQ(int(used.size()), colors) << colors;
        EXPECT_LT(*used.rbegin(), colors);
    }
}

}  // namespace
}  // namespace vanoria
