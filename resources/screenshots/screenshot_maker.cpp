// Draws the software-centre screenshots: the program offscreen at a fixed size, on a small
// colour picture of its own, written as the PNG files the metainfo names; with --dark, the
// help's picture of the dark colour scheme instead.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "files/pzb_format.h"
#include "model/clues.h"
#include "model/edit_mode.h"
#include "model/puzzle_model.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/color_scheme.h"
#include "shell/frame_window.h"
#include "shell/language.h"
#include "shell/main_window.h"

namespace {

constexpr QSize kShotSize{780, 580};
// The help's high-resolution picture: the program at 200 %, the corner where the clue numbers
// meet the picture, at its device pixels (shown one to one, it shows what such a screen shows).
// It holds no text, so both languages of the help show the same one.
constexpr double kHighDpiScale = 2.0;
constexpr QRect kHighDpiCorner{5, 115, 400, 250};  // logical pixels of the main window
// The help window is narrower than a software centre's page.
constexpr QSize kHelpShotSize{600, 470};
// The solving screenshot shows the rows above this one solved, blanks marked.
constexpr int kSolvedRows = 11;
// Colours 1 to 4 of the picture, 0x00BBGGRR.
constexpr uint32_t kFishColors[] = {0x00502010, 0x002A8CF0, 0x001E3CA0, 0x00B07830};

// A fish in four colours, a hex digit a cell: 0 blank.
const std::vector<std::string> kPicture = {
    "00000000000000000000", "00000000333000000000", "00000003333330000000", "00000033222233000000",
    "10000332222222300000", "11003322222222230000", "11133222212222223000", "11132222222222222300",
    "11132222222222222300", "11133222222222223000", "11003322222222230000", "10000332222222300000",
    "00000033222233000000", "00000003333330000000", "00000000333000000000", "00044000000000044000",
    "00444400000000444400", "04444440000004444440", "44444444444444444444", "44444444444444444444",
};

std::string WritePuzzle(const QString& folder) {
    vanoria::Model model;
    model.DrawSize = {int16_t(kPicture[0].size()), int16_t(kPicture.size())};
    if (!vanoria::ModelAllocate(model)) return {};
    for (int c = 0; c < 4; ++c) model.ColorTable[c + 1] = kFishColors[c];
    model.elapsedSeconds = 754;
    for (int y = 0; y < int(kPicture.size()); ++y) {
        for (int x = 0; x < int(kPicture[y].size()); ++x) {
            const int c = kPicture[y][x] - '0';
            model.Cell(x, y).picture = c;
            model.Cell(x, y).shown = c;
            if (y < kSolvedRows) {
                model.Cell(x, y).progress = c;
                model.Cell(x, y).progressMark = c == 0;
            }
        }
    }
    vanoria::DeriveClues(model, 0);
    const std::string path = (folder + "/fish.pzb").toStdString();
    const int ok = vanoria::PzbSave(path, model);
    vanoria::ModelFree(model);
    return ok ? path : std::string();
}

vanoria::MainWindow* ShowPuzzle(vanoria::FrameWindow* frame, int mode, const std::string& puzzle,
                                QSize size) {
    vanoria::SetMode(frame, mode);
    vanoria::MainWindow* window = vanoria::TheMainWindow();
    if (!window || !QTest::qWaitForWindowExposed(window)) return nullptr;
    if (!window->OpenAndRemember(puzzle)) return nullptr;
    window->resize(size);
    QApplication::processEvents();
    // The widgets take a new palette from the event loop.
    if (!QTest::qWaitFor([window] { return window->palette() == QApplication::palette(); }))
        return nullptr;
    return window;
}

bool Shoot(vanoria::FrameWindow* frame, int mode, const std::string& puzzle, const QString& out,
           QSize size = kShotSize) {
    vanoria::MainWindow* window = ShowPuzzle(frame, mode, puzzle, size);
    return window && window->grab().save(out, "PNG");
}

bool ShootCorner(vanoria::FrameWindow* frame, const std::string& puzzle, const QString& out) {
    vanoria::MainWindow* window = ShowPuzzle(frame, vanoria::kModeSolving, puzzle, kShotSize);
    return window && window->grab(kHighDpiCorner).save(out, "PNG");
}

// The solving table in the dark scheme, as the menu's 暗い shows it.
bool ShootDark(vanoria::FrameWindow* frame, const std::string& puzzle, const QString& out) {
    vanoria::App().settings.ColorScheme = vanoria::kColorSchemeDark;
    vanoria::ApplyColorScheme(vanoria::kColorSchemeDark);
    return Shoot(frame, vanoria::kModeSolving, puzzle, out, kHelpShotSize);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // --high-dpi: the help's picture of a 200 % screen instead of the two screenshots.
    const bool highDpi = argc > 1 && std::string(argv[1]) == "--high-dpi";
    if (highDpi) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(kHighDpiScale));
        --argc, ++argv;
    }
    QApplication app(argc, argv);
    const bool dark = argc > 1 && QByteArray(argv[1]) == "--dark";
    if (dark ? argc != 4 : argc < 2 || argc > 3) {
        std::fprintf(stderr,
                     "usage: screenshot_maker [--high-dpi] FOLDER [LANGUAGE]\n"
                     "       screenshot_maker --dark FILE LANGUAGE\n");
        return 2;
    }
    // A software centre shows them to everyone: in English unless asked otherwise.
    vanoria::InstallLanguage(app, QString::fromLocal8Bit(dark        ? argv[3]
                                                         : argc == 3 ? argv[2]
                                                                     : "en"));
    QTemporaryDir home;
    qputenv("windir", home.path().toLocal8Bit());  // no settings of the user's are read
    qputenv("XDG_STATE_HOME", home.filePath("state").toLocal8Bit());
    const std::string puzzle = WritePuzzle(home.path());
    if (puzzle.empty() || !vanoria::PrepareDocument(app.palette())) return 1;
    vanoria::FrameWindow frame(0, nullptr);
    if (dark) {
        const bool ok = ShootDark(&frame, puzzle, QString::fromLocal8Bit(argv[2]));
        vanoria::ReleaseDocument();
        return ok ? 0 : 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const bool ok =
        highDpi ? ShootCorner(&frame, puzzle, out.filePath("high_dpi.png"))
                : Shoot(&frame, vanoria::kModePicture, puzzle, out.filePath("editor.png")) &&
                      Shoot(&frame, vanoria::kModeSolving, puzzle, out.filePath("solving.png"));
    vanoria::ReleaseDocument();
    return ok ? 0 : 1;
}
