// Helpers of the puzzle format tests: clue digests, answer files and whole-file reads.
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "model/puzzle_model.h"
#include "test_pictures.h"

namespace vanoria::test {

inline std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every line's runs; with `byRgb` a run's colour is its RGB, else its index. An empty line is
// "-" whatever colour its zero item has.
inline std::string ClueDigest(const Model& model, bool byRgb) {
    std::ostringstream out;
    for (const LineSet* set : {&model.XLines, &model.YLines}) {
        for (int i = 0; i < set->lineCount; ++i) {
            const NumLine& line = set->lines[i];
            bool any = false;
            for (int k = 0; k < line.count; ++k) {
                const NumItem& item = line.items[k];
                if (item.number == 0) continue;
                any = true;
                out << item.number << ':'
                    << (byRgb ? model.ColorTable[item.color] : uint32_t(item.color)) << ' ';
            }
            out << (any ? "|" : "-|");
        }
        out << '\n';
    }
    return out.str();
}

// The picture layer as rows of hex digits over the whole grid in use.
inline Rows PictureRows(const Model& model) {
    return LayerRows(model, [](const DrawCell& cell) { return cell.picture; });
}

// The rows of an answer file: one hex digit per cell, one line per row.
inline Rows AnswerRows(const std::string& path) {
    std::istringstream in(ReadFileText(path));
    Rows rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) rows.push_back(line);
    return rows;
}

// Puts an answer into the picture layer; 0 when it does not fit the grid.
inline int PutAnswer(Model& model, const Rows& rows) {
    if (int(rows.size()) != model.DrawSize.y) return 0;
    for (int y = 0; y < model.DrawSize.y; ++y) {
        if (int(rows[y].size()) != model.DrawSize.x) return 0;
        for (int x = 0; x < model.DrawSize.x; ++x) model.Cell(x, y).picture = HexDigit(rows[y][x]);
    }
    return 1;
}

}  // namespace vanoria::test
