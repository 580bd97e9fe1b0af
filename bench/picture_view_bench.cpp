// Repaint speed of the picture view: full repaints, a one-column scroll and the analysis painters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/offscreen_benchmarks.h"
#include "model/puzzle_model.h"
#include "shell/settings.h"
#include "views/cell_tiles.h"
#include "views/editor_state.h"
#include "views/picture_view.h"

using namespace vanoria;

namespace {

// Times the painting of one picture view in three ways, all through a single scene that is built
// on first use and shared. The scene fills a model with a fixed pattern and points the global
// editor state at its model and settings before it creates the view. Each benchmark resizes the
// view first, and the scroll offsets live in the editor state, so a benchmark that moves them has
// to put them back. main drops the view while the QApplication still exists.
constexpr int kSide = 320;
// Pixels per cell: 320 cells take 4800 pixels, which the 4802-pixel view holds.
constexpr int kMag = 15;

// One model and view for every benchmark, the view resized as each needs.
struct Scene {
    Model model;
    Settings settings;
    std::unique_ptr<PictureView> view;

    Scene() {
        model.DrawSize = {kSide, kSide};
        ModelAllocate(model);
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) {
                DrawCell& c = model.Cell(x, y);
                // Colours 0 to 15 in a repeating pattern. Cell (1, 3) gives 7 + 9 = 16, so colour
                // 0, and therefore also gets the mark below.
                c.shown = (x * 7 + y * 3) % 16;
                c.mark = c.shown == 0;
                c.searchMark = (x * y) % 7 == 1;
            }
        settings.EditMag = kMag;
        // The editor state keeps pointers into this object, so a scene must stay where it is for
        // as long as the view is used.
        Editor().model = &model;
        Editor().settings = &settings;
        Editor().mode = kModePicture;
        CreateCellTiles();
        view = std::make_unique<PictureView>();
    }
    void Resize(int w, int h) {
        view->resize(w, h);
        view->show();
        QApplication::processEvents();
        view->BackBuffer();
    }
};

Scene& TheScene() {
    // The first call creates a widget, so it must come after the QApplication is constructed.
    static Scene scene;
    return scene;
}

void FullRepaint(benchmark::State& state) {
    Scene& s = TheScene();
    s.Resize(int(state.range(0)), int(state.range(1)));
    Editor().scrollX = Editor().scrollY = 0;
    for (auto _ : state) {
        s.view->PaintPictureView(true, 0, 0);
        benchmark::DoNotOptimize(s.view->BackBuffer().constBits());
    }
    // Reported as cells per second, counting partly visible cells. 1920 x 1080 gives 129 * 73 =
    // 9417 cells; at 4802 the quotient plus one is 321, which the minimum cuts to 320.
    state.counters["cells"] =
        benchmark::Counter(double(std::min(kSide, int(state.range(0)) / kMag + 1)) *
                               std::min(kSide, int(state.range(1)) / kMag + 1),
                           benchmark::Counter::kIsIterationInvariantRate);
}
// A full-HD view, and a view that shows all 320 x 320 cells at once (4802 x 4802 pixels).
BENCHMARK(FullRepaint)->Args({1920, 1080})->Args({4802, 4802})->Unit(benchmark::kMillisecond);

void ScrollOneColumn(benchmark::State& state) {
    Scene& s = TheScene();
    s.Resize(1920, 1080);
    int step = 1;
    for (auto _ : state) {
        // Back and forth between offsets 0 and one cell.
        Editor().scrollX += step * kMag;
        // The offset is moved first, and the same step is then passed on as the number of columns
        // scrolled.
        s.view->PaintPictureView(true, step, 0);
        step = -step;
    }
    // An odd number of passes ends one cell to the right, which would otherwise carry over into
    // the next benchmark.
    Editor().scrollX = 0;
}
BENCHMARK(ScrollOneColumn)->Unit(benchmark::kMicrosecond);

void AnalysisPainters(benchmark::State& state) {
    Scene& s = TheScene();
    s.Resize(1920, 1080);
    int i = 0;
    for (auto _ : state) {
        // Columns 0 to 119 and rows 0 to 69 all lie inside the 128 x 72 whole cells of this view.
        const int x = (i * 37) % 120, y = (i * 53) % 70;
        if (i & 1)
            s.view->PaintMarkedCell(x, y, 1);
        else
            s.view->PaintColoredCell(x, y, 1);
        ++i;
    }
    s.view->Flush();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AnalysisPainters);

}  // namespace

int main(int argc, char** argv) {
    // The scene is static and outlives the application, but a widget must be destroyed before it.
    return vanoria::bench::RunOffscreenBenchmarks(argc, argv, [] { TheScene().view.reset(); });
}
