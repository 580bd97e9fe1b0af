// Probing on a team of threads must decide exactly what probing alone decides, in the same
// order, so that the search takes the same branches and finds the same answers.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_probe.h"
#include "analysis/fast/fast_probe_team.h"
#include "analysis/fast/fast_search.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

// From least to least + 8 cells a side (up to 16 x 16 unless asked) with 1 to 3 colours, dense
// enough that probing narrows and the search branches (denser asked for, the search stays short).
test::Rows RandomPicture(std::mt19937& random, int round, int least = 8, int leastDensity = 35) {
    const int width = least + random() % 9;
    const int height = least + random() % 9;
    const int colors = 1 + round % 3;
    const int density = leastDensity + random() % 40;
    test::Rows rows(height, std::string(width, '0'));
    for (auto& row : rows)
        for (char& c : row)
            if (int(random() % 100) < density) c = "0123"[1 + random() % colors];
    return rows;
}

// One engine's probing and search over its own grid.
struct Engine {
    FastGrid grid;
    FastProber prober{grid};
    FastSearch search{grid, prober};

    bool Load(const Model& model) {
        if (!grid.Load(model)) return false;
        prober.Reset();
        return true;
    }
    std::vector<CellMask> Cells() const {
        std::vector<CellMask> cells(grid.CellCount());
        for (int i = 0; i < grid.CellCount(); ++i) cells[i] = grid.Mask(i);
        return cells;
    }
    std::vector<CellMask> FirstTries() const {
        std::vector<CellMask> tries(grid.CellCount());
        for (int i = 0; i < grid.CellCount(); ++i) tries[i] = prober.FirstTry(i);
        return tries;
    }
};

// Helpers of a team and how long the caller waits for a probe: few helpers reach their cells
// late, many probe far ahead of the caller, a caller that never waits makes most probes
// itself and gives their places up while the helpers still write them, and one that waits as
// long as it takes applies every probe it gave back, stale after a lasting change, as a helper
// made it again.
struct TeamCase {
    int helpers;
    std::chrono::microseconds longestWait;
};

// A fresh pair of engines per puzzle, one probing alone and one on the team.
class FastProbeTeamTest : public ::testing::TestWithParam<TeamCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ModelAllocate(model_));
        team_ = std::make_unique<FastProbeTeam>(GetParam().helpers, 0, GetParam().longestWait);
    }
    bool LoadBoth(const test::Rows& picture) {
        test::MakePuzzle(model_, picture);
        alone_ = std::make_unique<Engine>();
        together_ = std::make_unique<Engine>();
        if (!alone_->Load(model_) || !together_->Load(model_)) return false;
        together_->prober.SetTeam(team_.get());
        return true;
    }

    std::unique_ptr<FastProbeTeam> team_;
    Model model_;
    std::unique_ptr<Engine> alone_, together_;
};

// Probing and then the search on both engines: the same cells, first tries, branching cell and
// probe count after probing, the same answers and branches after the search.
void ExpectSameCount(Engine& alone, Engine& together, int& branched) {
    ASSERT_EQ(alone.prober.Run(), FastStep::Ok);
    ASSERT_EQ(together.prober.Run(), FastStep::Ok);
    EXPECT_EQ(together.Cells(), alone.Cells());
    EXPECT_EQ(together.FirstTries(), alone.FirstTries());
    EXPECT_EQ(together.prober.BestCell(), alone.prober.BestCell());
    EXPECT_EQ(together.prober.Probes(), alone.prober.Probes());

    FastAnswers answersAlone, answersTogether;
    ASSERT_EQ(alone.search.Count(8, answersAlone, true), FastStep::Ok);
    ASSERT_EQ(together.search.Count(8, answersTogether, true), FastStep::Ok);
    EXPECT_EQ(answersTogether.count, answersAlone.count);
    EXPECT_GE(answersAlone.count, 1);
    EXPECT_EQ(answersTogether.first, answersAlone.first);
    EXPECT_EQ(answersTogether.differs, answersAlone.differs);
    EXPECT_EQ(together.search.Branches(), alone.search.Branches());
    EXPECT_EQ(together.prober.Probes(), alone.prober.Probes());
    if (alone.search.Branches() > 0) ++branched;
}

TEST_P(FastProbeTeamTest, TeamProbingDecidesAsProbingAlone) {
    std::mt19937 random(1218);
    int branched = 0;
    for (int round = 0; round < 60; ++round) {
        const test::Rows picture = RandomPicture(random, round);
        SCOPED_TRACE(::testing::PrintToString(picture));
        ASSERT_TRUE(LoadBoth(picture));
        ExpectSameCount(*alone_, *together_, branched);
    }
    EXPECT_GT(branched, 10);
}

// On larger pictures a probe reads more lines, so more probes made ahead go stale.
TEST_P(FastProbeTeamTest, TeamProbingDecidesAsProbingAloneOnLargerPictures) {
    std::mt19937 random(3307);
    int branched = 0;
    for (int round = 0; round < 6; ++round) {
        const test::Rows picture = RandomPicture(random, round, 28, 55);
        SCOPED_TRACE(::testing::PrintToString(picture));
        ASSERT_TRUE(LoadBoth(picture));
        ExpectSameCount(*alone_, *together_, branched);
    }
}

bool AlwaysStop(void*) {
    return true;
}

// A stop asked while the team probes ends the count as it ends probing alone.
TEST_P(FastProbeTeamTest, StopEndsTeamProbing) {
    std::mt19937 random(2245);
    int stopped = 0;
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(LoadBoth(RandomPicture(random, round)));
        Engine& alone = *alone_;
        Engine& together = *together_;
        alone.grid.SetStop({&AlwaysStop, nullptr});
        together.grid.SetStop({&AlwaysStop, nullptr});
        FastAnswers answersAlone, answersTogether;
        if (alone.search.Count(8, answersAlone) != FastStep::Stopped) continue;
        EXPECT_EQ(together.search.Count(8, answersTogether), FastStep::Stopped);
        ++stopped;
    }
    EXPECT_GT(stopped, 5);
}

INSTANTIATE_TEST_SUITE_P(Teams, FastProbeTeamTest,
                         ::testing::Values(TeamCase{1, FastProbeTeam::kLongestWait},
                                           TeamCase{3, FastProbeTeam::kLongestWait},
                                           TeamCase{7, FastProbeTeam::kLongestWait},
                                           TeamCase{3, std::chrono::microseconds{0}},
                                           TeamCase{7, std::chrono::microseconds{0}},
                                           TeamCase{7, std::chrono::seconds{1}}));

}  // namespace
}  // namespace vanoria
