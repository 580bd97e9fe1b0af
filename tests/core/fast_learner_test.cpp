// The learning layer and the portfolio: exact counts against an exhaustive one, and stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>

#include "analysis/analysis_run.h"
#include "analysis/fast/fast_engine.h"
#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_learner.h"
#include "analysis_test_support.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::Rows;

Rows AnswerRows(const std::vector<uint8_t>& colors, int width, int height) {
    Rows rows(height, std::string(width, '0'));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rows[y][x] = "0123456789abcdef"[colors[y * width + x]];
    return rows;
}

// The cells where some answer differs from the first, row-major.
std::vector<uint8_t> Differing(const std::vector<Rows>& answers) {
    std::vector<uint8_t> differs;
    for (size_t y = 0; y < answers[0].size(); ++y)
        for (size_t x = 0; x < answers[0][y].size(); ++x) {
            bool any = false;
            for (const Rows& a : answers) any = any || a[y][x] != answers[0][y][x];
            differs.push_back(any);
        }
    return differs;
}

// One picture on every engine setting, and the exhaustive count of its clues.
class FastLearnerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(ModelAllocate(model), 1); }
    Model model;
};

// Given every cell open, with no line logic before it, the clauses alone must count exactly:
// the first answer is one of the answers and the differing cells are theirs.
TEST_F(FastLearnerTest, OpenGridsCountExactly) {
    std::mt19937 random(1907);
    constexpr int kLimit = 12;
    for (int round = 0; round < 120; ++round) {
        const Rows picture = test::RandomSmallPicture(random, round);
        SCOPED_TRACE(::testing::PrintToString(picture));
        test::MakePuzzle(model, picture);
        std::vector<Rows> found;
        const int count = test::CountAnswers(model, kLimit, &found);
        FastGrid grid;
        ASSERT_EQ(grid.Load(model), 1);
        std::vector<CellMask> cells(grid.CellCount());
        for (int i = 0; i < grid.CellCount(); ++i) cells[i] = grid.Mask(i);
        FastLearner learner;
        learner.Load(grid, cells);
        FastAnswers answers;
        ASSERT_EQ(learner.Count(kLimit, answers, {}), FastStep::Ok);
        ASSERT_EQ(answers.count, count);
        EXPECT_EQ(answers.limitReached, count == kLimit);
        const Rows first = AnswerRows(answers.first, grid.Width(), grid.Height());
        EXPECT_NE(std::find(found.begin(), found.end(), first), found.end());
        if (count < kLimit && count > 0) {
            std::swap(*std::find(found.begin(), found.end(), first), found[0]);
            EXPECT_EQ(answers.differs, Differing(found));
        }
        if (HasFailure()) return;
    }
}

struct EngineSetting {
    const char* name;
    int threads;
    long handOver;
    long reflectCells = -1;
};

// The search alone, the learning layer taking over at once or after answers the search found
// (which it counts again), both side by side, and the finder by reflection beside the search
// on every black-and-white picture.
constexpr EngineSetting kSettings[] = {
    {"search", 1, -1},
    {"learning", 1, 0},
    {"learning, late", 1, 3},
    {"portfolio", 2, 0},
    {"portfolio, late", 2, 3},
    {"portfolio of three learners", 4, 0},
    {"search and reflection", 3, -1, 0},
    {"search, learners and reflection", 4, 0, 0},
};

TEST_F(FastLearnerTest, EverySettingCountsExactly) {
    constexpr int kLimit = 12;
    for (const EngineSetting& setting : kSettings) {
        SCOPED_TRACE(setting.name);
        std::mt19937 random(2612);
        int learned = 0;
        for (int round = 0; round < 90; ++round) {
            const Rows picture = test::RandomSmallPicture(random, round);
            SCOPED_TRACE(::testing::PrintToString(picture));
            test::MakePuzzle(model, picture);
            std::vector<Rows> found;
            const int count = test::CountAnswers(model, kLimit, &found);
            FastOptions options;
            options.maxAnswers = kLimit;
            options.threads = setting.threads;
            options.handOverBranches = options.besideBranches = setting.handOver;
            options.reflectCells = setting.reflectCells;
            options.drawing = FastDrawingOf(model);
            FastResult result;
            FastAnalyse(model, options, result);
            ASSERT_FALSE(result.stopped);
            // The picture the clues came from is an answer; a complete count meets it.
            if (count < kLimit) {
                EXPECT_TRUE(result.drawingFound);
                EXPECT_EQ(AnswerRows(result.answer, result.width, result.height), picture);
            }
            ASSERT_EQ(result.answers, count);
            EXPECT_EQ(result.limitReached, count == kLimit);
            const Rows first = AnswerRows(result.answer, result.width, result.height);
            EXPECT_NE(std::find(found.begin(), found.end(), first), found.end());
            if (count < kLimit && count > 1) {
                std::swap(*std::find(found.begin(), found.end(), first), found[0]);
                const std::vector<uint8_t> differs = Differing(found);
                std::vector<uint8_t> reported(differs.size(), 0);
                for (const FastCell& c : result.differingCells)
                    reported[c.y * result.width + c.x] = 1;
                EXPECT_EQ(reported, differs);
            }
            learned += result.learned;
            if (HasFailure()) return;
        }
        // Puzzles that probing leaves open go to the learning layer when it takes over at once.
        if (setting.threads == 1 && setting.handOver == 0) {
            EXPECT_GT(learned, 10);
        }
        if (setting.handOver < 0) {
            EXPECT_EQ(learned, 0);
        }
    }
}

// Stops after a number of polls, and notes whether any poll came from another thread.
struct StopAfter {
    int polls;
    std::thread::id caller = std::this_thread::get_id();
    bool otherThread = false;

    static bool Poll(void* context) {
        auto& self = *static_cast<StopAfter*>(context);
        if (std::this_thread::get_id() != self.caller) self.otherThread = true;
        return --self.polls < 0;
    }
};

// One cell in every row and column of an 8 x 8 square: 40,320 answers, far more than either
// engine can count before the stop.
TEST_F(FastLearnerTest, StopEndsEverySetting) {
    Rows picture(10, std::string(10, '0'));
    for (int i = 0; i < 8; ++i) picture[i][i] = '1';
    for (const EngineSetting& setting : kSettings) {
        SCOPED_TRACE(setting.name);
        test::MakePuzzle(model, picture);
        StopAfter stop{5};
        FastOptions options;
        options.maxAnswers = 30000;
        options.threads = setting.threads;
        options.handOverBranches = options.besideBranches = setting.handOver;
        options.reflectCells = setting.reflectCells;
        options.stop = {&StopAfter::Poll, &stop};
        FastResult result;
        FastAnalyse(model, options, result);
        EXPECT_TRUE(result.stopped);
        EXPECT_FALSE(result.limitReached);
        EXPECT_LT(result.answers, 30000);
        EXPECT_FALSE(stop.otherThread);
        const std::string counted = "答えは " + std::to_string(result.answers) + " 個以上あり";
        EXPECT_EQ(FastStatusText(result), result.answers ? counted : kTextStop);
    }
}

}  // namespace
}  // namespace vanoria
