// Clue derivation, totals, the answer test and inversion.
#include <gtest/gtest.h>

#include "model/clues.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::LineText;
using test::MakePuzzle;
using test::Rows;

// Catches what the model reports to its host, so the tests can compare reported totals with those
// kept in the model. CluesTest attaches it before allocating; MakePuzzle, ComputeTotals and
// InvertPicture then work on the model, and the tests read the totals and the status text from
// here. The totals start at -1, which sets a reported total of 0 apart from no report at all.
struct SumsHost : ModelHost {
    int32_t columnTotal = -1, rowTotal = -1;
    int32_t columnSums[kColorCount] = {}, rowSums[kColorCount] = {};
    std::string status;
    void FeedColorSums(int32_t c, int32_t r, const int32_t* cs, const int32_t* rs) override {
        columnTotal = c, rowTotal = r;
        // The sums are copied, so they can be read after the call has returned.
        std::copy_n(cs, kColorCount, columnSums);
        std::copy_n(rs, kColorCount, rowSums);
    }
    void SetStatusText(const char* text) override { status = text; }
};

class CluesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model.host = &host;
        ASSERT_EQ(ModelAllocate(model), 1);
    }
    // Declared before the model that points to it, so the host outlives the model.
    SumsHost host;
    Model model;
};

TEST_F(CluesTest, DerivesRunsOfEachColourInOrder) {
    // Column 0 top to bottom: black, black, blank, red, red, red, black.
    MakePuzzle(model, {"10000", "10000", "00000", "20000", "20000", "20000", "10000", "00000",
                       "00000", "00000"});
    // Each item reads number:colour. The three red cells touch the last black one, and the change
    // of colour alone separates the runs. The total counts filled cells: 2 + 3 + 1 = 6.
    EXPECT_EQ(LineText(model.Column(0)), "2:1 3:2 1:1");
    EXPECT_EQ(model.Column(0).total, 6);
    EXPECT_EQ(LineText(model.Row(3)), "1:2");
}

TEST_F(CluesTest, TouchingColoursStartNewItems) {
    MakePuzzle(model, {"24400", "00000", "00000", "00000", "00000"});
    EXPECT_EQ(LineText(model.Row(0)), "1:2 2:4");
}

TEST_F(CluesTest, EmptyPictureGivesEmptyLinesAndNoAnswer) {
    MakePuzzle(model, Rows(5, "00000"));
    for (int i = 0; i < 5; ++i) {
        // An empty line still has one item, with number 0 and colour 1, so code that reads a line
        // finds a first item.
        EXPECT_EQ(LineText(model.Column(i)), "0:1");
        EXPECT_EQ(LineText(model.Row(i)), "0:1");
    }
    // Both directions sum to 0, so the totals agree, yet an empty puzzle must not count as
    // answered.
    EXPECT_EQ(ComputeTotals(model), 1);
    EXPECT_EQ(host.columnTotal, 0);
    EXPECT_EQ(host.rowTotal, 0);
    EXPECT_EQ(CluesSatisfied(model), 0);
}

TEST_F(CluesTest, AFullFrameGrowsByFive) {
    // 11 runs in a column of 21 cells with a frame of 10.
    Rows rows;
    // The even rows 0, 2, ... 20 are filled, which makes 11 separate runs of 1, one more than the
    // frame holds; it goes from 10 to 15 and no run is lost.
    for (int y = 0; y < 21; ++y) rows.push_back(y % 2 ? "00000" : "10000");
    host.status.clear();
    MakePuzzle(model, rows);
    EXPECT_EQ(model.NumberSize.x, 15);
    EXPECT_EQ(model.Column(0).count, 11);
    EXPECT_EQ(model.Column(0).total, 11);
}

TEST_F(CluesTest, TotalsSumPerColourAndCompareDirections) {
    MakePuzzle(model, {"12000", "20000", "00000", "00000", "00000"});
    EXPECT_EQ(ComputeTotals(model), 1);
    // Three cells are filled, one in colour 1 and two in colour 2, and both directions must find
    // the same.
    EXPECT_EQ(host.columnTotal, 3);
    EXPECT_EQ(host.rowTotal, 3);
    EXPECT_EQ(host.columnSums[1], 1);
    EXPECT_EQ(host.columnSums[2], 2);
    EXPECT_EQ(host.rowSums[2], 2);

    // Row 4 was empty, so the rows now sum to 3 + 2 = 5 against 3 for the columns. ComputeTotals
    // returns 0 but still refreshes the line's own total.
    model.Row(4).items[0].number = 2;  // a typed clue that breaks the balance
    EXPECT_EQ(ComputeTotals(model), 0);
    EXPECT_EQ(model.rowTotal, 5);
    EXPECT_EQ(model.Row(4).total, 2);
}

