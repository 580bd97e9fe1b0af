// Probing, search and answer counting of the fast engine, checked against an exhaustive count.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>

#include "analysis/analysis_run.h"
#include "analysis/answer_store.h"
#include "analysis/fast/fast_engine.h"
#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_probe.h"
#include "analysis/fast/fast_search.h"
#include "analysis_test_support.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::MakePuzzle;
using test::Rows;

using Runs = std::vector<std::pair<int, int>>;  // (length, colour)

// Zero cells only separate runs and are not recorded. A change of colour starts a new run even
// without a gap, so {1,1,2,0,2} gives (2,1), (1,2), (1,2), and a blank line gives an empty list.
Runs RunsOf(const std::vector<int>& cells) {
    Runs runs;
    for (size_t p = 0; p < cells.size(); ++p) {
        if (cells[p] == 0) continue;
        if (p > 0 && cells[p - 1] == cells[p])
            ++runs.back().first;
        else
            runs.push_back({1, cells[p]});
    }
    return runs;
}

// Counts answers by trying every row that fits its clue, pruning on the columns' runs so far.
class BruteCounter {
  public:
    // Needs at least one row, and rows of equal width, because the width is read from the first.
    // The clues are taken from the picture itself, so the picture is one of the answers that can
    // be counted.
    explicit BruteCounter(const Rows& picture) : h_(picture.size()), w_(picture[0].size()) {
        for (size_t y = 0; y < h_; ++y) rowRuns_.push_back(RunsOf(Row(picture, y)));
        for (size_t x = 0; x < w_; ++x) {
            std::vector<int> column;
            for (size_t y = 0; y < h_; ++y) column.push_back(test::HexDigit(picture[y][x]));
            columnRuns_.push_back(RunsOf(column));
        }
        for (size_t y = 0; y < h_; ++y) {
            // The row's own list is added before Fill runs, which appends to it through back().
            rowChoices_.emplace_back();
            std::vector<int> row(w_, 0);
            Fill(rowRuns_[y], 0, 0, row, rowChoices_.back());
        }
    }

    // Goes down the rows depth first and drops a partial grid as soon as a column can no longer
    // match. A result of exactly limit answers may therefore be cut short, while a smaller one is
    // complete.
    std::vector<Rows> Answers(size_t limit) {
        std::vector<Rows> answers;
        std::vector<std::vector<int>> grid;
        Rows rows;
        std::function<void(size_t)> walk = [&](size_t y) {
            if (answers.size() >= limit) return;
            if (y == h_) {
                answers.push_back(rows);
                return;
            }
            for (const std::vector<int>& row : rowChoices_[y]) {
                grid.push_back(row);
                // The row is already in the grid here: ColumnsStillFit tells a partial grid from a
                // finished one by its height. Whether it fits or not, the row is taken off again
                // before the next choice.
                if (ColumnsStillFit(grid)) {
                    std::string text;
                    for (int c : row) text += "0123456789abcdef"[c];
                    rows.push_back(text);
                    walk(y + 1);
                    rows.pop_back();
                }
                grid.pop_back();
            }
        };
        walk(0);
        return answers;
    }

  private:
    static std::vector<int> Row(const Rows& picture, size_t y) {
        std::vector<int> row;
        for (char c : picture[y]) row.push_back(test::HexDigit(c));
        return row;
    }

    // Tries every start for run k and recurses for the runs after it. On entry the row must be
    // blank from position from onwards. Two runs of length 1 and one colour in five cells give six
    // rows, with starts 0-2, 0-3, 0-4, 1-3, 1-4 and 2-4.
    void Fill(const Runs& runs, size_t k, size_t from, std::vector<int>& row,
              std::vector<std::vector<int>>& out) {
        // A row without runs arrives here at once and gets one choice, the blank row.
        if (k == runs.size()) {
            out.push_back(row);
            return;
        }
        const auto [len, color] = runs[k];
        // Runs of one colour need an empty cell between them, or they would read as a single
        // longer run. Runs of different colours may touch.
        const size_t gap = k > 0 && runs[k - 1].second == color ? 1 : 0;
        for (size_t s = from + gap; s + len <= w_; ++s) {
            for (size_t p = s; p < s + len; ++p) row[p] = color;
            Fill(runs, k + 1, s + len, row, out);
            // Blanks the run again before it moves on; otherwise a run of two moved from start 0
            // to start 1 would leave cell 0 painted.
            for (size_t p = s; p < s + len; ++p) row[p] = 0;
        }
    }

