// A model, settings and editor state for driving the picture and clue views in tests.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/clues.h"
#include "model/puzzle_model.h"
#include "shell/settings.h"
#include "views/cell_tiles.h"
#include "views/clue_view.h"
#include "views/editor_state.h"
#include "views/number_fonts.h"
#include "views/picture_view.h"

namespace vanoria::test {

// Hears what the views report.
struct RecordingListener : EditorListener {
    int edits = 0;
    int framesGrown = 0;
    int colorPicks = 0;
    std::vector<std::pair<bool, int>> opened;
    void DocumentEdited() override { ++edits; }
    void ClueFramesGrown() override { ++framesGrown; }
    void CurrentColorChanged() override { ++colorPicks; }
    void OpenNumberInput(bool isColumn, int line) override { opened.push_back({isColumn, line}); }
};

// The screen a new fixture's window opens on (null: wherever the platform puts it).
inline QScreen*& FixtureScreen() {
    static QScreen* screen = nullptr;
    return screen;
}

// The three views in one window, laid out as the main window does, over a fresh model.
struct ViewsFixture {
    Model model;
    Settings settings;
    RecordingListener listener;
    QWidget window;
    ClueView* columns = nullptr;
    ClueView* rows = nullptr;
    PictureView* picture = nullptr;

    // Picture of drawX x drawY cells, clue frames numberX (column) and numberY (row) deep.
    ViewsFixture(int drawX, int drawY, int numberX, int numberY, int mag, QSize pictureSize,
                 int mode) {
        model.DrawSize = {int16_t(drawX), int16_t(drawY)};
        model.NumberSize = {int16_t(numberX), int16_t(numberY)};
        ModelAllocate(model);
        settings.EditMag = int16_t(mag);
        settings.EditClearColor = 0xE0E0E0;
        settings.EditSpaceColor = 0xFFFF80;
        settings.ColorNumBorder = true;
        settings.EditFontName = "IPAGothic";
        settings.EditFontBold = false;
        EditorState& e = Editor();
        e = EditorState{};
        e.model = &model;
        e.settings = &settings;
        e.mode = int16_t(mode);
        e.listener = &listener;
        CreateCellTiles();
        InitNumberFont();
        CreateNumberFonts();
        const int left = mag * numberY + 22, top = mag * numberX + 22;
        window.resize(left + pictureSize.width() + 10, top + pictureSize.height() + 10);
        columns = new ClueView(true, &window);
        rows = new ClueView(false, &window);
        picture = new PictureView(&window);
        columns->setGeometry(left, 10, pictureSize.width(), top - 20);
        rows->setGeometry(10, top, left - 20, pictureSize.height());
        picture->setGeometry(left, top, pictureSize.width(), pictureSize.height());
        if (QScreen* screen = FixtureScreen()) {
            window.setScreen(screen);
            window.move(screen->geometry().topLeft());
        }
        window.show();
        UpdatePictureScrollRanges(1);
        UpdateClueScrollRange(true);
        UpdateClueScrollRange(false);
    }
    ~ViewsFixture() {
        delete picture;
        delete rows;
        delete columns;
        Editor() = EditorState{};
        DestroyCellTiles();
        ModelFree(model);
    }

    int m() const { return settings.EditMag; }
    QWidget* pv() const { return picture->viewport(); }
    // The centre of cell (x, y) in the picture view, as scrolled now.
    QPoint CellCentre(int x, int y) const {
        return {x * m() + m() / 2 - Editor().scrollX, y * m() + m() / 2 - Editor().scrollY};
    }
    // Column clue view: line = column, slot counted from the picture side.
    QPoint ColumnBox(int column, int slot) const {
        return {column * m() + m() / 2 - Editor().scrollX,
                (model.NumberSize.x - 1 - slot) * m() + m() / 2 - Editor().columnClueScroll};
    }
    QPoint RowBox(int row, int slot) const {
        return {(model.NumberSize.y - 1 - slot) * m() + m() / 2 - Editor().rowClueScroll,
                row * m() + m() / 2 - Editor().scrollY};
    }

    // One row per string, one hex digit per cell, '0' blank; sets shown and picture.
    void SetPicture(std::initializer_list<const char*> rowsText) {
        int y = 0;
        for (const char* row : rowsText) {
            for (int x = 0; row[x]; ++x) {
                const int c = std::stoi(std::string(1, row[x]), nullptr, 16);
                model.Cell(x, y).shown = c;
                model.Cell(x, y).picture = c;
            }
            ++y;
        }
        DeriveClues(model, 0);
        ComputeTotals(model);
    }
};

inline QImage Grab(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A mouse event as the window system delivers it, with buttons and modifiers held.
inline void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, mods);
    QApplication::sendEvent(w, &event);
}

// Press at `from`, move through `path`, release at the last point.
inline void Drag(QWidget* w, Qt::MouseButton button, std::vector<QPoint> path,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
    SendMouse(w, QEvent::MouseButtonPress, path.front(), button, button, mods);
    for (const QPoint& p : path) SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, button, mods);
    SendMouse(w, QEvent::MouseButtonRelease, path.back(), button, Qt::NoButton, mods);
}

}  // namespace vanoria::test
