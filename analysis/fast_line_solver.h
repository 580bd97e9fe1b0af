// Complete line logic for colour clues: which colours every cell of one line can still take.
#pragma once

#include <cstdint>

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
    // Optional: every start a run can still take lies in [firstStart, lastStart] (what an
    // earlier call found for a wider state); without them the clue alone bounds the runs.
    const int16_t* firstStart = nullptr;
    const int16_t* lastStart = nullptr;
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
    // After a successful Solve: the first and last start of each run that some placement of
    // the whole line allows.
    const int16_t* FirstStarts() const { return firstFound_; }
    const int16_t* LastStarts() const { return lastFound_; }

  private:
    static constexpr int kStride = kFastMaxLength + 2;

    void CountMisfits(const FastLineClue& clue, int length, const CellMask* in);
    bool FindBounds(const FastLineClue& clue, int length);
    void SetWindows(const FastLineClue& clue, int length);
    void Forward(const FastLineClue& clue);
    void Backward(const FastLineClue& clue, int length);
    bool Collect(const FastLineClue& clue, int length, const CellMask* in, CellMask* out);

    // Items 0..k-1 lie in [0, p) with blanks after the last (reach_), and items k.. lie in
    // [p, length) with blanks before the first (rest_); both only inside [low_[k], high_[k]].
    uint8_t* Reach(int k) { return reach_ + k * kStride; }
    uint8_t* Rest(int k) { return rest_ + k * kStride; }

    uint16_t colorsUsed_ = 0;
    int16_t misfit_[kFastColorCount][kStride];  // cells before p that cannot take the colour
    int16_t cover_[kFastColorCount][kStride];   // start/end counts of fitting placements
    int16_t minStart_[kFastMaxRuns];
    int16_t maxStart_[kFastMaxRuns];
    int16_t firstFound_[kFastMaxRuns];
    int16_t lastFound_[kFastMaxRuns];
    int16_t low_[kFastMaxRuns + 1];
    int16_t high_[kFastMaxRuns + 1];
    uint8_t reach_[(kFastMaxRuns + 1) * kStride];
    uint8_t rest_[(kFastMaxRuns + 1) * kStride];
    CellMask result_[kFastMaxLength];
    uint8_t blank_[kStride];  // 1 where the cell may be blank; 0 past the end
};

}  // namespace vanoria
