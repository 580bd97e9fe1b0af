// Each cell is one variable per colour it may still take (one for two colours); each line an
// unrolled automaton whose states after i cells are variables too, kept only where a placement
// fitting the cells passes. Unit propagation on it then narrows a line about as far as the line
// solver does, and the solver learns from every conflict.
#include "analysis/fast/fast_learner.h"

#include <bit>
#include <cadical.hpp>
#include <climits>
#include <memory>
#include <new>

#include "analysis/fast/fast_line_automaton.h"

namespace vanoria {
namespace {

// Literals that clauses drop (false) or that satisfy a clause (true) before it reaches the solver.
constexpr int kTrue = INT_MAX;
constexpr int kFalse = -INT_MAX;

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
    std::vector<int> cellVar;  // per cell: its first variable, 0 when decided
    std::vector<int> clause;
    bool satisfied = false;
    bool contradiction = false;
    int vars = 0;

    int NewVar() { return ++vars; }

    void Add(int lit) {
        if (lit == kTrue) satisfied = true;
        if (lit != kFalse && lit != kTrue) clause.push_back(lit);
    }
    void End() {
        // A clause left with no literal can never hold: no answer exists.
        if (!satisfied && clause.empty()) contradiction = true;
        if (!satisfied && !clause.empty()) {
            for (int lit : clause) solver.add(lit);
            solver.add(0);
        }
        clause.clear();
        satisfied = false;
    }
    void Binary(int a, int b) { Add(a), Add(b), End(); }

    void EncodeCells(const std::vector<CellMask>& cells);
    bool EncodeLine(const FastLearner& learner, int line);
    void EncodeStep(int i, int states);
    int NextState(int q, int color, const uint8_t* fitsNext) const;
    int Lit(int cell, int color) const;
    void ReadAnswer(std::vector<uint8_t>& colors);
    bool Block(const std::vector<uint8_t>& colors);

    const std::vector<CellMask>* cells = nullptr;
    FastLineAutomaton automaton;
    std::vector<CellMask> masks;
    std::vector<int> lineCells;
    std::vector<uint8_t> feasible;
    std::vector<int> stateLit;
};

namespace {

// The literal "cell has colour c" for a cell of the given possibilities.
int CellLit(CellMask mask, int var, int color) {
    if (!(mask >> color & 1)) return kFalse;
    if (SingleColor(mask)) return kTrue;
    if (std::popcount(unsigned(mask)) == 2)
        return color == 15 - std::countl_zero(uint16_t(mask)) ? var : -var;
    return var + std::popcount(unsigned(mask) & ((1u << color) - 1));
}

}  // namespace

int FastLearner::Encoding::Lit(int cell, int color) const {
    return CellLit((*cells)[cell], cellVar[cell], color);
}

void FastLearner::Encoding::EncodeCells(const std::vector<CellMask>& given) {
    cells = &given;
    cellVar.assign(given.size(), 0);
    for (size_t i = 0; i < given.size(); ++i) {
        const CellMask mask = given[i];
        if (SingleColor(mask)) continue;
        const int count = std::popcount(unsigned(mask));
        cellVar[i] = vars + 1;
        vars += count == 2 ? 1 : count;
        if (count == 2) continue;
        // Exactly one colour: at least one, and no two together.
        for (int k = 0; k < count; ++k) Add(cellVar[i] + k);
        End();
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b) Binary(-(cellVar[i] + a), -(cellVar[i] + b));
    }
}

// Returns false when the line fits no placement.
bool FastLearner::Encoding::EncodeLine(const FastLearner& learner, int line) {
    // A decided line has passed the line solver, so it fits its clue.
    if (!learner.LineMasks(line, masks)) return true;
    const int length = static_cast<int>(masks.size());
    lineCells.resize(length);
    for (int i = 0; i < length; ++i) lineCells[i] = learner.CellOf(line, i);
    automaton.Build(learner.Runs(line));
    if (!automaton.Feasible(masks.data(), length, feasible)) return false;
    const int states = automaton.StateCount();
    stateLit.assign(feasible.size(), 0);
    for (int i = 0; i <= length; ++i) {
        const size_t row = static_cast<size_t>(i) * states;
        int count = 0;
        for (int q = 0; q < states; ++q) count += feasible[row + q];
        for (int q = 0; q < states; ++q)
            if (feasible[row + q]) stateLit[row + q] = count == 1 ? kTrue : NewVar();
    }
    for (int i = 0; i < length; ++i) EncodeStep(i, states);
    return true;
}

