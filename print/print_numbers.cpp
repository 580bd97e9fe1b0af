// The clue numbers of a sheet: fonts sized from the cell, placement, frames and text colour.
#include "print/print_numbers.h"

#include <QPainter>
#include <algorithm>

#include "model/number_colors.h"
#include "print/color_symbols.h"

namespace vanoria {
namespace {

constexpr double kFontPaddingMm = 0.3;
// The paper under numbers without frames.
constexpr uint32_t kPaperWhite = 0xFFFFFF;
constexpr int kHeavyEvery = 5;
// A number is centred when it leaves this many pixels of the cell free.
constexpr int kCentreSpare = 3;
constexpr int kMaxStretch = 4000;
// The one face whose bold two-digit font at height 10 and width 5 is unreadable: made regular.
const QString kThinBoldFace = QStringLiteral("ＭＳ ゴシック");
constexpr int kThinBoldHeight = 10;
constexpr int kThinBoldWidth = 5;

int Red(uint32_t color) {
    return color & 0xFF;
}
int Green(uint32_t color) {
    return (color >> 8) & 0xFF;
}
int Blue(uint32_t color) {
    return (color >> 16) & 0xFF;
}

// On a coloured frame black or white, whichever the clue views use on it; without frames the
// number's own colour.
QColor TextColor(uint32_t color, bool framed) {
    return FromColorRef(NumberTextColor(color, framed));
}

// A font whose line height is `height` pixels and whose digits are `width` pixels wide.
QFont SizedFont(QFont font, int height, int width, QPaintDevice* device) {
    font.setPixelSize(std::max(height, 1));
    const int natural = QFontMetrics(font, device).height();
    if (natural > height && natural > 0) font.setPixelSize(std::max(height * height / natural, 1));
    const int digit = QFontMetrics(font, device).horizontalAdvance(QLatin1Char('0'));
    if (digit > 0) font.setStretch(std::clamp(100 * std::max(width, 1) / digit, 1, kMaxStretch));
    return font;
}

}  // namespace

QColor FromColorRef(uint32_t color) {
    return QColor(Red(color), Green(color), Blue(color));
}

QFont PrintNumberFont(const QFont& description, const SheetLayout& layout, int digits,
                      QPaintDevice* device) {
    const int k = std::clamp(digits, 1, kPrintFontCount);
    const int padX = LineThickness(layout.page.pixelsPerMmX, kFontPaddingMm);
    const int padY = LineThickness(layout.page.pixelsPerMmY, kFontPaddingMm);
    const int height = int(layout.ch - 2 * padY);
    const int width = int(layout.cw - 2 * padX + k - 1) / k;
    QFont font = description;
    if (height == kThinBoldHeight && width == kThinBoldWidth && k == 2 && font.bold() &&
        font.family().compare(kThinBoldFace, Qt::CaseInsensitive) == 0)
        font.setWeight(QFont::Normal);
    return SizedFont(font, height, width, device);
}

QFont BoxNumberFont(const QFont& description, const SheetLayout& layout, int digits,
                    QPaintDevice* device) {
    const int k = std::clamp(digits, 1, kPrintFontCount);
    const int width = int(layout.cw) - layout.thinX, height = int(layout.ch) - layout.thinY;
    return SizedFont(description, height, (width + k - 1) / k, device);
}

NumberPainter::NumberPainter(QPainter& painter, const SheetLayout& layout, const Model& model,
                             const SheetStyle& style, PagePoll& poll)
    : painter_(painter), layout_(layout), model_(model), style_(style), poll_(poll) {
    for (int k = 0; k < kPrintFontCount; ++k) {
        fonts_[k] = layout.boxNumbers
                        ? BoxNumberFont(style.font, layout, k + 1, painter.device())
                        : PrintNumberFont(style.font, layout, k + 1, painter.device());
        metrics_[k].emplace(fonts_[k], painter.device());
    }
}

bool NumberPainter::ColumnClues() {
    for (int x = 0; x < layout_.drawSize.x; ++x) {
        const NumLine& line = model_.Column(x);
        for (int k = 0; k < line.count; ++k) {
            const NumItem& item = line.items[k];
            const int r = k - line.count;
            if (layout_.boxNumbers)
                DrawBoxNumber(
                    QRect(QPoint(PrintColumnX(layout_, x) + ColumnLine(x),
                                 PrintRowY(layout_, r) + layout_.thinY),
                          QPoint(PrintColumnX(layout_, x + 1) - 1, PrintRowY(layout_, r + 1) - 1)),
                    item.color, item.number);
            else
                DrawNumber(PrintColumnX(layout_, x) + 1, PrintRowY(layout_, r) + 2, item.color,
                           item.number);
            if (poll_.Stop()) return false;
        }
    }
    return true;
}

bool NumberPainter::RowClues() {
    for (int y = 0; y < layout_.drawSize.y; ++y) {
        const NumLine& line = model_.Row(y);
        for (int l = 0; l < line.count; ++l) {
            const NumItem& item = line.items[l];
            const int c = l - line.count;
            if (layout_.boxNumbers)
                DrawBoxNumber(
                    QRect(QPoint(PrintColumnX(layout_, c) + layout_.thinX,
                                 PrintRowY(layout_, y) + RowLine(y)),
                          QPoint(PrintColumnX(layout_, c + 1) - 1, PrintRowY(layout_, y + 1) - 1)),
                    item.color, item.number);
            else
                DrawNumber(PrintColumnX(layout_, c) + 1, PrintRowY(layout_, y) + 2, item.color,
                           item.number);
            if (poll_.Stop()) return false;
        }
    }
    return true;
}

int NumberPainter::ColumnLine(int x) const {
    return x % kHeavyEvery == 0 ? layout_.heavyX : layout_.thinX;
}

int NumberPainter::RowLine(int y) const {
    return y % kHeavyEvery == 0 ? layout_.heavyY : layout_.thinY;
}

void NumberPainter::DrawBoxNumber(const QRect& box, int color, int value) {
    const PageGeometry& page = layout_.page;
    if (box.left() > page.width || box.top() > page.height || box.isEmpty() || value < 0) return;
    const uint32_t frame = model_.ColorTable[color & (kColorCount - 1)];
    if (style_.colorNumBorder) painter_.fillRect(box, FromColorRef(frame));
    const QString text = QString::number(value);
    const int k = std::min<int>(text.size(), kPrintFontCount) - 1;
    const QFontMetrics& metrics = *metrics_[k];
    const int w = metrics.horizontalAdvance(text), h = metrics.height();
    const int x = box.left() + std::max(0, (box.width() - w) / 2);
    const int y = box.top() + std::max(0, (box.height() - h) / 2);
    if (!style_.colorNumBorder)
        painter_.fillRect(QRect(x, y, w, h) & box, FromColorRef(style_.background));
    painter_.save();
    painter_.setClipRect(box, Qt::IntersectClip);
    painter_.setFont(fonts_[k]);
    painter_.setPen(TextColor(frame, style_.colorNumBorder));
    DrawText(QPoint(x, y + metrics.ascent()), text, box, value > 0 ? color : 0);
    painter_.restore();
}

// (x, y) is the corner the number starts from when it does not fit the cell with room to spare.
void NumberPainter::DrawNumber(int x, int y, int color, int value) {
    const PageGeometry& page = layout_.page;
    if (x < 0 || x > page.width || y < 0 || y > page.height || value < 0) return;
    const uint32_t frame = model_.ColorTable[color & (kColorCount - 1)];
    const QRect cell(QPoint(x + 1, y),
                     QPoint(int(layout_.cw + x - 1) - 1, int(layout_.ch + y - 1) - 1));
    if (style_.colorNumBorder) painter_.fillRect(cell, FromColorRef(frame));
    const QString text = QString::number(value);
    const int k = std::min<int>(text.size(), kPrintFontCount) - 1;
    const QFontMetrics& metrics = *metrics_[k];
    const int w = metrics.horizontalAdvance(text), h = metrics.height();
    if (w < layout_.cw - kCentreSpare) x += (int(layout_.cw) - w) / 2;
    if (h < layout_.ch - kCentreSpare) y += (int(layout_.ch) - h) / 2;
    if (!style_.colorNumBorder)
        painter_.fillRect(QRect(x, y, w, h), FromColorRef(style_.background));
    painter_.setFont(fonts_[k]);
    painter_.setPen(TextColor(frame, style_.colorNumBorder));
    DrawText(QPoint(x, y + metrics.ascent()), text, cell, value > 0 ? color : 0);
}

void NumberPainter::DrawText(QPoint at, const QString& text, const QRect& box, int color) {
    const QRectF symbol = ClueSymbolBox(box);
    const int c = color & (kColorCount - 1);
    if (!style_.colorSymbols || !HasColorSymbol(c) || symbol.width() < kSmallestColorSymbol) {
        painter_.drawText(at, text);
        return;
    }
    const uint32_t frame = model_.ColorTable[c];
    painter_.save();
    painter_.setTransform(NumberBesideSymbol(box), true);
    painter_.drawText(at, text);
    painter_.restore();
    DrawColorSymbol(painter_, symbol, c, SymbolInk(style_.colorNumBorder ? frame : kPaperWhite));
}

}  // namespace vanoria
