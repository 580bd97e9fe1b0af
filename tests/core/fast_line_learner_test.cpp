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
    long clauses[3] = {};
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
            ++clauses[static_cast<int>(noted.kind)];
        }
        if (HasFailure()) return;
    }
    // The puzzles made it learn, explain deductions and explain contradictions.
    EXPECT_GT(clauses[static_cast<int>(FastCdcl::LogKind::Learnt)], 100);
    EXPECT_GT(clauses[static_cast<int>(FastCdcl::LogKind::Deduction)], 100);
    EXPECT_GT(clauses[static_cast<int>(FastCdcl::LogKind::Contradiction)], 100);
}

// Sparse 12 x 12 pictures counted to a high limit run long enough to restart and delete learnt
// clauses: the counts still match the engine's exact ones.
TEST_F(FastLineLearnerTest, CountsExactlyAcrossRestartsAndDeletions) {
    constexpr int kLimit = 3000;
    constexpr int kSize = 12;
    constexpr int kRounds = 2;    // one colour, then two
    constexpr int kDensity = 25;  // per cent of cells painted
    std::mt19937 random(4127);
    int restarts = 0, reductions = 0;
    for (int round = 0; round < kRounds; ++round) {
        Rows picture(kSize, std::string(kSize, '0'));
        for (auto& row : picture)
            for (char& c : row)
                if (int(random() % 100) < kDensity) c = "12"[random() % (1 + round % 2)];
        SCOPED_TRACE(::testing::PrintToString(picture));
        test::MakePuzzle(model, picture);
        FastOptions options;
        options.maxAnswers = kLimit;
        FastResult exact;
        FastAnalyse(model, options, exact);
        ASSERT_FALSE(exact.stopped);
        FastGrid grid;
        ASSERT_EQ(grid.Load(model), 1);
        if (grid.Propagate() == FastStep::Contradiction) continue;
        std::vector<CellMask> cells(grid.CellCount());
        for (int i = 0; i < grid.CellCount(); ++i) cells[i] = grid.Mask(i);
        FastLineLearner learner;
        learner.Load(grid, cells);
        learner.SetSeed(static_cast<uint32_t>(round));
        FastAnswers answers;
        ASSERT_EQ(learner.Count(kLimit, answers, {}), FastStep::Ok);
        EXPECT_EQ(answers.count, exact.answers);
        EXPECT_EQ(answers.limitReached, exact.limitReached);
        const FastLineLearner::Stats stats = learner.CountStats();
        restarts += stats.restarts;
        reductions += stats.reductions;
    }
    EXPECT_GT(restarts, 0);
    EXPECT_GT(reductions, 0);
}

// A picture whose every line's clue alone decides its cells: each line is solved once, none
// again for what its own solve just ruled out.
TEST_F(FastLineLearnerTest, SolvesEachLineOnceWhereLinesDecideAlone) {
    const Rows kPictures[] = {
        Rows(5, "11011"),
        Rows(10, "22012"),
    };
    for (const Rows& picture : kPictures) {
        SCOPED_TRACE(::testing::PrintToString(picture));
        test::MakePuzzle(model, picture);
        FastGrid grid;
        ASSERT_EQ(grid.Load(model), 1);
        std::vector<CellMask> cells(grid.CellCount());
        for (int i = 0; i < grid.CellCount(); ++i) cells[i] = grid.Mask(i);
        FastLineLearner learner;
        learner.Load(grid, cells);
        FastAnswers answers;
        ASSERT_EQ(learner.Count(2, answers, {}), FastStep::Ok);
        EXPECT_EQ(answers.count, 1);
        EXPECT_EQ(learner.CountStats().lineSolves, grid.LineCount());
    }
}

}  // namespace
}  // namespace vanoria
