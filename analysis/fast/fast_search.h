// Depth-first search over open cells that counts answers up to a limit and notes where they differ.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_probe.h"

namespace vanoria {

struct FastAnswers {
    int count = 0;
    bool limitReached = false;
    std::vector<uint8_t> first;    // colour of every cell in the first answer, row-major
    std::vector<uint8_t> differs;  // 1 where some later answer has another colour
    // A picture to look out for among the answers (row-major; empty for none), and whether it
    // was one of them.
    std::vector<uint8_t> wanted;
    bool wantedFound = false;
    // Up to keep answers in the order found, for showing them one by one.
    int keep = 0;
    std::vector<std::vector<uint8_t>> kept;
};

// Adds one answer, colorOf(i) being the colour of cell i, row-major.
template <typename ColorOf>
void FastRecordAnswer(FastAnswers& answers, int cells, ColorOf colorOf) {
    if (answers.count == 0) {
        answers.first.resize(cells);
        answers.differs.assign(cells, 0);
        for (int i = 0; i < cells; ++i) answers.first[i] = static_cast<uint8_t>(colorOf(i));
    } else {
        for (int i = 0; i < cells; ++i)
            if (colorOf(i) != answers.first[i]) answers.differs[i] = 1;
    }
    if (!answers.wantedFound && int(answers.wanted.size()) == cells) {
        int i = 0;
        while (i < cells && colorOf(i) == answers.wanted[i]) ++i;
        answers.wantedFound = i == cells;
    }
    if (int(answers.kept.size()) < answers.keep) {
        answers.kept.emplace_back(cells);
        for (int i = 0; i < cells; ++i) answers.kept.back()[i] = static_cast<uint8_t>(colorOf(i));
    }
    ++answers.count;
}

// Where the search hands its count over to another engine: at the given number of branches
// (never when negative), reached is asked, once; true ends the search, which then reports
// Stopped. sinceAnswer counts the branches since the last answer found, from the second on: a
// search that keeps finding answers is not stuck.
struct FastHandOver {
    long branches = -1;
    bool (*reached)(void* context) = nullptr;
    void* context = nullptr;
    bool sinceAnswer = false;
};

class FastSearch {
  public:
    FastSearch(FastGrid& grid, FastProber& prober) : grid_(grid), prober_(prober) {}

    // Counts the answers of the grid's current state, at most limit of them. Branches split a
    // cell's possibilities apart, so no answer is met twice. Ok when the count is complete (or
    // reached the limit), Stopped when the stop callback asked.
    // probed says the prober has just run on this state and found no contradiction: probing it
    // again could only change the probes' records, and with them the search's choices.
    FastStep Count(int limit, FastAnswers& answers, bool probed = false);
    long Branches() const { return branches_; }
    void SetHandOver(FastHandOver handOver) {
        handOver_ = handOver;
        handOverAsked_ = false;
    }
    bool HandedOver() const { return handedOver_; }

  private:
    struct Frame {
        size_t mark;
        int32_t cell;
        CellMask left;
    };

    void Record(FastAnswers& answers);
    FastStep Advance();
    bool HandOverNow();

    FastGrid& grid_;
    FastProber& prober_;
    std::vector<Frame> frames_;
    long branches_ = 0;
    FastHandOver handOver_;
    bool handOverAsked_ = false;
    long lastAnswer_ = 0;  // branches at the last answer found past the first (or at the start)
    bool handedOver_ = false;
};

}  // namespace vanoria
