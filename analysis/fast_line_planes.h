// Every line's cells as bit sets, one per colour its clue uses: what the line solver reads.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast_line_solver.h"

namespace vanoria {

class FastLinePlanes {
  public:
    // Lines get the colours of their clues as masks, blank always included; every cell starts
    // with no colour at all.
    void Reset(const std::vector<int>& lengths, const std::vector<CellMask>& colors);

    int PlaneCount(int line) const { return planeCount_[line]; }
    int Words(int line) const { return words_[line]; }
    // The plane number of a colour the line uses; the line solver sees colours as these.
    int PlaneOf(int line, int color) const { return planeOf_[line * kFastColorCount + color]; }
    int ColorOf(int line, int plane) const { return colorOf_[line * kFastColorCount + plane]; }
    const uint64_t* Planes(int line) const { return bits_.data() + first_[line]; }

    // The cell at pos of the line loses (or gets back) the colours of the mask; every colour
    // of the mask must be one the line uses.
    void Remove(int line, int pos, CellMask colors) { Change(line, pos, colors, false); }
    void Restore(int line, int pos, CellMask colors) { Change(line, pos, colors, true); }

  private:
    void Change(int line, int pos, CellMask colors, bool set);

    std::vector<int32_t> first_;  // where each line's planes start in bits_
    std::vector<uint8_t> planeCount_;
    std::vector<uint8_t> words_;
    std::vector<int8_t> planeOf_;
    std::vector<uint8_t> colorOf_;
    std::vector<uint64_t> bits_;
};

}  // namespace vanoria
