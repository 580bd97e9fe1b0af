// Forward and backward reachability over (runs placed, position), a word of positions at a time,
// decides every cell of a line at once.
#include "analysis/fast/fast_line_solver.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#include "analysis/fast/line_bits.h"

namespace vanoria {
namespace {

// Two runs of one colour need a blank between them; runs of different colours may touch.
bool NeedsGap(const FastLineClue& clue, int a, int b) {
    return clue.colors[a] == clue.colors[b];
}

}  // namespace

// A run of a line with slack s starts at most s cells after its leftmost start, so a complete
// placement passes through a window of positions per run that is a few words wide on a long
// line. Each run's steps work on a slice of K words of positions starting at word first_[k]
// (first_[runs] for the end), wide enough for every run's window; what lies outside a window
// has no complete placement, so leaving it out loses nothing of the result.
int FastLineSolver::Windows(const FastLineClue& clue, int length, int words) {
    const int runs = clue.runCount;
    const auto word = [](int position) { return unsigned(position) / kLineBitsPerWord; };
    int end = 0;  // the leftmost end of the runs placed so far, noted before each run
    for (int k = 0; k < runs; ++k) {
        first_[k] = static_cast<int16_t>(end);
        end += clue.lengths[k] + (k > 0 && NeedsGap(clue, k - 1, k) ? 1 : 0);
    }
    first_[runs] = static_cast<int16_t>(end);
    const int slack = length - end;
    if (slack < 0) return 0;
    unsigned span = word(length) - word(end) + 1;
    for (int k = 0; k < runs; ++k)
        span =
            std::max(span, word(std::min(first_[k + 1] + slack + 1, length)) - word(first_[k]) + 1);
    span = std::min(span, unsigned(words));
    for (int k = 0; k <= runs; ++k)
        first_[k] = static_cast<int16_t>(std::min(word(first_[k]), words - span));
    return static_cast<int>(span);
}

// Going forward, reach[j] holds the positions p where runs 0..j-1 fit into cells 0..p-1 with
// nothing but blanks after the last; going backward, rest the positions where runs j.. fit into
// p.. with nothing but blanks before the first. A start both sides allow is a placement of its
// run in some answer of the line; a cell is blank in some answer where reach[j] meets rest at a
// blank-capable cell between them. Bit i of a slice is position i of its first word on.
template <int K, bool kSliced>
bool FastLineSolver::SolveIn(const FastLineClue& clue, int length, int planes, int words,
                             const uint64_t* in, uint64_t* out) {
    using Bits = LineBits<K>;
    const int runs = clue.runCount;
    const auto firstOf = [&](int k) { return kSliced ? first_[k] : 0; };
    Bits whole[kFastColorCount];  // unsliced, the planes and what some answer gives each
    Bits covered[kFastColorCount];
    if constexpr (!kSliced) {
        for (int c = 0; c < planes; ++c) {
            whole[c].Load(in + c * K);
            covered[c] = Bits::Zero();
        }
    } else {
        std::memset(out, 0, sizeof(uint64_t) * planes * words);
    }
    const auto slice = [&](int plane, int first) {
        if constexpr (!kSliced) return whole[plane];
        Bits b;
        b.Load(in + plane * words + first);
        return b;
    };
    const auto cover = [&](int plane, int first, const Bits& b) {
        if constexpr (!kSliced) {
            covered[plane] |= b;
        } else {
            for (int i = 0; i < K; ++i) out[plane * words + first + i] |= b.w[i];
        }
    };

    Bits reach = FillUp(Bits::Single(0), slice(0, 0));
    for (int k = 0; k < runs; ++k) {
        const int first = firstOf(k);
        const Bits blank = slice(0, first);
        const Bits fits = RunFits(slice(clue.colors[k], first), clue.lengths[k]);
        Bits starts = k > 0 && NeedsGap(clue, k - 1, k) ? ShiftUp(reach & blank, 1) : reach;
        starts &= fits;
        if (!starts.Any()) return false;
        fits.Store(fits_ + k * K);
        starts.Store(starts_ + k * K);
        reach.Store(reach_ + k * K);
        reach = FillUp(ShiftUp(starts, clue.lengths[k]), blank);
        if (kSliced) reach = WordsDown(reach, firstOf(k + 1) - first);
    }
    const int last = firstOf(runs);
    if (!reach.Test(length - last * kLineBitsPerWord)) return false;

    Bits blank = slice(0, last);
    Bits rest = FillDown(Bits::Single(length - last * kLineBitsPerWord), blank);
    cover(0, last, reach & ShiftDown(rest, 1) & blank);
    for (int k = runs - 1; k >= 0; --k) {
        const int first = firstOf(k);
        if (kSliced) rest = WordsUp(rest, firstOf(k + 1) - first);
        blank = slice(0, first);
        const Bits after =
            k + 1 < runs && NeedsGap(clue, k, k + 1) ? blank & ShiftDown(rest, 1) : rest;
        Bits fits, starts, before;
        fits.Load(fits_ + k * K);
        starts.Load(starts_ + k * K);
        before.Load(reach_ + k * K);
        const Bits suffixStarts = fits & ShiftDown(after, clue.lengths[k]);
        cover(clue.colors[k], first, RunCovers(suffixStarts & starts, clue.lengths[k]));
        rest = FillDown(suffixStarts, blank);
        cover(0, first, before & ShiftDown(rest, 1) & blank);
    }
    if constexpr (!kSliced)
        for (int c = 0; c < planes; ++c) covered[c].Store(out + c * K);
    return true;
}

bool FastLineSolver::Solve(const FastLineClue& clue, int length, int planes, const uint64_t* in,
                           uint64_t* out) {
    if (length <= 0 || length > kFastMaxLength || clue.runCount < 0 ||
        clue.runCount > kFastMaxRuns || planes < 1 || planes > kFastColorCount)
        return false;
    for (int k = 0; k < clue.runCount; ++k)
        if (clue.colors[k] < 1 || clue.colors[k] >= planes) return false;
    using Kernel =
        bool (FastLineSolver::*)(const FastLineClue&, int, int, int, const uint64_t*, uint64_t*);
    // By words: slices of 1 to 5 words, or the whole line of 1 to 6.
    static constexpr Kernel kSliced[] = {nullptr,
                                         &FastLineSolver::SolveIn<1, true>,
                                         &FastLineSolver::SolveIn<2, true>,
                                         &FastLineSolver::SolveIn<3, true>,
                                         &FastLineSolver::SolveIn<4, true>,
                                         &FastLineSolver::SolveIn<5, true>};
    static constexpr Kernel kWhole[] = {nullptr,
                                        &FastLineSolver::SolveIn<1, false>,
                                        &FastLineSolver::SolveIn<2, false>,
                                        &FastLineSolver::SolveIn<3, false>,
                                        &FastLineSolver::SolveIn<4, false>,
                                        &FastLineSolver::SolveIn<5, false>,
                                        &FastLineSolver::SolveIn<6, false>};
    static_assert(std::size(kWhole) == kMaxWords + 1);
    const int words = Words(length);
    const int span = words == 1 ? 1 : Windows(clue, length, words);
    if (span == 0) return false;
    const Kernel kernel = span < words ? kSliced[span] : kWhole[words];
    return (this->*kernel)(clue, length, planes, words, in, out);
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
