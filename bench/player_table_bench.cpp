// The player's table on a 320 x 320 puzzle of 15 colours in the desktop program: one move of
// the keyboard's cursor, one cell painted from the keys with the cross-off and contradiction
// updates of its two lines and their repaint, and one zoom step of Ctrl and the wheel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "bench/offscreen_benchmarks.h"
#include "model/clues.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/frame_window.h"
#include "shell/main_window.h"
#include "views/picture_view.h"

using namespace vanoria;

namespace {

constexpr int kSide = 320;
constexpr int kFrame = 20;
constexpr int kWindowWidth = 1920, kWindowHeight = 1080;

// Blocks of every colour and blank ones, about 20 numbers a line: the clue frames leave the
// picture most of the window.
int PictureColor(int x, int y) {
    const int block = x / 20 + y / 16;
    if (block % 16 == 0) return 0;
    return 1 + (x / 20 * 3 + y / 16) % 15;
}

// The program in solving mode on the puzzle, its player's cells open, both aids on.
struct Program {
    QTemporaryDir dir;
    std::unique_ptr<FrameWindow> frame;
    MainWindow* window = nullptr;

    bool Start(int mag) {
        qputenv("windir", dir.path().toLocal8Bit());
        // Recovery copies of these runs stay in the run's own folder.
        qputenv("XDG_STATE_HOME", dir.filePath("state").toLocal8Bit());
        if (!PrepareDocument(qApp->palette())) return false;
        AppState& app = App();
        app.settings.EditMag = int16_t(mag);
        app.settings.EditWidth = kWindowWidth;
        app.settings.EditHeight = kWindowHeight;
        app.settings.CrossOffNumbers = kCrossOffEachNumber;
        app.settings.ShowContradictions = true;
        Model& model = app.model;
        ModelResize(model, kFrame, kFrame, kSide, kSide, 1, 0);
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) model.Cell(x, y).picture = PictureColor(x, y);
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) model.Cell(x, y).shown = model.Cell(x, y).picture;
        DeriveClues(model, 0);
        ComputeTotals(model);
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) model.Cell(x, y).shown = 0;
        frame = std::make_unique<FrameWindow>(0);
        SetMode(frame.get(), kModeSolving);
        window = TheMainWindow();
        QApplication::processEvents();
        Key(Qt::Key_Right);  // the cursor shows
        Key(Qt::Key_Right);
        return true;
    }
    void Key(Qt::Key key, QEvent::Type type = QEvent::KeyPress) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(window->Picture(), &event);
    }
    ~Program() {
        DestroyMainWindow();
        ReleaseDocument();
    }
};

void KeyboardMove(benchmark::State& state) {
    Program p;
    if (!p.Start(int(state.range(0)))) return state.SkipWithError("no document");
    int k = 0;
    for (auto _ : state) {
        p.Key(k++ % 2 ? Qt::Key_Left : Qt::Key_Right);
        QApplication::processEvents();  // the cursor, the tinted lines and the position box
    }
}
BENCHMARK(KeyboardMove)->Arg(15)->Unit(benchmark::kMillisecond);

// Colour, then clear, cell after cell along a row: both lines are read again with the line
// solver and drawn again where their marks changed.
void PaintedCell(benchmark::State& state) {
    Program p;
    if (!p.Start(int(state.range(0)))) return state.SkipWithError("no document");
    int k = 0;
    for (auto _ : state) {
        const bool color = k % 2 == 0;
        p.Key(color ? Qt::Key_Space : Qt::Key_Backspace);
        p.Key(color ? Qt::Key_Space : Qt::Key_Backspace, QEvent::KeyRelease);
        QApplication::processEvents();  // the marks of the two lines, the cell, the repaints
        if (k++ % 2) p.Key(Qt::Key_Right);
    }
}
BENCHMARK(PaintedCell)->Arg(15)->Unit(benchmark::kMillisecond);

void ZoomStep(benchmark::State& state) {
    Program p;
    if (!p.Start(int(state.range(0)))) return state.SkipWithError("no document");
    const int mag = int(state.range(0));
    if (p.window->Picture()->width() < kWindowWidth / 2) return state.SkipWithError("no room");
    int k = 0;
    for (auto _ : state) {
        p.window->ZoomAround(k++ % 2 ? mag : mag + 1, QPoint(400, 300));
        QApplication::processEvents();  // the layout and every view repainted
    }
}
BENCHMARK(ZoomStep)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform's own screen is 800 x 800; the window needs a full-HD one.
    QTemporaryDir screen;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && screen.isValid()) {
        QFile config(screen.filePath(QStringLiteral("screen.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920,
                           "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
        }
    }
    return vanoria::bench::RunOffscreenBenchmarks(argc, argv, [] {});
}
