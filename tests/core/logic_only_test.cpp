// Line logic alone: the share it decides, the cells it leaves, and that it never guesses.
#include <gtest/gtest.h>

#include "analysis/aids/logic_only.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

class LogicOnlyTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(ModelAllocate(model), 1); }
    Model model;
    LogicOnlyResult result;
};

TEST_F(LogicOnlyTest, PuzzlesThatLogicSolvesAreFullyDecided) {
    const test::Rows pictures[] = {
        {"11100", "12100", "11133", "00030", "44430"},
        {"00000", "00000", "00000", "00000", "00000"},
    };
    for (const test::Rows& picture : pictures) {
        test::MakePuzzle(model, picture);
        ASSERT_EQ(LogicOnly(model, {}, result), 1);
        EXPECT_EQ(result.cells, 25);
        EXPECT_EQ(result.decided, 25);
        EXPECT_DOUBLE_EQ(result.Share(), 1.0);
        EXPECT_EQ(result.Percent(), 100);
        EXPECT_TRUE(result.undecided.empty());
    }
}

// One answer, but line logic stalls: a solver must guess to go on.
TEST_F(LogicOnlyTest, APuzzleThatNeedsSearchLeavesCellsOpen) {
    const test::Rows picture = {"01110", "01110", "01010", "00101", "10011"};
    test::MakePuzzle(model, picture);
    FastResult count;
    ASSERT_EQ(FastAnalyse(model, FastOptions{}, count), 1);
    ASSERT_EQ(LogicOnly(model, {}, result), 1);
    EXPECT_EQ(result.cells, 25);
    EXPECT_EQ(result.decided, 13);
    EXPECT_EQ(result.Percent(), 52);
    EXPECT_EQ(int(result.undecided.size()), 12);
    // Listed once each, row by row.
    for (size_t i = 1; i < result.undecided.size(); ++i) {
        const FastCell& a = result.undecided[i - 1];
        const FastCell& b = result.undecided[i];
        EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x));
    }
}

TEST_F(LogicOnlyTest, SeveralAnswersLeaveTheirDifferingCellsOpen) {
    test::MakePuzzle(model, {"10000", "01000", "00000", "00000", "00000"});
    ASSERT_EQ(LogicOnly(model, {}, result), 1);
    ASSERT_EQ(result.undecided.size(), 4u);
    EXPECT_EQ(result.undecided[0].x, 0);
    EXPECT_EQ(result.undecided[3].x, 1);
    EXPECT_EQ(result.undecided[3].y, 1);
}

TEST_F(LogicOnlyTest, BrokenCluesAreSaidSo) {
    test::MakePuzzle(model, {"11000", "00000", "00000", "00000", "00000"});
    model.Row(0).items[0].number = 5;  // five cells in row 0, but the columns give two
    EXPECT_EQ(LogicOnly(model, {}, result), 0);
    EXPECT_TRUE(result.contradiction);
    model.Row(0).items[0].number = 0;
    model.Row(0).count = 2;
    EXPECT_EQ(LogicOnly(model, {}, result), 0);
    EXPECT_TRUE(result.malformed);
}

}  // namespace
}  // namespace vanoria
