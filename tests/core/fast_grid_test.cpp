// The grid's trail: after any mix of narrowings and undos, the cells must be what a fresh grid
// reaches with the narrowings still in force.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "analysis/fast/fast_grid.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

struct Step {
    size_t mark;  // the trail before this narrowing
    int cell;
    CellMask mask;
};

std::vector<CellMask> Cells(const FastGrid& grid) {
    std::vector<CellMask> cells(grid.CellCount());
    for (int i = 0; i < grid.CellCount(); ++i) cells[i] = grid.Mask(i);
    return cells;
}

// Rows 70 cells long take two words of positions, so the planes' word edges are crossed too.
test::Rows RandomPicture(std::mt19937& random) {
    test::Rows rows(10, std::string(70, '0'));
    for (auto& row : rows)
        for (char& c : row)
            if (random() % 100 < 45) c = "0123"[1 + random() % 3];
    return rows;
}

TEST(FastGridTest, UndoneNarrowingsLeaveWhatAFreshGridReaches) {
    std::mt19937 random(20261218);
    Model model;
    ASSERT_TRUE(ModelAllocate(model));
    test::MakePuzzle(model, RandomPicture(random));
    FastGrid grid;
    ASSERT_TRUE(grid.Load(model));
    ASSERT_EQ(grid.Propagate(), FastStep::Ok);
    std::vector<Step> kept;
    int contradictions = 0, undos = 0;
    for (int round = 0; round < 300; ++round) {
        if (!kept.empty() && random() % 3 == 0) {
            const size_t back = random() % kept.size();
            grid.UndoTo(kept[back].mark);
            kept.resize(back);
            ++undos;
        } else {
            const int cell = random() % grid.CellCount();
            const CellMask open = grid.Mask(cell);
            if (SingleColor(open)) continue;
            CellMask mask = open & CellMask(random());
            if (mask == 0) mask = open & -open;
            const size_t mark = grid.TrailSize();
            grid.Narrow(cell, mask);
            if (grid.Propagate() == FastStep::Contradiction) {
                ++contradictions;
                grid.UndoTo(mark);
            } else {
                kept.push_back({mark, cell, mask});
            }
        }
        // Lines read the planes, not the cells: solving every line again shows stale ones.
        grid.QueueAllLines();
        ASSERT_EQ(grid.Propagate(), FastStep::Ok) << "round " << round;
        auto fresh = std::make_unique<FastGrid>();
        ASSERT_TRUE(fresh->Load(model));
        ASSERT_EQ(fresh->Propagate(), FastStep::Ok);
        for (const Step& step : kept) {
            fresh->Narrow(step.cell, step.mask);
            ASSERT_EQ(fresh->Propagate(), FastStep::Ok) << "round " << round;
        }
        ASSERT_EQ(Cells(*fresh), Cells(grid)) << "round " << round;
        ASSERT_EQ(fresh->Undecided(), grid.Undecided()) << "round " << round;
    }
    EXPECT_GT(contradictions, 0);  // every kind of step was taken
    EXPECT_GT(undos, 30);
    ModelFree(model);
}

constexpr int kLargePercent = 70;

// Large enough for the grid to remember line results; black and white, painted enough that
// line logic decides some cells from the start and leaves most open.
test::Rows LargePicture(std::mt19937& random, int percent) {
    test::Rows rows(200, std::string(200, '0'));
    for (auto& row : rows)
        for (char& c : row)
            if (int(random() % 100) < percent) c = '1';
    return rows;
}

// A narrowing propagated again after an undo meets the line states of its first time, now
// remembered (tentative, as a probe's tries are); it must reach what a grid that never saw them
// reaches.
TEST(FastGridTest, RememberedLinesReachWhatFreshSolvesReach) {
    std::mt19937 random(20261221);
    Model model;
    ASSERT_TRUE(ModelAllocate(model));
    test::MakePuzzle(model, LargePicture(random, kLargePercent));
    FastGrid grid;
    ASSERT_TRUE(grid.Load(model));
    ASSERT_EQ(grid.Propagate(), FastStep::Ok);
    const std::vector<CellMask> root = Cells(grid);
    int rounds = 0;
    for (int tries = 0; tries < 100 && rounds < 12; ++tries) {
        const int cell = random() % grid.CellCount();
        if (SingleColor(grid.Mask(cell))) continue;
        ++rounds;
        const CellMask bit = CellMask(1u << (random() % 2));
        std::vector<CellMask> first;
        grid.SetTentative(true);
        for (int time = 0; time < 2; ++time) {
            const size_t mark = grid.TrailSize();
            grid.Narrow(cell, bit);
            const bool ok = grid.Propagate() == FastStep::Ok;
            std::vector<CellMask> now = ok ? Cells(grid) : std::vector<CellMask>();
            if (time == 0) first = now;
            EXPECT_EQ(now, first) << "round " << rounds;
            grid.UndoTo(mark);
            ASSERT_EQ(Cells(grid), root);
        }
        grid.SetTentative(false);
        auto fresh = std::make_unique<FastGrid>();
        ASSERT_TRUE(fresh->Load(model));
        ASSERT_EQ(fresh->Propagate(), FastStep::Ok);
        fresh->Narrow(cell, bit);
        const bool ok = fresh->Propagate() == FastStep::Ok;
        EXPECT_EQ(ok ? Cells(*fresh) : std::vector<CellMask>(), first) << "round " << rounds;
    }
    EXPECT_EQ(rounds, 12);
    ModelFree(model);
}

// A copy for another thread keeps its remembered lines only while the clues are the same: the
// open lines of two puzzles of one size look alike.
TEST(FastGridTest, CopyOfAnotherPuzzleForgetsRememberedLines) {
    std::mt19937 random(20261222);
    Model first, second;
    ASSERT_TRUE(ModelAllocate(first));
    ASSERT_TRUE(ModelAllocate(second));
    test::MakePuzzle(first, LargePicture(random, kLargePercent));
    test::MakePuzzle(second, LargePicture(random, kLargePercent));
    FastGrid caller, helper;
    for (const Model* model : {&first, &second}) {
        ASSERT_TRUE(caller.Load(*model));
        helper.CopyStateFrom(caller);
        helper.SetTentative(true);
        helper.QueueAllLines();
        ASSERT_EQ(caller.Propagate(), FastStep::Ok);
        ASSERT_EQ(helper.Propagate(), FastStep::Ok);
        EXPECT_EQ(Cells(helper), Cells(caller));
    }
    ModelFree(first);
    ModelFree(second);
}

}  // namespace
}  // namespace vanoria
