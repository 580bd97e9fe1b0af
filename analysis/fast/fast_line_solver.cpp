// Forward and backward reachability over (runs placed, position), a word of positions at a time,
// decides every cell of a line at once.
#include "analysis/fast/fast_line_solver.h"

#include <bit>
#include <cstring>

#include "analysis/fast/line_bits.h"

namespace vanoria {
namespace {

// Two runs of one colour need a blank between them; runs of different colours may touch.
bool NeedsGap(const FastLineClue& clue, int a, int b) {
    return clue.colors[a] == clue.colors[b];
}

}  // namespace

// Going forward, reach[j] holds the positions p where runs 0..j-1 fit into cells 0..p-1 with
// nothing but blanks after the last; going backward, rest the positions where runs j.. fit into
// p.. with nothing but blanks before the first. A start both sides allow is a placement of its
// run in some answer of the line; a cell is blank in some answer where reach[j] meets rest at a
// blank-capable cell between them.
template <int W>
bool FastLineSolver::SolveIn(const FastLineClue& clue, int length, int planes, const uint64_t* in,
                             uint64_t* out) {
    using Bits = LineBits<W>;
    const int runs = clue.runCount;
    Bits plane[kFastColorCount];  // the cells that can take each colour; plane[0] blank
    for (int c = 0; c < planes; ++c) plane[c].Load(in + c * W);
    const Bits& blank = plane[0];

    Bits reach = FillUp(Bits::Single(0), blank);
    reach.Store(reach_);
    for (int k = 0; k < runs; ++k) {
        const Bits fits = RunFits(plane[clue.colors[k]], clue.lengths[k]);
        Bits starts = k > 0 && NeedsGap(clue, k - 1, k) ? ShiftUp(reach & blank, 1) : reach;
        starts &= fits;
        if (!starts.Any()) return false;
        fits.Store(fits_ + k * W);
        starts.Store(starts_ + k * W);
        reach = FillUp(ShiftUp(starts, clue.lengths[k]), blank);
        reach.Store(reach_ + (k + 1) * W);
    }
    if (!reach.Test(length)) return false;

    Bits cover[kFastColorCount];  // the cells some answer gives each colour; cover[0] blank
    for (int c = 1; c < planes; ++c) cover[c] = Bits::Zero();
    Bits rest = FillDown(Bits::Single(length), blank);
    cover[0] = reach & ShiftDown(rest, 1) & blank;
    for (int k = runs - 1; k >= 0; --k) {
        const Bits after =
            k + 1 < runs && NeedsGap(clue, k, k + 1) ? blank & ShiftDown(rest, 1) : rest;
        Bits fits, starts, before;
        fits.Load(fits_ + k * W);
        starts.Load(starts_ + k * W);
        before.Load(reach_ + k * W);
        const Bits suffixStarts = fits & ShiftDown(after, clue.lengths[k]);
        cover[clue.colors[k]] |= RunCovers(suffixStarts & starts, clue.lengths[k]);
        rest = FillDown(suffixStarts, blank);
        cover[0] |= before & ShiftDown(rest, 1) & blank;
    }

    for (int c = 0; c < planes; ++c) cover[c].Store(out + c * W);
    return true;
}

bool FastLineSolver::Solve(const FastLineClue& clue, int length, int planes, const uint64_t* in,
                           uint64_t* out) {
    if (length <= 0 || length > kFastMaxLength || clue.runCount < 0 ||
        clue.runCount > kFastMaxRuns || planes < 1 || planes > kFastColorCount)
        return false;
    for (int k = 0; k < clue.runCount; ++k)
        if (clue.colors[k] < 1 || clue.colors[k] >= planes) return false;
    switch (Words(length)) {
        case 1:
            return SolveIn<1>(clue, length, planes, in, out);
        case 2:
            return SolveIn<2>(clue, length, planes, in, out);
        case 3:
            return SolveIn<3>(clue, length, planes, in, out);
        case 4:
            return SolveIn<4>(clue, length, planes, in, out);
        case 5:
            return SolveIn<5>(clue, length, planes, in, out);
        default:
            return SolveIn<6>(clue, length, planes, in, out);
    }
}

// Cells as masks, colours as planes of their own number.
bool FastLineSolver::Solve(const FastLineClue& clue, int length, const CellMask* in,
                           CellMask* out) {
    if (length <= 0 || length > kFastMaxLength) return false;
    const int words = Words(length);
    std::memset(planesIn_, 0, sizeof planesIn_);
    for (int p = 0; p < length; ++p)
        for (unsigned m = in[p]; m != 0; m &= m - 1)
            planesIn_[std::countr_zero(m) * words + p / kLineBitsPerWord] |=
                uint64_t{1} << (p % kLineBitsPerWord);
    if (!Solve(clue, length, kFastColorCount, planesIn_, planesOut_)) return false;
    for (int p = 0; p < length; ++p) {
        out[p] = 0;
        for (int c = 0; c < kFastColorCount; ++c)
            if ((planesOut_[c * words + p / kLineBitsPerWord] >> (p % kLineBitsPerWord)) & 1)
                out[p] |= CellMask(1u << c);
    }
    return true;
}

}  // namespace vanoria
