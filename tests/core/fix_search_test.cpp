// Proposals that make a puzzle unique: every one is checked again by a count of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/aids/fix_search.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::Rows;

// Runs FixSearch on small pictures and checks the single-cell changes it proposes for those with
// two answers. A picture is loaded into one model and its cells are passed as the drawing; for
// each proposal the changed picture is built as text and loaded into a second model, where
// FastAnalyse counts the answers anew. The result object is shared by the searches of a test, so a
// check has to follow the search it is about. Other tests cover an unsuited drawing, puzzles
// without a fix and an early stop.
Rows WithCell(Rows rows, int x, int y, int color) {
    // The picture is a copy, so the caller's rows stay as they were; the row index comes first and
    // the colour has to be 0 to 15.
    rows[y][x] = "0123456789abcdef"[color];
    return rows;
}

AidPicture PictureOf(const Rows& rows) {
    AidPicture picture;
    // Row after row, so that in a picture five wide the cell x 1, y 1 lands at index 6.
    for (const std::string& row : rows)
        for (char c : row) picture.push_back(uint8_t(test::HexDigit(c)));
    return picture;
}

class FixSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(ModelAllocate(model), 1);
        ASSERT_EQ(ModelAllocate(check), 1);
    }
    // Loads into check and not into model, so that counting a proposal leaves the searched puzzle
    // alone.
    int Answers(const Rows& picture) {
        test::MakePuzzle(check, picture);
        FastResult count;
        FastAnalyse(check, FastOptions{}, count);
        return count.answers;
    }
    Model model;
    Model check;
    FixResult result;
};

TEST_F(FixSearchTest, EveryProposalGivesExactlyOneAnswer) {
    const Rows cases[] = {
        // The diagonal of colour 1 can flip; the rest is fixed.
        {"10000", "01000", "00000", "00220", "00220"},
        // The same in colour 2 beside a block of colour 1.
        {"20000", "02000", "00000", "00110", "00110"},
        // A run of two beside the diagonal.
        {"10000", "01000", "00000", "00110", "00000"},
        // Three columns that can rotate their cells.
        {"10000", "01000", "00100", "00000", "33333"},
    };
    for (const Rows& picture : cases) {
        SCOPED_TRACE(picture[0]);
        // Two answers are the precondition: a picture that is already unique would give no
        // proposals to check.
        ASSERT_EQ(Answers(picture), 2);
        test::MakePuzzle(model, picture);
        FixOptions options;
        options.drawing = PictureOf(picture);
        ASSERT_GT(FixSearch(model, options, result), 0);
        EXPECT_EQ(result.outcome, FixOutcome::Found);
        EXPECT_EQ(result.base, options.drawing);
        EXPECT_LE(int(result.fixes.size()), kFixDefaultCount);
        for (size_t i = 0; i < result.fixes.size(); ++i) {
            const FixProposal& fix = result.fixes[i];
            SCOPED_TRACE(testing::Message() << fix.x << "," << fix.y << " -> " << fix.color);
            EXPECT_NE(picture[fix.y][fix.x], "0123456789abcdef"[fix.color]);
            EXPECT_EQ(Answers(WithCell(picture, fix.x, fix.y, fix.color)), 1);
            if (i > 0) {
                EXPECT_LE(result.fixes[i - 1].clueChanges, fix.clueChanges);
            }
        }
    }
}

// Blanking the top corner leaves one way for the other cell of the diagonal; filling its
// neighbour makes an L that fits only one way.
TEST_F(FixSearchTest, KnownFixesAreAmongTheProposals) {
    const Rows picture = {"10000", "01000", "00000", "00000", "00000"};
    test::MakePuzzle(model, picture);
    FixOptions options;
    options.drawing = PictureOf(picture);
    options.maxFixes = 100;
    ASSERT_GT(FixSearch(model, options, result), 0);
    const auto has = [&](int x, int y, int color) {
        return std::any_of(result.fixes.begin(), result.fixes.end(), [&](const FixProposal& f) {
            return f.x == x && f.y == y && f.color == color;
        });
    };
    EXPECT_TRUE(has(0, 0, 0));
    // The rows now count 2 and 1, the columns 1 and 2: the run of 2 must cover columns 0 and 1,
    // and column 1 then needs its second cell in row 1.
    EXPECT_TRUE(has(1, 0, 1));
    // A cell far from the differing square is never tried.
    EXPECT_FALSE(has(4, 4, 1));
    EXPECT_EQ(result.tried, result.candidates);
}

TEST_F(FixSearchTest, WithoutTheDrawingTheFirstAnswerIsEdited) {
    const Rows picture = {"10000", "01000", "00000", "00000", "00000"};
    test::MakePuzzle(model, picture);
    // No drawing at all, then one whose rows count 2 and 0 where the puzzle has 1 and 1, so it is
    // not an answer.
    for (const AidPicture& drawing :
         {AidPicture{}, PictureOf({"11000", "00000", "00000", "00000", "00000"})}) {
        FixOptions options;
        options.drawing = drawing;
        ASSERT_GT(FixSearch(model, options, result), 0);
        FastResult count;
        FastAnalyse(model, FastOptions{}, count);
        EXPECT_EQ(result.base, count.answer);
    }
}

TEST_F(FixSearchTest, PuzzlesThatNeedNoFixSaySo) {
    test::MakePuzzle(model, {"11100", "12100", "11133", "00030", "44430"});
    EXPECT_EQ(FixSearch(model, FixOptions{}, result), 0);
    EXPECT_EQ(result.outcome, FixOutcome::AlreadyUnique);
    // Row 0 would now be all colour 1, but columns 3 and 4 have clues of colour 3 only.
    model.Row(0).items[0].number = 5;
    EXPECT_EQ(FixSearch(model, FixOptions{}, result), 0);
    EXPECT_EQ(result.outcome, FixOutcome::NoAnswer);
}

TEST_F(FixSearchTest, AStopKeepsWhatWasFound) {
    test::MakePuzzle(model, {"10000", "01000", "00000", "00000", "00000"});
    struct Counter {
        int polls = 0;
        int stopAt = 0;
    } counter;
    FixOptions options;
    options.maxFixes = 100;
    // Answers true from poll number stopAt on. The lambda captures nothing and reaches the counter
    // through the pointer, so the counter has to outlive the searches.
    options.stop = {[](void* c) {
                        auto& counter = *static_cast<Counter*>(c);
                        return ++counter.polls >= counter.stopAt;
                    },
                    &counter};
    int reported = 0;
    options.progress = {[](void* c, int, int) { ++*static_cast<int*>(c); }, &reported};
    counter.stopAt = 1;  // before the first count ends
    EXPECT_EQ(FixSearch(model, options, result), 0);
    EXPECT_EQ(result.outcome, FixOutcome::Stopped);
    FixOptions unstopped;
    unstopped.maxFixes = 100;
    FixSearch(model, unstopped, result);
    const size_t all = result.fixes.size();
    counter = {0, 1000000};
    EXPECT_EQ(size_t(FixSearch(model, options, result)), all);
    const int pollsForAll = counter.polls;
    ASSERT_GT(pollsForAll, 2);
    // Half the polls of a full run, so the stop falls in the middle; more than 2 polls keep the
    // half at 1 or higher.
    counter = {0, pollsForAll / 2};
    FixSearch(model, options, result);
    EXPECT_EQ(result.outcome, FixOutcome::Stopped);
    EXPECT_LT(result.fixes.size(), all);
    EXPECT_GT(reported, 0);
}

}  // namespace
}  // namespace vanoria
