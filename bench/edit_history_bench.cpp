// Undo and redo of the largest puzzle's global and local changes, the gesture's own cost, and
// the recovery copy of that puzzle.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "model/clues.h"
#include "model/edit_history.h"
#include "shell/recovery_files.h"

namespace vanoria {
namespace {

constexpr int kStrokeCells = kGridExtent;

// A 320 x 320 puzzle of random colours with its clues.
void LargestPuzzle(Model& model) {
    ModelAllocate(model);
    ModelResize(model, 165, 165, kGridExtent, kGridExtent, 1, 0);
    std::mt19937 random(7);
    for (int x = 0; x < kGridExtent; ++x)
        for (int y = 0; y < kGridExtent; ++y)
            model.Cell(x, y).shown = model.Cell(x, y).picture = random() % 3 ? 0 : 1 + random() % 4;
    DeriveClues(model, 0);
    ComputeTotals(model);
}

// A pencil drag from one corner to the other: the widest box a stroke can have.
void Stroke(Model& model, int color) {
    for (int i = 0; i < kStrokeCells; ++i)
        model.Cell(i, i).shown = model.Cell(i, i).picture = color;
    DeriveClues(model, 0);
    ComputeTotals(model);
    model.documentChanged = 1;
}

void Invert(Model& model) {
    InvertPicture(model);
    model.documentChanged = 1;
}

// Times undo and redo separately, one step made by `edit`.
template <void (*Edit)(Model&)>
void UndoAndRedo(benchmark::State& state, bool timeRedo) {
    Model model;
    LargestPuzzle(model);
    EditHistory history;
    HistoryBegin(history, model);
    Edit(model);
    HistoryCommit(history, model);
    for (auto _ : state) {
        if (timeRedo) state.PauseTiming();
        HistoryUndo(history, model);
        if (timeRedo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        HistoryRedo(history, model);
        if (!timeRedo) state.ResumeTiming();
    }
    state.counters["stepKiB"] = double(history.bytes) / 1024;
}

void StrokeEdit(Model& model) {
    Stroke(model, 5);
}

void BM_UndoInvert(benchmark::State& state) {
    UndoAndRedo<Invert>(state, false);
}
void BM_RedoInvert(benchmark::State& state) {
    UndoAndRedo<Invert>(state, true);
}
void BM_UndoStroke(benchmark::State& state) {
    UndoAndRedo<StrokeEdit>(state, false);
}
void BM_RedoStroke(benchmark::State& state) {
    UndoAndRedo<StrokeEdit>(state, true);
}

// What a gesture adds to the edit itself: the copy at its start and the comparison at its end.
void BM_StrokeGestureBeginAndCommit(benchmark::State& state) {
    Model model;
    LargestPuzzle(model);
    EditHistory history;
    int color = 1;
    for (auto _ : state) {
        HistoryBegin(history, model);
        state.PauseTiming();
        Stroke(model, color = color % 4 + 1);
        state.ResumeTiming();
        HistoryCommit(history, model);
    }
}

void BM_RecoveryWrite(benchmark::State& state) {
    Model model;
    LargestPuzzle(model);
    char folder[] = "/tmp/vanoria-recovery-bench-XXXXXX";
    if (!mkdtemp(folder)) return state.SkipWithError("no temporary folder");
    for (auto _ : state) {
        if (!WriteRecoveryCopy(folder, getpid(), model, "/home/user/large.pzb"))
            return state.SkipWithError("write failed");
    }
    RemoveRecoveryCopy(folder, getpid());
    rmdir(folder);
}

BENCHMARK(BM_UndoInvert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoInvert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrokeGestureBeginAndCommit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vanoria

BENCHMARK_MAIN();
