// The toolbox strip: how it looks and what a click in each of its areas does.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "dialogs/color_dialog.h"
#include "imaging/bitmap_stack.h"
#include "views/cell_tiles.h"
#include "views/clue_view.h"
#include "views/device_pixels.h"
#include "views/device_raster.h"
#include "views/edit_steps.h"
#include "views/editor_state.h"
#include "views/picture_view.h"
#include "views/raster_ops.h"
#include "views/toolbox.h"
#include "views/toolbox_accessible.h"
#include "views/toolbox_state.h"
#include "views/view_accessibles.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

// Every area spans the rows 3..27 of the strip.
constexpr int kRowTop = 3, kRowBottom = 27, kRowHeight = 24;
constexpr int kColorBoxLeft = 25, kColorBoxRight = 49;
constexpr int kPaletteLeft = 59, kPaletteRight = 209, kPaletteStep = 10;
constexpr int kToolsLeft = 234, kToolsRight = 378, kToolStep = 24;
constexpr int kPositionBoxOffset = 90, kPositionBoxWidth = 65;

// The strip's back buffer in device pixels with the ratio it is drawn at; every area below is
// placed in logical pixels.
struct StripBuffer {
    QImage image;
    double ratio = 1.0;
};

void Raised(StripBuffer& b, const ViewColors& c, int l, int t, int w, int h) {
    DrawLogicalBevel(b.image, b.ratio, l, t, w, h, 2, c.highlight, c.shadow);
}

void Sunken(StripBuffer& b, const ViewColors& c, int l, int t, int w, int h) {
    DrawLogicalBevel(b.image, b.ratio, l, t, w, h, 2, c.shadow, c.highlight);
}

void PaintColorBox(StripBuffer& b, const ViewColors& c) {
    Sunken(b, c, kColorBoxLeft, kRowTop, 24, 24);
    Raised(b, c, 27, 5, 20, 20);
    FillLogicalBox(b.image, b.ratio, RgbFromColorRef(ToolboxColors()[Editor().currentColor & 0xF]),
                   29, 7, 45, 23);
}

void PaintPalette(StripBuffer& b, const ViewColors& c) {
    for (int i = 1; i <= kToolboxSwatches; ++i) {
        const int left = kPaletteLeft + kPaletteStep * (i - 1);
        FillLogicalBox(b.image, b.ratio, RgbFromColorRef(ToolboxColors()[i]), left, kRowTop,
                       left + kPaletteStep, kRowBottom);
    }
    Raised(b, c, kPaletteLeft, kRowTop, 150, kRowHeight);
}

void PaintTools(StripBuffer& b) {
    const ToolboxState& t = Toolbox();
    for (int i = 0; i < kToolCount; ++i) {
        const int face = i == Editor().currentTool ? t.downFace[i] : t.upFace[i];
        QImage picture;
        if (face && StackGet(t.stack, face, &picture))
            CopyTile(b.image, picture.convertToFormat(QImage::Format_RGB32),
                     DeviceEdge(kToolsLeft + kToolStep * i, b.ratio), DeviceEdge(kRowTop, b.ratio));
    }
}

bool Inside(int v, int low, int high) {
    return v >= low && v <= high;
}

// Checks the shown layer first, then the clue items of both directions, since a clue can carry a
// colour that no shown cell has.
bool ColorInUse(const Model& model, int color) {
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            if (model.Cell(x, y).shown == color) return true;
    for (const LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i)
            for (int k = 0; k < set->lines[i].count; ++k)
                if (set->lines[i].items[k].color == color) return true;
    return false;
}

