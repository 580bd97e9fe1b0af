// Complete line logic for colour clues: which colours every cell of one line can still take.
#pragma once

#include <cstdint>

#include "analysis/fast/line_bits.h"

namespace vanoria {

// A cell's possibilities: bit 0 blank, bit c colour c.
using CellMask = uint16_t;
constexpr CellMask kBlankBit = 1;
constexpr int kFastMaxLength = 320;
constexpr int kFastMaxRuns = 320;
constexpr int kFastColorCount = 16;

// The runs of one line in order; runCount 0 is a line that must stay blank.
struct FastLineClue {
    int runCount = 0;
    const int16_t* lengths = nullptr;  // 1..length each
    const uint8_t* colors = nullptr;   // 1..15 each
};

inline bool SingleColor(CellMask m) {
    return (m & (m - 1)) == 0;
}

// Keeps its tables between calls so that a call allocates nothing; one solver per thread.
class FastLineSolver {
  public:
    // Writes into out every cell's possibilities that some placement of the runs consistent
    // with in allows (out is a subset of in). Returns false when no placement fits, out is then
    // meaningless. in and out may be the same array.
    bool Solve(const FastLineClue& clue, int length, const CellMask* in, CellMask* out);

    // Positions 0..length need length + 1 bits.
    static constexpr int kMaxWords = kFastMaxLength / kLineBitsPerWord + 1;
    static int Words(int length) { return length / kLineBitsPerWord + 1; }

    // The same on bit sets of Words(length) words: plane s of in (s < planes) holds the cells
    // that can take colour s, 0 being blank, and the clue's colours are plane numbers. Writes
    // the cells that keep each colour into the planes of out, which must not overlap in.
    bool Solve(const FastLineClue& clue, int length, int planes, const uint64_t* in, uint64_t* out);

  private:
    // Sets first_ and returns the words of a slice; 0 when the runs cannot fit the line.
    int Windows(const FastLineClue& clue, int length, int words);
    // Sliced or across the whole line (K words, first_ not used).
    template <int K, bool kSliced>
    bool SolveIn(const FastLineClue& clue, int length, int planes, int words, const uint64_t* in,
                 uint64_t* out);

    // Per run, as slices of at most kMaxWords words: where it fits by its cells alone, where it
    // can start with the runs before it placed, and where the line can go on before it; the
    // first word of each run's slice.
    uint64_t fits_[kFastMaxRuns * kMaxWords];
    uint64_t starts_[kFastMaxRuns * kMaxWords];
    uint64_t reach_[kFastMaxRuns * kMaxWords];
    int16_t first_[kFastMaxRuns + 1];
    uint64_t planesIn_[kFastColorCount * kMaxWords];
    uint64_t planesOut_[kFastColorCount * kMaxWords];
};

}  // namespace vanoria
