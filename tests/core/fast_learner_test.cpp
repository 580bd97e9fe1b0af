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
    // Makes the picture's puzzle, loads the grid and its cells as loaded (found holding the
    // exhaustive count's answers, up to limit); returns that count.
    int Prepare(const Rows& picture, int limit) {
        test::MakePuzzle(model, picture);
        found.clear();
        const int count = test::CountAnswers(model, limit, &found);
        loaded = grid.Load(model) == 1;
        cells.resize(grid.CellCount());
        for (int i = 0; i < grid.CellCount(); ++i) cells[i] = grid.Mask(i);
        return count;
    }
    Model model;
    std::vector<Rows> found;
    FastGrid grid;
    bool loaded = false;
    std::vector<CellMask> cells;
};

// Given every cell open, with no line logic before it, the clauses alone must count exactly:
// the first answer is one of the answers and the differing cells are theirs.
TEST_F(FastLearnerTest, OpenGridsCountExactly) {
    std::mt19937 random(1907);
    constexpr int kLimit = 12;
    for (int round = 0; round < 120; ++round) {
        const Rows picture = test::RandomSmallPicture(random, round);
        SCOPED_TRACE(::testing::PrintToString(picture));
        const int count = Prepare(picture, kLimit);
        ASSERT_TRUE(loaded);
        FastLearner learner;
        learner.Load(grid, cells);
        FastAnswers answers;
        ASSERT_EQ(learner.Count(kLimit, answers, {}), FastStep::Ok);
        ASSERT_EQ(answers.count, count);
        EXPECT_EQ(answers.limitReached, count == kLimit);
        const Rows first = test::ColorRows(answers.first, grid.Width(), grid.Height());
        EXPECT_NE(std::find(found.begin(), found.end(), first), found.end());
        if (count < kLimit && count > 0) {
            std::swap(*std::find(found.begin(), found.end(), first), found[0]);
            EXPECT_EQ(answers.differs, Differing(found));
        }
        if (HasFailure()) return;
    }
}

// A cube from the drawing, some of its cells given another colour: whatever the count under it
// finds is an answer, each once; it decides only with the limit reached (or with no answer at
// all), and a cube that gives up before no cell is assumed still counts exactly.
struct CubeCase {
    const char* name;
    int wrongCells;  // cube cells whose colour is not the drawing's (-1: half of them)
    int least;  // the cube's least size (0: it ends in a count without assumptions; -1: all cells)
};
constexpr CubeCase kCubeCases[] = {{"the drawing", 0, 1},
                                   {"the drawing, never halved", 0, -1},
                                   {"two cells wrong", 2, 1},
                                   {"half wrong", -1, 1},
                                   {"two cells wrong, then none assumed", 2, 0}};

TEST_F(FastLearnerTest, CountsUnderCubesOnlyAnswers) {
    constexpr int kLimit = 3;
    constexpr int kCap = 200;  // the exhaustive count keeps every answer below it
    for (const CubeCase& c : kCubeCases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(5521);
        for (int round = 0; round < 90; ++round) {
            const Rows picture = test::RandomSmallPicture(random, round);
            SCOPED_TRACE(::testing::PrintToString(picture));
            const int count = Prepare(picture, kCap);
            ASSERT_TRUE(loaded);
            if (count == kCap) continue;
            FastCube cube;
            cube.colors = FastDrawingOf(model);
            for (int i = 0; i < grid.CellCount(); ++i) cube.cells.push_back(i);
            std::shuffle(cube.cells.begin(), cube.cells.end(), random);
            const int wrong = c.wrongCells < 0 ? grid.CellCount() / 2 : c.wrongCells;
            for (int k = 0; k < wrong && k < grid.CellCount(); ++k) {
                uint8_t& color = cube.colors[cube.cells[k]];
                color = static_cast<uint8_t>(color == 0 ? 1 : 0);
            }
            std::shuffle(cube.cells.begin(), cube.cells.end(), random);
            cube.conflicts = 50;
            cube.least = c.least < 0 ? grid.CellCount() : c.least;
            FastLearner learner;
            learner.Load(grid, cells);
            learner.SetCube(cube);
            FastAnswers answers;
            answers.keep = kLimit;
            const FastStep step = learner.Count(kLimit, answers, {});
            ASSERT_LE(answers.count, std::min(count, kLimit));
            test::ExpectAnswersAmong(answers.kept, grid.Width(), grid.Height(), found);
            if (step == FastStep::Ok || c.least == 0) {
                EXPECT_EQ(step, FastStep::Ok);
                EXPECT_EQ(answers.count, std::min(count, kLimit));
                EXPECT_EQ(answers.limitReached, count >= kLimit);
            }
            // Every cell of the drawing assumed: the drawing is the cube's answer, and a cube
            // never halved finds nothing else.
            if (wrong == 0) {
                EXPECT_GE(answers.count, 1);
            }
            if (c.least < 0) {
                ASSERT_EQ(answers.count, 1);
                EXPECT_EQ(test::ColorRows(answers.kept[0], grid.Width(), grid.Height()), picture);
            }
            if (HasFailure()) return;
        }
    }
}

