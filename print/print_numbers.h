// The clue numbers of a sheet: their three fonts, placement in the cell and colour rule.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <optional>

#include "print/print_page.h"

namespace vanoria {

constexpr int kPrintFontCount = 3;  // one digit, two digits, three and more

// A colour of the colour table (red in the low byte) for the painter.
QColor FromColorRef(uint32_t color);

// The font of numbers with `digits` digits (3 for more) for the sheet's cell size: about 0.3 mm
// free on each side of the cell and the whole number as wide as the cell allows.
QFont PrintNumberFont(const QFont& description, const SheetLayout& layout, int digits,
                      QPaintDevice* device);
// The font of numbers with `digits` digits that fill the box a thin line leaves of a cell, as
// the clue views size theirs.
QFont BoxNumberFont(const QFont& description, const SheetLayout& layout, int digits,
                    QPaintDevice* device);

class NumberPainter {
  public:
    NumberPainter(QPainter& painter, const SheetLayout& layout, const Model& model,
                  const SheetStyle& style, PagePoll& poll);

    // Each band's numbers against the picture: bottom-aligned above it, right-aligned to its
    // left. False when the poll stopped the drawing.
    bool ColumnClues();
    bool RowClues();

  private:
    void DrawNumber(int x, int y, int color, int value);
    // A number filling the box between the lines, centred in it and cut at its edges.
    void DrawBoxNumber(const QRect& box, int color, int value);
    // The number's text at `at` in the current font and pen; with the colours' symbols, smaller
    // in the upper left of `box` with the symbol in its lower right corner (none for colour 0,
    // which a line without numbers shows its 0 in).
    void DrawText(QPoint at, const QString& text, const QRect& box, int color);
    // The thickness of column x's left line and of row y's top line.
    int ColumnLine(int x) const;
    int RowLine(int y) const;

    QPainter& painter_;
    const SheetLayout& layout_;
    const Model& model_;
    const SheetStyle& style_;
    PagePoll& poll_;
    QFont fonts_[kPrintFontCount];
    std::optional<QFontMetrics> metrics_[kPrintFontCount];
};

}  // namespace vanoria
