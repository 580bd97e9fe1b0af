// Where the main window puts its clue views, picture view, bars and markers.
#pragma once

#include <QRect>
#include <cstdint>

#include "model/puzzle_model.h"

namespace vanoria {

constexpr int kLayoutMargin = 10;  // left margin, bar gaps, right and bottom margins
constexpr int kToolboxMarginFloating = 10;
constexpr int kToolboxMarginDocked = 40;
constexpr int kMarkerSize = 8;
constexpr int kHiddenMarker = -100;  // an edge that keeps a marker off the client area

struct MainLayout {
    int16_t toolboxMargin = kToolboxMarginFloating;
    int16_t pictureLeft = 0;
    int16_t pictureTop = 0;
    int16_t pictureWidth = 0;
    int16_t pictureHeight = 0;

    int Right() const { return pictureLeft + pictureWidth; }
    int Bottom() const { return pictureTop + pictureHeight; }
};

// The picture view fills the client area (less the margins) before the clue frames claim room.
void InitialLayout(MainLayout& layout, int clientWidth, int clientHeight);
// Cell sizes here are the logical pixels a cell takes on the screen (EditorState::ShownMag),
// which need not be whole on a screen of a fractional pixel ratio.
// Makes room for the whole clue frames at cell size `mag`, keeping the right and bottom edges;
// in a window too small for them the frames give way to a few cells of the picture and its
// scroll bars, down to one slot of numbers.
void ComputeLayout(MainLayout& layout, double mag, SizePair numberSize);

// The client area that shows the whole puzzle at cell size `mag` with no scroll bar.
QSize ClientSizeForPuzzle(double mag, SizePair drawSize, SizePair numberSize, int toolboxMargin);

struct ChildRects {
    QRect columnClues;
    QRect rowClues;
    QRect picture;
};
ChildRects ChildRectsOf(const MainLayout& layout);
// The two bars as drawn (4 pixels wide in the middle of their gaps).
QRect TopBarRect(const MainLayout& layout);
QRect LeftBarRect(const MainLayout& layout);

// Regions where a press starts a drag of the bars.
bool InTopBarRegion(const MainLayout& layout, int x, int y);
bool InLeftBarRegion(const MainLayout& layout, int x, int y);
// Where a dragged bar may go.
int ClampTop(const MainLayout& layout, int y, double mag, SizePair numberSize);
int ClampLeft(const MainLayout& layout, int x, double mag, SizePair numberSize);
// The layout after a bar was dropped at a (clamped) position.
void DropTopBar(MainLayout& layout, int dragY);
void DropLeftBar(MainLayout& layout, int dragX);

struct MarkerPair {
    QRect column;
    QRect row;
};
// Markers on the bars for column c and row r; a negative c or r hides that marker. The scroll
// offsets are in logical pixels at cell size `mag`.
MarkerPair MarkerRects(const MainLayout& layout, int c, int r, double mag, double scrollX,
                       double scrollY);

}  // namespace vanoria