struct EngineSetting {
    const char* name;
    int threads;
    long handOver;
    long reflectCells = -1;
    long reflectLearnCells = -1;
    uint32_t seed = 0;
    int lineLearners = 0;
    int finders = 0;
};

// The search alone, the learning layer taking over at once or after answers the search found
// (which it counts again), both side by side, and the finder by reflection beside the search
// on every black-and-white picture, alone or guiding a learner of its own; the search that sees
// the lines taking over alone or beside the clause learners; and some of them on other seeds,
// which change the learners' and the reflections' ways but never the count.
constexpr EngineSetting kSettings[] = {
    {"search", 1, -1},
    {"learning", 1, 0},
    {"learning, late", 1, 3},
    {"portfolio", 2, 0},
    {"portfolio, late", 2, 3},
    {"portfolio of three learners", 4, 0},
    {"search and reflection", 3, -1, 0},
    {"search, learners and reflection", 4, 0, 0},
    {"search, learners and reflection with a learner", 5, 0, -1, 0},
    {"search and reflection with a learner, late", 5, 3, -1, 0},
    {"learning on seed 4", 1, 0, -1, -1, 4},
    {"portfolio of three learners on seed 4", 4, 0, -1, -1, 4},
    {"search, learners and reflection with a learner on seed 4", 5, 0, 0, 0, 4},
    {"the search that sees the lines", 1, 0, -1, -1, 0, 1},
    {"the search that sees the lines, late, on seed 4", 1, 3, -1, -1, 4, 1},
    {"portfolio of the search that sees the lines and two learners", 4, 0, -1, -1, 0, 1},
    {"portfolio of two searches that see the lines", 3, 0, -1, -1, 2, 2},
    {"search and three finders by reflection alone", 4, -1, -1, 0, 0, 0, 3},
    {"search, learners and three finders on seed 4", 4, 0, -1, 0, 4, 0, 3},
};

// Every setting's count of the small random pictures against the exhaustive count.
void ExpectEverySettingExact(Model& model, int kLimit) {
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
            options.reflectLearnCells = setting.reflectLearnCells;
            options.seed = setting.seed;
            options.lineLearners = setting.lineLearners;
            options.finders = setting.finders;
            options.drawing = FastDrawingOf(model);
            FastResult result;
            FastAnalyse(model, options, result);
            ASSERT_FALSE(result.stopped);
            // The picture the clues came from is an answer; a complete count meets it.
            if (count < kLimit) {
                EXPECT_TRUE(result.drawingFound);
                EXPECT_EQ(test::ColorRows(result.answer, result.width, result.height), picture);
            }
            ASSERT_EQ(result.answers, count);
            EXPECT_EQ(result.limitReached, count == kLimit);
            const Rows first = test::ColorRows(result.answer, result.width, result.height);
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
            if (::testing::Test::HasFailure()) return;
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

TEST_F(FastLearnerTest, EverySettingCountsExactly) {
    ExpectEverySettingExact(model, 12);
}

// Past 16 answers: the finders by reflection keep their answers apart up to any limit whose
// pictures fit their memory, and still give no answer twice.
TEST_F(FastLearnerTest, EverySettingCountsExactlyPastSixteen) {
    ExpectEverySettingExact(model, 24);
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
        options.reflectLearnCells = setting.reflectLearnCells;
        options.seed = setting.seed;
        options.lineLearners = setting.lineLearners;
        options.finders = setting.finders;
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
