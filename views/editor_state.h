// State of the editing views that the main window and the views share (one of each per process).
#pragma once

#include <cstdint>
#include <memory>

#include "model/edit_mode.h"
#include "model/puzzle_model.h"
#include "shell/settings.h"

namespace vanoria {

// A view position outside the cells or the clue frames.
constexpr int16_t kNoCell = -32768;
constexpr int kMinEditMag = 3;
constexpr int kMaxEditMag = 50;

enum ToolId : int16_t {
    kToolPencil = 0,
    kToolRect = 1,
    kToolRectFill = 2,
    kToolCircle = 3,
    kToolCircleFill = 4,
    kToolLine = 5,
};

enum LineCommand : int16_t {
    kLineCommandNone = 0,
    kLineCommandInsert = 1,
    kLineCommandDelete = 2,
};

struct CellPos {
    int16_t x = kNoCell;
    int16_t y = kNoCell;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// What the views tell the rest of the program. Every call defaults to nothing, so the views run
// in a test without a main window.
struct EditorListener {
    virtual ~EditorListener() = default;
    // Cells or clues were edited through a view; documentChanged is already set.
    virtual void DocumentEdited() {}
    // A picture edit grew a clue frame (NumberSize changed): the main window redoes its layout.
    virtual void ClueFramesGrown() {}
    // cursorCell moved; `old` is where it was (markers and the position box follow).
    virtual void CursorCellChanged(CellPos old) { (void)old; }
    // A right click on a number picked currentColor (the toolbox redraws its colour box).
    virtual void CurrentColorChanged() {}
    // One cell of the picture was repainted (the whole-picture view follows it).
    virtual void PictureCellPainted(int x, int y) { (void)x, (void)y; }
    // The number input: a left release in number-input mode asks to open it on a line; a button
    // going down in a clue view closes it without applying its text.
    virtual void OpenNumberInput(bool isColumn, int line) { (void)isColumn, (void)line; }
    virtual void CloseNumberInput() {}
    // A gesture ended or an undo or redo ran: the undo items and the recovery copy follow.
    virtual void HistoryChanged() {}
    // A picture edit is about to derive the clues again while they are not the ones the working
    // layer gives (typed, or opened without their picture). True lets the edit go on, the
    // listener having perhaps put a known answer into the working layer and the picture first;
    // false cancels it. Views without a program around them have nobody to ask.
    virtual bool ConfirmClueReplacement() { return true; }
    // Ctrl and the wheel over the picture: `steps` cell sizes larger (or smaller when negative)
    // around the view pixel (px, py), which keeps its cell.
    virtual void ZoomRequested(int steps, int px, int py) { (void)steps, (void)px, (void)py; }
    // The views draw at a new device pixel ratio, so a cell takes another logical size.
    virtual void PixelRatioChanged() {}

    static EditorListener& None() {
        static EditorListener none;
        return none;
    }
};

class PictureView;
class ClueView;
struct EditHistory;
class PlayerLines;

struct EditorState {
    Model* model = nullptr;
    EditHistory* history = nullptr;  // the model's undo history; null in view tests
    // Read by the views: EditMag, EditClearColor, EditSpaceColor, ColorNumBorder (colorBoxes)
    // and the EditFont* keys. The main window writes EditMag and ColorNumBorder.
    Settings* settings = nullptr;

    int16_t mode = kModeNone;
    int16_t currentColor = 1;
    int16_t currentTool = kToolPencil;

    // Pixels, always multiples of EditMag. scrollX is shared by the picture and the column clue
    // view, scrollY by the picture and the row clue view.
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    int16_t columnClueScroll = 0;  // vertical offset of the column clue view
    int16_t rowClueScroll = 0;     // horizontal offset of the row clue view

    int16_t pendingLineCommand = kLineCommandNone;
    CellPos cursorCell{-1, -1};

    // The number input writes these while it is open on a line.
    bool numberInputOpen = false;
    bool numberInputColumn = false;
    int16_t numberInputLine = -1;

    EditorListener* listener = &EditorListener::None();

    // The marks of the player's lines in solving mode (views/player_marks.h makes it).
    std::shared_ptr<PlayerLines> playerLines;

    // Set by the views while they exist; the free functions of the views do nothing without them.
    PictureView* pictureView = nullptr;
    ClueView* columnClueView = nullptr;
    ClueView* rowClueView = nullptr;

    // Device pixels per logical pixel of the window the picture and clue views are in. The
    // views draw in device pixels, at a whole cell size, so that lines and numbers stay sharp
    // on any screen; the first paint at a new ratio sets it.
    double pixelRatio = 1.0;

    // Kept inside 3..50 whatever the settings say: every view divides by it.
    int EditMag() const {
        const int m = settings ? settings->EditMag : kDefaultEditMag;
        return m < kMinEditMag ? kMinEditMag : m > kMaxEditMag ? kMaxEditMag : m;
    }
    // The cell size in device pixels: EditMag at pixelRatio, rounded to the nearest pixel.
    int DeviceMag() const { return DeviceMagFor(EditMag()); }
    int DeviceMagFor(int mag) const;
    // A scroll offset (a multiple of EditMag) in device pixels: the same number of cells.
    int DeviceOffset(int offset) const { return offset / EditMag() * DeviceMag(); }
    // The logical size a cell takes on the screen (EditMag where the ratio is whole).
    double ShownMag() const { return DeviceMag() / pixelRatio; }
    // A scroll offset in logical pixels, as the cells it passes are shown.
    double ShownOffset(int offset) const { return DeviceOffset(offset) / pixelRatio; }

    static constexpr int kDefaultEditMag = 15;
};

// The process's one editor state.
EditorState& Editor();

}  // namespace vanoria
