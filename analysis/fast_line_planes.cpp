// Keeps each line's colour planes in step with its cells.
#include "analysis/fast_line_planes.h"

#include <bit>

#include "analysis/line_bits.h"

namespace vanoria {

// Packs the planes of all lines into one array, line after line and plane after plane. Reset fixes
// that layout and clears every bit, so it must run before Change, which finds its bits through the
// stored offsets.
void FastLinePlanes::Reset(const std::vector<int>& lengths, const std::vector<CellMask>& colors) {
    const size_t lines = lengths.size();
    first_.assign(lines, 0);
    planeCount_.assign(lines, 0);
    words_.assign(lines, 0);
    planeOf_.assign(lines * kFastColorCount, -1);
    colorOf_.assign(lines * kFastColorCount, 0);
    size_t total = 0;
    for (size_t line = 0; line < lines; ++line) {
        int planes = 0;
        // Ascending colours make blank plane 0: mask 0b1010 gives colours 0, 1 and 3 the planes 0,
        // 1 and 2.
        for (unsigned m = colors[line] | kBlankBit; m != 0; m &= m - 1, ++planes) {
            const int c = std::countr_zero(m);
            planeOf_[line * kFastColorCount + c] = static_cast<int8_t>(planes);
            colorOf_[line * kFastColorCount + planes] = static_cast<uint8_t>(c);
        }
        first_[line] = static_cast<int32_t>(total);
        planeCount_[line] = static_cast<uint8_t>(planes);
        words_[line] = static_cast<uint8_t>(FastLineSolver::Words(lengths[line]));
        total += size_t(planes) * words_[line];
    }
    bits_.assign(total, 0);
}

void FastLinePlanes::Change(int line, int pos, CellMask colors, bool set) {
    const uint64_t bit = uint64_t{1} << (pos % kLineBitsPerWord);
    // Points at the word for pos in plane 0; stepping by words reaches the same cell in later
    // planes.
    uint64_t* planes = bits_.data() + first_[line] + pos / kLineBitsPerWord;
    const int words = words_[line];
    for (unsigned m = colors; m != 0; m &= m - 1) {
        // An unused colour maps to -1, which would index before this word.
        uint64_t& word = planes[PlaneOf(line, std::countr_zero(m)) * words];
        word = set ? word | bit : word & ~bit;
    }
}

}  // namespace vanoria
