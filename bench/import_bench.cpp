// Picture import speed: a 4000 x 3000 JPEG photo made into a 320 x 240 puzzle, its stages
// apart, and the scale dialog's preview redrawn after a bar move (offscreen platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <cmath>
#include <string>

#include "imaging/bmif_convert.h"
#include "imaging/image_file.h"
#include "imaging/image_import.h"
#include "imaging/ras_memory.h"
#include "imaging/resample.h"
#include "imaging/resize_dialog.h"

using namespace vanoria;

namespace {

// Times the picture import as a whole and in stages, all on one computed photo that is saved as a
// JPEG in the temporary directory and read back from there. The stage benchmarks load the photo
// before their loops, so that only the stage itself is timed, except where decoding is the stage.
// The last benchmark drives a real dialog and so needs the QApplication that main creates first.
// main also has the photo written before the runs and deletes it after them.
constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;

// Smooth light and shade with fine texture, so that the encoder and the reduction have work.
QImage Photo() {
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPhotoHeight; ++y) {
        // RGB32 stores four bytes per pixel, which is what allows a scan line to be written as
        // QRgb values.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double u = x / double(kPhotoWidth), v = y / double(kPhotoHeight);
            // A value from 0 to 22 that depends only on the position, so every run encodes the
            // same photo. The largest sum, about 346 million, still fits an int.
            const int grain = (x * 7919 + y * 104729) % 23;
            // The amplitudes keep each channel within a byte: red peaks at 128 + 100 + 11 = 239
            // and goes no lower than 28. qRgb keeps only the low eight bits, so a larger swing
            // would wrap round into hard edges.
            line[x] = qRgb(int(128 + 100 * std::sin(6 * u + 2 * v)) + grain / 2,
                           int(128 + 90 * std::cos(5 * v - 3 * u)) + grain / 3,
                           int(120 + 80 * std::sin(9 * u * v)) + grain / 4);
        }
    }
    return image;
}

const std::string& PhotoPath() {
    // The initialiser runs on the first call only. Later calls return the same string, so the
    // photo is not encoded again.
    static const std::string path = [] {
        const QString file = QDir::temp().filePath(QStringLiteral("vanoria_import_bench.jpg"));
        Photo().save(file, "JPG", 90);
        return file.toStdString();
    }();
    return path;
}

// The whole import without dialogs: decode, fit to 320, 16 colours, cells and clues.
void PhotoToPuzzle(benchmark::State& state) {
    // One model serves all the iterations, so from the second on the import replaces a puzzle that
    // is already there.
    Model model;
    ModelAllocate(model);
    ImportHost host;
    for (auto _ : state) {
        ImageFault fault;
        if (!ImportImageFile(model, PhotoPath(), host, &fault))
            state.SkipWithError("import failed");
    }
    state.counters["width"] = model.DrawSize.x;
    state.counters["height"] = model.DrawSize.y;
    ModelFree(model);
}
BENCHMARK(PhotoToPuzzle)->Unit(benchmark::kMillisecond);

void DecodeOnly(benchmark::State& state) {
    for (auto _ : state) {
        LoadedImage image;
        RasFileLoadData(PhotoPath().c_str(), 0, 0, &image, nullptr);
        // Freed in every pass, so the time includes the release as well as the decoding.
        RasFileFreeData(&image);
    }
}
BENCHMARK(DecodeOnly)->Unit(benchmark::kMillisecond);

void ShrinkOnly(benchmark::State& state) {
    LoadedImage image;
    RasFileLoadData(PhotoPath().c_str(), 0, 0, &image, nullptr);
    for (auto _ : state) {
        // The result is a separate picture that must be freed each pass, while the source stays as
        // it is for the next one.
        Bmif* small = RasConvOneDataMagSize(image.bmif, 320, 240, MagModeFit, 0);
        RasFree(small);
    }
    RasFileFreeData(&image);
}
BENCHMARK(ShrinkOnly)->Unit(benchmark::kMillisecond);

void ReduceOnly(benchmark::State& state) {
    LoadedImage image;
    RasFileLoadData(PhotoPath().c_str(), 0, 0, &image, nullptr);
    FitPictureTo320(image);
    // 4 bits per pixel, that is 16 colours. The fit to 320 is done above, outside the timing.
    for (auto _ : state) RasFree(RasConvOneDataBitPerPixel(image.bmif, 0, 0, 4));
    RasFileFreeData(&image);
}
BENCHMARK(ReduceOnly)->Unit(benchmark::kMillisecond);

// One bar move and the synchronous repaint of the preview it asks for.
void PreviewBarMove(benchmark::State& state) {
    LoadedImage image;
    RasFileLoadData(PhotoPath().c_str(), 0, 0, &image, nullptr);
    FitPictureTo320(image);
    ResizeDialog dialog(nullptr, image.bmif);
    dialog.show();
    // Lets the dialog's first show and paint events pass before the timing starts.
    QApplication::processEvents();
    auto* bar = dialog.findChild<QScrollBar*>(QStringLiteral("1004"));
    QWidget* preview = dialog.findChild<QWidget*>(QStringLiteral("1011"));
    // Steps alternate down and up, so the bar hovers around its starting place. Steps in one
    // direction would soon reach the end, where a move changes nothing.
    bool up = false;
    for (auto _ : state) {
        bar->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                              : QAbstractSlider::SliderSingleStepSub);
        up = !up;
        preview->repaint();
    }
    dialog.hide();
    RasFileFreeData(&image);
}
BENCHMARK(PreviewBarMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which chooses its platform when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    PhotoPath();  // made once, outside every timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(QString::fromStdString(PhotoPath()));
    return 0;
}
