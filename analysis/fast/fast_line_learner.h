// The search that sees the lines: conflict-driven learning over the cells, each line a
// propagator that runs the line solver and explains what it deduces by the colours its cells
// have lost, so that a conflict learns a clause over cells.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_cdcl.h"
#include "analysis/fast/fast_clue_copy.h"
#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_line_explainer.h"
#include "analysis/fast/fast_search.h"

namespace vanoria {

// One literal of a clause over cells: the cell takes the colour (is) or does not.
struct FastCellLiteral {
    int cell = 0;
    uint8_t color = 0;
    bool is = true;
};
using FastCellClause = std::vector<FastCellLiteral>;

class FastLineLearner : private FastClueCopy {
  public:
    // Copies the grid's clues, and the cells as given (what line logic and probing fixed), so
    // that the count may then run on another thread than the grid's.
    void Load(const FastGrid& grid, const std::vector<CellMask>& cells);
    // Another seed takes other ways through the same search.
    void SetSeed(uint32_t seed) { seed_ = seed; }
    // For tests: every clause learnt, and every line's explanation as a clause, from then on,
    // with the number of answers found (and so blocked) before it.
    void KeepClauses(bool keep) { keep_ = keep; }
    struct Noted {
        FastCdcl::LogKind kind = FastCdcl::LogKind::Learnt;
        FastCellClause clause;
        int answersBefore = 0;
    };
    const std::vector<Noted>& Clauses() const { return noted_; }
    // What the last count went through.
    struct Stats {
        long lineSolves = 0;
        long conflicts = 0;
        int restarts = 0;
        int reductions = 0;
    };
    Stats CountStats() const;

    // Counts the answers of the loaded state, at most limit of them, into answers (which must
    // start empty). Ok when the count is complete or reached the limit, Stopped when the stop
    // asked.
    FastStep Count(int limit, FastAnswers& answers, FastStop stop);

  private:
    FastStep CountIn(int limit, FastAnswers& answers, FastStop stop);
    int VarOf(int cell, int color) const;
    bool Encode();
    void Sync();
    bool Propagate();
    bool PropagateLine(int line);
    int NewSolve(int line);
    CellMask MaskOf(int cell) const;
    void Explanation(int line, FastStretch stretch, int before, std::vector<int>& lits) const;
    static void ExplainLazily(void* context, int line, int lit, int position,
                              std::vector<int>& out);
    CellMask MaskBefore(int cell, int position) const;
    void ReadAnswer(std::vector<uint8_t>& colors) const;
    bool Block(const std::vector<uint8_t>& colors);
    void Queue(int line);
    void Note(int answersBefore);

    std::vector<int> firstVar_;  // per cell: its colours' first variable, -1 when decided
    std::vector<int> varCell_;
    std::vector<uint8_t> varColor_;
    uint32_t seed_ = 0;
    FastCdcl cdcl_;
    FastLineExplainer explainer_;
    std::vector<int> queue_;
    std::vector<uint8_t> queued_;
    int seenTrail_ = 0;  // the trail up to here has queued its lines
    // What the last line solve ruled out, [from, to) on the trail: only the crossing lines
    // have anything new to see in it.
    int solvedLine_ = -1;
    int solvedFrom_ = 0, solvedTo_ = 0;
    long lineSolves_ = 0;
    std::vector<CellMask> in_, out_, start_, then_;
    std::vector<int> lits_;
    // One line's solve that ruled colours out, from a trail of from literals on; the reasons
    // found for them so far, each with what its stretch left every cell, so that one serves
    // every colour it rules out.
    struct Shared {
        std::vector<int> lits;
        std::vector<CellMask> left;
    };
    struct LineSolve {
        int line = 0;
        int from = 0;
        std::vector<Shared> shared;
    };
    std::vector<LineSolve> solves_;
    size_t solveCount_ = 0;
    bool keep_ = false;
    std::vector<FastCdcl::Logged> log_;
    std::vector<Noted> noted_;
};

}  // namespace vanoria
