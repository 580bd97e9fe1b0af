// The search keeps its path as a stack of frames; each frame holds a cell and the colours left to
// try.
#include "analysis/fast/fast_search.h"

namespace vanoria {

// The branches since an answer count from the second answer on: a search that found one may
// still be stuck proving there is no other (webpbn-8098-9-dom ended a sixth later counted from
// its first).
void FastSearch::Record(FastAnswers& answers) {
    if (answers.count > 0) lastAnswer_ = branches_;
    FastRecordAnswer(answers, grid_.CellCount(), [this](int i) { return grid_.ColorAt(i); });
}

bool FastSearch::HandOverNow() {
    const long counted = handOver_.sinceAnswer ? branches_ - lastAnswer_ : branches_;
    if (handOverAsked_ || counted != handOver_.branches || !handOver_.reached) return false;
    handOverAsked_ = true;
    handedOver_ = handOver_.reached(handOver_.context);
    return handedOver_;
}

// Moves to the next untried colour of the deepest frame that has one and solves that state;
// Ok at a consistent state, Contradiction when the whole tree is done.
FastStep FastSearch::Advance() {
    while (!frames_.empty()) {
        Frame& frame = frames_.back();
        grid_.UndoTo(frame.mark);
        if (frame.left == 0) {
            frames_.pop_back();
            continue;
        }
        const CellMask first = prober_.FirstTry(frame.cell) & frame.left;
        const CellMask bit = first ? first : frame.left & -frame.left;
        frame.left &= ~bit;
        if (HandOverNow()) return FastStep::Stopped;
        ++branches_;
        grid_.Narrow(frame.cell, bit);
        const FastStep step = prober_.Run();
        if (step != FastStep::Contradiction) return step;
    }
    return FastStep::Contradiction;
}

FastStep FastSearch::Count(int limit, FastAnswers& answers, bool probed) {
    frames_.clear();
    handedOver_ = false;
    lastAnswer_ = branches_;
    const size_t start = grid_.TrailSize();
    FastStep step = probed ? FastStep::Ok : prober_.Run();
    while (step == FastStep::Ok) {
        if (grid_.Undecided() == 0) {
            // The line solver has seen every line as it is now, so this check is a safety net.
            if (grid_.MatchesClues()) Record(answers);
            if (answers.count >= limit) {
                answers.limitReached = true;
                break;
            }
        } else {
            const int cell = prober_.BestCell();
            frames_.push_back({grid_.TrailSize(), cell, grid_.Mask(cell)});
        }
        step = Advance();
    }
    frames_.clear();
    grid_.UndoTo(start);
    if (step == FastStep::Stopped) return step;
    return FastStep::Ok;
}

}  // namespace vanoria
