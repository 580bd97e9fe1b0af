// Two watched literals per clause; learning by the first unique implication point with the
// reasons' literals checked for redundancy; activity-ordered branching with saved phases; Luby
// restarts; learnt clauses of the worse half by glue and activity deleted at restarts.
#include "analysis/fast/fast_cdcl.h"

#include <algorithm>
#include <random>

namespace vanoria {
namespace {

constexpr double kVarDecay = 0.95;
constexpr float kClauseDecay = 0.999f;
constexpr double kRescaleAbove = 1e100;
constexpr long kRestartUnit = 100;  // conflicts, times the Luby sequence
constexpr long kFirstLearntLimit = 2000;
constexpr double kLearntGrowth = 1.1;
constexpr int kKeptGlue = 2;  // learnt clauses this close-knit are never deleted

// 1, 1, 2, 1, 1, 2, 4, 1, ... (i from 0).
long Luby(int i) {
    long size = 1, seq = 0;
    while (size < i + 1) {
        ++seq;
        size = 2 * size + 1;
    }
    long x = i;
    while (size - 1 != x) {
        size = (size - 1) >> 1;
        --seq;
        x = x % size;
    }
    return 1L << seq;
}

}  // namespace

void FastCdcl::Reset(int vars, uint32_t seed) {
    value_.assign(vars, Value::Unset);
    level_.assign(vars, 0);
    position_.assign(vars, 0);
    lazyLits_.assign(vars, {});
    lazyKnown_.assign(vars, 0);
    reason_.assign(vars, Reason{});
    phase_.assign(vars, 0);
    seen_.assign(vars, 0);
    activity_.assign(vars, 0.0);
    // A seed changes the first branches' order, and with it the whole way through the search.
    std::mt19937 random(seed);
    if (seed != 0)
        for (double& a : activity_) a = 1e-3 * (random() % 1000);
    bump_ = 1.0;
    clauseBump_ = 1.0f;
    heap_.clear();
    heapPos_.assign(vars, -1);
    for (int v = 0; v < vars; ++v) HeapInsert(v);
    trail_.clear();
    head_ = 0;
    lowWater_ = 0;
    levels_.clear();
    clauses_.clear();
    watches_.assign(2 * static_cast<size_t>(vars), {});
    pool_.clear();
    explanations_.clear();
    conflict_ = {};
    conflicts_ = conflictsSinceRestart_ = 0;
    restarts_ = reductions_ = 0;
    restartLimit_ = kRestartUnit * Luby(0);
    learntCount_ = 0;
    learntLimit_ = kFirstLearntLimit;
}

void FastCdcl::Assign(int lit, Reason reason) {
    const int var = FastVarOf(lit);
    value_[var] = (lit & 1) ? Value::False : Value::True;
    level_[var] = Level();
    position_[var] = static_cast<int>(trail_.size());
    lazyKnown_[var] = 0;
    reason_[var] = reason;
    trail_.push_back(lit);
}

void FastCdcl::Watch(int index) {
    const Clause& c = clauses_[index];
    watches_[c.lits[0]].push_back(index);
    watches_[c.lits[1]].push_back(index);
}

bool FastCdcl::AddClause(std::vector<int> lits) {
    std::sort(lits.begin(), lits.end());
    lits.erase(std::unique(lits.begin(), lits.end()), lits.end());
    for (size_t k = 0; k + 1 < lits.size(); ++k)
        if ((lits[k] ^ 1) == lits[k + 1]) return true;  // always holds
    std::vector<int> kept;
    for (int lit : lits) {
        const bool fixed = level_[FastVarOf(lit)] == 0 && ValueOf(lit) != Value::Unset;
        if (fixed && ValueOf(lit) == Value::True) return true;
        if (!fixed) kept.push_back(lit);
    }
    if (kept.empty()) return false;
    for (;;) {
        // Literals not false first, then the false ones latest first.
        std::sort(kept.begin(), kept.end(), [this](int a, int b) {
            const bool fa = ValueOf(a) == Value::False, fb = ValueOf(b) == Value::False;
            if (fa != fb) return fb;
            return fa && level_[FastVarOf(a)] > level_[FastVarOf(b)];
        });
        if (ValueOf(kept[0]) != Value::False) break;
        Backtrack(level_[FastVarOf(kept[0])] - 1);  // every literal false: undo the latest
    }
    if (kept.size() == 1) {
        Backtrack(0);
        if (ValueOf(kept[0]) == Value::Unset) Assign(kept[0], Reason{});
        return true;
    }
    clauses_.push_back(Clause{std::move(kept)});
    const int index = static_cast<int>(clauses_.size()) - 1;
    Watch(index);
    const Clause& c = clauses_[index];
    if (ValueOf(c.lits[0]) == Value::Unset && ValueOf(c.lits[1]) == Value::False)
        Assign(c.lits[0], {Reason::kClause, index});
    return true;
}

int FastCdcl::Explain(const std::vector<int>& falseLits) {
    if (log_) log_->push_back({LogKind::Contradiction, falseLits});
    explanations_.emplace_back(static_cast<int>(pool_.size()),
                               static_cast<int>(pool_.size() + falseLits.size()));
    pool_.insert(pool_.end(), falseLits.begin(), falseLits.end());
    return static_cast<int>(explanations_.size()) - 1;
}

void FastCdcl::ImplyLazily(int lit, int source) {
    if (ValueOf(lit) == Value::Unset) Assign(lit, {Reason::kLazy, source});
}

bool FastCdcl::PropagateClauses() {
    while (head_ < trail_.size()) {
        const int falseLit = trail_[head_++] ^ 1;
        std::vector<int>& ws = watches_[falseLit];
        size_t j = 0;
        for (size_t i = 0; i < ws.size(); ++i) {
            const int index = ws[i];
            Clause& c = clauses_[index];
            if (c.deleted) continue;
            if (c.lits[0] == falseLit) std::swap(c.lits[0], c.lits[1]);
            if (ValueOf(c.lits[0]) == Value::True) {
                ws[j++] = index;
                continue;
            }
            bool moved = false;
            for (size_t k = 2; k < c.lits.size() && !moved; ++k)
                if (ValueOf(c.lits[k]) != Value::False) {
                    std::swap(c.lits[1], c.lits[k]);
                    watches_[c.lits[1]].push_back(index);
                    moved = true;
                }
            if (moved) continue;
            ws[j++] = index;
            if (ValueOf(c.lits[0]) == Value::False) {
                while (++i < ws.size()) ws[j++] = ws[i];
                ws.resize(j);
                conflict_ = {Reason::kClause, index};
                return false;
            }
            Assign(c.lits[0], {Reason::kClause, index});
        }
        ws.resize(j);
    }
    return true;
}

void FastCdcl::ReasonLits(Reason reason, int forced, std::vector<int>& out) {
    out.clear();
    if (reason.kind == Reason::kClause) {
        for (int lit : clauses_[reason.index].lits)
            if (lit != forced) out.push_back(lit);
    } else if (reason.kind == Reason::kExplanation) {
        const auto [from, to] = explanations_[reason.index];
        out.assign(pool_.begin() + from, pool_.begin() + to);
    } else if (reason.kind == Reason::kLazy) {
        const int var = FastVarOf(forced);
        if (!lazyKnown_[var]) {
            lazy_.explain(lazy_.context, reason.index, forced, position_[var], lazyLits_[var]);
            lazyKnown_[var] = 1;
            if (log_) {
                log_->push_back({LogKind::Deduction, lazyLits_[var]});
                log_->back().lits.push_back(forced);
            }
        }
        out = lazyLits_[var];
    }
}

void FastCdcl::Bump(int var) {
    if ((activity_[var] += bump_) > kRescaleAbove) {
        for (double& a : activity_) a *= 1 / kRescaleAbove;
        bump_ *= 1 / kRescaleAbove;
    }
    if (heapPos_[var] >= 0) HeapUp(heapPos_[var]);
}

void FastCdcl::BumpClause(Clause& c) {
    if (!c.learnt) return;
    if ((c.activity += clauseBump_) > 1e20f) {
        for (Clause& d : clauses_) d.activity *= 1e-20f;
        clauseBump_ *= 1e-20f;
    }
}

void FastCdcl::Analyse(std::vector<int>& learnt, int& backLevel) {
    learnt.assign(1, -1);
    int counter = 0, forced = -1;
    size_t index = trail_.size();
    Reason reason = conflict_;
    std::vector<int>& lits = scratch_;
    do {
        if (reason.kind == Reason::kClause) BumpClause(clauses_[reason.index]);
        ReasonLits(reason, forced, lits);
        for (int q : lits) {
            const int v = FastVarOf(q);
            if (seen_[v] || level_[v] == 0) continue;
            seen_[v] = 1;
            Bump(v);
            if (level_[v] >= Level())
                ++counter;
            else
                learnt.push_back(q);
        }
        while (!seen_[FastVarOf(trail_[--index])]) {
        }
        forced = trail_[index];
        seen_[FastVarOf(forced)] = 0;
        reason = reason_[FastVarOf(forced)];
    } while (--counter > 0);
    learnt[0] = forced ^ 1;
    // A literal whose own reason lies wholly within the clause adds nothing.
    std::vector<int>& marked = marked_;
    marked.assign(learnt.begin() + 1, learnt.end());
    size_t kept = 1;
    for (size_t k = 1; k < learnt.size(); ++k) {
        const int v = FastVarOf(learnt[k]);
        bool needed = reason_[v].kind == Reason::kNone;
        if (!needed) {
            std::vector<int> own;
            ReasonLits(reason_[v], learnt[k] ^ 1, own);
            for (int q : own)
                if (!seen_[FastVarOf(q)] && level_[FastVarOf(q)] > 0) needed = true;
        }
        if (needed) learnt[kept++] = learnt[k];
    }
    for (int lit : marked) seen_[FastVarOf(lit)] = 0;
    learnt.resize(kept);
    backLevel = 0;
    for (size_t k = 1; k < learnt.size(); ++k)
        if (level_[FastVarOf(learnt[k])] > backLevel) {
            backLevel = level_[FastVarOf(learnt[k])];
            std::swap(learnt[1], learnt[k]);
        }
}

bool FastCdcl::Resolve() {
    if (Level() == 0) return false;
    std::vector<int> learnt;
    int backLevel = 0;
    Analyse(learnt, backLevel);
    ++conflicts_;
    ++conflictsSinceRestart_;
    std::vector<int> levels;
    for (int lit : learnt) levels.push_back(level_[FastVarOf(lit)]);
    std::sort(levels.begin(), levels.end());
    const int glue = static_cast<int>(std::unique(levels.begin(), levels.end()) - levels.begin());
    if (log_) log_->push_back({LogKind::Learnt, learnt});
    Backtrack(backLevel);
    if (learnt.size() == 1) {
        Assign(learnt[0], Reason{});
    } else {
        clauses_.push_back(Clause{std::move(learnt), true, false, glue, clauseBump_});
        const int index = static_cast<int>(clauses_.size()) - 1;
        Watch(index);
        ++learntCount_;
        Assign(clauses_[index].lits[0], {Reason::kClause, index});
    }
    bump_ /= kVarDecay;
    clauseBump_ /= kClauseDecay;
    return true;
}

int FastCdcl::PickBranch() {
    while (!heap_.empty()) {
        const int v = HeapPop();
        if (value_[v] == Value::Unset) return phase_[v] ? FastPositive(v) : FastNegative(v);
    }
    return -1;
}

void FastCdcl::Decide(int lit) {
    levels_.push_back({trail_.size(), explanations_.size(), pool_.size()});
    Assign(lit, Reason{});
}

void FastCdcl::Backtrack(int level) {
    if (Level() <= level) return;
    const LevelMark mark = levels_[level];
    for (size_t k = trail_.size(); k-- > mark.trail;) {
        const int v = FastVarOf(trail_[k]);
        phase_[v] = (trail_[k] & 1) ? 0 : 1;
        value_[v] = Value::Unset;
        reason_[v] = Reason{};
        HeapInsert(v);
    }
    trail_.resize(mark.trail);
    head_ = std::min(head_, trail_.size());
    lowWater_ = std::min(lowWater_, static_cast<int>(trail_.size()));
    explanations_.resize(mark.explanations);
    pool_.resize(mark.pool);
    levels_.resize(level);
}

bool FastCdcl::Restart() {
    Backtrack(0);
    conflictsSinceRestart_ = 0;
    restartLimit_ = kRestartUnit * Luby(++restarts_);
    if (learntCount_ < learntLimit_) return true;
    learntLimit_ = static_cast<long>(learntLimit_ * kLearntGrowth);
    ++reductions_;
    ReduceLearnt();
    return RebuildWatches();
}

void FastCdcl::ReduceLearnt() {
    std::vector<int> learnt;
    for (int k = 0; k < static_cast<int>(clauses_.size()); ++k)
        if (clauses_[k].learnt && !clauses_[k].deleted && clauses_[k].lbd > kKeptGlue)
            learnt.push_back(k);
    std::sort(learnt.begin(), learnt.end(), [this](int a, int b) {
        if (clauses_[a].lbd != clauses_[b].lbd) return clauses_[a].lbd > clauses_[b].lbd;
        return clauses_[a].activity < clauses_[b].activity;
    });
    for (size_t k = 0; k < learnt.size() / 2; ++k) clauses_[learnt[k]].deleted = true;
}

// At level 0: clauses are compacted, those level 0 satisfies go, and the literals it made false
// leave the others; a clause so left with one literal assigns it.
bool FastCdcl::RebuildWatches() {
    for (Reason& r : reason_) r = Reason{};  // level 0 needs no reasons
    std::vector<Clause> kept;
    learntCount_ = 0;
    for (Clause& c : clauses_) {
        if (c.deleted) continue;
        bool satisfied = false;
        std::vector<int> lits;
        for (int lit : c.lits) {
            if (ValueOf(lit) == Value::True) satisfied = true;
            if (ValueOf(lit) == Value::Unset) lits.push_back(lit);
        }
        if (satisfied) continue;
        if (lits.empty()) return false;
        if (lits.size() == 1) {
            Assign(lits[0], Reason{});
            continue;
        }
        c.lits = std::move(lits);
        learntCount_ += c.learnt;
        kept.push_back(std::move(c));
    }
    clauses_ = std::move(kept);
    for (auto& w : watches_) w.clear();
    for (int k = 0; k < static_cast<int>(clauses_.size()); ++k) Watch(k);
    head_ = std::min(head_, trail_.size());
    return true;
}

void FastCdcl::HeapInsert(int var) {
    if (heapPos_[var] >= 0) return;
    heapPos_[var] = static_cast<int>(heap_.size());
    heap_.push_back(var);
    HeapUp(heapPos_[var]);
}

void FastCdcl::HeapUp(int pos) {
    const int var = heap_[pos];
    while (pos > 0 && HeapLess(var, heap_[(pos - 1) / 2])) {
        heap_[pos] = heap_[(pos - 1) / 2];
        heapPos_[heap_[pos]] = pos;
        pos = (pos - 1) / 2;
    }
    heap_[pos] = var;
    heapPos_[var] = pos;
}

void FastCdcl::HeapDown(int pos) {
    const int var = heap_[pos];
    const int size = static_cast<int>(heap_.size());
    for (;;) {
        int child = 2 * pos + 1;
        if (child >= size) break;
        if (child + 1 < size && HeapLess(heap_[child + 1], heap_[child])) ++child;
        if (!HeapLess(heap_[child], var)) break;
        heap_[pos] = heap_[child];
        heapPos_[heap_[pos]] = pos;
        pos = child;
    }
    heap_[pos] = var;
    heapPos_[var] = pos;
}

int FastCdcl::HeapPop() {
    const int top = heap_[0];
    heapPos_[top] = -1;
    const int last = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) {
        heap_[0] = last;
        heapPos_[last] = 0;
        HeapDown(0);
    }
    return top;
}

}  // namespace vanoria