    // The finished runs of each column must open its clue; the last one may still grow.
    bool ColumnsStillFit(const std::vector<std::vector<int>>& grid) const {
        for (size_t x = 0; x < w_; ++x) {
            std::vector<int> column;
            for (const auto& row : grid) column.push_back(row[x]);
            const Runs runs = RunsOf(column);
            const Runs& clue = columnRuns_[x];
            // Also keeps clue[k] below within bounds.
            if (runs.size() > clue.size()) return false;
            // A column ending in a painted cell has a run that the next row may lengthen; an empty
            // last cell closes it.
            const bool open = !column.empty() && column.back() != 0;
            for (size_t k = 0; k < runs.size(); ++k) {
                const bool last = k + 1 == runs.size();
                if (runs[k].second != clue[k].second) return false;
                // The whole conjunction is the condition of the ?: here. With a clue of 3, a
                // partial column 1,1 passes because 2 is not above 3, but 1,1,0 fails because its
                // run closed at 2. Once the grid has full height, every length must be exact.
                if (last && open && grid.size() < h_ ? runs[k].first > clue[k].first
                                                     : runs[k].first != clue[k].first)
                    return false;
            }
            // Missing runs are tolerated until the last row, since later rows may still supply
            // them.
            if (grid.size() == h_ && runs.size() != clue.size()) return false;
        }
        return true;
    }

    size_t h_, w_;
    std::vector<Runs> rowRuns_, columnRuns_;
    // Indexed by row, then by choice, then by column; filled once in the constructor and only read
    // by the search.
    std::vector<std::vector<std::vector<int>>> rowChoices_;
};

class FastEngineTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(ModelAllocate(model), 1); }
    // The return value is a verdict, 0 for no answer, 1 for one and 2 for several; the number
    // counted is in result.answers. Each call overwrites result.
    int Analyse(const Rows& picture, int limit = 32) {
        MakePuzzle(model, picture);
        FastOptions options;
        options.maxAnswers = limit;
        return FastAnalyse(model, options, result);
    }
    Model model;
    FastResult result;
};

TEST_F(FastEngineTest, UniquePictureIsFoundAndShown) {
    const Rows picture = {"11100", "12100", "11133", "00030", "44430"};
    EXPECT_EQ(Analyse(picture), 1);
    EXPECT_EQ(result.answers, 1);
    EXPECT_FALSE(result.limitReached);
    EXPECT_TRUE(result.differingCells.empty());
    EXPECT_EQ(FastStatusText(result), "答えはひとつだけ");
    // Cleared first, so that the rows compared below have to come from FastShowResult.
    ClearCells(model, ClearVariant::ClearWorking);
    FastShowResult(model, result);
    EXPECT_EQ(test::ShownRows(model), picture);
    // Cell takes x before y: column 4 of row 0 is empty and gets mark 1, while a painted cell
    // keeps mark 0 and has its colour in picture.
    EXPECT_EQ(model.Cell(4, 0).mark, 1);
    EXPECT_EQ(model.Cell(0, 0).mark, 0);
    EXPECT_EQ(model.Cell(1, 1).picture, 2);
}

