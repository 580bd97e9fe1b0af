// The analysis against an exhaustive count on many small random puzzles.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "analysis/analysis_run.h"
#include "analysis/answer_store.h"
#include "analysis_test_support.h"

namespace vanoria {
namespace {

using test::Rows;

constexpr int kPuzzles = 300;
constexpr int kLimit = 6;

Rows RandomPicture(std::mt19937& rng) {
    std::uniform_int_distribution<int> side(1, 8), colors(1, 4), percent(20, 80);
    const int w = side(rng), h = side(rng), k = colors(rng), fill = percent(rng);
    std::uniform_int_distribution<int> roll(0, 99), pick(1, k);
    Rows rows(h, std::string(w, '0'));
    for (auto& row : rows)
        for (auto& cell : row)
            if (roll(rng) < fill) cell = "0123456789abcdef"[pick(rng)];
    // A puzzle without a single painted cell is reported as having no answer (the answer test
    // wants painted cells), so every picture here has one.
    rows[0][0] = "0123456789abcdef"[pick(rng)];
    return rows;
}

std::string Expected(int trueCount, bool byLogic) {
    if (trueCount == 0) return "答えなし";
    if (trueCount == 1) return byLogic ? "答えはひとつだけ" : "答えはひとつだけ(背理法)";
    // A count that used up its runs knows a lower bound only.
    if (trueCount >= kLimit) return "答えは " + std::to_string(kLimit) + " 個以上あり";
    return "答えは " + std::to_string(trueCount) + " 個あり";
}

std::string Describe(const Rows& rows) {
    std::string text;
    for (const auto& r : rows) text += r + "/";
    return text;
}

Rows Padded(const Rows& picture, const Model& model) {
    Rows rows(model.DrawSize.y, std::string(model.DrawSize.x, '0'));
    for (std::size_t y = 0; y < picture.size(); ++y)
        rows[y].replace(0, picture[y].size(), picture[y]);
    return rows;
}

// With keepPicture the picture stays drawn, as a user who drew the answer would have it: the
// count must then end on that very answer.
int CheckOne(const Rows& picture, int algorithm, bool keepPicture) {
    test::RecordingHost host;
    Model model;
    EXPECT_EQ(ModelAllocate(model), 1);
    test::MakePuzzle(model, picture);
    if (!keepPicture) ClearCells(model, ClearVariant::ClearWorking);
    AnalysisState state(host);
    state.algorithm = algorithm;
    state.calcTurn = kLimit;
    host.model = &model;
    const int trueCount = test::CountAnswers(model, kLimit + 1);
    AnalysisCommand(model, state);
    SCOPED_TRACE(Describe(picture) + " algorithm " + std::to_string(algorithm));
    std::set<Rows> distinct;
    for (const Rows& answer : host.answers) {
        EXPECT_TRUE(test::MatchesClues(model, answer)) << Describe(answer);
        distinct.insert(answer);
    }
    EXPECT_EQ(distinct.size(), host.answers.size());
    EXPECT_EQ(state.outcome.answers, std::min(trueCount, kLimit));
    const bool byLogic = !host.statuses.empty() && host.statuses.back() == "答えはひとつだけ";
    EXPECT_EQ(host.status, Expected(trueCount, byLogic));
    if (byLogic) {
        EXPECT_EQ(trueCount, 1);
    }
    if (keepPicture && trueCount < kLimit) {
        EXPECT_EQ(test::ShownRows(model), Padded(picture, model));
    }
    return trueCount;
}

TEST(AnalysisCrossCheck, CountsAgreeWithExhaustiveSearch) {
    std::mt19937 rng(20261218);
    int several = 0;
    for (int i = 0; i < kPuzzles; ++i) {
        const Rows picture = RandomPicture(rng);
        if (CheckOne(picture, i % 3, i % 2 == 1) > 1) ++several;
        if (HasFailure()) return;
    }
    // The set must exercise counting, not only unique puzzles.
    EXPECT_GT(several, kPuzzles / 10);
}

// Random clues that no picture made, with balanced totals but runs that may not fit their
// lines: the analysis must end (stopped after a bounded number of pumps) without touching
// anything outside the puzzle.
struct PumpBudgetHost : test::RecordingHost {
    int left = 20000;
    int PumpMessages() override { return --left < 0; }
};

void RandomLines(std::mt19937& rng, LineSet& set, int lines, int total, int colors) {
    std::uniform_int_distribution<int> pick(0, lines - 1), color(1, colors), length(1, 4);
    for (int i = 0; i < lines; ++i) set.lines[i].count = 0;
    while (total > 0) {
        NumLine& line = set.lines[pick(rng)];
        if (line.count >= 5) continue;
        const int n = std::min(total, length(rng));
        line.items[line.count] = NumItem{};
        line.items[line.count].number = int16_t(n);
        line.items[line.count].color = color(rng) & 0xF;
        ++line.count;
        total -= n;
    }
    for (int i = 0; i < lines; ++i)
        if (set.lines[i].count == 0) {
            set.lines[i].count = 1;
            set.lines[i].items[0] = NumItem{};
            set.lines[i].items[0].color = 1;
        }
}

TEST(AnalysisCrossCheck, CluesThatFitNoPictureEndSafely) {
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> total(1, 60), colors(1, 3);
    for (int i = 0; i < 100; ++i) {
        PumpBudgetHost host;
        Model model;
        ASSERT_EQ(ModelAllocate(model), 1);
        ModelResize(model, 5, 5, 10, 10, 0, 0);
        const int t = total(rng), k = colors(rng);
        RandomLines(rng, model.XLines, 10, t, k);
        RandomLines(rng, model.YLines, 10, t, k);
        ASSERT_EQ(ComputeTotals(model), 1);
        AnalysisState state(host);
        state.calcTurn = 3;
        host.model = &model;
        AnalysisCommand(model, state);
        for (const Rows& answer : host.answers) EXPECT_TRUE(test::MatchesClues(model, answer));
        EXPECT_EQ(model.analysisRunning, 0);
    }
}

}  // namespace
}  // namespace vanoria
