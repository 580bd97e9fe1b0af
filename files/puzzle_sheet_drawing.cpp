// The problem and answer drawing of picture files: clue boxes, cells and the grid.
#include "files/puzzle_sheet_drawing.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace vanoria {
namespace {

constexpr int kBlockCells = 5;  // a heavier line after every fifth cell
constexpr double kTextShare = 0.6;
constexpr int kDarkLimit = 96;    // below this lightness a clue is drawn as plain text
constexpr int kLightLimit = 160;  // above it a filled box gets black text, else white

QColor ColorOf(uint32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

struct SheetLayout {
    int margin = 0;
    int left = 0;  // clue columns left of the grid
    int top = 0;   // clue rows above the grid
    QPoint Origin(int cell) const { return QPoint(margin + left * cell, margin + top * cell); }
};

SheetLayout LayoutOf(const Model& model, SheetContent content, int cell) {
    SheetLayout layout;
    layout.margin = cell / 2 + 1;
    if (content == SheetContent::kProblem) {
        layout.left = LongestLine(model.YLines);
        layout.top = LongestLine(model.XLines);
    }
    return layout;
}

void DrawGridLines(QPainter& p, const Model& model, QPoint origin, int cell) {
    const int w = model.DrawSize.x, h = model.DrawSize.y;
    for (int x = 0; x <= w; ++x) {
        p.setPen(QPen(x % kBlockCells ? Qt::gray : Qt::black, x % kBlockCells ? 0 : 2));
        p.drawLine(origin + QPoint(x * cell, 0), origin + QPoint(x * cell, h * cell));
    }
    for (int y = 0; y <= h; ++y) {
        p.setPen(QPen(y % kBlockCells ? Qt::gray : Qt::black, y % kBlockCells ? 0 : 2));
        p.drawLine(origin + QPoint(0, y * cell), origin + QPoint(w * cell, y * cell));
    }
}

// A clue number in its box: light colours fill the box, dark ones are drawn as text.
void DrawClue(QPainter& p, const Model& model, const NumItem& item, QRect box) {
    const QColor color = ColorOf(model.ColorTable[item.color]);
    if (color.lightness() < kDarkLimit) {
        p.setPen(color);
    } else {
        p.fillRect(box.adjusted(1, 1, -1, -1), color);
        p.setPen(color.lightness() > kLightLimit ? Qt::black : Qt::white);
    }
    p.drawText(box, Qt::AlignCenter, QString::number(item.number));
}

void DrawClues(QPainter& p, const Model& model, const SheetLayout& layout, int cell) {
    QFont font = p.font();
    font.setPixelSize(std::max(1, int(cell * kTextShare)));
    p.setFont(font);
    const QPoint origin = layout.Origin(cell);
    for (int x = 0; x < model.DrawSize.x; ++x) {
        const NumLine& line = model.Column(x);
        for (int k = 0; k < line.count; ++k) {
            if (line.items[k].number == 0) continue;
            const int row = layout.top - line.count + k;
            DrawClue(p, model, line.items[k],
                     QRect(origin.x() + x * cell, layout.margin + row * cell, cell, cell));
        }
    }
    for (int y = 0; y < model.DrawSize.y; ++y) {
        const NumLine& line = model.Row(y);
        for (int k = 0; k < line.count; ++k) {
            if (line.items[k].number == 0) continue;
            const int column = layout.left - line.count + k;
            DrawClue(p, model, line.items[k],
                     QRect(layout.margin + column * cell, origin.y() + y * cell, cell, cell));
        }
    }
}

void DrawAnswerCells(QPainter& p, const Model& model, QPoint origin, int cell) {
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            if (const int c = model.Cell(x, y).picture)
                p.fillRect(QRect(origin + QPoint(x * cell, y * cell), QSize(cell, cell)),
                           ColorOf(model.ColorTable[c]));
}

}  // namespace

QSize PuzzleSheetSize(const Model& model, SheetContent content, int cell) {
    const SheetLayout layout = LayoutOf(model, content, cell);
    return QSize(2 * layout.margin + (layout.left + model.DrawSize.x) * cell,
                 2 * layout.margin + (layout.top + model.DrawSize.y) * cell);
}

void DrawPuzzleSheet(QPainter& p, const Model& model, SheetContent content, int cell) {
    const SheetLayout layout = LayoutOf(model, content, cell);
    const QPoint origin = layout.Origin(cell);
    p.fillRect(QRect(QPoint(0, 0), PuzzleSheetSize(model, content, cell)), Qt::white);
    p.fillRect(QRect(origin, QSize(model.DrawSize.x * cell, model.DrawSize.y * cell)),
               ColorOf(model.ColorTable[0]));
    if (content == SheetContent::kProblem)
        DrawClues(p, model, layout, cell);
    else
        DrawAnswerCells(p, model, origin, cell);
    DrawGridLines(p, model, origin, cell);
}

}  // namespace vanoria
