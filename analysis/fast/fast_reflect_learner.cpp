// On pynogram-frans-faase (95 x 80, 5,363 cells open after probing) a reflection comes within
// 38-166 disagreeing cells in 20,000 steps; from a miss of 38-68 cells the learner under the
// cube finds two answers in 0.2-4.3 s, from most misses of 62 cells or more none in 30-60 s.
#include "analysis/fast/fast_reflect_learner.h"

#include <algorithm>
#include <climits>
#include <queue>

namespace vanoria {
namespace {

// A reflection ends after this many steps, or this many without a new fewest.
constexpr long kMostSteps = 20000;
constexpr long kPatience = 5000;
// The stop is asked once in this many steps.
constexpr long kPollSteps = 256;
// A miss is near enough for the learner when at most one cell in this many disagrees.
constexpr int kNearShare = 108;
// Conflicts a cube may spend before it is halved; below this many cells it is given up.
constexpr long kCubeConflicts = 10000;
constexpr int kLeastCube = 300;

}  // namespace

void FastReflectLearner::Load(const FastGrid& grid, uint32_t seed) {
    grid_.CopyStateFrom(grid);
    firstSeed_ = seed;
    std::vector<CellMask> cells(grid_.CellCount());
    for (int i = 0; i < grid_.CellCount(); ++i) cells[i] = grid_.Mask(i);
    learner_.Load(grid_, cells);
    fits_ = learner_.States() <= kFastMaxLearnStates;
    found_.Clear();
}

FastStep FastReflectLearner::Find(int limit, FastAnswers& answers, FastStop stop) {
    const int cells = grid_.CellCount();
    for (uint32_t seed = firstSeed_; fits_; ++seed) {
        const int fewest = Reflect(seed, stop);
        if (stop.poll && stop.poll(stop.context)) break;
        if (static_cast<long>(fewest) * kNearShare > cells) continue;
        learner_.SetCube(NearCube());
        FastAnswers found;
        found.keep = limit;
        const FastStep step = learner_.Count(limit, found, stop);
        for (const auto& answer : found.kept) found_.Note(answer);
        // An Ok count under the cube reached the limit or, with nothing left to assume, is
        // complete: no other reflection can add to it.
        if (found_.Count() >= limit || step == FastStep::Ok) break;
    }
    found_.RecordInto(answers, cells, limit);
    answers.limitReached = found_.Count() >= limit;
    return answers.limitReached ? FastStep::Ok : FastStep::Stopped;
}

// Runs one reflection from the seed's values and keeps its step of fewest disagreements.
int FastReflectLearner::Reflect(uint32_t seed, FastStop stop) {
    reflection_.Load(grid_, seed);
    int fewest = INT_MAX;
    long at = 0;
    for (long step = 1; step <= kMostSteps && step - at <= kPatience; ++step) {
        const int differing = reflection_.Step();
        if (differing < fewest) {
            fewest = differing;
            at = step;
            painted_.resize(grid_.CellCount());
            differs_.resize(grid_.CellCount());
            for (int i = 0; i < grid_.CellCount(); ++i) {
                painted_[i] = reflection_.Painted(i);
                differs_[i] = reflection_.Differs(i);
            }
        }
        // Rows and columns agreeing everywhere are an answer: no later step comes nearer.
        if (fewest == 0) break;
        if (step % kPollSteps == 0 && stop.poll && stop.poll(stop.context)) break;
    }
    return fewest;
}

// The open cells where the fewest step agreed, by their distance (along rows and columns) from
// the nearest disagreement, the farthest first.
FastCube FastReflectLearner::NearCube() const {
    const int width = grid_.Width(), cells = grid_.CellCount();
    std::vector<int> distance(cells, INT_MAX);
    std::queue<int> next;
    for (int i = 0; i < cells; ++i)
        if (differs_[i]) distance[i] = 0, next.push(i);
    while (!next.empty()) {
        const int i = next.front();
        next.pop();
        const int x = i % width;
        for (const int j : {x > 0 ? i - 1 : -1, x + 1 < width ? i + 1 : -1, i - width, i + width}) {
            if (j < 0 || j >= cells || distance[j] <= distance[i] + 1) continue;
            distance[j] = distance[i] + 1;
            next.push(j);
        }
    }
    FastCube cube;
    for (int i = 0; i < cells; ++i)
        if (!differs_[i] && !SingleColor(grid_.Mask(i))) cube.cells.push_back(i);
    std::stable_sort(cube.cells.begin(), cube.cells.end(),
                     [&distance](int a, int b) { return distance[a] > distance[b]; });
    cube.colors.resize(cells);
    for (int i = 0; i < cells; ++i) cube.colors[i] = painted_[i];
    cube.conflicts = kCubeConflicts;
    cube.least = std::min(kLeastCube, static_cast<int>(cube.cells.size()));
    return cube;
}

}  // namespace vanoria
