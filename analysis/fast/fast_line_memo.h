// The line solver's latest results by line and cells: probing meets the same line in the same
// state again and again (a probe made again after a change elsewhere, the next branch's probes),
// and looking one up costs a small part of a solve.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "analysis/fast/fast_line_solver.h"

namespace vanoria {

class FastLineMemo {
  public:
    // The most words of planes a remembered line has: two planes of the longest line.
    static constexpr int kMaxWords = 2 * FastLineSolver::kMaxWords;

    // Forgets everything; slots is 0 (nothing is remembered) or a power of two.
    void Reset(size_t slots);
    size_t Slots() const { return count_; }
    bool Remembers(int words) const { return count_ != 0 && words <= kMaxWords; }
    // The slot a line in the state of its planes (words of them) belongs to.
    size_t SlotOf(int line, const uint64_t* planes, int words) const;
    // 1 when the line was solved in this state and a placement fitted (out gets what the solve
    // kept), 0 when none fitted, -1 when the slot holds something else.
    int Find(size_t slot, int line, const uint64_t* planes, int words, uint64_t* out) const;
    void Store(size_t slot, int line, const uint64_t* planes, int words, bool fits,
               const uint64_t* out);

  private:
    // All zero is an empty slot, so the table comes zeroed from the system and only the pages
    // that a puzzle's lines reach are ever mapped.
    struct Slot {
        int32_t lineAndOne;
        int32_t fits;
        uint64_t in[kMaxWords];
        uint64_t out[kMaxWords];
    };
    struct Release {
        void operator()(Slot* slots) const;
    };

    std::unique_ptr<Slot[], Release> slots_;
    size_t count_ = 0;
};

}  // namespace vanoria
