// Relax-reflect-reflect between the rows' and the columns' placements of a black-and-white
// picture: a real value per cell, which the rows fit with their best placements, the columns
// fit the rows' reflection, and the value moves by their difference. Where rows and columns
// agree everywhere, the rows' fit is an answer; long before that, the cells where they still
// disagree are few.
#pragma once

#include <barrier>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_placement_fit.h"

namespace vanoria {

class FastReflection {
  public:
    // helpers threads share each step with the caller.
    explicit FastReflection(int helpers);
    ~FastReflection();
    FastReflection(const FastReflection&) = delete;
    FastReflection& operator=(const FastReflection&) = delete;

    // Takes the grid's clues, which must all be of one colour, and its decided cells, which
    // every fit keeps; the open cells start at random values drawn from the seed.
    void Load(const FastGrid& grid, uint32_t seed);
    // One step; returns the cells where the rows' fit and the columns' differ.
    int Step();
    // After a step: the rows' fit, and whether the columns' fit differs there.
    bool Painted(int index) const { return rows_[index] != 0; }
    bool Differs(int index) const { return rows_[index] != columns_[index]; }

  private:
    void Share(int part);
    void FitRows(int part);
    void FitColumns(int part);

    const FastGrid* grid_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<float> value_;
    std::vector<int8_t> fixed_;  // per cell: +1 decided painted, -1 decided blank, 0 open
    std::vector<uint8_t> rows_, columns_;
    int parts_ = 1;
    std::vector<FastPlacementFit> fits_;
    std::vector<std::vector<float>> gains_;
    std::vector<std::vector<uint8_t>> painted_;
    std::vector<int> differing_;  // per part, in the last step
    std::barrier<> start_;
    std::barrier<> rowsDone_;
    std::barrier<> done_;
    bool quit_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace vanoria
