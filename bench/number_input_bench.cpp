// A typed line applied to a 320 x 320 puzzle in the desktop program: the text parsed and
// written, the totals with the colour-sum window, the line redrawn and the views repainted,
// then the input on the next line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "bench/offscreen_benchmarks.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/frame_window.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "views/clue_view.h"
#include "views/number_input.h"

using namespace vanoria;

namespace {

constexpr int kSide = 320;
constexpr int kFrame = 110;  // deep enough for the longest text below
constexpr int kLines = 2 * kSide;
// With cells of 3 pixels the whole puzzle and its frames are on screen.
constexpr int kWindowWidth = 1920, kWindowHeight = 1440;

// The 106 runs of 2 a line of 320 holds, or 80 runs of 3: each pass over the lines types the
// other text, so that every line changes.
QString LineText(int pass) {
    QStringList numbers;
    const int runs = pass % 2 ? 80 : 106;
    for (int i = 0; i < runs; ++i) numbers << (pass % 2 ? "3" : "2");
    return numbers.join(", ");
}

void PressEnter(QWidget* edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(edit, &press);
}

void TypedLine(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("windir", dir.path().toLocal8Bit());
    if (!PrepareDocument(qApp->palette())) return state.SkipWithError("no document");
    AppState& app = App();
    app.settings.EditMag = int16_t(state.range(0));
    app.settings.EditWidth = kWindowWidth;
    app.settings.EditHeight = kWindowHeight;
    ModelResize(app.model, kFrame, kFrame, kSide, kSide, 1, 0);
    FrameWindow frame(0);
    SetMode(&frame, kModeNumberInput);
    MainWindow* window = TheMainWindow();
    window->Command(kCmdCheck);
    QApplication::processEvents();
    OpenNumberInput(true, 0, 0);
    const QString texts[2] = {LineText(0), LineText(1)};
    int k = 0;
    for (auto _ : state) {
        auto* edit = NumberInputWindow()->findChild<QLineEdit*>(QStringLiteral("1000"));
        edit->setText(texts[(k++ / kLines) % 2]);
        PressEnter(edit);
        QApplication::processEvents();  // the views paint what the line changed
    }
    state.counters["numbers"] = app.model.Column(0).count;
    CloseNumberInput();
    DestroyMainWindow();
    ReleaseDocument();
}
// Cells of 3 pixels (everything shown) and of 15 (the usual size; most lines off screen).
BENCHMARK(TypedLine)->Arg(3)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return vanoria::bench::RunOffscreenBenchmarks(argc, argv, [] {});
}
