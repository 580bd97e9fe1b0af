// Compares answers cell by cell against the first one of the right size.
#include "analysis/aids/answer_cells.h"

#include "model/puzzle_model.h"

namespace vanoria {

// Takes the first answer of the right size as reference and flags each cell where a later one
// departs from it, which is enough because answers that all equal the reference equal each other.
// With fewer than two usable answers, or a size below 1, the list is empty.
std::vector<FastCell> DifferingCells(const std::vector<AidPicture>& answers, int width,
                                     int height) {
    std::vector<FastCell> cells;
    if (width < 1 || height < 1) return cells;
    const size_t size = size_t(width) * height;
    const AidPicture* first = nullptr;
    std::vector<uint8_t> differs(size, 0);
    for (const AidPicture& answer : answers) {
        if (answer.size() != size) continue;
        if (!first) {
            first = &answer;
            continue;
        }
        for (size_t i = 0; i < size; ++i)
            if (answer[i] != (*first)[i]) differs[i] = 1;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (differs[size_t(y) * width + x]) cells.push_back({x, y});
    return cells;
}

AidPicture PictureLayer(const Model& model) {
    AidPicture picture;
    picture.reserve(size_t(model.DrawSize.x) * model.DrawSize.y);
    for (int y = 0; y < model.DrawSize.y; ++y)
        for (int x = 0; x < model.DrawSize.x; ++x) picture.push_back(model.Cell(x, y).picture);
    return picture;
}

}  // namespace vanoria
