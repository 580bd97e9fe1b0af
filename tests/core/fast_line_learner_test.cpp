// The search that sees the lines: exact counts against the exhaustive one, and every clause it
// learns (and every line's explanation) holds for every answer it has not yet blocked.
#include "analysis/fast/fast_line_learner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/fast/fast_engine.h"
#include "analysis_test_support.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::Rows;

bool Holds(const FastCellClause& clause, const Rows& answer, int width) {
    for (const FastCellLiteral& lit : clause) {
        const int color = test::HexDigit(answer[lit.cell / width][lit.cell % width]);
        if ((color == lit.color) == lit.is) return true;
    }
    return false;
}

class FastLineLearnerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(ModelAllocate(model), 1); }
    Model model;
};

// Every cell open (no line logic before it) and as line logic leaves them, on several seeds:
// the count is the exhaustive one, the first answer is one of them, and no clause rules out an
// answer the count had not met when it was learnt.
TEST_F(FastLineLearnerTest, CountsExactlyAndLearnsOnlyWhatTheCluesImply) {
    constexpr int kLimit = 12;
    constexpr int kCap = 400;  // the exhaustive count keeps every answer below it
    std::mt19937 random(3301);
    long clauses = 0;
    for (int round = 0; round < 120; ++round) {
        const Rows picture = test::RandomSmallPicture(random, round);
        SCOPED_TRACE(::testing::PrintToString(picture));
        test::MakePuzzle(model, picture);
        std::vector<Rows> found;
        const int count = test::CountAnswers(model, kCap, &found);
        if (count == kCap) continue;
        FastGrid grid;
        ASSERT_EQ(grid.Load(model), 1);
        std::vector<CellMask> cells(grid.CellCount());
        const bool lineLogic = round % 2 == 1;
        if (lineLogic && grid.Propagate() == FastStep::Contradiction) continue;
        for (int i = 0; i < grid.CellCount(); ++i) cells[i] = grid.Mask(i);
        FastLineLearner learner;
        learner.Load(grid, cells);
        learner.SetSeed(static_cast<uint32_t>(round % 3));
        learner.KeepClauses(true);
        FastAnswers answers;
        answers.keep = kLimit;
        ASSERT_EQ(learner.Count(kLimit, answers, {}), FastStep::Ok);
        EXPECT_EQ(answers.count, std::min(count, kLimit));
        EXPECT_EQ(answers.limitReached, count >= kLimit);
        test::ExpectAnswersAmong(answers.kept, grid.Width(), grid.Height(), found);
        std::vector<Rows> met;
        for (const auto& kept : answers.kept)
            met.push_back(test::ColorRows(kept, grid.Width(), grid.Height()));
        for (const FastLineLearner::Noted& noted : learner.Clauses()) {
            for (const Rows& answer : found) {
                const auto blocked = met.begin() + noted.answersBefore;
                if (std::find(met.begin(), blocked, answer) != blocked) continue;
                ASSERT_TRUE(Holds(noted.clause, answer, grid.Width()))
                    << "a clause of " << noted.clause.size() << " literals rules out an answer";
            }
            ++clauses;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(clauses, 100);  // the puzzles made it learn
}

}  // namespace
}  // namespace vanoria
