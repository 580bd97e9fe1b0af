// The repair to a rating on puzzles line logic alone solves: set puzzles and generated ones.
#pragma once

namespace vanoria {

struct BenchOptions;

// Each puzzle is rated, then repaired to one pass fewer and to two thirds of its rating.
void BenchEasing(const BenchOptions& options);

}  // namespace vanoria
