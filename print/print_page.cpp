// The sheet's geometry and its grid lines and answer cells; the numbers are in print_numbers.
#include "print/print_page.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "print/color_symbols.h"
#include "print/print_numbers.h"
#include "print/sheet_heading.h"

namespace vanoria {
namespace {

// Lays a puzzle sheet out in device pixels and draws its grid, clue numbers and answer cells.
// MakeSheetLayout fixes margins and sizes once, and PrintColumnX and PrintRowY then place grid
// lines, cells and the fit check from that one layout, so they agree to the pixel. DrawPuzzlePage
// runs the drawing steps in a fixed order and ends at the first one that the poll breaks off.
constexpr double kMarginMm = 10.0;
constexpr double kThinMm = 0.1;
constexpr double kHeavyMm = 0.3;
constexpr int kHeavyEvery = 5;
// The clue bands' dotted lines: dots and gaps of half a millimetre.
constexpr double kDotMm = 0.5;
// Magnification 300 means cells of 300 * 0.01 = 3 mm.
constexpr double kMmPerMag = 0.01;

double CellMm(int magnification) {
    return magnification * kMmPerMag;
}

class GridPainter {
  public:
    GridPainter(QPainter& painter, const SheetLayout& layout, PagePoll& poll, bool symbols)
        : painter_(painter), layout_(layout), poll_(poll), symbols_(symbols) {}

    bool HorizontalLines() {
        const SheetLayout& l = layout_;
        const int thin = l.thinY, heavy = l.heavyY;
        const int right = PrintColumnX(l, l.drawSize.x);
        for (int r = -l.numberSize.x; r <= l.drawSize.y; ++r) {
            const int y = PrintRowY(l, r);
            if (r < 0) {
                DottedLine(QPoint(PrintColumnX(l, 0), y), QPoint(right, y), thin, true);
            } else {
                const int t = r % kHeavyEvery == 0 ? heavy : thin;
                painter_.fillRect(QRect(l.leftMargin, y, right + t - l.leftMargin, t), Qt::black);
            }
            if (poll_.Stop()) return false;
        }
        return true;
    }

    bool VerticalLines() {
        const SheetLayout& l = layout_;
        const int thin = l.thinX, heavy = l.heavyX;
        const int bottom = PrintRowY(l, l.drawSize.y);
        for (int c = -l.numberSize.y; c <= l.drawSize.x; ++c) {
            const int x = PrintColumnX(l, c);
            if (c < 0) {
                DottedLine(QPoint(x, PrintRowY(l, 0)), QPoint(x, bottom), thin, false);
            } else {
                const int t = c % kHeavyEvery == 0 ? heavy : thin;
                painter_.fillRect(QRect(x, l.topMargin, t, bottom + t - l.topMargin), Qt::black);
            }
            if (poll_.Stop()) return false;
        }
        return true;
    }

    // Each painted cell filled with its colour inside a one-pixel black outline.
    bool AnswerCells(const Model& model) {
        const SheetLayout& l = layout_;
        for (int x = 0; x < l.drawSize.x; ++x) {
            for (int y = 0; y < l.drawSize.y; ++y) {
                const int color = model.Cell(x, y).picture;
                if (color == 0) continue;
                const int left = PrintColumnX(l, x), top = PrintRowY(l, y);
                if (left < l.page.width && top < l.page.height) {
                    const QRect outline(QPoint(left, top),
                                        QPoint(PrintColumnX(l, x + 1), PrintRowY(l, y + 1)));
                    painter_.fillRect(outline, Qt::black);
                    const uint32_t fill = model.ColorTable[color];
                    painter_.fillRect(outline.adjusted(1, 1, -1, -1), FromColorRef(fill));
                    if (symbols_)
                        DrawColorSymbol(painter_, CellSymbolBox(outline), color, SymbolInk(fill));
                }
                if (poll_.Stop()) return false;
            }
        }
        return true;
    }

  private:
    // A dotted line `t` pixels thick whose band starts at the line's coordinate; it runs t
    // pixels past `to` as the solid lines do.
    void DottedLine(QPoint from, QPoint to, int t, bool horizontal) {
        // A thin line can round to nothing, as at 96 dpi: 3.78 * 0.1 + 0.5 gives 0. The pattern
        // below would then divide by zero.
        if (t <= 0) return;
        const double pixelsPerMm =
            horizontal ? layout_.page.pixelsPerMmX : layout_.page.pixelsPerMmY;
        const double dot = std::max(1, LineThickness(pixelsPerMm, kDotMm));
        QPen pen(Qt::black, t, Qt::CustomDashLine, Qt::FlatCap);
        // Qt counts dash lengths in pen widths. At 600 dpi a dot is 12 pixels and the pen 2, so
        // the pattern is 6 on, 6 off. The flat cap keeps the dots from growing into the gaps.
        pen.setDashPattern({dot / t, dot / t});
        painter_.setPen(pen);
        // A pen is centred on its line, so moving it by half its width makes the band start at the
        // coordinate, as fillRect does.
        const double half = t / 2.0;
        if (horizontal) {
            painter_.drawLine(QPointF(from.x(), from.y() + half),
                              QPointF(to.x() + t, to.y() + half));
        } else {
            painter_.drawLine(QPointF(from.x() + half, from.y()),
                              QPointF(to.x() + half, to.y() + t));
        }
    }

