// The picture files' drawings: the printed problem sheet cut to size, and the answer picture.
#include "files/puzzle_sheet_drawing.h"

#include <QPainter>
#include <cmath>

#include "print/print_numbers.h"
#include "print/print_page.h"

namespace vanoria {
namespace {

// Measures and draws the two kinds of picture, the problem sheet and the plain answer. Size and
// drawing share the same helpers, Margin for the answer and ProblemSheetRect for the problem, so a
// device of PuzzleSheetSize fits what DrawPuzzleSheet paints. The problem is laid out on a virtual
// print page and shifted so that its sheet begins at (0, 0).
constexpr int kBlockCells = 5;  // a heavier line after every fifth cell
// One millimetre per cell, so that the page's pixels per millimetre are the cell's pixels.
constexpr int kOneMillimetre = 100;

// Half a cell and one pixel more: 9 for a cell of 16, 5 for one of 8. It leaves room for the outer
// lines, which are 2 pixels wide.
int Margin(int cell) {
    return cell / 2 + 1;
}

// Rounded up so that the page is never smaller than its layout: 30.2 mm at 16 pixels per cell is
// 483.2, so 484.
PageGeometry ProblemPage(const Model& model, int cell) {
    const QSizeF mm = FitPageSizeMm(model, kOneMillimetre);
    return {int(std::ceil(mm.width() * cell)), int(std::ceil(mm.height() * cell)), double(cell),
            double(cell)};
}

void DrawGridLines(QPainter& p, const Model& model, QPoint origin, int cell) {
    const int w = model.DrawSize.x, h = model.DrawSize.y;
    // Runs to w inclusive, as w cells have w + 1 lines.
    for (int x = 0; x <= w; ++x) {
        p.setPen(QPen(x % kBlockCells ? Qt::gray : Qt::black, x % kBlockCells ? 0 : 2));
        p.drawLine(origin + QPoint(x * cell, 0), origin + QPoint(x * cell, h * cell));
    }
    for (int y = 0; y <= h; ++y) {
        p.setPen(QPen(y % kBlockCells ? Qt::gray : Qt::black, y % kBlockCells ? 0 : 2));
        p.drawLine(origin + QPoint(0, y * cell), origin + QPoint(w * cell, y * cell));
    }
}

void DrawAnswerPicture(QPainter& p, const Model& model, int cell) {
    const QPoint origin(Margin(cell), Margin(cell));
    p.fillRect(QRect(QPoint(0, 0), PuzzleSheetSize(model, SheetContent::kAnswer, cell)), Qt::white);
    // The whole area gets colour 0 first, so the loop paints only cells with another colour.
    p.fillRect(QRect(origin, QSize(model.DrawSize.x * cell, model.DrawSize.y * cell)),
               FromColorRef(model.ColorTable[0]));
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            if (const int c = model.Cell(x, y).picture)
                p.fillRect(QRect(origin + QPoint(x * cell, y * cell), QSize(cell, cell)),
                           FromColorRef(model.ColorTable[c]));
    // Drawn last, or the cell fills would cover the lines.
    DrawGridLines(p, model, origin, cell);
}

void DrawProblemSheet(QPainter& p, const Model& model, int cell, const SheetStyle& style) {
    const QRect shown = ProblemSheetRect(model, cell);
    p.fillRect(QRect(QPoint(0, 0), shown.size()), Qt::white);
    p.save();
    p.translate(-shown.topLeft());
    NeverStop never;
    // A picture is seen pixel for pixel: lines of one and two pixels and numbers as large as
    // their boxes, whatever the cell size, rather than the paper's millimetres.
    // The picture is the grid and its bands alone, cut out of the page.
    SheetStyle pictureStyle = style;
    pictureStyle.pixelLines = PixelLines{};
    pictureStyle.heading = false;
    pictureStyle.centred = false;
    DrawPuzzlePage(p, ProblemPage(model, cell), model, kOneMillimetre, kProblemSheet, pictureStyle,
                   never);
    p.restore();
}

}  // namespace

QRect ProblemSheetRect(const Model& model, int cell) {
    const SheetLayout layout = MakeSheetLayout(ProblemPage(model, cell), model, kOneMillimetre);
    // Negative indices reach into the clue area. The components cross over: NumberSize.y counts
    // the clue columns left of the picture, NumberSize.x the clue rows above it.
    const QPoint topLeft(PrintColumnX(layout, -model.NumberSize.y),
                         PrintRowY(layout, -model.NumberSize.x));
    const QPoint bottomRight(PrintColumnX(layout, model.DrawSize.x),
                             PrintRowY(layout, model.DrawSize.y));
    const int margin = Margin(cell);
    // A QRect made from two points includes both, so corners at 0 and 160 give 161 pixels and the
    // closing line belongs to the sheet.
    return QRect(topLeft, bottomRight).adjusted(-margin, -margin, margin, margin);
}

QSize PuzzleSheetSize(const Model& model, SheetContent content, int cell) {
    if (content == SheetContent::kProblem) return ProblemSheetRect(model, cell).size();
    // Ten cells of 16 pixels give 2 * 9 + 160 = 178.
    return QSize(2 * Margin(cell) + model.DrawSize.x * cell,
                 2 * Margin(cell) + model.DrawSize.y * cell);
}

void DrawPuzzleSheet(QPainter& p, const Model& model, SheetContent content, int cell,
                     const SheetStyle& style) {
    if (content == SheetContent::kProblem)
        DrawProblemSheet(p, model, cell, style);
    else
        DrawAnswerPicture(p, model, cell);
}

}  // namespace vanoria
