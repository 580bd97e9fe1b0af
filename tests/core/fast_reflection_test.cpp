// The reflection between row and column placements: the best placement of a line against every
// placement there is, and the finder's answers against the exhaustive count.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/fast/fast_found_answers.h"
#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_placement_fit.h"
#include "analysis/fast/fast_portfolio.h"
#include "analysis/fast/fast_probe.h"
#include "analysis/fast/fast_reflect_finder.h"
#include "analysis/fast/fast_reflect_learner.h"
#include "analysis_test_support.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::Rows;

// Every placement of the runs on the line, one blank at least between two, each as 0/1 cells.
void Placements(const std::vector<int16_t>& lengths, int length, size_t k, int from,
                std::vector<uint8_t>& cells, std::vector<std::vector<uint8_t>>& out) {
    if (k == lengths.size()) {
        out.push_back(cells);
        return;
    }
    for (int start = from; start + lengths[k] <= length; ++start) {
        std::fill(cells.begin() + start, cells.begin() + start + lengths[k], uint8_t{1});
        Placements(lengths, length, k + 1, start + lengths[k] + 1, cells, out);
        std::fill(cells.begin() + start, cells.begin() + start + lengths[k], uint8_t{0});
    }
}

double Gain(const std::vector<uint8_t>& cells, const std::vector<float>& gains) {
    double sum = 0;
    for (size_t i = 0; i < cells.size(); ++i) sum += cells[i] * gains[i];
    return sum;
}

// The fit is one of the placements, and none gains more; lines without slack and without runs
// among them.
TEST(FastPlacementFitTest, FitsBestOfEveryPlacement) {
    std::mt19937 random(4051);
    FastPlacementFit fit;
    for (int round = 0; round < 400; ++round) {
        const int length = 1 + static_cast<int>(random() % 14);
        std::vector<int16_t> lengths;
        int used = -1;
        for (;;) {
            const int run = 1 + static_cast<int>(random() % 4);
            if (used + 1 + run > length || random() % 4 == 0) break;
            lengths.push_back(static_cast<int16_t>(run));
            used += run + 1;
        }
        if (round % 10 == 0 && !lengths.empty())  // a run that fills the slack
            lengths.back() = static_cast<int16_t>(lengths.back() + length - used);
        const std::vector<uint8_t> colors(lengths.size(), 1);
        std::vector<float> gains(length);
        for (float& g : gains) g = static_cast<float>(static_cast<int>(random() % 21) - 10) / 8;
        std::vector<uint8_t> cells(length, 0);
        std::vector<std::vector<uint8_t>> all;
        Placements(lengths, length, 0, 0, cells, all);
        ASSERT_FALSE(all.empty());
        double best = Gain(all[0], gains);
        for (const auto& p : all) best = std::max(best, Gain(p, gains));
        std::vector<uint8_t> painted(length, 7);
        fit.Fit({static_cast<int>(lengths.size()), lengths.data(), colors.data()}, length,
                gains.data(), painted.data());
        SCOPED_TRACE(round);
        EXPECT_NE(std::find(all.begin(), all.end(), painted), all.end());
        EXPECT_DOUBLE_EQ(Gain(painted, gains), best);
    }
}

Rows RandomPicture(std::mt19937& random, int width, int height, char color) {
    const int density = 35 + static_cast<int>(random() % 30);
    Rows picture(height, std::string(width, '0'));
    for (auto& row : picture)
        for (char& c : row)
            if (static_cast<int>(random() % 100) < density) c = color;
    return picture;
}

// Stops after a number of polls.
struct PollBudget {
    long polls;
    static bool Poll(void* context) { return --static_cast<PollBudget*>(context)->polls < 0; }
};

// Runs one of the finders on the probed grid.
using FindOn = std::function<FastStep(const FastGrid& grid, int round, int limit,
                                      FastAnswers& answers, FastStop stop)>;

FastStep FindByReflection(const FastGrid& grid, int round, int limit, FastAnswers& answers,
                          FastStop stop) {
    FastReflectFinder finder(round % 3);
    finder.Load(grid);
    return finder.Find(limit, answers, stop);
}

FastStep FindByReflectionAndLearner(const FastGrid& grid, int, int limit, FastAnswers& answers,
                                    FastStop stop) {
    FastReflectLearner finder;
    finder.Load(grid);
    return finder.Find(limit, answers, stop);
}

struct FinderCase {
    const char* name;
    FindOn find;
    int limits[3];   // by turns
    int leastTried;  // pictures with at least the limit's answers: fewer past two
    long polls;      // a reflection with a learner polls once in 256 steps
};

