// One box of a clue frame: empty, or a number in one of the two styles.
#include "views/number_box.h"

#include <QFontMetrics>

#include "model/puzzle_model.h"
#include "print/color_symbols.h"
#include "views/editor_state.h"
#include "views/number_fonts.h"
#include "views/raster_ops.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

// The outline of a number that stands out too little from its box: the text drawn once at each
// of these offsets in the outline's colour, then once in its own.
constexpr QPoint kOutlineOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                      {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

}  // namespace

NumberBoxPainter::NumberBoxPainter(QImage& image, const uint32_t* colorTable)
    : image_(image),
      colorTable_(colorTable),
      m_(Editor().DeviceMag()),
      maxX_(image.width()),
      maxY_(image.height()),
      base_(ColorRefFromRgb(CurrentViewColors().base)),
      baseText_(ColorRefFromRgb(CurrentViewColors().baseText)),
      symbols_(Editor().settings && Editor().settings->ColorSymbols) {}

NumberBoxPainter::~NumberBoxPainter() = default;

QPainter& NumberBoxPainter::Painter() {
    // The painter stays active on image_ until this object is destroyed, so the image must outlive
    // it.
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void NumberBoxPainter::Draw(int x, int y, bool coloredBox, int color, int value) {
    if (x < 0 || x > maxX_ || y < 0 || y > maxY_) return;
    const int m = m_;
    const bool hasColor = color >= 0 && color < kColorCount;
    const uint32_t c = hasColor ? colorTable_[color] : baseText_;
    const bool onPalette = value < 0 || !coloredBox || !hasColor;
    const uint32_t background = onPalette ? base_ : c;
    FillBox(image_, RgbFromColorRef(background), x + 1, y, x + m - 1, y + m - 2);
    if (value < 0) return;
    const QString text = QString::number(value);
    const QFont& font = NumberFont(int(text.size()));
    const QFontMetrics metrics(font);
    const int cx = metrics.horizontalAdvance(text), cy = metrics.height();
    const int left = cx < m - 2 ? x + 1 + (m - cx) / 2 : x + 1;
    const int top = cy < m - 2 ? y + (m - cy) / 2 : y;
    QPainter& p = Painter();
    // A glyph that reaches past its box would stay on the neighbour's pixels until that box is
    // drawn again, so a repaint of some boxes would not match a repaint of all of them.
    const QRect box(x + 1, y, m - 2, m - 2);
    p.setClipRect(box);
    p.setFont(font);
    const QRect symbol = PixelBox(ClueSymbolBox(box));
    // The 0 of a line without numbers stands for no colour.
    const bool withSymbol =
        symbols_ && hasColor && value > 0 && symbol.width() >= kSmallestColorSymbol;
    if (withSymbol) p.setTransform(NumberBesideSymbol(box));
    DrawNumberText(p, QPoint(left, top + metrics.ascent()), text,
                   hasColor ? NumberTextColor(c, coloredBox) : baseText_, onPalette);
    if (!withSymbol) return;
    p.resetTransform();
    DrawColorSymbol(p, symbol, color, SymbolInk(background));
}

void NumberBoxPainter::DrawNumberText(QPainter& p, QPoint at, const QString& text, uint32_t color,
                                      bool onPalette) {
    if (onPalette && NumberNeedsOutline(color, base_)) {
        p.setPen(QColor(RgbFromColorRef(NumberTextColor(color, true))));
        for (const QPoint& offset : kOutlineOffsets) p.drawText(at + offset, text);
    }
    p.setPen(QColor(RgbFromColorRef(color)));
    p.drawText(at, text);
}

}  // namespace vanoria
