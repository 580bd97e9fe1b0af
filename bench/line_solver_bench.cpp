// One line of the fast engine's line solver, open or partly known, at the lengths that take one,
// two and six words of positions (Google Benchmark).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "analysis/fast/fast_line_solver.h"

using namespace vanoria;

namespace {

constexpr uint32_t kSeed = 20261218;
constexpr int kPercentPainted = 50;
constexpr int kKnownEvery = 3;  // in a partly known line, every third cell is given

// A random line of the given colours, its runs, and its cells as planes (plane c for colour c).
struct BenchLine {
    std::vector<int16_t> lengths;
    std::vector<uint8_t> colors;
    std::vector<uint64_t> planes;
    int planeCount = 0;
    int length = 0;

    BenchLine(int lineLength, int colorCount, bool partlyKnown) : length(lineLength) {
        std::mt19937 random(kSeed + lineLength * 16 + colorCount);
        std::vector<int> picture(length);
        for (int& c : picture)
            c = int(random() % 100) < kPercentPainted ? 1 + int(random() % colorCount) : 0;
        for (int p = 0; p < length; ++p) {
            if (picture[p] == 0) continue;
            if (p > 0 && picture[p - 1] == picture[p]) {
                ++lengths.back();
                continue;
            }
            lengths.push_back(1);
            colors.push_back(static_cast<uint8_t>(picture[p]));
        }
        planeCount = colorCount + 1;
        const int words = FastLineSolver::Words(length);
        planes.assign(size_t(planeCount) * words, 0);
        for (int p = 0; p < length; ++p)
            for (int c = 0; c < planeCount; ++c)
                if (!partlyKnown || p % kKnownEvery != 0 || picture[p] == c)
                    planes[c * words + p / kLineBitsPerWord] |= uint64_t{1}
                                                                << (p % kLineBitsPerWord);
    }
    FastLineClue Clue() const {
        return {static_cast<int>(lengths.size()), lengths.data(), colors.data()};
    }
};

// Arguments: line length, number of colours, 1 for a partly known line.
void BM_SolveLine(benchmark::State& state) {
    const BenchLine line(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         state.range(2) != 0);
    FastLineSolver solver;
    std::vector<uint64_t> out(line.planes.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.Solve(line.Clue(), line.length, line.planeCount,
                                              line.planes.data(), out.data()));
        benchmark::ClobberMemory();
    }
    state.counters["runs"] = static_cast<double>(line.lengths.size());
}
BENCHMARK(BM_SolveLine)
    ->ArgNames({"length", "colours", "known"})
    ->ArgsProduct({{25, 100, 320}, {1, 4}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
