// Every line's cells as bit sets, one per colour its clue uses: what the line solver reads.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "analysis/fast/fast_line_solver.h"
#include "analysis/fast/line_bits.h"

namespace vanoria {

class FastLinePlanes {
  public:
    // Lines get the colours of their clues as masks, blank always included; every cell starts
    // with no colour at all.
    void Reset(const std::vector<int>& lengths, const std::vector<CellMask>& colors);

    int PlaneCount(int line) const { return lines_[line].planes; }
    int Words(int line) const { return lines_[line].words; }
    // The plane number of a colour the line uses; the line solver sees colours as these.
    int PlaneOf(int line, int color) const {
        return lines_[line].offsetOf[color] / lines_[line].words;
    }
    int ColorOf(int line, int plane) const { return lines_[line].colorOf[plane]; }
    const uint64_t* Planes(int line) const { return bits_.data() + lines_[line].first; }

    // The cell at pos of the line loses (or gets back) the colours of the mask; every colour
    // of the mask must be one the line uses.
    void Remove(int line, int pos, CellMask colors) {
        const Line& info = lines_[line];
        uint64_t* word = bits_.data() + info.first + pos / kLineBitsPerWord;
        const uint64_t keep = ~(uint64_t{1} << (pos % kLineBitsPerWord));
        for (unsigned m = colors; m != 0; m &= m - 1)
            word[info.offsetOf[std::countr_zero(m)]] &= keep;
    }
    void Restore(int line, int pos, CellMask colors) {
        const Line& info = lines_[line];
        uint64_t* word = bits_.data() + info.first + pos / kLineBitsPerWord;
        const uint64_t bit = uint64_t{1} << (pos % kLineBitsPerWord);
        for (unsigned m = colors; m != 0; m &= m - 1)
            word[info.offsetOf[std::countr_zero(m)]] |= bit;
    }

  private:
    // Everything a change needs about a line, together.
    struct Line {
        int32_t first = 0;  // where the line's planes start in bits_
        uint8_t planes = 0;
        uint8_t words = 0;
        int16_t offsetOf[kFastColorCount] = {};  // a colour's plane, in words from first
        uint8_t colorOf[kFastColorCount] = {};
    };

    std::vector<Line> lines_;
    std::vector<uint64_t> bits_;
};

}  // namespace vanoria
