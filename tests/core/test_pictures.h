// Pictures written as strings in tests: one row per string, one hex digit per cell, '0' blank.
#pragma once

#include <string>
#include <vector>

#include "model/clues.h"
#include "model/puzzle_model.h"

namespace vanoria::test {

using Rows = std::vector<std::string>;

inline int HexDigit(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Resizes the model to the picture (rounded up to 5) and puts it into shown and picture.
inline void DrawPicture(Model& model, const Rows& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height ? static_cast<int>(rows[0].size()) : 0;
    ModelResize(model, model.NumberSize.x, model.NumberSize.y, width, height, 0, 0);
    ClearCells(model, ClearVariant::ClearAll);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            model.Cell(x, y).shown = HexDigit(rows[y][x]);
            model.Cell(x, y).picture = model.Cell(x, y).shown;
        }
}

// The picture, its clues derived and totalled.
inline void MakePuzzle(Model& model, const Rows& rows) {
    DrawPicture(model, rows);
    DeriveClues(model, 0);
    ComputeTotals(model);
}

// One colour layer of the grid in use, as `layer` reads it from each cell.
template <typename Layer>
Rows LayerRows(const Model& model, Layer layer) {
    Rows rows(model.DrawSize.y, std::string(model.DrawSize.x, '0'));
    for (int y = 0; y < model.DrawSize.y; ++y)
        for (int x = 0; x < model.DrawSize.x; ++x)
            rows[y][x] = "0123456789abcdef"[layer(model.Cell(x, y))];
    return rows;
}

inline Rows ShownRows(const Model& model) {
    return LayerRows(model, [](const DrawCell& cell) { return cell.shown; });
}

// A 5-wide random picture of round's kind: 1 to 4 colours by turns, every third one 10 high.
template <typename Random>
Rows RandomSmallPicture(Random& random, int round) {
    const int colors = 1 + round % 4;
    const int density = 30 + random() % 50;
    const int height = round % 3 == 0 ? 10 : 5;
    Rows picture(height, std::string(5, '0'));
    for (auto& row : picture)
        for (char& c : row)
            if (int(random() % 100) < density) c = "0123456789abcdef"[1 + random() % colors];
    return picture;
}

// Diagonal pairs in 2 x 2 blocks down a square picture (20 x 20 by default): every block has
// two answers, so a count of them all runs long.
inline Rows DiagonalPairs(int blocks = 10) {
    Rows rows;
    for (int b = 0; b < blocks; ++b) {
        std::string top(2 * blocks, '0'), bottom(2 * blocks, '0');
        top[2 * b] = '1';
        bottom[2 * b + 1] = '1';
        rows.push_back(top);
        rows.push_back(bottom);
    }
    return rows;
}

// A line's items as "number:colour" pairs, for compact comparisons.
inline std::string LineText(const NumLine& line) {
    std::string text;
    for (int k = 0; k < line.count; ++k) {
        if (k) text += ' ';
        text += std::to_string(line.items[k].number) + ":" + std::to_string(line.items[k].color);
    }
    return text;
}

}  // namespace vanoria::test
