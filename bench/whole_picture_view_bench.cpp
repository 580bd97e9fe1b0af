// Repaint speed of the whole-picture view over a 320 x 320 puzzle: the full repaint of frame and
// cells, the cells alone, and the one-cell refresh the picture's painters call.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/offscreen_benchmarks.h"
#include "model/puzzle_model.h"
#include "shell/settings.h"
#include "views/editor_state.h"
#include "views/whole_picture_view.h"
#include "views/whole_view_tiles.h"

using namespace vanoria;

namespace {

constexpr int kSide = 320;
constexpr int kFrame = 15;  // both frames around the cells

struct Scene {
    Model model;
    Settings settings;
    std::unique_ptr<WholePictureCells> cells;

    Scene() {
        model.DrawSize = {kSide, kSide};
        ModelAllocate(model);
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) {
                DrawCell& c = model.Cell(x, y);
                c.shown = (x * 7 + y * 3) % 16;
                c.mark = c.shown == 0 && (x + y) % 2;
            }
        Editor().model = &model;
        Editor().settings = &settings;
        Editor().mode = kModePicture;
        cells = std::make_unique<WholePictureCells>(nullptr);
    }
    // Every cell in sight at cell size `mag`.
    void Show(int mag) {
        settings.ViewMag = int16_t(mag);
        RedrawWholeViewTiles();
        cells->resize(kSide * mag + kFrame, kSide * mag + kFrame);
        cells->show();
        QApplication::processEvents();
        cells->BackBuffer();
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void FullRepaint(benchmark::State& state) {
    Scene& s = TheScene();
    s.Show(int(state.range(0)));
    for (auto _ : state) {
        s.cells->Invalidate();
        benchmark::DoNotOptimize(s.cells->BackBuffer().constBits());
    }
    state.counters["cells"] =
        benchmark::Counter(double(kSide) * kSide, benchmark::Counter::kIsIterationInvariantRate);
}
// The default cell size of 4 pixels, and 10 pixels (3215 x 3215).
BENCHMARK(FullRepaint)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond);

void RepaintCellsOnly(benchmark::State& state) {
    Scene& s = TheScene();
    s.Show(4);
    for (auto _ : state) {
        s.cells->RepaintCells();
        benchmark::DoNotOptimize(s.cells->BackBuffer().constBits());
    }
}
BENCHMARK(RepaintCellsOnly)->Unit(benchmark::kMillisecond);

void RefreshOneCell(benchmark::State& state) {
    Scene& s = TheScene();
    s.Show(4);
    int i = 0;
    for (auto _ : state) {
        s.cells->RefreshCell((i * 37) % kSide, (i * 53) % kSide);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RefreshOneCell);

}  // namespace

int main(int argc, char** argv) {
    return vanoria::bench::RunOffscreenBenchmarks(argc, argv, [] { TheScene().cells.reset(); });
}
