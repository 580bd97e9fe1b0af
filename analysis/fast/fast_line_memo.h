// The line solver's latest results by line and cells: probing meets the same line in the same
// state again and again (a probe made again after a change elsewhere, the next branch's probes),
// and looking one up costs a small part of a solve.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/fast/fast_line_solver.h"

namespace vanoria {

class FastLineMemo {
  public:
    // The most words of planes a remembered line has: two planes of the longest line.
    static constexpr int kMaxWords = 2 * FastLineSolver::kMaxWords;

    // Forgets everything; slots is 0 (nothing is remembered) or a power of two.
    void Reset(size_t slots);
    size_t Slots() const { return slots_.size(); }
    bool Remembers(int words) const { return !slots_.empty() && words <= kMaxWords; }
    // The slot a line in the state of its planes (words of them) belongs to.
    size_t SlotOf(int line, const uint64_t* planes, int words) const;
    // 1 when the line was solved in this state and a placement fitted (out gets what the solve
    // kept), 0 when none fitted, -1 when the slot holds something else.
    int Find(size_t slot, int line, const uint64_t* planes, int words, uint64_t* out) const;
    void Store(size_t slot, int line, const uint64_t* planes, int words, bool fits,
               const uint64_t* out);

  private:
    struct Slot {
        int32_t line = -1;
        int32_t fits = 0;
        uint64_t in[kMaxWords];
        uint64_t out[kMaxWords];
    };

    std::vector<Slot> slots_;
};

}  // namespace vanoria
