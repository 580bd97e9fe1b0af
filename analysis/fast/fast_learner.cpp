// Each cell is one variable per colour it may still take (one for two colours); each line the
// order of its runs' starts over the starts that some placement fitting the cells has (the clue
// automaton tells which). The solver learns from every conflict, and clauses over run bounds
// carry from one placement to its neighbours.
#include "analysis/fast/fast_learner.h"

#include <algorithm>
#include <bit>
#include <cadical.hpp>
#include <memory>
#include <new>

#include "analysis/fast/fast_clause_sink.h"
#include "analysis/fast/fast_line_automaton.h"
#include "analysis/fast/fast_run_order.h"

namespace vanoria {
namespace {

// Colours a cell's mask can hold.
constexpr unsigned kCellMaskBits = 16;

class StopPoll : public CaDiCaL::Terminator {
  public:
    explicit StopPoll(FastStop stop) : stop_(stop) {}
    bool terminate() override { return stop_.poll && stop_.poll(stop_.context); }

  private:
    FastStop stop_;
};

}  // namespace

struct FastLearner::Encoding {
    CaDiCaL::Solver solver;
    FastClauseSink out{solver};
    std::vector<int> cellVar;  // per cell: its first variable, 0 when decided

    void EncodeCells(const std::vector<CellMask>& cells);
    bool EncodeLine(const FastLearner& learner, int line);
    int Lit(int cell, int color) const { return FastCellLit((*cells)[cell], cellVar[cell], color); }
    void ReadAnswer(std::vector<uint8_t>& colors);
    bool Block(const std::vector<uint8_t>& colors);

    const std::vector<CellMask>* cells = nullptr;
    FastLineAutomaton automaton;
    FastRunOrder order;
    std::vector<CellMask> masks;
    std::vector<int> lineVars;
    std::vector<uint8_t> feasible;
};

void FastLearner::Encoding::EncodeCells(const std::vector<CellMask>& given) {
    cells = &given;
    cellVar.assign(given.size(), 0);
    for (size_t i = 0; i < given.size(); ++i) {
        const CellMask mask = given[i];
        if (SingleColor(mask)) continue;
        const int count = std::popcount(unsigned(mask));
        cellVar[i] = out.NewVars(count == 2 ? 1 : count);
        if (count == 2) continue;
        // Exactly one colour: at least one, and no two together.
        for (int k = 0; k < count; ++k) out.Add(cellVar[i] + k);
        out.End();
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b) out.Binary(-(cellVar[i] + a), -(cellVar[i] + b));
    }
}

// Returns false when the line fits no placement.
bool FastLearner::Encoding::EncodeLine(const FastLearner& learner, int line) {
    // A decided line has passed the line solver, so it fits its clue.
    if (!learner.LineMasks(line, masks)) return true;
    const int length = static_cast<int>(masks.size());
    lineVars.resize(length);
    for (int i = 0; i < length; ++i) lineVars[i] = cellVar[learner.CellOf(line, i)];
    const FastLineRuns runs = learner.Runs(line);
    automaton.Build(runs);
    if (!automaton.Feasible(masks.data(), length, feasible)) return false;
    order.Encode(runs, automaton, feasible, masks, lineVars, out);
    return true;
}

void FastLearner::Encoding::ReadAnswer(std::vector<uint8_t>& colors) {
    colors.resize(cells->size());
    for (size_t i = 0; i < cells->size(); ++i) {
        const unsigned mask = (*cells)[i];
        colors[i] = static_cast<uint8_t>(std::countr_zero(mask));
        if (SingleColor(mask)) continue;
        for (unsigned m = mask; m != 0; m &= m - 1) {
            const int color = std::countr_zero(m);
            const int lit = Lit(static_cast<int>(i), color);
            if (solver.val(lit) == lit) colors[i] = static_cast<uint8_t>(color);
        }
    }
}

