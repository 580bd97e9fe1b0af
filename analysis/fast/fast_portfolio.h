// The count of answers by probing search and by learning: one after the other on one thread, or
// side by side on two, the first to decide winning.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_learner.h"
#include "analysis/fast/fast_line_learner.h"
#include "analysis/fast/fast_probe.h"
#include "analysis/fast/fast_reflect_finder.h"
#include "analysis/fast/fast_reflect_learner.h"
#include "analysis/fast/fast_search.h"
#include "analysis/fast/fast_seeds.h"

namespace vanoria {

// How the count is shared out between the engines.
struct FastPlan {
    int limit = 1;
    FastStop stop;      // asked on the calling thread only
    int threads = 1;    // above 1, learning runs on a thread of its own beside the search
    long handOver = 0;  // search branches before learning takes over (or starts beside it)
    // Open cells, after probing, from which a black-and-white puzzle is also looked at by
    // reflection beside the search (negative: never).
    long reflectCells = -1;
    // Open cells, after probing, from which a black-and-white puzzle below reflectCells is
    // looked at by reflection and a learner together, when a thread is left beside the
    // learners (negative: never).
    long reflectLearnCells = -1;
    uint32_t seed = 0;  // where the learners' and the finders' seeds start
    // How many of the learners are the search that sees the lines (the first ones); the rest
    // hand the clauses to CaDiCaL.
    int lineLearners = 0;
    int finders = 0;  // finders by reflection alone (0: more than one only where no learner fits)
};

class FastPortfolio {
  public:
    FastPortfolio(FastGrid& grid, FastProber& prober, FastSearch& search)
        : grid_(grid), prober_(prober), search_(search) {}
    ~FastPortfolio();
    FastPortfolio(const FastPortfolio&) = delete;
    FastPortfolio& operator=(const FastPortfolio&) = delete;

    // Counts the answers of the grid's puzzle as the search would, the same answers whichever
    // engine decides. Ok when decided, Stopped when the plan's stop asked. Every thread it
    // started has ended when it returns.
    FastStep Count(const FastPlan& plan, FastAnswers& answers);
    // The learning layer decided the count.
    bool Learned() const { return learned_; }
    // The seeds finder k of count goes through for the plan's seed.
    static FastSeeds FinderSeeds(uint32_t planSeed, int k, int count);

  private:
    // A learner with its own copy of the puzzle, its answers and, beside the search, its thread.
    struct Slot {
        bool seesLines = false;
        FastLearner learner;
        FastLineLearner lines;
        FastAnswers answers;
        std::thread thread;
    };

    // The finder by reflection, with its answers and thread.
    struct Finder {
        Finder(int helpers, bool learns) : finder(helpers), learns(learns) {}
        FastReflectFinder finder;
        FastReflectLearner learner;
        bool learns;
        FastAnswers answers;
        std::thread thread;
    };

    static bool PollSearch(void* context);
    static bool PollLearner(void* context);
    static bool HandOver(void* context);
    int LearnersBeside(long states, int most) const;
    int LearnerSeed(int k) const;
    void AddSlot(bool seesLines);
    int PrepareLearners();
    FastStep CountIn(Slot& slot, FastAnswers& answers, FastStop stop);
    bool StartLearners(int count);
    void EndLearners();
    bool Reflects();
    bool ReflectsAlone();
    long LearnStates();
    bool LearnerFits();
    bool ReflectsLarge() const;
    bool ReflectsLearning() const;
    void StartFinders();
    int FinderCount(bool learns, bool helped);
    bool StartFinder(int k, int count, bool learns, bool helped);
    FastStep CountAlone(FastAnswers& answers);
    FastStep CountBeside(FastStep searchStep, FastAnswers& answers);

    FastGrid& grid_;
    FastProber& prober_;
    FastSearch& search_;
    FastPlan plan_;
    std::vector<CellMask> root_;  // the cells as line logic and probing left them
    std::vector<uint8_t> wanted_;
    int keep_ = 0;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::unique_ptr<Finder>> finders_;
    std::atomic<int> finderWinner_{-1};  // the first finder that decided
    std::atomic<bool> stopLearners_{false};
    std::atomic<int> winner_{-1};  // the slot of the first learner that decided
    bool learned_ = false;
    bool reflectsAlone_ = false;  // the finder looks without a learner of its own
    long learnStates_ = -1;       // a clause learner's states on the root, once counted
};

}  // namespace vanoria
