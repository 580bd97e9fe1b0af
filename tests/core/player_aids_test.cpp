// The player's hint and mistake check, on half-solved pictures.
#include <gtest/gtest.h>

#include "analysis/aids/mistake_check.h"
#include "analysis/aids/player_hint.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::Rows;

// Plays positions of one five by five puzzle and compares what FindHint and CheckMistakes say with
// this picture, its answer. SetUp derives the clues from it and clears the working cells, Play
// lays down a position, and Answer looks up the right colour of a cell. The tests for bad clues
// then change the model's lines directly.
const Rows kPicture = {"11100", "12100", "11133", "00030", "44430"};

class PlayerAidsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(ModelAllocate(model), 1);
        test::MakePuzzle(model, kPicture);
        ClearCells(model, ClearVariant::ClearWorking);
    }
    // '.' open, '0' marked blank, else the colour the player set.
    void Play(const Rows& rows) {
        // All 25 cells are written, so a call fully replaces the position before it.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                DrawCell& cell = model.Cell(x, y);
                cell.shown = rows[y][x] == '.' ? 0 : test::HexDigit(rows[y][x]);
                // Open and blank cells both have shown 0; the mark alone tells them apart.
                cell.mark = rows[y][x] == '0';
            }
    }
    int Answer(int x, int y) const { return test::HexDigit(kPicture[y][x]); }
    Model model;
};

TEST_F(PlayerAidsTest, HintsPointAtCellsTheAnswerHas) {
    Play({"11100", "12100", ".....", ".....", "....."});
    PlayerHint hint;
    ASSERT_EQ(FindHint(model, hint), 1);
    EXPECT_EQ(hint.kind, HintKind::Cell);
    EXPECT_EQ(model.Cell(hint.x, hint.y).shown, 0);
    EXPECT_EQ(model.Cell(hint.x, hint.y).mark, 0);
    EXPECT_EQ(hint.color, Answer(hint.x, hint.y));
    EXPECT_GE(hint.y, 2);  // the rows above are done
    // Following hint after hint solves the puzzle, every step right.
    int steps = 0;
    // Ten cells are played, so 15 hints should finish the picture. The bound of 25 ends the loop
    // should a hint ever repeat.
    while (FindHint(model, hint) == 1 && steps < 25) {
        ASSERT_EQ(hint.color, Answer(hint.x, hint.y)) << hint.x << "," << hint.y;
        model.Cell(hint.x, hint.y).shown = hint.color;
        // A blank hint has to be marked, or the cell would still count as open.
        model.Cell(hint.x, hint.y).mark = hint.color == 0;
        ++steps;
    }
    EXPECT_EQ(hint.kind, HintKind::Nothing);
    EXPECT_EQ(test::ShownRows(model), kPicture);
}

TEST_F(PlayerAidsTest, CellsThatBreakALineAreShownThere) {
    struct {
        const char* name;
        Rows play;
        bool column;
        // The expected cell is the start of the broken line, not the cell played: the 2 at (4,0)
        // is reported as row 0, which has no colour 2 either. In the last case rows 0 and 1 can
        // still be completed, but column 1 has four runs and three cells left, so the column is
        // named.
        int x, y;
    } const cases[] = {
        {"too many cells in row 3", {".....", ".....", ".....", "1..3.", "....."}, false, 0, 3},
        {"a colour column 4 has not", {"....2", ".....", ".....", ".....", "....."}, false, 0, 0},
        {"column 1 marked blank", {".0...", ".0...", ".....", ".....", "....."}, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.play);
        PlayerHint hint;
        EXPECT_EQ(FindHint(model, hint), 0);
        EXPECT_EQ(hint.kind, HintKind::Contradiction);
        EXPECT_EQ(hint.column, c.column);
        EXPECT_EQ(hint.x, c.x);
        EXPECT_EQ(hint.y, c.y);
    }
}

TEST_F(PlayerAidsTest, AClueNoLineCanHaveGivesNoHint) {
    Play({"11100", ".....", ".....", ".....", "....."});
    model.Row(4).items[0].number = 6;  // longer than the row
    PlayerHint hint;
    EXPECT_EQ(FindHint(model, hint), 0);
    EXPECT_EQ(hint.kind, HintKind::Malformed);
    // The length is put right first, so that the missing colour is the one fault left.
    model.Row(4).items[0].number = 3;
    model.Row(4).items[0].color = 0;  // a run without colour
    EXPECT_EQ(FindHint(model, hint), 0);
    EXPECT_EQ(hint.kind, HintKind::Malformed);
}

TEST_F(PlayerAidsTest, MistakesAreExactlyTheWrongCells) {
    // (1,0) wrongly coloured, (4,0) correctly marked, (3,2) wrongly marked, (4,3) wrongly
    // coloured; open cells tell nothing.
    Play({"12..0", "12...", "...0.", "....1", "....."});
    MistakeResult result;
    ASSERT_EQ(CheckMistakes(model, {}, result), 1);
    EXPECT_EQ(result.outcome, MistakeOutcome::Checked);
    ASSERT_EQ(result.mistakes.size(), 3u);
    EXPECT_EQ(result.mistakes[0].x, 1);
    EXPECT_EQ(result.mistakes[0].y, 0);
    // wrongBlank separates a blank mark on a coloured cell from a wrong colour.
    EXPECT_FALSE(result.mistakes[0].wrongBlank);
    EXPECT_EQ(result.mistakes[1].x, 3);
    EXPECT_EQ(result.mistakes[1].y, 2);
    EXPECT_TRUE(result.mistakes[1].wrongBlank);
    EXPECT_EQ(result.mistakes[2].x, 4);
    EXPECT_EQ(result.mistakes[2].y, 3);
    EXPECT_FALSE(result.mistakes[2].wrongBlank);
    Play(kPicture);
    ASSERT_EQ(CheckMistakes(model, {}, result), 1);
    EXPECT_TRUE(result.mistakes.empty());
}

TEST_F(PlayerAidsTest, MistakesAreNotCheckedWithoutOneAnswer) {
    MistakeResult result;
    // The two cells can also lie at (1,0) and (0,1) with the same clues, hence two answers.
    test::MakePuzzle(model, {"10000", "01000", "00000", "00000", "00000"});
    EXPECT_EQ(CheckMistakes(model, {}, result), 0);
    EXPECT_EQ(result.outcome, MistakeOutcome::SeveralAnswers);
    // Five cells in row 0 cannot agree with columns that hold two in total.
    model.Row(0).items[0].number = 5;
    EXPECT_EQ(CheckMistakes(model, {}, result), 0);
    EXPECT_EQ(result.outcome, MistakeOutcome::NoAnswer);
    EXPECT_TRUE(result.mistakes.empty());
}

}  // namespace
}  // namespace vanoria
