// Layout formulas of the main window: clue frames shown whole when there is room, bars, markers.
#include "shell/main_layout.h"

#include <algorithm>
#include <cmath>

namespace vanoria {

// Room between a frame's edge and the bar: the bar's gap plus its two-pixel bevel.
constexpr int kPictureLeftExtra = 22;
constexpr int kPictureTopExtra = 12;
constexpr int kClampTopExtra = 5;
constexpr int kClampLeftExtra = 15;
constexpr int kClampEdgeRoom = 5;
constexpr int kDropOffset = 7;
constexpr int kBarThickness = 4;
// The picture view's outer grid line, beyond the cells.
constexpr int kPictureGridEdge = 2;
// A window too small for the clue frames keeps this much of the picture: the frames give way
// (they scroll on their own), so that the picture's scroll bars stay in reach.
constexpr int kMinPictureCells = 3;
// Below about this many pixels a scroll bar has no room for its arrows and slider.
constexpr int kMinPicturePixels = 60;
constexpr int kPictureScrollRoom = 20;
// Rounding error of a length in cells times a cell size that is a device size over a ratio.
constexpr double kPixelSlack = 1e-6;

// Logical pixels that hold `length`, which may end inside a pixel.
int Whole(double length) {
    return int(std::ceil(length - kPixelSlack));
}

// The right and bottom edges end 10 pixels inside the client area whatever the toolbox margin: for
// 800 x 600 and a margin of 40, top is 30 and height 560, so Bottom() is 590.
void InitialLayout(MainLayout& layout, int clientWidth, int clientHeight) {
    layout.pictureWidth = int16_t(clientWidth - kLayoutMargin);
    layout.pictureHeight = int16_t(clientHeight - layout.toolboxMargin);
    layout.pictureLeft = 0;
    layout.pictureTop = int16_t(layout.toolboxMargin - kLayoutMargin);
}

// Where the picture view starts along one direction: after the whole clue frame when there is
// room, else as far as leaves the picture a few cells and its scroll bar, but never before one
// slot of the clue view (nor past the far edge).
int PictureStart(int frameEnd, int lowest, int end, double mag) {
    const int leaveForPicture =
        std::max(Whole(kMinPictureCells * mag) + kPictureGridEdge, kMinPicturePixels) +
        kPictureScrollRoom;
    return std::min(std::min(frameEnd, std::max(end - leaveForPicture, lowest)), end);
}

void ComputeLayout(MainLayout& layout, double mag, SizePair numberSize) {
    int right = layout.Right();
    int bottom = layout.Bottom();
    layout.pictureLeft = int16_t(PictureStart(Whole(mag * numberSize.y) + kPictureLeftExtra,
                                              2 * kLayoutMargin + Whole(mag), right, mag));
    layout.pictureTop =
        int16_t(PictureStart(Whole(mag * numberSize.x) + layout.toolboxMargin + kPictureTopExtra,
                             layout.toolboxMargin + kLayoutMargin + Whole(mag), bottom, mag));
    layout.pictureWidth = int16_t(right - layout.pictureLeft);
    layout.pictureHeight = int16_t(bottom - layout.pictureTop);
}

QSize ClientSizeForPuzzle(double mag, SizePair drawSize, SizePair numberSize, int toolboxMargin) {
    const int width = Whole(mag * numberSize.y) + kPictureLeftExtra + Whole(mag * drawSize.x) +
                      kPictureGridEdge + kLayoutMargin;
    const int height = Whole(mag * numberSize.x) + toolboxMargin + kPictureTopExtra +
                       Whole(mag * drawSize.y) + kPictureGridEdge + kLayoutMargin;
    return {width, height};
}

ChildRects ChildRectsOf(const MainLayout& l) {
    // The clue frames stop 10 pixels short of the picture, which leaves the gaps for the bars.
    return {QRect(l.pictureLeft, l.toolboxMargin, l.pictureWidth,
                  l.pictureTop - l.toolboxMargin - kLayoutMargin),
            QRect(kLayoutMargin, l.pictureTop, l.pictureLeft - 2 * kLayoutMargin, l.pictureHeight),
            QRect(l.pictureLeft, l.pictureTop, l.pictureWidth, l.pictureHeight)};
}

QRect TopBarRect(const MainLayout& l) {
    // The bar covers rows top-7 to top-4, with 3 free pixels on either side of it in the 10-pixel
    // gap.
    return QRect(l.pictureLeft, l.pictureTop - kDropOffset, l.pictureWidth, kBarThickness);
}

QRect LeftBarRect(const MainLayout& l) {
    return QRect(l.pictureLeft - kDropOffset, l.pictureTop, kBarThickness, l.pictureHeight);
}

bool InTopBarRegion(const MainLayout& l, int x, int y) {
    // The whole gap reacts, not just the drawn bar. The ranges are half-open, so the corner where
    // both gaps meet belongs to neither region.
    return x >= l.pictureLeft && x < l.Right() && y >= l.pictureTop - kLayoutMargin &&
           y < l.pictureTop;
}

bool InLeftBarRegion(const MainLayout& l, int x, int y) {
    return x >= l.pictureLeft - kLayoutMargin && x < l.pictureLeft && y >= l.pictureTop &&
           y < l.Bottom();
}

// A bar dropped at its lowest place leaves one number slot of its clue view: a band of none
// would hide the numbers with no scroll bar to bring them back.
int ClampTop(const MainLayout& l, int y, double mag, SizePair numberSize) {
    const int lowest = l.toolboxMargin + kLayoutMargin - kDropOffset + Whole(mag);
    return std::min(std::max(y, lowest),
                    std::min(Whole(mag * numberSize.x) + l.toolboxMargin + kClampTopExtra,
                             l.Bottom() - kClampEdgeRoom));
}

int ClampLeft(const MainLayout& l, int x, double mag, SizePair numberSize) {
    const int lowest = 2 * kLayoutMargin - kDropOffset + Whole(mag);
    return std::min(std::max(x, lowest), std::min(Whole(mag * numberSize.y) + kClampLeftExtra,
                                                  l.Right() - kClampEdgeRoom));
}

void DropTopBar(MainLayout& l, int dragY) {
    int bottom = l.Bottom();
    // Reverses the offset of TopBarRect. A bar clamped to bottom-5 would put the top at bottom+2,
    // hence the cap.
    l.pictureTop = int16_t(std::min(dragY + kDropOffset, bottom));
    l.pictureHeight = int16_t(bottom - l.pictureTop);
}

void DropLeftBar(MainLayout& l, int dragX) {
    int right = l.Right();
    l.pictureLeft = int16_t(std::min(dragX + kDropOffset, right));
    l.pictureWidth = int16_t(right - l.pictureLeft);
}

MarkerPair MarkerRects(const MainLayout& l, int c, int r, double mag, double scrollX,
                       double scrollY) {
    constexpr int kHalf = kMarkerSize / 2;
    constexpr int kBarOffset = 9;
    MarkerPair markers;
    if (c < 0) {
        markers.column = QRect(kHiddenMarker - 4, kHiddenMarker - 4, kMarkerSize, kMarkerSize);
    } else {
        int left = int((c + 0.5) * mag + l.pictureLeft - scrollX - kHalf);
        markers.column = QRect(left, l.pictureTop - kBarOffset, kMarkerSize, kMarkerSize);
    }
    if (r < 0) {
        markers.row = QRect(kHiddenMarker - 4, kHiddenMarker - 4, kMarkerSize, kMarkerSize);
    } else {
        int top = int((r + 0.5) * mag + l.pictureTop - scrollY - kHalf);
        markers.row = QRect(l.pictureLeft - kBarOffset, top, kMarkerSize, kMarkerSize);
    }
    return markers;
}

}  // namespace vanoria
