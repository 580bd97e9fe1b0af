// Keeps each line's colour planes in step with its cells.
#include "analysis/fast/fast_line_planes.h"

#include <bit>

namespace vanoria {

// Lays the planes of all lines end to end in one array and records where each line's colours sit,
// so Remove and Restore reach a bit by offset alone.
void FastLinePlanes::Reset(const std::vector<int>& lengths, const std::vector<CellMask>& colors) {
    lines_.assign(lengths.size(), Line{});
    size_t total = 0;
    for (size_t line = 0; line < lines_.size(); ++line) {
        Line& info = lines_[line];
        info.words = static_cast<uint8_t>(FastLineSolver::Words(lengths[line]));
        int planes = 0;
        // Lowest bit first makes blank plane 0; with two words per plane, colours 0, 1 and 3 get
        // offsets 0, 2 and 4.
        for (unsigned m = colors[line] | kBlankBit; m != 0; m &= m - 1, ++planes) {
            const int c = std::countr_zero(m);
            info.offsetOf[c] = static_cast<int16_t>(planes * info.words);
            info.colorOf[planes] = static_cast<uint8_t>(c);
        }
        info.first = static_cast<int32_t>(total);
        info.planes = static_cast<uint8_t>(planes);
        total += size_t(planes) * info.words;
    }
    bits_.assign(total, 0);
}

}  // namespace vanoria