const FinderCase kFinderCases[] = {
    {"reflection, up to 3", FindByReflection, {1, 2, 3}, 20, 1000},
    {"reflection, past 2", FindByReflection, {3, 6, 24}, 10, 300},
    {"reflection and learner, up to 3", FindByReflectionAndLearner, {1, 2, 3}, 20, 1000},
    {"reflection and learner, past 2", FindByReflectionAndLearner, {3, 6, 24}, 10, 300},
};

// Whatever a finder gives is an answer of the clues, each one once and never more than the
// limit; it decides only with the limit reached, and it does reach it on most pictures that
// have that many answers.
TEST(FastReflectFinderTest, FindsOnlyAnswers) {
    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    constexpr int kCap = 200;
    constexpr int kCases = static_cast<int>(std::size(kFinderCases));
    int decided[kCases] = {}, tried[kCases] = {};
    std::mt19937 random(7219);
    for (int round = 0; round < 100; ++round) {
        const Rows picture =
            RandomPicture(random, 7 + round % 4, 6 + round % 4, round % 2 ? '1' : '3');
        SCOPED_TRACE(::testing::PrintToString(picture));
        test::MakePuzzle(model, picture);
        std::vector<Rows> found;
        const int count = test::CountAnswers(model, kCap, &found);
        if (count == kCap) continue;  // found would not hold them all
        FastGrid grid;
        ASSERT_EQ(grid.Load(model), 1);
        FastProber prober(grid);
        prober.Reset();
        ASSERT_EQ(prober.Run(), FastStep::Ok);
        if (grid.Undecided() == 0) continue;
        for (int k = 0; k < kCases; ++k) {
            const FinderCase& c = kFinderCases[k];
            SCOPED_TRACE(c.name);
            const int limit = c.limits[round % 3];
            FastAnswers answers;
            answers.keep = limit;
            PollBudget budget{c.polls};
            const FastStep step = c.find(grid, round, limit, answers, {&PollBudget::Poll, &budget});
            ASSERT_LE(answers.count, std::min(limit, count));
            EXPECT_EQ(step == FastStep::Ok, answers.count == limit);
            EXPECT_EQ(answers.limitReached, step == FastStep::Ok);
            test::ExpectAnswersAmong(answers.kept, grid.Width(), grid.Height(), found);
            if (count >= limit) ++tried[k], decided[k] += step == FastStep::Ok;
            if (HasFailure()) return;
        }
    }
    for (int k = 0; k < kCases; ++k) {
        SCOPED_TRACE(kFinderCases[k].name);
        EXPECT_GT(tried[k], kFinderCases[k].leastTried);
        EXPECT_GT(decided[k] * 2, tried[k]);
    }
}

// Answers met again are kept once, in the order first met, and no more than asked for go out.
// Finders beside one another start again from seed after seed on a long count: none ever
// takes a seed another of them takes, so none repeats another's way.
TEST(FastFinderSeedsTest, FindersNeverShareASeed) {
    constexpr uint32_t kRestarts = 20000;
    for (uint32_t planSeed : {0u, 1u, 999u, 4321u}) {
        for (int count = 1; count <= 3; ++count) {
            std::unordered_map<uint32_t, int> takenBy;
            for (int k = 0; k < count; ++k) {
                const FastSeeds seeds = FastPortfolio::FinderSeeds(planSeed, k, count);
                for (uint32_t restart = 0; restart < kRestarts; ++restart) {
                    const auto [at, fresh] = takenBy.emplace(seeds.At(restart), k);
                    ASSERT_TRUE(fresh)
                        << "finder " << k << " of " << count << " takes finder " << at->second
                        << "'s"
                        << " seed " << at->first << " (plan seed " << planSeed << ")";
                }
            }
        }
    }
}

TEST(FastFoundAnswersTest, KeepsEachAnswerOnce) {
    FastFoundAnswers found;
    const std::vector<std::vector<uint8_t>> met = {{1, 0, 0}, {0, 1, 0}, {1, 0, 0},
                                                   {0, 0, 1}, {0, 1, 0}, {1, 1, 0}};
    for (const auto& answer : met) found.Note(answer);
    EXPECT_EQ(found.Count(), 4);
    for (const int limit : {0, 3, 4, 10}) {
        SCOPED_TRACE(limit);
        FastAnswers answers;
        answers.keep = 10;
        found.RecordInto(answers, 3, limit);
        const std::vector<std::vector<uint8_t>> all = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
        EXPECT_EQ(answers.count, std::min(limit, 4));
        EXPECT_EQ(answers.kept,
                  std::vector<std::vector<uint8_t>>(all.begin(), all.begin() + answers.count));
    }
    found.Clear();
    EXPECT_EQ(found.Count(), 0);
}

}  // namespace
}  // namespace vanoria
