// The line solver's set-up, owners, difficulty count, choosers and undo logs.
#include <gtest/gtest.h>

#include "analysis/analysis_run.h"
#include "analysis/line_solver.h"
#include "analysis/search.h"
#include "analysis_test_support.h"
#include "imaging/ras_memory.h"

namespace vanoria {
namespace {

// Keeps the difficulty values in the order the solver reports them, which the base host does not
// expose as a list. The SolverTest fixture passes this host to AnalysisState, so a run of the
// solver ends up calling SetDifficultyText here, and the difficulty test then checks the whole
// sequence, not just its last value. The override still calls the base, so whatever RecordingHost
// does with the value goes on happening.
struct DifficultyHost : test::RecordingHost {
    std::vector<long> shown;
    void SetDifficultyText(long value) override {
        test::RecordingHost::SetDifficultyText(value);
        shown.push_back(value);
    }
};

class SolverTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a model
    // that failed to allocate.
    void SetUp() override { ASSERT_EQ(ModelAllocate(model), 1); }
    // Each item is reset as a whole before its number and colour go in, so ranges and fixed flags
    // of an earlier case do not leak into the next. Items past the new count keep their old
    // content, and the line's total is not updated.
    void SetLine(NumLine& line, std::vector<test::Run> runs) {
        line.count = int16_t(runs.size());
        for (std::size_t k = 0; k < runs.size(); ++k) {
            line.items[k] = NumItem{};
            line.items[k].number = int16_t(runs[k].number);
            line.items[k].color = runs[k].color & 0xF;
        }
    }
    // A 10 x 5 grid whose every column may hold colours 1 and 2, with row 0 given.
    void TenByFive(std::vector<test::Run> row0) {
        // The order matters: the size comes first, then the lines are emptied, then the clues are
        // set, and PrepareSolver goes last because it works out the starting ranges from those
        // clues.
        ModelResize(model, 5, 5, 10, 5, 0, 0);
        ClearLines(model);
        for (int x = 0; x < 10; ++x) SetLine(model.Column(x), {{1, 1}, {1, 2}});
        SetLine(model.Row(0), row0);
        PrepareSolver(model, state);
    }
    // The host is declared before the state that is built from it, so it is constructed first and
    // destroyed last.
    DifficultyHost host;
    Model model;
    AnalysisState state{host};
};

TEST_F(SolverTest, FirstRangesPackTheRunsWithGapsOnlyBetweenEqualColours) {
    struct {
        std::vector<test::Run> runs;
        // Each pair is minStart and maxEnd, both inclusive. Two runs of 3 in different colours may
        // touch: pushed left they take 0-2 and 3-5, pushed right 4-6 and 7-9, giving {0, 6} and
        // {3, 9}. In one colour a blank must part them, so the second starts at 4 at the earliest
        // and the first ends at 5 at the latest.
        int first[2], second[2];
    } const cases[] = {{{{3, 1}, {3, 2}}, {0, 6}, {3, 9}}, {{{3, 1}, {3, 1}}, {0, 5}, {4, 9}}};
    for (const auto& c : cases) {
        TenByFive(c.runs);
        const NumItem* items = model.Row(0).items;
        EXPECT_EQ(items[0].minStart, c.first[0]);
        EXPECT_EQ(items[0].maxEnd, c.first[1]);
        EXPECT_EQ(items[1].minStart, c.second[0]);
        EXPECT_EQ(items[1].maxEnd, c.second[1]);
    }
}

TEST_F(SolverTest, AnEmptyLineIsMarkedAndFixedFromTheStart) {
    TenByFive({{3, 1}});
    // TenByFive gives a clue to row 0 alone, so row 1 has no runs, and preparation by itself must
    // settle it without a solving pass.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(model.Cell(x, 1).mark, 1);
    EXPECT_EQ(model.Row(1).items[0].fixed, 1);
    EXPECT_EQ(model.Row(0).items[0].fixed, 0);
}

TEST_F(SolverTest, ABlockAtTheEndOfALineBelongsToTheLastItem) {
    // Packed to the right, the runs 1, 2, 2 lie at 3, 5-6 and 8-9. The second run can reach cell 6
    // at most, so a block on cells 8 and 9 can belong to item 2 alone.
    TenByFive({{1, 1}, {2, 1}, {2, 1}});
    model.Cell(9, 0).shown = 1;
    int lo, hi, first, last;
    model.Cell(8, 0).shown = 1;
    EXPECT_EQ(FindCellOwner(model, 0, 0, 8, lo, hi, first, last), kOwnerSingle);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(lo, 8);
}

TEST_F(SolverTest, DifficultyRisesByOnePerPassThatChangedACell) {
    test::MakePuzzle(model, {"20101", "20111", "22202", "20100", "20211"});
    ClearCells(model, ClearVariant::ClearWorking);
    int32_t difficulty = 0;
    EXPECT_EQ(AnalyzePuzzle(model, state, 0, difficulty), kRunUniqueByLogic);
    // The sequence needs a start, at least one changing pass and a closing report, or the checks
    // below would prove nothing.
    ASSERT_GE(host.shown.size(), 3u);
    EXPECT_EQ(host.shown.front(), 0);
    for (std::size_t i = 1; i + 1 < host.shown.size(); ++i) EXPECT_EQ(host.shown[i], long(i));
    EXPECT_EQ(host.shown.back(), difficulty);
    // The first 0 and the closing repeat are not passes. With three changing passes the host sees
    // 0, 1, 2, 3, 3: five values, and 5 - 2 = 3.
    EXPECT_EQ(difficulty, long(host.shown.size()) - 2);
}

TEST_F(SolverTest, APassThatOnlyNarrowsChangesNothing) {
    TenByFive({{3, 1}});
    int contradiction = 0;
    // Passes are repeated until one returns 0, so the grid has settled before the count is noted.
    while (LineSolvePass(model, state, 0, nullptr, nullptr, contradiction)) {
    }
    const int32_t before = state.difficulty;
    // The flag is raised by hand on a settled line; the pass must still return 0 and leave the
    // count alone.
    model.Row(0).lineFlags |= kLineDirty;
    EXPECT_EQ(LineSolvePass(model, state, 0, nullptr, nullptr, contradiction), 0);
    EXPECT_EQ(state.difficulty, before);
}

TEST_F(SolverTest, ChoosersAndTheirSelection) {
    ModelResize(model, 5, 5, 5, 5, 0, 0);
    ClearLines(model);
    for (int i = 0; i < 5; ++i) {
        SetLine(model.Column(i), {{1, 1}});
        SetLine(model.Row(i), {{1, 1}});
    }
    auto range = [](NumLine& line, int s, int e) {
        line.items[0].minStart = s;
        line.items[0].maxEnd = e;
    };
    // Freedom here is the number of starting places: a run of 1 in 0-4 has five, and in 1-2 it has
    // two.
    for (int i = 0; i < 5; ++i) range(model.Column(i), 0, 4), range(model.Row(i), 0, 4);
    // Column 2 and row 1 both have freedom 2; the column comes first.
    range(model.Column(2), 1, 2);
    range(model.Row(1), 3, 4);
    int isX = -1, line = -1, item = -1;
    ASSERT_EQ(ChooseExtended(model, isX, line, item), 1);
    EXPECT_EQ(isX, 1);
    EXPECT_EQ(line, 2);
    // Equal freedom with a longer run wins.
    SetLine(model.Row(3), {{2, 1}});
    // A run of 2 in 0-2 can start at 0 or 1, so its freedom is also 2 and its length decides.
    range(model.Row(3), 0, 2);
    ASSERT_EQ(ChooseExtended(model, isX, line, item), 1);
    EXPECT_EQ(isX, 0);
    EXPECT_EQ(line, 3);
    // ChooseSequential ignores the narrower ranges and takes the first open line, column 0.
    ASSERT_EQ(ChooseSequential(model, isX, line, item), 1);
    EXPECT_EQ(isX, 1);
    EXPECT_EQ(line, 0);

    state.algorithm = kAlgorithmAuto;
    // On the automatic setting a fixed item in a column alone still gives ChooseSequential; once a
    // row has one too, ChooseExtended takes over.
    model.Column(0).items[0].fixed = 1;
    EXPECT_EQ(SelectChooser(model, state), &ChooseSequential);
    model.Row(4).items[0].fixed = 1;
    EXPECT_EQ(SelectChooser(model, state), &ChooseExtended);
    state.algorithm = kAlgorithmSequential;
    EXPECT_EQ(SelectChooser(model, state), &ChooseSequential);
    // A value that is neither of the named settings used here falls to ChooseExtended.
    state.algorithm = 7;
    EXPECT_EQ(SelectChooser(model, state), &ChooseExtended);
}

TEST_F(SolverTest, LogsDoubleFrom1024AndSurviveExhaustedMemory) {
    int length = 0;
    const DrawCell cell;
    // One entry more than the first capacity forces a single growth; the entry checked below at
    // index kLogFirstCapacity is the one that caused it.
    for (int i = 0; i < kLogFirstCapacity + 1; ++i) LogCellChange(state, &length, 1, 2, cell);
    EXPECT_EQ(length, kLogFirstCapacity + 1);
    EXPECT_EQ(state.cellLog.capacity, 2 * kLogFirstCapacity);
    EXPECT_EQ(state.cellLog.entries[kLogFirstCapacity].y, 2);
    LogCellChange(state, nullptr, 1, 2, cell);  // no log: nothing recorded

    int items = 0;
    // The item log has held nothing yet, so its first entry needs memory and fails. The length
    // must stay 0, or a later undo would read an entry that was not written. The budget goes back
    // to -1 before the next call.
    RasSetAllocationBudget(0);
    LogItemChange(state, &items, 1, 3, 4, NumItem{});
    RasSetAllocationBudget(-1);
    EXPECT_EQ(items, 0);
    EXPECT_EQ(host.lastMessage, "メモリーが足りません！");
    NumItem fixedItem;
    fixedItem.fixed = 1;
    fixedItem.minStart = 5;
    LogItemChange(state, &items, 1, 3, 0, fixedItem);
    ASSERT_EQ(items, 1);
    // The column's item is wiped first, so the values found after the undo can come from the log
    // alone.
    model.Column(3).items[0] = NumItem{};
    UndoItems(model, state, items);
    EXPECT_EQ(items, 0);
    EXPECT_EQ(model.Column(3).items[0].fixed, 1);
    EXPECT_EQ(model.Column(3).items[0].minStart, 5);
}

}  // namespace
}  // namespace vanoria