// Forbids the answer just found; false when no cell was open, so no other answer can exist.
bool FastLearner::Encoding::Block(const std::vector<uint8_t>& colors) {
    for (size_t i = 0; i < cells->size(); ++i)
        if (!SingleColor((*cells)[i])) out.Add(-Lit(static_cast<int>(i), colors[i]));
    return out.End();
}

FastStep FastLearner::CountIn(int limit, FastAnswers& answers, FastStop stop) {
    StopPoll poll(stop);  // outlives the solver that holds it
    auto encoding = std::make_unique<Encoding>();
    Encoding& e = *encoding;
    e.solver.set("quiet", 1);  // it would talk on standard output
    if (seed_ != 0) e.solver.set("seed", seed_);
    e.EncodeCells(cells_);
    for (int line = 0; line + 1 < static_cast<int>(firstRun_.size()); ++line) {
        if (poll.terminate()) return FastStep::Stopped;
        if (!e.EncodeLine(*this, line)) return FastStep::Ok;
    }
    if (e.out.Contradiction()) return FastStep::Ok;
    e.solver.connect_terminator(&poll);
    std::vector<uint8_t> colors;
    int cube = static_cast<int>(cube_.cells.size());
    for (;;) {
        const bool assumed = Assume(e, cube) > 0;
        const int outcome = e.solver.solve();
        if (assumed && outcome != 10) {
            if (poll.terminate() || (cube /= 2) < cube_.least) return FastStep::Stopped;
            continue;
        }
        if (outcome == 20) return FastStep::Ok;
        if (outcome != 10) return FastStep::Stopped;
        e.ReadAnswer(colors);
        FastRecordAnswer(answers, static_cast<int>(colors.size()),
                         [&colors](int i) { return colors[i]; });
        if (answers.count >= limit) {
            answers.limitReached = true;
            return FastStep::Ok;
        }
        if (!e.Block(colors)) return FastStep::Ok;
    }
}

// Assumes the cube's first size open cells for the next solve; returns how many it assumed.
int FastLearner::Assume(Encoding& e, int size) const {
    int assumed = 0;
    for (int i = 0; i < size && i < static_cast<int>(cube_.cells.size()); ++i) {
        const int cell = cube_.cells[i];
        if (cell < 0 || cell >= static_cast<int>(std::min(cells_.size(), cube_.colors.size())))
            continue;
        const unsigned color = cube_.colors[cell];
        if (SingleColor(cells_[cell]) || color >= kCellMaskBits || !(cells_[cell] & (1u << color)))
            continue;
        e.solver.assume(e.Lit(cell, cube_.colors[cell]));
        ++assumed;
    }
    if (assumed > 0) e.solver.limit("conflicts", static_cast<int>(cube_.conflicts));
    return assumed;
}

FastLearner::FastLearner() = default;
FastLearner::~FastLearner() = default;

void FastLearner::Load(const FastGrid& grid, const std::vector<CellMask>& cells) {
    LoadClues(grid, cells);
}

bool FastLearner::LineMasks(int line, std::vector<CellMask>& masks) const {
    masks.resize(LineLength(line));
    bool open = false;
    for (int i = 0; i < LineLength(line); ++i) {
        masks[i] = cells_[CellOf(line, i)];
        open = open || !SingleColor(masks[i]);
    }
    return open;
}

long FastLearner::States() const {
    FastLineAutomaton automaton;
    std::vector<CellMask> masks;
    std::vector<uint8_t> feasible;
    long states = 0;
    for (int line = 0; line + 1 < static_cast<int>(firstRun_.size()); ++line) {
        if (!LineMasks(line, masks)) continue;
        automaton.Build(Runs(line));
        if (!automaton.Feasible(masks.data(), static_cast<int>(masks.size()), feasible)) continue;
        for (uint8_t f : feasible) states += f;
        if (states > kFastMaxLearnStates) break;
    }
    return states;
}

FastStep FastLearner::Count(int limit, FastAnswers& answers, FastStop stop) {
    try {
        return CountIn(limit, answers, stop);
    } catch (const std::bad_alloc&) {
        return FastStep::Stopped;
    }
}

}  // namespace vanoria
