// A variable per open cell and colour it may take, true when the cell has that colour; each
// cell exactly one colour by clauses. A line's cells' possibilities are the colours whose
// variables are not false; what the line solver rules out is false because of the colours lost
// in a stretch of the line that rules it out alone, and a line that fits no placement is a
// conflict because of those lost in a stretch that contradicts alone.
#include "analysis/fast/fast_line_learner.h"

#include <algorithm>
#include <bit>
#include <new>

namespace vanoria {
namespace {

// Steps (each a propagation to the end, then a decision or a conflict) between polls of the stop.
constexpr int kStepsPerPoll = 64;
// Reasons kept per solve: past these, a colour's reason is found afresh.
constexpr size_t kSharedReasons = 8;

}  // namespace

void FastLineLearner::Load(const FastGrid& grid, const std::vector<CellMask>& cells) {
    LoadClues(grid, cells);
    explainer_.Clear();
    for (int line = 0; line < grid.LineCount(); ++line)
        explainer_.AddLine(Clue(line), LineLength(line));
}

int FastLineLearner::VarOf(int cell, int color) const {
    const unsigned below = cells_[cell] & ((1u << color) - 1);
    return firstVar_[cell] + std::popcount(below);
}

// Variables and the cells' clauses; false when the cells already allow nothing.
bool FastLineLearner::Encode() {
    firstVar_.assign(cells_.size(), -1);
    varCell_.clear();
    varColor_.clear();
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        if (cells_[i] == 0) return false;
        if (SingleColor(cells_[i])) continue;
        firstVar_[i] = static_cast<int>(varCell_.size());
        for (unsigned m = cells_[i]; m != 0; m &= m - 1) {
            varCell_.push_back(i);
            varColor_.push_back(static_cast<uint8_t>(std::countr_zero(m)));
        }
    }
    cdcl_.Reset(static_cast<int>(varCell_.size()), seed_);
    // Blank first: about half of a picture is.
    for (int v = 0; v < static_cast<int>(varCell_.size()); ++v)
        cdcl_.SetPhase(v, varColor_[v] == 0);
    std::vector<int> clause;
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        if (firstVar_[i] < 0) continue;
        const int count = std::popcount(unsigned(cells_[i]));
        clause.clear();
        for (int k = 0; k < count; ++k) clause.push_back(FastPositive(firstVar_[i] + k));
        if (!cdcl_.AddClause(clause)) return false;
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                if (!cdcl_.AddClause(
                        {FastNegative(firstVar_[i] + a), FastNegative(firstVar_[i] + b)}))
                    return false;
    }
    return true;
}

CellMask FastLineLearner::MaskOf(int cell) const {
    if (firstVar_[cell] < 0) return cells_[cell];
    CellMask mask = 0;
    const int count = std::popcount(unsigned(cells_[cell]));
    for (int k = 0; k < count; ++k) {
        const int v = firstVar_[cell] + k;
        if (cdcl_.ValueOf(FastPositive(v)) != FastCdcl::Value::False)
            mask |= CellMask(1u << varColor_[v]);
    }
    return mask;
}

// The colours the stretch's cells have lost since level 0, as the literals now false.
void FastLineLearner::Explanation(int line, FastStretch stretch, int before,
                                  std::vector<int>& lits) const {
    lits.clear();
    for (int pos = stretch.first; pos <= stretch.last; ++pos) {
        const int cell = CellOf(line, pos);
        if (firstVar_[cell] < 0) continue;
        const int count = std::popcount(unsigned(cells_[cell]));
        for (int k = 0; k < count; ++k) {
            const int lit = FastPositive(firstVar_[cell] + k);
            const int var = FastVarOf(lit);
            if (cdcl_.ValueOf(lit) == FastCdcl::Value::False && cdcl_.LevelOf(var) > 0 &&
                cdcl_.TrailPosition(var) < before)
                lits.push_back(lit);
        }
    }
}

void FastLineLearner::Queue(int line) {
    if (queued_[line]) return;
    queued_[line] = 1;
    queue_.push_back(line);
}

