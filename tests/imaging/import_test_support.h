// Reading an imported puzzle back as text: clue lines as "number.colour" items.
#pragma once

#include <string>
#include <vector>

#include "model/puzzle_model.h"

namespace vanoria::test {

// "2.1 1.3" for a line of a run of two in colour 1 and one in colour 3; "0" for an empty line.
inline std::string LineText(const NumLine& line) {
    std::string text;
    for (int k = 0; k < line.count; ++k) {
        if (!text.empty()) text += ' ';
        text += std::to_string(line.items[k].number);
        if (line.items[k].number) text += '.' + std::to_string(line.items[k].color);
    }
    return text;
}

inline std::vector<std::string> RowClues(const Model& model) {
    std::vector<std::string> rows;
    for (int y = 0; y < model.DrawSize.y; ++y) rows.push_back(LineText(model.Row(y)));
    return rows;
}

inline std::vector<std::string> ColumnClues(const Model& model) {
    std::vector<std::string> columns;
    for (int x = 0; x < model.DrawSize.x; ++x) columns.push_back(LineText(model.Column(x)));
    return columns;
}

// The shown layer, one hex digit per cell.
inline std::vector<std::string> ShownRows(const Model& model) {
    std::vector<std::string> rows;
    for (int y = 0; y < model.DrawSize.y; ++y) {
        std::string row;
        for (int x = 0; x < model.DrawSize.x; ++x)
            row += "0123456789abcdef"[model.Cell(x, y).shown];
        rows.push_back(row);
    }
    return rows;
}

}  // namespace vanoria::test