    QPainter& painter_;
    const SheetLayout& layout_;
    PagePoll& poll_;
    bool symbols_;
};

}  // namespace

PageGeometry GeometryOf(const QPagedPaintDevice& device) {
    constexpr double kMmPerInch = 25.4;
    PageGeometry page;
    page.width = device.width();
    page.height = device.height();
    page.pixelsPerMmX = device.logicalDpiX() / kMmPerInch;
    page.pixelsPerMmY = device.logicalDpiY() / kMmPerInch;
    return page;
}

PageGeometry GeometryOf(const QImage& image) {
    constexpr double kMmPerMetre = 1000.0;
    return {image.width(), image.height(), image.dotsPerMeterX() / kMmPerMetre,
            image.dotsPerMeterY() / kMmPerMetre};
}

SheetLayout MakeSheetLayout(const PageGeometry& page, const Model& model, int magnification) {
    SheetLayout layout;
    layout.page = page;
    layout.magnification = magnification;
    layout.drawSize = model.DrawSize;
    layout.numberSize = model.NumberSize;
    layout.leftMargin = int(kMarginMm * page.pixelsPerMmX);
    layout.topMargin = int(kMarginMm * page.pixelsPerMmY);
    layout.cw = magnification * page.pixelsPerMmX * kMmPerMag;
    layout.ch = magnification * page.pixelsPerMmY * kMmPerMag;
    layout.thinX = LineThickness(page.pixelsPerMmX, kThinMm);
    layout.heavyX = LineThickness(page.pixelsPerMmX, kHeavyMm);
    layout.thinY = LineThickness(page.pixelsPerMmY, kThinMm);
    layout.heavyY = LineThickness(page.pixelsPerMmY, kHeavyMm);
    return layout;
}

SheetLayout MakeSheetLayout(const PageGeometry& page, const Model& model, int magnification,
                            const std::optional<PixelLines>& lines) {
    SheetLayout layout = MakeSheetLayout(page, model, magnification);
    if (!lines) return layout;
    layout.thinX = layout.thinY = lines->thin;
    layout.heavyX = layout.heavyY = lines->heavy;
    layout.boxNumbers = true;
    return layout;
}

// Rounds the distance from the band's start instead of adding up rounded cells, so errors don't
// accumulate. At 600 dpi and 300 a cell is 70.87 pixels: one cell ends at 71, ten at 709 and not
// 710.
int PrintColumnX(const SheetLayout& layout, int c) {
    return int((layout.numberSize.y + c) * layout.magnification * layout.page.pixelsPerMmX *
                   kMmPerMag +
               0.5) +
           layout.leftMargin;
}

int PrintRowY(const SheetLayout& layout, int r) {
    return int((layout.numberSize.x + r) * layout.magnification * layout.page.pixelsPerMmY *
                   kMmPerMag +
               0.5) +
           layout.topMargin;
}

int LineThickness(double pixelsPerMm, double mm) {
    return int(pixelsPerMm * mm + 0.5);
}

int SheetFits(const SheetLayout& layout) {
    const int right = PrintColumnX(layout, layout.drawSize.x) + layout.heavyX;
    const int bottom = PrintRowY(layout, layout.drawSize.y) + layout.heavyY;
    return right <= layout.page.width && bottom <= layout.page.height ? 1 : 0;
}

QSizeF FitPageSizeMm(const Model& model, int magnification, double headingMm) {
    const double cell = CellMm(magnification);
    return {2 * kMarginMm + (model.NumberSize.y + model.DrawSize.x) * cell + kHeavyMm,
            2 * kMarginMm + headingMm + (model.NumberSize.x + model.DrawSize.y) * cell + kHeavyMm};
}

double SheetHeadingMm(const Model& model, int sheet, const SheetStyle& style) {
    return HeadingMm(HeadingOf(model, sheet, style.heading));
}

SheetLayout PlaceSheet(const PageGeometry& page, const Model& model, int magnification, int sheet,
                       const SheetStyle& style) {
    SheetLayout layout = MakeSheetLayout(page, model, magnification, style.pixelLines);
    const int heading = int(SheetHeadingMm(model, sheet, style) * page.pixelsPerMmY + 0.5);
    int left = layout.leftMargin, top = layout.topMargin;
    if (style.centred) {
        const int width = PrintColumnX(layout, layout.drawSize.x) + layout.heavyX - left;
        const int height = heading + PrintRowY(layout, layout.drawSize.y) + layout.heavyY - top;
        left = std::max(left, (page.width - width) / 2);
        top = std::max(top, (page.height - height) / 2);
    }
    layout.leftMargin = left;
    layout.topMargin = top + heading;
    return layout;
}

int HasAnswerPicture(const Model& model) {
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            if (model.Cell(x, y).picture != 0) return 1;
    return 0;
}

int DrawPuzzlePage(QPainter& painter, const PageGeometry& page, const Model& model,
                   int magnification, int sheet, const SheetStyle& style, PagePoll& poll) {
    const SheetLayout layout = PlaceSheet(page, model, magnification, sheet, style);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawHeading(painter, layout, HeadingOf(model, sheet, style.heading), style.font);
    GridPainter grid(painter, layout, poll, style.colorSymbols);
    NumberPainter numbers(painter, layout, model, style, poll);
    // The answer's colours go first, so that the lines, the heavy fifth ones above all, stay
    // whole over them.
    const bool whole = (sheet != kAnswerSheet || grid.AnswerCells(model)) &&
                       grid.HorizontalLines() && grid.VerticalLines() && numbers.ColumnClues() &&
                       numbers.RowClues();
    painter.restore();
    return whole ? 1 : 0;
}

}  // namespace vanoria
