// Colour differences and the pairs of palette colours the three forms of colour blindness run
// together.
#include <gtest/gtest.h>

#include <vector>

#include "model/color_vision.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

constexpr uint32_t Rgb(int r, int g, int b) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}

// Pairs from the published CIEDE2000 test data.
TEST(Ciede2000, MatchesPublishedPairs) {
    struct Case {
        LabColor first, second;
        double expected;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Ciede2000(c.first, c.second), c.expected, 1e-4);
        EXPECT_NEAR(Ciede2000(c.second, c.first), c.expected, 1e-4);
    }
}

TEST(ColorVision, WhiteAndBlackKeepTheirLightness) {
    for (int f = 0; f < kVisionFormCount; ++f) {
        EXPECT_NEAR(SeenAs(Rgb(255, 255, 255), VisionForm(f)).L, 100, 0.5);
        EXPECT_NEAR(SeenAs(Rgb(0, 0, 0), VisionForm(f)).L, 0, 1e-9);
    }
}

unsigned FormsOf(uint32_t first, uint32_t second) {
    const uint32_t table[] = {first, second};
    const std::vector<ConfusablePair> pairs = FindConfusablePairs(table, 2);
    return pairs.empty() ? 0 : pairs[0].forms;
}

TEST(ConfusablePairs, KnownPairsRunTogetherUnderTheirForm) {
    constexpr unsigned kProtan = FormBit(VisionForm::kProtanopia);
    constexpr unsigned kDeutan = FormBit(VisionForm::kDeuteranopia);
    constexpr unsigned kTritan = FormBit(VisionForm::kTritanopia);
    struct Case {
        uint32_t first, second;
        unsigned forms;
    };
    const Case cases[] = {
        // A red and a green of about the same lightness.
        {Rgb(200, 40, 40), Rgb(110, 120, 20), kDeutan},
        {Rgb(220, 70, 40), Rgb(110, 150, 40), kDeutan},
        // A protanope sees red darker: a bright red meets a dark olive green.
        {Rgb(255, 0, 0), Rgb(100, 100, 0), kProtan},
        // A blue and a blue-green.
        {Rgb(40, 120, 220), Rgb(40, 140, 130), kTritan},
        // Alike to everyone: named once, not once per form.
        {Rgb(200, 40, 40), Rgb(205, 45, 40), FormBit(VisionForm::kTypical)},
        // Apart under every form.
        {Rgb(0, 0, 0), Rgb(255, 255, 255), 0},
        {Rgb(0, 0, 255), Rgb(255, 255, 0), 0},
        {Rgb(0, 0, 0), Rgb(255, 0, 0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormsOf(c.first, c.second), c.forms) << std::hex << c.first << " " << c.second;
        EXPECT_EQ(FormsOf(c.second, c.first), c.forms) << std::hex << c.second << " " << c.first;
    }
}

TEST(ConfusablePairs, NamesEveryPairInOrder) {
    const uint32_t table[] = {Rgb(255, 255, 255), Rgb(200, 40, 40), Rgb(0, 0, 0), Rgb(110, 120, 20),
                              Rgb(205, 45, 40)};
    const std::vector<ConfusablePair> pairs = FindConfusablePairs(table, 5);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].first, 1);
    EXPECT_EQ(pairs[0].second, 3);
    EXPECT_EQ(pairs[1].first, 1);
    EXPECT_EQ(pairs[1].second, 4);
    EXPECT_EQ(pairs[1].forms, FormBit(VisionForm::kTypical));
    EXPECT_EQ(pairs[2].first, 3);
    EXPECT_EQ(pairs[2].second, 4);
}

TEST(ConfusablePairs, NoTableOrOneColourHasNoPairs) {
    EXPECT_TRUE(FindConfusablePairs(nullptr, kColorCount).empty());
    EXPECT_TRUE(FindConfusablePairs(kStartColors, 1).empty());
    EXPECT_TRUE(FindConfusablePairs(kStartColors, 0).empty());
}

}  // namespace
}  // namespace vanoria