// Catches up with the trail: a cell that lost a colour has its two lines looked at again, but
// for the line whose solve took it (which has said all it can on it). After a backtrack the
// lines are as they were at a point where none had anything to add.
void FastLineLearner::Sync() {
    const int low = cdcl_.TakeLowWater();
    if (low < solvedTo_) solvedLine_ = -1;
    if (low < seenTrail_) {
        seenTrail_ = low;
        for (int line : queue_) queued_[line] = 0;
        queue_.clear();
        while (solveCount_ > 0 && solves_[solveCount_ - 1].from >= low) --solveCount_;
    }
    for (; seenTrail_ < cdcl_.TrailSize(); ++seenTrail_) {
        const int lit = cdcl_.TrailAt(seenTrail_);
        if (!(lit & 1)) continue;
        const int cell = varCell_[FastVarOf(lit)];
        const bool solved = seenTrail_ >= solvedFrom_ && seenTrail_ < solvedTo_;
        const int column = cell % width_, row = width_ + cell / width_;
        if (!solved || solvedLine_ != column) Queue(column);
        if (!solved || solvedLine_ != row) Queue(row);
    }
    solvedLine_ = -1;
}

// The cell's possibilities when the trail was position long.
CellMask FastLineLearner::MaskBefore(int cell, int position) const {
    if (firstVar_[cell] < 0) return cells_[cell];
    CellMask mask = cells_[cell];
    const int count = std::popcount(unsigned(cells_[cell]));
    for (int k = 0; k < count; ++k) {
        const int v = firstVar_[cell] + k;
        if (cdcl_.ValueOf(FastPositive(v)) == FastCdcl::Value::False &&
            cdcl_.TrailPosition(v) < position)
            mask &= CellMask(~(1u << varColor_[v]));
    }
    return mask;
}

// A colour the line ruled out is explained only when learning asks: by the shortest stretch of
// the line that rules it out from the cells as they were then, the other cells as open as at
// the start.
void FastLineLearner::ExplainLazily(void* context, int source, int lit, int /*position*/,
                                    std::vector<int>& out) {
    auto& self = *static_cast<FastLineLearner*>(context);
    LineSolve& solve = self.solves_[source];
    const int line = solve.line;
    const int var = FastVarOf(lit);
    const int cell = self.varCell_[var];
    const int pos = line < self.width_ ? cell / self.width_ : cell % self.width_;
    const CellMask lost = CellMask(1u << self.varColor_[var]);
    for (const Shared& shared : solve.shared)
        if ((shared.left[pos] & lost) == 0) {
            out = shared.lits;
            return;
        }
    const int length = self.LineLength(line);
    for (int p = 0; p < length; ++p) {
        const int c = self.CellOf(line, p);
        self.then_[p] = self.MaskBefore(c, solve.from);
        self.start_[p] = self.cells_[c];
    }
    const FastStretch s =
        self.explainer_.Forcing(line, self.then_.data(), self.start_.data(), pos, lost);
    self.Explanation(line, s, solve.from, out);
    if (solve.shared.size() < kSharedReasons) {
        const CellMask* left = self.explainer_.Tried();
        solve.shared.push_back({out, std::vector<CellMask>(left, left + length)});
    }
}

// A contradiction is explained at once, by the shortest stretch that contradicts alone.
bool FastLineLearner::PropagateLine(int line) {
    ++lineSolves_;
    const int length = LineLength(line);
    for (int pos = 0; pos < length; ++pos) in_[pos] = MaskOf(CellOf(line, pos));
    if (!explainer_.Solve(line, in_.data(), out_.data())) {
        for (int pos = 0; pos < length; ++pos) start_[pos] = cells_[CellOf(line, pos)];
        const FastStretch s = explainer_.Contradiction(line, in_.data(), start_.data());
        Explanation(line, s, cdcl_.TrailSize(), lits_);
        cdcl_.ConflictAt(cdcl_.Explain(lits_));
        return false;
    }
    int source = -1;
    solvedFrom_ = cdcl_.TrailSize();
    for (int pos = 0; pos < length; ++pos) {
        const CellMask lost = in_[pos] & ~out_[pos];
        if (lost == 0) continue;
        if (source < 0) source = NewSolve(line);
        const int cell = CellOf(line, pos);
        for (unsigned m = lost; m != 0; m &= m - 1)
            cdcl_.ImplyLazily(FastNegative(VarOf(cell, std::countr_zero(m))), source);
    }
    solvedLine_ = line;
    solvedTo_ = cdcl_.TrailSize();
    // Nothing was undone since the last catch-up; from here on, anything undone of what this
    // solve took shows.
    cdcl_.TakeLowWater();
    return true;
}

