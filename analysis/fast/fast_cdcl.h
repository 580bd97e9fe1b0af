// Conflict-driven clause learning over boolean variables whose propagation is partly done
// outside: an outside propagator implies literals with an explanation (the false literals that
// forced them), and a conflict it finds is such an explanation alone. Learnt clauses come from
// both kinds of reasons alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vanoria {

// A literal is 2 * variable + 1 for its negation.
inline int FastPositive(int var) {
    return 2 * var;
}
inline int FastNegative(int var) {
    return 2 * var + 1;
}
inline int FastVarOf(int lit) {
    return lit >> 1;
}

class FastCdcl {
  public:
    enum class Value : int8_t { False = 0, True = 1, Unset = 2 };

    void Reset(int vars, uint32_t seed);
    int Vars() const { return static_cast<int>(value_.size()); }
    Value ValueOf(int lit) const {
        const Value v = value_[FastVarOf(lit)];
        return v == Value::Unset ? v : static_cast<Value>(static_cast<int8_t>(v) ^ (lit & 1));
    }
    int Level() const { return static_cast<int>(levels_.size()); }
    int LevelOf(int var) const { return level_[var]; }

    // Adds a clause that holds from now on (a problem clause at level 0, or a blocking one at
    // any level, after which the solver backtracks as far as it needs). Returns false when the
    // clauses now allow no assignment at all.
    bool AddClause(std::vector<int> lits);

    // The trail, for an outside propagator that reads the literals made true since it last looked.
    int TrailSize() const { return static_cast<int>(trail_.size()); }
    int TrailAt(int k) const { return trail_[k]; }

    // The outside propagator's contradiction: the explanation's literals (each false now) cannot
    // all stay false. An explanation given at a level lives while it does.
    int Explain(const std::vector<int>& falseLits);
    // The outside propagator's deductions, explained only if learning asks: explain(context,
    // source, lit, position) then gives the literals that forced lit, each false and before
    // position on the trail.
    struct LazyExplainer {
        void (*explain)(void* context, int source, int lit, int position,
                        std::vector<int>& out) = nullptr;
        void* context = nullptr;
    };
    void SetLazyExplainer(LazyExplainer explainer) { lazy_ = explainer; }
    void ImplyLazily(int lit, int source);
    int TrailPosition(int var) const { return position_[var]; }
    // Propagates the clauses; returns false at a conflict, which Analyse then learns from.
    bool PropagateClauses();
    void ConflictAt(int explanation) { conflict_ = {Reason::kExplanation, explanation}; }

    // Learns from the conflict, backjumps and asserts; false when the conflict is at level 0
    // (no assignment is left).
    bool Resolve();
    // The next variable to branch on (by activity), or -1 when every one is set; its literal
    // follows the last value it had.
    int PickBranch();
    void Decide(int lit);
    void Backtrack(int level);
    // Restarts, with clause deletion now and then; false when level 0 then allows no assignment.
    bool RestartDue() const { return conflictsSinceRestart_ >= restartLimit_; }
    bool Restart();
    // The first value a variable's branch takes until it has had one.
    void SetPhase(int var, bool value) { phase_[var] = value; }
    // The shortest the trail has been since the last call: what an outside propagator read
    // beyond it was undone.
    int TakeLowWater() {
        const int low = lowWater_;
        lowWater_ = static_cast<int>(trail_.size());
        return low;
    }
    long Conflicts() const { return conflicts_; }
    int Restarts() const { return restarts_; }
    // Restarts that deleted learnt clauses.
    int Reductions() const { return reductions_; }

    // For tests: every learnt clause, every deduction's explanation once asked for and every
    // contradiction's, each as the clause it stands for, is passed here while a log is set.
    enum class LogKind : uint8_t { Learnt, Deduction, Contradiction };
    struct Logged {
        LogKind kind = LogKind::Learnt;
        std::vector<int> lits;
    };
    void SetLog(std::vector<Logged>* log) { log_ = log; }

  private:
    struct Reason {
        static constexpr int8_t kNone = 0, kClause = 1, kExplanation = 2, kLazy = 3;
        int8_t kind = kNone;
        int index = 0;
    };
    struct Clause {
        std::vector<int> lits;
        bool learnt = false;
        bool deleted = false;
        int lbd = 0;
        float activity = 0;
    };
    struct LevelMark {
        size_t trail, explanations, pool;
    };

    void Assign(int lit, Reason reason);
    void Watch(int index);
    // The reason's literals other than the one it forced (all false).
    void ReasonLits(Reason reason, int forced, std::vector<int>& out);
    void Analyse(std::vector<int>& learnt, int& backLevel);
    void Bump(int var);
    void BumpClause(Clause& c);
    void ReduceLearnt();
    bool RebuildWatches();
    void HeapInsert(int var);
    void HeapUp(int pos);
    void HeapDown(int pos);
    int HeapPop();
    bool HeapLess(int a, int b) const { return activity_[a] > activity_[b]; }

    std::vector<Value> value_;
    std::vector<int> level_;
    std::vector<int> position_;  // on the trail
    // A lazy reason's literals once asked, for as long as the variable keeps that value.
    std::vector<std::vector<int>> lazyLits_;
    std::vector<uint8_t> lazyKnown_;
    std::vector<Reason> reason_;
    std::vector<uint8_t> phase_;
    std::vector<uint8_t> seen_;
    std::vector<double> activity_;
    double bump_ = 1.0;
    float clauseBump_ = 1.0f;
    std::vector<int> heap_, heapPos_;
    std::vector<int> trail_;
    size_t head_ = 0;
    int lowWater_ = 0;
    std::vector<LevelMark> levels_;
    std::vector<Clause> clauses_;
    std::vector<std::vector<int>> watches_;  // per literal: clauses watching its negation false
    std::vector<int> pool_;                  // the explanations' literals
    std::vector<std::pair<int, int>> explanations_;  // [from, to) in pool_
    Reason conflict_;
    long conflicts_ = 0;
    long conflictsSinceRestart_ = 0;
    long restartLimit_ = 0;
    int restarts_ = 0;
    int reductions_ = 0;
    long learntCount_ = 0;
    long learntLimit_ = 0;
    std::vector<int> scratch_;
    std::vector<int> marked_;
    std::vector<Logged>* log_ = nullptr;
    LazyExplainer lazy_;
};

}  // namespace vanoria
