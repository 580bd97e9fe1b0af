// The player's lines: numbers crossed off by the cells, whole lines, contradictions.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "analysis/aids/line_marks.h"
#include "analysis/aids/player_lines.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

// '.' open, '0' marked blank, else the colour set.
std::vector<int8_t> Cells(const std::string& text) {
    std::vector<int8_t> cells;
    for (char c : text) cells.push_back(c == '.' ? kOpenCell : int8_t(test::HexDigit(c)));
    return cells;
}

// "3 1:2 2": lengths, each with ":colour" when it is not colour 1.
std::vector<ClueRun> Runs(const std::string& text) {
    std::vector<ClueRun> runs;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const size_t colon = word.find(':');
        const int color = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
        runs.push_back({int16_t(std::stoi(word.substr(0, colon))), uint8_t(color)});
    }
    return runs;
}

struct CrossOffCase {
    const char* what;
    const char* cells;
    const char* clue;
    const char* crossed;  // one digit per number
    bool complete;
};

const CrossOffCase kCrossOffCases[] = {
    {"nothing done", "..........", "3 2", "00", false},
    {"a run at the start edge", "1110......", "3 2", "10", false},
    {"a run at the end edge", "......0111", "2 3", "01", false},
    {"a run touching an open cell is not ended", "111.......", "3 2", "00", false},
    {"a run ended by its blank at the start", "0111......", "3 2", "00", false},
    {"blanks before the run are decided cells", "000111....", "3 2", "00", false},
    {"blanks before a bounded run", "0001110...", "3 2", "10", false},
    {"runs between blanks in order", "1100111000", "2 3 1", "110", false},
    {"an open cell before the run stops the reading", ".01110....", "3 2", "00", false},
    {"a run of another length is not the next number", "110.......", "3 2", "00", false},
    {"from both ends", "110....0111", "2 1 3", "101", false},
    {"ambiguous: which 1 is it", ".0.010.0..", "1 1 1", "000", false},
    {"ambiguous middle run of a unique length", "..0111110..", "1 5 1", "000", false},
    {"a wrong run stops the reading", "1110110...", "2 2 1", "000", false},
    {"complete line", "0110111000", "2 3", "11", true},
    {"complete with open cells left", ".11.111...", "2 3", "11", true},
    {"extra colour: not complete", "11011101..", "2 3", "11", false},
    {"colours touch without a blank", "1122......", "2 3:2", "10", false},
    {"colours touch, bounded by the other colour", "112220....", "2 3:2", "11", true},
    {"a run of the wrong colour", "2220......", "3 2", "00", false},
    {"same colour needs its blank", "1101100000", "2 2", "11", true},
    {"a colour run ended by another colour at the end", "....033322", "3:3 2:2", "11", true},
    {"empty clue, nothing coloured", "..........", "", "", true},
    {"empty clue, a cell coloured", "....1.....", "", "", false},
};

TEST(LineCrossOffTest, CrossesOffOnlyWhatTheCellsPinDown) {
    for (const CrossOffCase& c : kCrossOffCases) {
        SCOPED_TRACE(c.what);
        const std::vector<int8_t> cells = Cells(c.cells);
        const std::vector<ClueRun> runs = Runs(c.clue);
        std::vector<uint8_t> crossed(runs.size(), 9);
        const bool complete = CrossOffRuns(cells, runs, crossed);
        std::string got;
        for (uint8_t x : crossed) got += char('0' + x);
        EXPECT_EQ(got, c.crossed);
        EXPECT_EQ(complete, c.complete);
    }
}

struct ContradictionCase {
    const char* what;
    const char* cells;
    const char* clue;
    bool contradicts;
};

const ContradictionCase kContradictionCases[] = {
    {"open line", "..........", "3 2", false},
    {"too many coloured cells", "111111....", "3 2", true},
    {"a run too long", ".1111.....", "3 2", true},
    {"blanks leave no room", "00000000..", "3 2", true},
    {"room left", "0000.....0", "3 1", false},
    {"a colour the clue lacks", "...3......", "3 2", true},
    {"same colours need a blank, none left", "..........", "5 5", false},
    {"colours may touch", "1112......", "3 2:2", false},
    {"order of the colours", "22.111....", "3 2:2", true},
    {"empty clue, a colour", ".1........", "", true},
    {"a clue too long for any line is not the player's", "..........", "6 6", false},
};

TEST(LineContradictionTest, FindsCellsNoPlacementAgreesWith) {
    FastLineSolver solver;
    for (const ContradictionCase& c : kContradictionCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CellsContradictClue(solver, Cells(c.cells), Runs(c.clue)), c.contradicts);
    }
}

class PlayerLinesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(ModelAllocate(model), 1);
        test::MakePuzzle(model, {"11100", "00022", "11022", "00000", "33300"});
        ClearCells(model, ClearVariant::ClearWorking);
        lines.MarkAllStale(5, 5);
    }
    Model model;
    PlayerLines lines;
};

TEST_F(PlayerLinesTest, ReadsAgainOnlyStaleLines) {
    lines.Refresh(model, false, 0, true);
    EXPECT_FALSE(lines.Refresh(model, false, 0, true));  // read already
    EXPECT_EQ(lines.Marks(false, 0).crossed, std::vector<uint8_t>{0});
    for (int x = 0; x < 3; ++x) model.Cell(x, 0).shown = 1;
    EXPECT_FALSE(lines.Refresh(model, false, 0, true));  // not told: still the old marks
    lines.MarkStale(false, 0);
    EXPECT_TRUE(lines.Refresh(model, false, 0, true));
    EXPECT_TRUE(lines.Marks(false, 0).complete);
    EXPECT_EQ(lines.Marks(false, 0).crossed, std::vector<uint8_t>{1});
    model.Cell(3, 0).shown = 1;
    lines.MarkStale(false, 0);
    EXPECT_TRUE(lines.Refresh(model, false, 0, true));
    EXPECT_TRUE(lines.Marks(false, 0).contradicts);
    EXPECT_FALSE(lines.Marks(false, 0).complete);
    // Asked without contradictions, the flag goes.
    EXPECT_TRUE(lines.Refresh(model, false, 0, false));
    EXPECT_FALSE(lines.Marks(false, 0).contradicts);
}

TEST_F(PlayerLinesTest, AnEmptyClueShowsItsZeroCrossedWhenNothingIsColoured) {
    EXPECT_TRUE(lines.Refresh(model, false, 3, true));
    EXPECT_TRUE(lines.Marks(false, 3).complete);
    EXPECT_EQ(lines.Marks(false, 3).crossed, std::vector<uint8_t>{1});
}

}  // namespace
}  // namespace vanoria
