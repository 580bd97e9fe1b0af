// Allocation, resizing and clearing of the puzzle model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/ras_memory.h"
#include "model/clues.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Puts one Model at a time through allocation, resizing, clearing and freeing, and looks both at
// its fields and at what it asks of its host. The host turns those requests into strings, so a
// test can compare their order with one vector. The fixture allocates the default model and then
// empties the list, which leaves a test with the calls its own steps cause. Memory failures are
// staged with an allocation budget that lives outside the model, where -1 lifts the limit.
struct RecordingHost : ModelHost {
    std::vector<std::string> calls;
    void RecomputeScrollRanges(int resetScroll) override {
        calls.push_back(resetScroll ? "scroll-reset" : "scroll");
    }
    void InvalidateWholeView() override { calls.push_back("whole"); }
    void InvalidateMainWindow() override { calls.push_back("main"); }
    void ShowMessage(const char* text) override { calls.push_back(text); }
};

class ModelTest : public ::testing::Test {
  protected:
    // The host is attached before allocation, and the list is emptied afterwards so that requests
    // made while allocating do not count in a test.
    void SetUp() override {
        model.host = &host;
        ASSERT_EQ(ModelAllocate(model), 1);
        host.calls.clear();
    }
    // The budget outlives the model. Without this, a test that stops early on a failed ASSERT
    // would leave its limit to the tests after it.
    void TearDown() override { RasSetAllocationBudget(-1); }

    // Puts `numbers` (colour 1) into column x.
    void SetColumn(int x, std::vector<int> numbers) {
        // The numbers must fit the column's frame, as nothing here enlarges it. The line's total
        // stays as it was.
        NumLine& line = model.Column(x);
        line.count = static_cast<int16_t>(numbers.size());
        for (size_t k = 0; k < numbers.size(); ++k) {
            line.items[k].number = static_cast<int16_t>(numbers[k]);
            line.items[k].color = 1;
        }
    }

    // Declared before the model, so it is destroyed after it and the model's host pointer stays
    // valid throughout.
    RecordingHost host;
    Model model;
};

TEST_F(ModelTest, StartsWithDefaultSizesColoursAndEmptyLines) {
    EXPECT_EQ(model.DrawSize.x, 35);
    EXPECT_EQ(model.DrawSize.y, 30);
    EXPECT_EQ(model.NumberSize.x, 10);
    EXPECT_EQ(model.NumberSize.y, 15);
    EXPECT_EQ(model.ColorTable[0], 0xFFFFFFu);
    EXPECT_EQ(model.ColorTable[4], 0xFF0000u);
    EXPECT_EQ(model.ColorTable[15], 0xC0C0C0u);
    EXPECT_EQ(model.XLines.lineCount, 35);
    EXPECT_EQ(model.YLines.lineCount, 30);
    for (int x = 0; x < 35; ++x) {
        // An empty line has one item with number 0, not a count of 0.
        EXPECT_EQ(model.Column(x).count, 1);
        EXPECT_EQ(model.Column(x).items[0].number, 0);
        EXPECT_EQ(model.Column(x).items[0].color, 1);
    }
    EXPECT_EQ(model.solverScratch.capacity, 30);
}

TEST_F(ModelTest, SizesRoundUpToMultiplesOfFive) {
    struct Case {
        int request, expected;
    };
    // These requests run on one model in turn: 12 goes up to 15, while 5 and 320 are already
    // multiples of five and stay.
    for (Case c : {Case{12, 15}, {3, 5}, {5, 5}, {6, 10}, {320, 320}}) {
        ASSERT_EQ(ModelResize(model, 10, 15, c.request, 30, 0, 0), 1);
        EXPECT_EQ(model.DrawSize.x, c.expected) << c.request;
        EXPECT_EQ(model.XLines.lineCount, c.expected);
    }
}

TEST_F(ModelTest, SizesBeyondTheArraysAreRefused) {
    // 321 is the first size past the limit of 320, tried once as picture width and once as frame
    // width.
    for (int bad : {0, -7, 321, 400}) {
        EXPECT_EQ(ModelResize(model, 10, 15, bad, 30, 0, 0), 0) << bad;
        EXPECT_EQ(ModelResize(model, bad, 15, 35, 30, 0, 0), 0) << bad;
    }
    EXPECT_EQ(model.DrawSize.x, 35);
    EXPECT_EQ(model.NumberSize.x, 10);
}

