// The whole-picture view's cell tiles and the painters that draw its frame and cells.
#include "views/whole_view_tiles.h"

#include <algorithm>
#include <cmath>

#include "views/editor_state.h"
#include "views/raster_ops.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

constexpr int kFrameBevel = 2;
constexpr int kInnerInset = 5;
constexpr int kCellOrigin = 7;  // inside both frames
// With the 2-pixel inner bevel ending 5 pixels from the edge, a limit of 8 leaves at least one
// pixel of face between the last cell and the bevel.
constexpr int kLimitInset = 8;  // cells end before the inner frame's bevel

WholeViewTiles& MutableTiles() {
    static WholeViewTiles tiles;
    return tiles;
}

// A nonzero shown wins over mark and indexes the colour table directly, so it must stay below
// kColorCount.
QRgb TileFor(const WholeViewTiles& tiles, const DrawCell& cell) {
    if (cell.shown) return tiles.color[cell.shown];
    return cell.mark ? tiles.mark : tiles.blank;
}

}  // namespace

const WholeViewTiles& TheWholeViewTiles() {
    return MutableTiles();
}

void RedrawWholeViewTiles() {
    const EditorState& editor = Editor();
    WholeViewTiles& tiles = MutableTiles();
    const uint32_t* table = editor.model ? editor.model->ColorTable : kStartColors;
    for (int i = 0; i < kColorCount; ++i) tiles.color[i] = RgbFromColorRef(table[i]);
    tiles.blank = CurrentViewColors().face;
    const Settings* settings = editor.settings;
    tiles.mark = RgbFromColorRef(settings ? settings->MainSpaceColor : Settings{}.MainSpaceColor);
    const int mag = std::clamp<int>(settings ? settings->ViewMag : Settings{}.ViewMag, kMinViewMag,
                                    kMaxViewMag);
    tiles.side = std::max(int(std::lround(mag * tiles.ratio)), kMinViewMag);
}

void SetWholeViewRatio(double ratio) {
    if (ratio <= 0 || ratio == MutableTiles().ratio) return;
    MutableTiles().ratio = ratio;
    RedrawWholeViewTiles();
}

void ReleaseWholeViewTiles() {
    // Resetting side to 0 makes both cell painters draw nothing until RedrawWholeViewTiles runs
    // again.
    MutableTiles() = WholeViewTiles{};
}

// The fill covers the whole image, cells included, so cells have to be painted after the frame.
void PaintWholeViewFrame(QImage& image) {
    const ViewColors c = CurrentViewColors();
    const int w = image.width(), h = image.height();
    FillBox(image, c.face, 0, 0, w, h);
    DrawBevel(image, 0, 0, w, h, kFrameBevel, c.highlight, c.shadow);
    DrawBevel(image, kInnerInset, kInnerInset, w - 2 * kInnerInset, h - 2 * kInnerInset,
              kFrameBevel, c.highlight, c.shadow);
}

QRect WholeViewCellRect(const QImage& image, int x, int y) {
    const int v = TheWholeViewTiles().side;
    // With side 10 and width 100 the limit is 92: column 7 ends at 87 and fits, column 8 would end
    // at 97 and gets an empty rectangle.
    if (v <= 0 || kCellOrigin + (x + 1) * v > image.width() - kLimitInset ||
        kCellOrigin + (y + 1) * v > image.height() - kLimitInset)
        return {};
    return QRect(kCellOrigin + x * v, kCellOrigin + y * v, v, v);
}

void PaintWholeViewCell(QImage& image, int x, int y) {
    const Model* model = Editor().model;
    if (!model || x < 0 || y < 0 || x >= model->DrawSize.x || y >= model->DrawSize.y) return;
    const QRect r = WholeViewCellRect(image, x, y);
    if (r.isEmpty()) return;
    // FillBox takes exclusive end coordinates, while QRect::right() is left + width - 1, hence the
    // sums.
    FillBox(PixelBuffer(image), TileFor(TheWholeViewTiles(), model->Cell(x, y)), r.left(), r.top(),
            r.left() + r.width(), r.top() + r.height());
}

void PaintWholeViewCells(QImage& image) {
    const Model* model = Editor().model;
    const WholeViewTiles& tiles = TheWholeViewTiles();
    const int v = tiles.side;
    // Also guards the divisions by v below.
    if (!model || v <= 0) return;
    // Only the cells that fit inside the inner frame; the rest are left out whole.
    const int columns =
        std::min<int>(model->DrawSize.x, (image.width() - kLimitInset - kCellOrigin) / v);
    // Same limit as WholeViewCellRect, solved for the count: height 100 and side 10 give 85 / 10 =
    // 8 rows. An image too small for one cell gives zero or less, and the loops don't run.
    const int rows =
        std::min<int>(model->DrawSize.y, (image.height() - kLimitInset - kCellOrigin) / v);
    const PixelBuffer pixels(image);
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            const int left = kCellOrigin + x * v, top = kCellOrigin + y * v;
            FillBox(pixels, TileFor(tiles, model->Cell(x, y)), left, top, left + v, top + v);
        }
    }
}

}  // namespace vanoria