int FastLineLearner::NewSolve(int line) {
    if (solveCount_ == solves_.size()) solves_.emplace_back();
    LineSolve& solve = solves_[solveCount_];
    solve.line = line;
    solve.from = cdcl_.TrailSize();
    solve.shared.clear();
    return static_cast<int>(solveCount_++);
}

// Clauses and lines until neither has more to say; false at a conflict.
bool FastLineLearner::Propagate() {
    for (;;) {
        if (!cdcl_.PropagateClauses()) return false;
        Sync();
        if (queue_.empty()) return true;
        // Latest first: the line the last change touched is the likeliest to say more.
        const int line = queue_.back();
        queue_.pop_back();
        queued_[line] = 0;
        if (!PropagateLine(line)) return false;
    }
}

FastLineLearner::Stats FastLineLearner::CountStats() const {
    return {lineSolves_, cdcl_.Conflicts(), cdcl_.Restarts(), cdcl_.Reductions()};
}

void FastLineLearner::ReadAnswer(std::vector<uint8_t>& colors) const {
    colors.resize(cells_.size());
    for (size_t i = 0; i < cells_.size(); ++i)
        colors[i] = static_cast<uint8_t>(std::countr_zero(unsigned(MaskOf(static_cast<int>(i)))));
}

// Forbids the answer just found; false when no other can exist.
bool FastLineLearner::Block(const std::vector<uint8_t>& colors) {
    std::vector<int> clause;
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i)
        if (firstVar_[i] >= 0) clause.push_back(FastNegative(VarOf(i, colors[i])));
    return !clause.empty() && cdcl_.AddClause(std::move(clause));
}

void FastLineLearner::Note(int answersBefore) {
    for (const FastCdcl::Logged& logged : log_) {
        Noted noted{logged.kind, {}, answersBefore};
        for (int lit : logged.lits) {
            const int v = FastVarOf(lit);
            noted.clause.push_back({varCell_[v], varColor_[v], !(lit & 1)});
        }
        noted_.push_back(std::move(noted));
    }
    log_.clear();
}

// On its own thread a count that runs out of memory gives up as a stopped one would, with the
// answers it found.
FastStep FastLineLearner::Count(int limit, FastAnswers& answers, FastStop stop) {
    try {
        return CountIn(limit, answers, stop);
    } catch (const std::bad_alloc&) {
        return FastStep::Stopped;
    }
}

FastStep FastLineLearner::CountIn(int limit, FastAnswers& answers, FastStop stop) {
    noted_.clear();
    log_.clear();
    cdcl_.SetLog(keep_ ? &log_ : nullptr);
    if (!Encode()) return FastStep::Ok;
    const int lines = static_cast<int>(firstRun_.size()) - 1;
    queued_.assign(lines, 0);
    queue_.clear();
    for (int line = lines; line-- > 0;) Queue(line);
    seenTrail_ = 0;
    solvedLine_ = -1;
    lineSolves_ = 0;
    solveCount_ = 0;
    cdcl_.TakeLowWater();
    in_.resize(std::max(width_, height_));
    out_.resize(in_.size());
    start_.resize(in_.size());
    then_.resize(in_.size());
    cdcl_.SetLazyExplainer({&ExplainLazily, this});
    std::vector<uint8_t> colors;
    long polled = 0;
    for (;;) {
        const bool consistent = Propagate();
        if (keep_) Note(answers.count);
        if (++polled % kStepsPerPoll == 0 && stop.Asked()) return FastStep::Stopped;
        if (!consistent) {
            if (!cdcl_.Resolve()) return FastStep::Ok;
            if (keep_) Note(answers.count);
            continue;
        }
        if (cdcl_.RestartDue()) {
            if (!cdcl_.Restart()) return FastStep::Ok;
            continue;
        }
        const int lit = cdcl_.PickBranch();
        if (lit >= 0) {
            cdcl_.Decide(lit);
            continue;
        }
        // Every cell has its colour and every line has been solved on them: an answer.
        ReadAnswer(colors);
        FastRecordAnswer(answers, static_cast<int>(colors.size()),
                         [&colors](int i) { return colors[i]; });
        if (answers.count >= limit) {
            answers.limitReached = true;
            return FastStep::Ok;
        }
        if (!Block(colors)) return FastStep::Ok;
    }
}

}  // namespace vanoria