TEST_F(ModelTest, ResizeToTheSameRoundedSizesDoesNothing) {
    model.Column(0).items[0].number = 9;
    // The request rounds to 10, 15, 35 and 30, the sizes the model already has. Even with both
    // flags set, the host hears nothing and the clues stay.
    EXPECT_EQ(ModelResize(model, 8, 11, 33, 26, 1, 1), 1);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(model.Column(0).items[0].number, 9);
}

TEST_F(ModelTest, ResizeReportsScrollAndRepaintAsAsked) {
    ASSERT_EQ(ModelResize(model, 10, 15, 40, 30, 1, 1), 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"scroll-reset", "whole", "main"}));
    host.calls.clear();
    // With both flags 0 the scroll ranges are still recomputed, since the size did change, but
    // without a reset and without repainting.
    ASSERT_EQ(ModelResize(model, 10, 15, 45, 30, 0, 0), 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"scroll"}));
}

TEST_F(ModelTest, ShrinkingTheFrameCutsLongLines) {
    ASSERT_EQ(ModelResize(model, 20, 15, 35, 30, 0, 0), 1);
    SetColumn(2, {1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(ModelResize(model, 5, 15, 35, 30, 0, 0), 1);
    // The cut takes numbers off the end: of 1 to 8, the first five remain in order.
    EXPECT_EQ(model.Column(2).count, 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(model.Column(2).items[k].number, k + 1);
}

TEST_F(ModelTest, GrowingThePictureAddsEmptyColumnsOfColourZero) {
    ASSERT_EQ(ModelResize(model, 10, 15, 10, 10, 0, 0), 1);
    // Column 9 is the last one at width 10, right beside the columns to be added.
    SetColumn(9, {3, 1});
    model.Cell(9, 9).picture = 4;
    ASSERT_EQ(ModelResize(model, 10, 15, 15, 10, 0, 0), 1);
    EXPECT_EQ(model.Column(9).count, 2);
    EXPECT_EQ(model.Column(9).items[1].number, 1);
    EXPECT_EQ(model.Cell(9, 9).picture, 4);
    for (int x = 10; x < 15; ++x) {
        EXPECT_EQ(model.Column(x).count, 1);
        EXPECT_EQ(model.Column(x).items[0].number, 0);
        // Columns added by growing get colour 0, whereas those of a fresh model get colour 1.
        EXPECT_EQ(model.Column(x).items[0].color, 0);
        for (int y = 0; y < 10; ++y) EXPECT_EQ(model.Cell(x, y).picture, 0);
    }
}

TEST_F(ModelTest, ShrinkingThePictureDropsRowsAndZeroesTheirCells) {
    ASSERT_EQ(ModelResize(model, 10, 15, 10, 20, 0, 0), 1);
    for (int y = 0; y < 20; ++y) model.Cell(3, y).shown = 2;
    ASSERT_EQ(ModelResize(model, 10, 15, 10, 10, 0, 0), 1);
    EXPECT_EQ(model.YLines.lineCount, 10);
    EXPECT_EQ(model.Cell(3, 9).shown, 2);
    // Cells outside the picture can still be addressed. They must be zero, or old content would
    // turn up when the picture grows again.
    for (int y = 10; y < 20; ++y) EXPECT_EQ(model.Cell(3, y).shown, 0);
}

TEST_F(ModelTest, FailedResizeShowsTheMemoryMessageAndKeepsTheModel) {
    SetColumn(0, {4});
    model.Cell(0, 0).picture = 1;
    // 0: the grid itself fails; 1: the grid succeeds, a line set fails.
    for (long budget : {0L, 1L}) {
        host.calls.clear();
        RasSetAllocationBudget(budget);
        EXPECT_EQ(ModelResize(model, 10, 15, 40, 30, 0, 0), 0);
        RasSetAllocationBudget(-1);
        // The message is the sole request: a failed resize asks for no scrolling or repainting.
        // The second round also relies on the first having left the model whole.
        EXPECT_EQ(host.calls, (std::vector<std::string>{kOutOfMemoryText}));
        EXPECT_EQ(model.DrawSize.x, 35);
        EXPECT_EQ(model.XLines.lineCount, 35);
        EXPECT_EQ(model.Column(0).items[0].number, 4);
        EXPECT_EQ(model.Cell(0, 0).picture, 1);
    }
}

TEST_F(ModelTest, ClearAllReachesBeyondTheCornerWhileWorkingClearsDoNot) {
    DrawCell outside;
    outside.shown = 3;
    outside.beforeCalc = 3;
    outside.mark = 1;
    // The picture is 35 by 30, so this cell lies outside it but inside the grid.
    model.Cell(100, 100) = outside;
    DrawCell inside = outside;
    inside.picture = 5;
    inside.progress = 6;
    inside.progressMark = 1;
    inside.searchMark = 1;
    inside.xItem = 2;
    inside.yItem = 3;
    model.Cell(1, 1) = inside;

    // The three variants run from the weakest to the strongest, so one pair of cells serves them
    // all. Running ClearAll first would leave the others nothing to show.
    ClearCells(model, ClearVariant::ClearWorking);
    const DrawCell& c = model.Cell(1, 1);
    // The sum was 3 + 1 + 1 + 2 + 3 = 10 before the call.
    EXPECT_EQ(c.shown + c.mark + c.searchMark + c.xItem + c.yItem, 0);
    EXPECT_EQ(c.picture, 5);
    EXPECT_EQ(c.beforeCalc, 3);
    EXPECT_EQ(c.progress, 6);
    EXPECT_EQ(c.progressMark, 1);
    EXPECT_EQ(model.Cell(100, 100).shown, 3);

    ClearCells(model, ClearVariant::ClearWorkingAndBefore);
    EXPECT_EQ(model.Cell(1, 1).beforeCalc, 0);
    EXPECT_EQ(model.Cell(100, 100).beforeCalc, 3);

    ClearCells(model, ClearVariant::ClearAll);
    EXPECT_EQ(model.Cell(1, 1).picture, 0);
    EXPECT_EQ(model.Cell(100, 100).shown, 0);
}

TEST_F(ModelTest, ClearLinesEmptiesEveryLineWithColourOne) {
    ASSERT_EQ(ModelResize(model, 10, 15, 40, 30, 0, 0), 1);  // columns 35..39 have colour 0
    SetColumn(0, {2, 3});
    // A total that no longer matches the emptied line must go back to 0 as well.
    model.Column(0).total = 5;
    ClearLines(model);
    for (int x = 0; x < 40; ++x) {
        const NumLine& line = model.Column(x);
        EXPECT_EQ(line.count, 1);
        EXPECT_EQ(line.total, 0);
        EXPECT_EQ(line.items[0].number, 0);
        EXPECT_EQ(line.items[0].color, 1);
    }
}

TEST_F(ModelTest, ClearShownFixedAndSnapshot) {
    SetColumn(0, {1, 1});
    // The flag sits on the second number, so a clear that handled just the first item of a line
    // would fail here.
    model.Column(0).items[1].shownFixed = 1;
    model.Row(4).items[0].shownFixed = 1;
    ClearShownFixed(model);
    EXPECT_EQ(model.Column(0).items[1].shownFixed, 0);
    EXPECT_EQ(model.Row(4).items[0].shownFixed, 0);

    model.Cell(2, 3).shown = 7;
    SnapshotBeforeCalc(model);
    EXPECT_EQ(model.Cell(2, 3).beforeCalc, 7);
}

TEST_F(ModelTest, FreeReleasesEverything) {
    ModelFree(model);
    // The pointers have to come back null, not dangling, for the second ModelFree below.
    EXPECT_EQ(model.DrawGrid, nullptr);
    EXPECT_EQ(model.XLines.lines, nullptr);
    EXPECT_EQ(model.solverScratch.items, nullptr);
    ModelFree(model);  // twice is harmless
}

TEST(ModelAllocateTest, FailsCleanlyWhenMemoryRunsOut) {
    // The budget is the number of allocations that still succeed, so the failure comes at the
    // first, second and fourth. What was obtained before it must not stay in the model.
    for (long budget : {0L, 1L, 3L}) {
        Model model;
        RasSetAllocationBudget(budget);
        EXPECT_EQ(ModelAllocate(model), 0) << budget;
        RasSetAllocationBudget(-1);
        EXPECT_EQ(model.DrawGrid, nullptr);
    }
}

}  // namespace
}  // namespace vanoria