TEST_F(CluesTest, SatisfiedFollowsTheRunsOfTheClues) {
    MakePuzzle(model, {"11000", "00000", "00000", "00000", "00000"});
    EXPECT_EQ(CluesSatisfied(model), 1);

    // Changing shown alone alters the result: the row then has a run of 1 against a clue of 2.
    model.Cell(1, 0).shown = 0;
    EXPECT_EQ(CluesSatisfied(model), 0);
    model.Cell(1, 0).shown = 1;

    // Cells of a colour the scan skips do not make the test fail: row 0 holds red, red,
    // black, black against a clue of one black run of 2.
    struct Case {
        Rows shown;
        int expected;
    };
    ASSERT_EQ(ModelResize(model, 10, 15, 5, 5, 0, 0), 1);
    model.Row(0).items[0] = NumItem{};
    model.Row(0).items[0].number = 2;
    model.Row(0).items[0].color = 1;
    for (int x = 0; x < 5; ++x) model.Column(x).items[0] = NumItem{};  // number 0, colour 0
    // The clues are put in by hand without ComputeTotals, so the matching totals have to be set by
    // hand too.
    model.columnTotal = model.rowTotal = 2;
    // Both accepted rows contain a black run of exactly 2. In the rejected ones the black runs are
    // 1 and 1, or 3, so the clue is not met.
    for (Case c :
         {Case{{"22110"}, 1}, Case{{"11011"}, 1}, Case{{"10100"}, 0}, Case{{"11100"}, 0}}) {
        for (int x = 0; x < 5; ++x) model.Cell(x, 0).shown = test::HexDigit(c.shown[0][x]);
        EXPECT_EQ(CluesSatisfied(model), c.expected) << c.shown[0];
    }
}

// A row whose runs fill it from end to end needs every cell; a typed clue can need more.
TEST_F(CluesTest, CellsNeededCountRunsAndTheBlanksBetweenSameColours) {
    struct Case {
        const char* row;
        int32_t needed;
    };
    // 11011 needs 2 + 1 + 2 = 5 cells because equal colours must be parted, while 12210 needs 1 +
    // 2 + 1 = 4 because different colours may touch.
    for (Case c : {Case{"11011", 5}, Case{"12210", 4}, Case{"10101", 5}, Case{"00000", 0},
                   Case{"33300", 3}}) {
        MakePuzzle(model, {c.row, "00000", "00000", "00000", "00000"});
        EXPECT_EQ(ClueCellsNeeded(model.Row(0)), c.needed) << c.row;
    }
    // The row still has the single run of 33300 from the last case. Raised to 12 it needs more
    // than the five cells there are, and the count is not capped at the width.
    model.Row(0).items[0].number = 12;
    EXPECT_EQ(ClueCellsNeeded(model.Row(0)), 12);
}

TEST_F(CluesTest, InvertingAFullPictureEmptiesIt) {
    MakePuzzle(model, Rows(5, "33333"));
    // Progress and mark are set so the test can see that inverting moves progress into beforeCalc
    // and clears both.
    model.Cell(0, 0).progress = 3;
    model.Cell(0, 0).mark = 1;
    InvertPicture(model);
    EXPECT_EQ(test::ShownRows(model), Rows(5, "00000"));
    EXPECT_EQ(model.Cell(0, 0).beforeCalc, 3);
    EXPECT_EQ(model.Cell(0, 0).progress, 0);
    EXPECT_EQ(model.Cell(0, 0).mark, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(LineText(model.Row(i)), "0:1");
    EXPECT_EQ(host.status, "未計算");
}

TEST_F(CluesTest, InvertingAnEmptyPictureFillsItInColourOne) {
    MakePuzzle(model, Rows(5, "00000"));
    InvertPicture(model);
    // With no colour to go by, blank cells turn into colour 1, in shown and in picture alike, and
    // the clues follow.
    EXPECT_EQ(test::ShownRows(model), Rows(5, "11111"));
    EXPECT_EQ(model.Cell(4, 4).picture, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(LineText(model.Column(i)), "5:1");
        EXPECT_EQ(LineText(model.Row(i)), "5:1");
    }
    // Five columns of 5 cells make 25, so the host was given the new totals as part of the
    // inversion.
    EXPECT_EQ(host.columnTotal, 25);
}

}  // namespace
}  // namespace vanoria
