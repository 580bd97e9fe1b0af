// Where a set of answers disagree, and the working layer as a picture.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_engine.h"

namespace vanoria {

using AidPicture = std::vector<uint8_t>;  // row-major colour indices, 0 blank

// The cells (row by row) whose colour is not the same in every answer; answers of another
// size than width by height are left out.
std::vector<FastCell> DifferingCells(const std::vector<AidPicture>& answers, int width, int height);

struct Model;

// The model's picture layer (the answer as drawn), row-major over DrawSize.
AidPicture PictureLayer(const Model& model);

}  // namespace vanoria
