// Dynamic programming over the runs: every run may start anywhere from its leftmost start on, as
// far as the line's slack, and each run's best depends only on the run before it at the same
// offset or less.
#include "analysis/fast/fast_placement_fit.h"

#include <algorithm>

namespace vanoria {
namespace {

constexpr double kNoPlacement = 1e300;

}  // namespace

void FastPlacementFit::Fit(const FastLineRuns& runs, int length, const float* gains,
                           uint8_t* painted) {
    std::fill(painted, painted + length, 0);
    if (runs.count == 0) return;
    sums_.resize(length + 1);
    sums_[0] = 0;
    for (int i = 0; i < length; ++i) sums_[i + 1] = sums_[i] + gains[i];
    leftmost_.resize(runs.count);
    int used = -1;
    for (int k = 0; k < runs.count; ++k) {
        leftmost_[k] = used + 1;
        used += runs.lengths[k] + 1;
    }
    const int offsets = length - used + 1;  // the slack and one
    if (offsets <= 0) return;               // runs that do not fit: no placement to give
    best_.resize(static_cast<size_t>(runs.count) * offsets);
    for (int k = 0; k < runs.count; ++k) {
        double* row = &best_[static_cast<size_t>(k) * offsets];
        const double* before = k > 0 ? row - offsets : nullptr;
        const double* from = sums_.data() + leftmost_[k];
        const double* to = from + runs.lengths[k];
        double most = -kNoPlacement;
        // Run k at offset j leaves the runs before it at offset j or less. A running maximum
        // (no branch) rather than a comparison with the cell before: the line's gains are
        // noise to a branch predictor.
        for (int j = 0; j < offsets; ++j) {
            const double here = (before ? before[j] : 0.0) + to[j] - from[j];
            most = std::max(most, here);
            row[j] = most;
        }
    }
    int j = offsets - 1;
    for (int k = runs.count - 1; k >= 0; --k) {
        const double* row = &best_[static_cast<size_t>(k) * offsets];
        while (j > 0 && row[j] == row[j - 1]) --j;
        const int start = leftmost_[k] + j;
        std::fill(painted + start, painted + start + runs.lengths[k], uint8_t{1});
    }
}

}  // namespace vanoria
