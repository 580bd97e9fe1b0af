// Writing the answer sheet of a 320 x 320 puzzle in 15 colours as PDF (Google Benchmark).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "drawn_puzzles.h"
#include "model/puzzle_model.h"
#include "print/sheet_pdf.h"

using namespace vanoria;

namespace {

// The drawn picture as the answer, clues derived from it.
struct Sheet {
    Model model;
    explicit Sheet(const DrawnStyle& style) {
        ModelAllocate(model);
        // The seed is fixed, so a style gives the same puzzle on every run and timings can be
        // compared.
        DrawPuzzle(model, style, kDrawnMaxColours, kDrawnSeed);
        for (int x = 0; x < model.DrawSize.x; ++x)
            for (int y = 0; y < model.DrawSize.y; ++y)
                model.Cell(x, y).picture = model.Cell(x, y).shown;
    }
};

// Common body of the three benchmarks. The puzzle and the request are built once before the loop,
// so only the writing of the PDF is timed.
void WriteAnswerPdf(benchmark::State& state, const DrawnStyle& style, bool fitPage) {
    Sheet sheet(style);
    PdfSheet request;
    request.sheet = kAnswerSheet;
    request.fitPage = fitPage;
    // Named outright so as not to depend on the application's default font. Where it is not
    // installed Qt substitutes another, and the figures may then differ.
    request.style.font.setFamily(QStringLiteral("IPAGothic"));
    request.style.font.setBold(true);
    int numbers = 0;
    // These loops take the puzzle to be kDrawnSize cells on each side, so that constant must match
    // the size of the drawn model.
    for (int x = 0; x < kDrawnSize; ++x) numbers += sheet.model.Column(x).count;
    for (int y = 0; y < kDrawnSize; ++y) numbers += sheet.model.Row(y).count;
    // Declared outside the loop so that the size of the last PDF can be reported afterwards.
    QByteArray pdf;
    for (auto _ : state) {
        PdfResult result = WriteSheetPdf(sheet.model, request, pdf);
        if (!result.written) state.SkipWithError("the PDF was not written");
    }
    state.counters["numbers"] = numbers;
    state.counters["frames"] = sheet.model.NumberSize.x;
    state.counters["pdf_KiB"] = pdf.size() / 1024.0;
}

void BM_AnswerBlobsFitPage(benchmark::State& state) {
    WriteAnswerPdf(state, kDrawnBlobs, true);
}
void BM_AnswerSpecksFitPage(benchmark::State& state) {
    WriteAnswerPdf(state, kDrawnSpecks, true);
}
// The same picture as the specks benchmark above, so the two differ only in the page fitting.
void BM_AnswerSpecksA4(benchmark::State& state) {
    WriteAnswerPdf(state, kDrawnSpecks, false);
}

}  // namespace

BENCHMARK(BM_AnswerBlobsFitPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerSpecksFitPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerSpecksA4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt gets an argument list of its own, leaving argc and argv whole for the benchmark flags. It
    // takes writable strings and keeps a reference to the count, so both must last as long as the
    // application.
    static char platform[] = "-platform", offscreen[] = "offscreen";
    int qtArgc = 3;
    char* qtArgv[] = {argv[0], platform, offscreen, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
