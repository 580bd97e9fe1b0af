// The whole desktop program in a test: the main window in a mode, small puzzle files written
// from strings, and the mouse on the picture and the toolbox.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <string>
#include <vector>

#include "files/pzb_format.h"
#include "files/recent_files.h"
#include "model/clues.h"
#include "model/puzzle_model.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/frame_window.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/settings.h"
#include "shell_fixture.h"
#include "views/picture_view.h"
#include "views/toolbox.h"

namespace vanoria::test {

// A puzzle whose picture and clues come from one string per row, a hex digit per cell.
inline std::string WritePictureFile(const QString& folder, const char* name,
                                    const std::vector<std::string>& rows) {
    Model model;
    model.DrawSize = {int16_t(Round5(int(rows[0].size()))), int16_t(Round5(int(rows.size())))};
    if (!ModelAllocate(model)) return {};
    for (int y = 0; y < int(rows.size()); ++y) {
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const int c = std::stoi(std::string(1, rows[y][x]), nullptr, 16);
            model.Cell(x, y).picture = c;
            model.Cell(x, y).shown = c;
        }
    }
    DeriveClues(model, 0);
    const std::string path = (folder + "/" + name).toStdString();
    const int ok = PzbSave(path, model);
    ModelFree(model);
    return ok ? path : std::string();
}

// Hex digits per row, as the published answers are written.
inline std::vector<std::string> ReadAnswer(const QString& path) {
    QFile file(path);
    std::vector<std::string> rows;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty()) rows.push_back(line.toStdString());
    }
    return rows;
}

// The centre of cell (x, y) in the picture view's viewport, unscrolled.
inline QPoint CellCentre(int x, int y) {
    const int m = Editor().EditMag();
    return {x * m + m / 2, y * m + m / 2};
}

// The mouse over a rectangle of cells with one button, from one corner to the other.
inline void DragCells(PictureView* view, Qt::MouseButton button, QPoint from, QPoint to) {
    QWidget* viewport = view->viewport();
    QTest::mousePress(viewport, button, {}, CellCentre(from.x(), from.y()));
    QTest::mouseMove(viewport, CellCentre(to.x(), to.y()));
    QTest::mouseRelease(viewport, button, {}, CellCentre(to.x(), to.y()));
}

// A click on palette colour 1..15 of the toolbox strip.
inline void PickColor(int color) {
    QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, {59 + 10 * (color - 1) + 5, 15});
}

// Opens path through the first item of the recent-file list, as the user would; true when it
// became the document.
inline bool OpenFromRecent(MainWindow* window, const std::string& path) {
    RecentPutFirst(App().settings, path);
    window->RebuildRecentMenu();
    window->Action(kCmdRecentFirst)->trigger();
    return App().currentPath == path;
}

// The shell fixture with the whole program behind it; what a case changed in the model asks
// no save question of the next one.
struct ProgramFixture : ShellFixture {
    MainWindow* Open(int mode, const std::function<void(Settings&)>& adjust = {}) {
        App().model.documentChanged = 0;
        return OpenMainWindow(mode, adjust);
    }
    // The program in `mode` with the puzzle of `rows` opened through the recent-file list.
    MainWindow* OpenPuzzle(int mode, const char* name, const std::vector<std::string>& rows,
                           const std::function<void(Settings&)>& adjust = {}) {
        MainWindow* window = Open(mode, adjust);
        const std::string path = WritePictureFile(Folder(), name, rows);
        if (!window || path.empty() || !OpenFromRecent(window, path)) return nullptr;
        return window;
    }
    void Release() {
        if (App().model.DrawGrid) ReleaseDocument();
    }
    QString Folder() const { return dir.path(); }
};

}  // namespace vanoria::test