// A new RGB for the current colour: the tiles and the toolbox always show it; the cells and
// clues are repainted only when something uses that colour.
void ChangeCurrentColorRgb(QWidget* owner) {
    Model* model = Editor().model;
    if (!model) return;
    const int index = Editor().currentColor & 0xF;
    const uint32_t old = model->ColorTable[index];
    const uint32_t chosen =
        ChangeColor(owner, QCoreApplication::translate("ToolboxStrip", "現在色の変更"), old,
                    {model->ColorTable, kColorCount, index});
    if (chosen == old) return;
    BeginEdit();
    model->ColorTable[index] = chosen;
    // The file keeps the colour table, so a new colour is a change to save.
    model->documentChanged = 1;
    CommitEdit();
    Editor().listener->DocumentEdited();
    const ToolboxListener& hooks = TheToolboxListener();
    RedrawCellTiles();
    if (hooks.wholeViewTilesChanged) hooks.wholeViewTilesChanged();
    if (hooks.swatchesChanged) hooks.swatchesChanged();
    RepaintToolbox();
    if (!ColorInUse(*model, index)) return;
    if (hooks.colorSumsChanged) hooks.colorSumsChanged();
    if (hooks.wholeViewCellsChanged) hooks.wholeViewCellsChanged();
    RepaintPictureCells();
    RepaintColumnClues();
    RepaintRowClues();
}

}  // namespace

ToolboxStrip::ToolboxStrip(QWidget* parent) : QWidget(parent) {
    InstallViewAccessibles();
    setObjectName(QStringLiteral("KivNemwaToolboxClass"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ToolboxStrip::RedrawColorBox() {
    update(kColorBoxLeft, kRowTop, 24, 24);
    AnnounceToolboxChoice(this);
}

void ToolboxStrip::RedrawTools() {
    update(kToolsLeft, kRowTop, kToolStep * kToolCount, kRowHeight);
    AnnounceToolboxChoice(this);
}

QRect ToolboxStrip::ColorBoxRect() {
    return QRect(kColorBoxLeft, kRowTop, kColorBoxRight - kColorBoxLeft, kRowHeight);
}

QRect ToolboxStrip::SwatchRect(int color) {
    return QRect(kPaletteLeft + kPaletteStep * (color - 1), kRowTop, kPaletteStep, kRowHeight);
}

QRect ToolboxStrip::ToolRect(int tool) {
    return QRect(kToolsLeft + kToolStep * tool, kRowTop, kToolStep, kRowHeight);
}

QRect ToolboxStrip::PositionBoxRect() {
    return QRect(ToolboxWidth() - kPositionBoxOffset, kRowTop, kPositionBoxWidth, kRowHeight);
}

void ToolboxStrip::paintEvent(QPaintEvent*) {
    const ViewColors c = CurrentViewColors();
    StripBuffer b{DeviceBuffer(size(), devicePixelRatioF()), devicePixelRatioF()};
    b.image.fill(c.face);
    Raised(b, c, 0, 0, width(), kToolboxHeight);
    PaintPalette(b, c);
    if (Editor().mode == kModePicture) {
        FollowToolFacesRatio(b.ratio);
        PaintTools(b);
    }
    PaintColorBox(b, c);
    const QRect box = PositionBoxRect();
    Sunken(b, c, box.left(), box.top(), box.width(), box.height());
    QPainter painter(this);
    UseDevicePixels(painter, b.ratio);
    painter.drawImage(0, 0, b.image);
    // The words are drawn by the painter at the screen's resolution.
    painter.resetTransform();
    painter.setPen(QColor::fromRgb(c.text));
    painter.drawText(box.adjusted(2, 2, -2, -2), Qt::AlignCenter, Toolbox().positionText);
}

void ToolboxStrip::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ToolboxStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    if (!Inside(p.y(), kRowTop, kRowBottom)) return;
    EditorState& editor = Editor();
    if (Inside(p.x(), kPaletteLeft, kPaletteRight)) {
        SetCurrentColor(
            int16_t(std::min((p.x() - kPaletteLeft) / kPaletteStep + 1, kToolboxSwatches)));
    } else if (Inside(p.x(), kColorBoxLeft, kColorBoxRight)) {
        ChangeCurrentColorRgb(this);
    } else if (editor.mode == kModePicture && Inside(p.x(), kToolsLeft, kToolsRight)) {
        const int tool = std::min((p.x() - kToolsLeft) / kToolStep, kToolCount - 1);
        if (tool == editor.currentTool) return;
        editor.currentTool = int16_t(tool);
        RedrawTools();
    }
}

}  // namespace vanoria
