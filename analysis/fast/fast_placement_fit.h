// The placement of a black-and-white line's runs that best fits wishes for its cells.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_grid.h"

namespace vanoria {

// Keeps its tables between calls so that a call allocates nothing once they have grown.
class FastPlacementFit {
  public:
    // Writes into painted (1 painted, 0 blank) the placement of the runs, one blank at least
    // between two, whose painted cells' gains sum highest (a negative gain asks for a blank).
    // The runs must fit the length.
    void Fit(const FastLineRuns& runs, int length, const float* gains, uint8_t* painted);

  private:
    // Gains summed from the line's start (double: decided cells weigh far more).
    std::vector<double> sums_;
    // Per run and start offset from its leftmost start: the best sum with the run at or left
    // of that start.
    std::vector<double> best_;
    std::vector<int> leftmost_;
};

}  // namespace vanoria