TEST_F(FastEngineTest, TwoAnswersDifferInTheirSquare) {
    EXPECT_EQ(Analyse({"10000", "01000", "00000", "00000", "00000"}), 2);
    EXPECT_EQ(result.answers, 2);
    EXPECT_FALSE(result.limitReached);
    EXPECT_EQ(FastStatusText(result), "答えは 2 個あり");
    std::vector<std::pair<int, int>> cells;
    for (const FastCell& c : result.differingCells) cells.push_back({c.x, c.y});
    // The vectors are compared in order, so this also requires the cells row by row, with x
    // running fastest.
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

// The user's drawing, when it is one of the answers, is the answer the count leaves; any other
// drawing leaves the first answer found.
TEST_F(FastEngineTest, TheDrawingIsKeptWhenItIsAnAnswer) {
    const Rows diagonal = {"10000", "01000", "00000", "00000", "00000"};
    const Rows antiDiagonal = {"01000", "10000", "00000", "00000", "00000"};
    const Rows neither = {"11000", "00000", "00000", "00000", "00000"};
    Analyse(diagonal);
    // Copied because the analyses in the loop overwrite result. This run was given no drawing, so
    // it shows which answer comes first by default.
    const std::vector<uint8_t> first = result.answer;
    struct {
        const char* name;
        Rows drawing;
        bool found;
    } const cases[] = {
        {"the diagonal", diagonal, true},
        {"the other diagonal", antiDiagonal, true},
        {"no answer", neither, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakePuzzle(model, diagonal);
        test::DrawPicture(model, c.drawing);
        FastOptions options;
        options.drawing = FastDrawingOf(model);
        ASSERT_EQ(FastAnalyse(model, options, result), 2);
        EXPECT_EQ(result.answers, 2);
        EXPECT_EQ(result.drawingFound, c.found);
        EXPECT_EQ(result.answer, c.found ? options.drawing : first);
        EXPECT_EQ(result.differingCells.size(), 4u);
        FastShowResult(model, result);
        if (c.found) {
            EXPECT_EQ(test::ShownRows(model), c.drawing);
        }
    }
}

TEST_F(FastEngineTest, ManyAnswersStopAtTheLimit) {
    // One cell in every row and column: 120 answers.
    EXPECT_EQ(Analyse({"10000", "01000", "00100", "00010", "00001"}, 32), 2);
    EXPECT_EQ(result.answers, 32);
    EXPECT_TRUE(result.limitReached);
    EXPECT_EQ(FastStatusText(result), "答えは 32 個以上あり");
    EXPECT_FALSE(result.differingCells.empty());
    EXPECT_EQ(Analyse({"10000", "01000", "00100", "00010", "00001"}, 200), 2);
    EXPECT_EQ(result.answers, 120);
    EXPECT_FALSE(result.limitReached);
    // Each cell is painted in 24 of the 120 answers and empty in the other 96, so a complete count
    // must report all 25.
    EXPECT_EQ(result.differingCells.size(), 25u);
}

TEST_F(FastEngineTest, ContradictoryCluesHaveNoAnswer) {
    MakePuzzle(model, {"12000", "10000", "02000", "00000", "00000"});
    // Row 0 asks for red before black; the columns put black first. Colour sums still agree.
    NumItem* items = model.Row(0).items;
    // After the swap both colours still total 2 in the rows and 2 in the columns, so comparing
    // sums cannot settle it. Column 0 takes only black and column 1 only red, which leaves row 0
    // no place for red before black.
    items[0].color = 2;
    items[1].color = 1;
    FastOptions options;
    EXPECT_EQ(FastAnalyse(model, options, result), 0);
    EXPECT_EQ(result.answers, 0);
    EXPECT_FALSE(result.malformed);
    EXPECT_EQ(FastStatusText(result), "答えなし");
    // Unequal colour sums are refused at once.
    MakePuzzle(model, {"11000", "00000", "00000", "00000", "00000"});
    // The rows now ask for two cells of colour 2 and the columns for two of colour 1.
    model.Row(0).items[0].color = 2;
    EXPECT_EQ(FastAnalyse(model, options, result), 0);
}

// The blank picture meets clues that are all empty; the analysis command, whose answer test
// wants painted cells, reports none.
TEST_F(FastEngineTest, EmptyCluesHaveTheBlankAnswer) {
    EXPECT_EQ(Analyse(test::Rows(5, "00000")), 1);
    EXPECT_EQ(result.answer, std::vector<uint8_t>(25, 0));
}

TEST_F(FastEngineTest, MalformedCluesAreRefused) {
    MakePuzzle(model, {"10100", "00000", "00000", "00000", "00000"});
    // A run of length 0, and below one longer than its row of five cells, return 0 just as
    // contradictory clues do; only the malformed flag tells the cases apart.
    model.Row(0).items[1].number = 0;
    EXPECT_EQ(FastAnalyse(model, FastOptions{}, result), 0);
    EXPECT_TRUE(result.malformed);
    MakePuzzle(model, {"10100", "00000", "00000", "00000", "00000"});
    model.Row(0).items[1].number = 300;
    EXPECT_EQ(FastAnalyse(model, FastOptions{}, result), 0);
    EXPECT_TRUE(result.malformed);
}

TEST_F(FastEngineTest, StopCallbackEndsTheCount) {
    MakePuzzle(model, {"10000", "01000", "00100", "00010", "00001"});
    int polls = 0;
    FastOptions options;
    options.maxAnswers = 1000;
    options.stop.context = &polls;
    // Returns false for three polls and true from the fourth on. The limit of 1000 lies above the
    // 120 answers that exist, so only the stop can leave the count short.
    options.stop.poll = [](void* context) { return ++*static_cast<int*>(context) > 3; };
    FastAnalyse(model, options, result);
    EXPECT_TRUE(result.stopped);
    EXPECT_LT(result.answers, 120);
}

// Counts how often the search asked to hand over, and declines.
struct HandOverCount {
    int asked = 0;
    static bool Reached(void* context) {
        ++static_cast<HandOverCount*>(context)->asked;
        return false;
    }
};

// A search that keeps finding answers is not handed over when the branches are counted since the
// last answer; counted from the start, it is asked once, however long it goes on after.
TEST_F(FastEngineTest, HandOverSinceTheLastAnswerWaitsWhileAnswersCome) {
    Rows picture(10, std::string(10, '0'));
    for (int i = 0; i < 8; ++i) picture[i][i] = '1';  // 40,320 answers
    constexpr int kLimit = 300;
    constexpr long kBranches = 50;
    for (const bool sinceAnswer : {false, true}) {
        SCOPED_TRACE(sinceAnswer);
        MakePuzzle(model, picture);
        FastGrid grid;
        ASSERT_EQ(grid.Load(model), 1);
        FastProber prober(grid);
        prober.Reset();
        FastSearch search(grid, prober);
        HandOverCount count;
        search.SetHandOver({kBranches, &HandOverCount::Reached, &count, sinceAnswer});
        FastAnswers answers;
        ASSERT_EQ(search.Count(kLimit, answers), FastStep::Ok);
        EXPECT_EQ(answers.count, kLimit);
        EXPECT_GT(search.Branches(), kBranches);
        EXPECT_EQ(count.asked, sinceAnswer ? 0 : 1);
    }
}

// Many small random pictures: the count, the answers' agreement and the differing cells
// must match the exhaustive count.
TEST_F(FastEngineTest, CountsAgreeWithExhaustiveCount) {
    std::mt19937 random(61218);
    constexpr size_t kLimit = 12;
    int several = 0;
    for (int round = 0; round < 150; ++round) {
        const Rows picture = test::RandomSmallPicture(random, round);
        const std::vector<Rows> answers = BruteCounter(picture).Answers(kLimit);
        Analyse(picture, kLimit);
        SCOPED_TRACE(::testing::PrintToString(picture));
        ASSERT_EQ(result.answers, static_cast<int>(answers.size()));
        // Reaching the limit counts as limitReached even when exactly 12 answers exist, because
        // neither count looks for a thirteenth.
        ASSERT_EQ(result.limitReached, answers.size() == kLimit);
        std::vector<std::pair<int, int>> differing;
        for (size_t y = 0; y < picture.size(); ++y)
            for (size_t x = 0; x < 5; ++x)
                for (const Rows& a : answers)
                    if (a[y][x] != answers[0][y][x]) {
                        differing.push_back({int(x), int(y)});
                        break;
                    }
        std::vector<std::pair<int, int>> found;
        for (const FastCell& c : result.differingCells) found.push_back({c.x, c.y});
        // At the limit the two counts may have collected different answers, so their differing
        // cells are comparable only when both are complete.
        if (answers.size() < kLimit) {
            EXPECT_EQ(found, differing);
        }
        if (answers.size() > 1) ++several;
    }
    // Guards the test itself: if nearly all pictures had one answer, the comparison of differing
    // cells would check almost nothing.
    EXPECT_GT(several, 10);
}

// The two engines on the same small random puzzles (up to 8 x 8 in a 10 x 10 frame, 1 to 4
// colours): both counts equal the exhaustive one, capped at the limit.
TEST_F(FastEngineTest, AgreesWithTheAnalysisCommand) {
    std::mt19937 rng(1812);
    constexpr int kLimit = 5;
    std::uniform_int_distribution<int> side(1, 8), colors(1, 4), percent(20, 80), roll(0, 99);
    for (int round = 0; round < 80; ++round) {
        const int w = side(rng), h = side(rng), k = colors(rng), fill = percent(rng);
        Rows picture(Round5(h), std::string(Round5(w), '0'));
        // One roll decides whether a cell is painted and a second picks its colour from 1 to k.
        // With fill 35 and k 3, rolls of 20 and 50 paint colour 1 + 50 % 3 = 3.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (roll(rng) < fill) picture[y][x] = "0123456789abcdef"[1 + roll(rng) % k];
        // Keeps the picture from being blank, a case in which the two engines differ on purpose.
        picture[0][0] = '1';
        SCOPED_TRACE(::testing::PrintToString(picture));
        Analyse(picture, kLimit);
        const int trueCount = test::CountAnswers(model, kLimit);
        test::RecordingHost host;
        host.model = &model;
        ClearCells(model, ClearVariant::ClearWorking);
        AnswerStoreClear(model);  // a count that reached the limit would go on otherwise
        AnalysisState state(host);
        // Gives the command the same cap as the fast engine, so a puzzle with more than 5 answers
        // counts as 5 on every side.
        state.calcTurn = kLimit;
        AnalysisCommand(model, state);
        EXPECT_EQ(result.answers, trueCount);
        EXPECT_EQ(state.outcome.answers, trueCount);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace vanoria