// Where state q goes on the colour, if a placement fitting the cells goes on from there; -1 not.
int FastLearner::Encoding::NextState(int q, int color, const uint8_t* fitsNext) const {
    int to = color == 0 ? automaton.BlankNext(q) : -1;
    if (color != 0 && automaton.NextColor(q) == color) to = automaton.ColorNext(q);
    return to >= 0 && fitsNext[to] ? to : -1;
}

// The clauses that tie the states after i cells, cell i and the states after i + 1 cells.
void FastLearner::Encoding::EncodeStep(int i, int states) {
    const int cell = lineCells[i];
    const unsigned mask = masks[i];
    const int* here = &stateLit[static_cast<size_t>(i) * states];
    const int* next = here + states;
    const uint8_t* fits = &feasible[static_cast<size_t>(i) * states];
    const uint8_t* fitsNext = fits + states;
    // A state reads only the colours it has a way on for, goes where that way leads, and
    // must go somewhere.
    for (int q = 0; q < states; ++q) {
        if (!fits[q]) continue;
        for (unsigned m = mask; m != 0; m &= m - 1) {
            const int color = std::countr_zero(m);
            const int to = NextState(q, color, fitsNext);
            Add(-here[q]), Add(-Lit(cell, color));
            if (to >= 0) Add(next[to]);
            End();
        }
        Add(-here[q]);
        for (unsigned m = mask; m != 0; m &= m - 1) {
            const int to = NextState(q, std::countr_zero(m), fitsNext);
            if (to >= 0) Add(next[to]);
        }
        End();
    }
    // A state after i + 1 cells was entered by its label, from one of its predecessors.
    for (int q = 0; q < states; ++q) {
        if (!fitsNext[q]) continue;
        Binary(-next[q], Lit(cell, automaton.Label(q)));
        Add(-next[q]);
        for (int k = 0; k < 2; ++k) {
            const int p = automaton.Pred(q, k);
            if (p >= 0 && fits[p]) Add(here[p]);
        }
        End();
    }
    // A colour of the cell leads into some state labelled with it.
    for (unsigned m = mask; m != 0; m &= m - 1) {
        const int color = std::countr_zero(m);
        Add(-Lit(cell, color));
        for (int q = 0; q < states; ++q)
            if (fitsNext[q] && automaton.Label(q) == color) Add(next[q]);
        End();
    }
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
        if (!SingleColor((*cells)[i])) Add(-Lit(static_cast<int>(i), colors[i]));
    if (clause.empty()) return false;
    End();
    return true;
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
    if (e.contradiction) return FastStep::Ok;
    e.solver.connect_terminator(&poll);
    std::vector<uint8_t> colors;
    for (;;) {
        const int outcome = e.solver.solve();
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

FastLearner::FastLearner() = default;
FastLearner::~FastLearner() = default;

void FastLearner::Load(const FastGrid& grid, const std::vector<CellMask>& cells) {
    width_ = grid.Width();
    height_ = grid.Height();
    cells_ = cells;
    lengths_.clear();
    colors_.clear();
    firstRun_.assign(grid.LineCount() + 1, 0);
    for (int line = 0; line < grid.LineCount(); ++line) {
        firstRun_[line] = static_cast<int32_t>(lengths_.size());
        const FastLineRuns runs = grid.Runs(line);
        lengths_.insert(lengths_.end(), runs.lengths, runs.lengths + runs.count);
        colors_.insert(colors_.end(), runs.colors, runs.colors + runs.count);
    }
    firstRun_.back() = static_cast<int32_t>(lengths_.size());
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
