// The learner's thread reads only its own copy of the puzzle and writes only its own answers;
// the calling thread alone touches the grid and asks the caller's stop.
#include "analysis/fast/fast_portfolio.h"

#include <algorithm>
#include <system_error>

namespace vanoria {
namespace {

// Three seeds take thing to 1.1-2.2 s at 31 MiB; seven took it only to 1.2 s, at twice the
// memory, as every learner holds its own clauses and learns its own.
constexpr long kMaxLearners = 3;
// A finder keeps every answer it found apart, a whole picture each (and a count under a cube
// its own copies), so it runs only while limit pictures stay this small: the default limit of
// 32 on grids up to 512 x 512, any limit up to 1,100 on pynogram-frans-faase (95 x 80).
constexpr long kReflectKeptBytes = 8L << 20;
// Seeds of the plan: each starts its learners' seeds this many further on (and its
// reflections' much further: a finder goes through seeds of its own, one a reflection).
constexpr uint32_t kMostSeeds = 1000;
constexpr uint32_t kReflectSeedStep = 1000;
// Finders alone at most (beside the search).
constexpr int kMostFinders = 3;
// Threads from which reflection with a learner starts: the search's, the learners' and its own.
constexpr int kReflectLearnThreads = 2 + kMaxLearners;

bool OneColor(const FastGrid& grid) {
    uint8_t color = 0;
    for (int line = 0; line < grid.LineCount(); ++line) {
        const FastLineRuns runs = grid.Runs(line);
        for (int k = 0; k < runs.count; ++k) {
            if (color != 0 && runs.colors[k] != color) return false;
            color = runs.colors[k];
        }
    }
    return true;
}

}  // namespace

FastPortfolio::~FastPortfolio() {
    EndLearners();
}

bool FastPortfolio::PollSearch(void* context) {
    auto& self = *static_cast<FastPortfolio*>(context);
    if (self.winner_.load(std::memory_order_acquire) >= 0) return true;
    if (self.finderWinner_.load(std::memory_order_acquire) >= 0) return true;
    return self.plan_.stop.poll && self.plan_.stop.poll(self.plan_.stop.context);
}

bool FastPortfolio::PollLearner(void* context) {
    auto& self = *static_cast<FastPortfolio*>(context);
    return self.stopLearners_.load(std::memory_order_relaxed) ||
           self.winner_.load(std::memory_order_relaxed) >= 0 ||
           self.finderWinner_.load(std::memory_order_relaxed) >= 0;
}

// On one thread the search gives up here; on more the learners start beside it. A puzzle whose
// clauses would not fit stays with the search, unless a learner sees the lines.
bool FastPortfolio::HandOver(void* context) {
    auto& self = *static_cast<FastPortfolio*>(context);
    const int count = self.PrepareLearners();
    if (count == 0) return false;
    if (self.plan_.threads < 2 || !self.StartLearners(count)) return true;
    // The learners have the other cores now: a probing team would only slow them down.
    self.prober_.SetTeam(nullptr);
    return false;
}

void FastPortfolio::AddSlot(bool seesLines) {
    const int k = static_cast<int>(slots_.size());
    slots_.push_back(std::make_unique<Slot>());
    Slot& slot = *slots_.back();
    slot.seesLines = seesLines;
    if (seesLines) {
        slot.lines.Load(grid_, root_);
        slot.lines.SetSeed(static_cast<uint32_t>(LearnerSeed(k)));
    } else {
        slot.learner.Load(grid_, root_);
        slot.learner.SetSeed(LearnerSeed(k));
    }
}

// Loads the learners of the count and returns how many: those that see the lines first, then
// the clause learners where their clauses fit (none when they do not).
int FastPortfolio::PrepareLearners() {
    slots_.clear();
    const int most =
        plan_.threads < 2 ? 1 : static_cast<int>(std::min<long>(plan_.threads - 1, kMaxLearners));
    const int lines = std::clamp(plan_.lineLearners, 0, most);
    for (int k = 0; k < lines; ++k) AddSlot(true);
    if (lines == most || (learnStates_ >= 0 && !LearnerFits())) return lines;
    // The first clause learner's states, unless known, are those of the root.
    AddSlot(false);
    if (learnStates_ < 0) learnStates_ = slots_.back()->learner.States();
    if (!LearnerFits()) {
        slots_.pop_back();
        return lines;
    }
    const long states = learnStates_;
    const int count = lines + LearnersBeside(states, most - lines);
    while (static_cast<int>(slots_.size()) < count) AddSlot(false);
    return count;
}

// More learners than one share the memory one may have, as a learner's learnt clauses grow
// over a long count.
int FastPortfolio::LearnersBeside(long states, int most) const {
    const long fit = kFastMaxLearnStates / std::max(states, 1L);
    return static_cast<int>(std::clamp(fit, 1L, static_cast<long>(most)));
}

// Seed 0 of the plan gives learner k seed k, the seeds the engine was measured with.
int FastPortfolio::LearnerSeed(int k) const {
    return static_cast<int>(k + (plan_.seed % kMostSeeds) * kMaxLearners);
}

FastStep FastPortfolio::CountIn(Slot& slot, FastAnswers& answers, FastStop stop) {
    return slot.seesLines ? slot.lines.Count(plan_.limit, answers, stop)
                          : slot.learner.Count(plan_.limit, answers, stop);
}

bool FastPortfolio::StartLearners(int count) {
    for (int k = 0; k < count; ++k) {
        Slot& slot = *slots_[k];
        slot.answers.wanted = wanted_;
        slot.answers.keep = keep_;
        try {
            slot.thread = std::thread([this, &slot, k] {
                const FastStep step = CountIn(slot, slot.answers, {&PollLearner, this});
                int none = -1;
                if (step == FastStep::Ok && !stopLearners_.load(std::memory_order_relaxed))
                    winner_.compare_exchange_strong(none, k, std::memory_order_acq_rel);
            });
        } catch (const std::system_error&) {
            // Fewer learners; with none, the first one counts on this thread instead.
            slots_.resize(std::max(k, 1));
            return k > 0;
        }
    }
    return true;
}

void FastPortfolio::EndLearners() {
    stopLearners_.store(true, std::memory_order_relaxed);
    for (auto& slot : slots_)
        if (slot->thread.joinable()) slot->thread.join();
    for (auto& finder : finders_)
        if (finder->thread.joinable()) finder->thread.join();
}

// Black-and-white pictures that probing leaves mostly open: the search goes a cell at a time,
// and the learner alone may take minutes.
bool FastPortfolio::Reflects() {
    const long kept = static_cast<long>(plan_.limit) * grid_.CellCount();
    if (plan_.threads < 2 || kept > kReflectKeptBytes || grid_.Undecided() == 0 || !OneColor(grid_))
        return false;
    reflectsAlone_ = ReflectsAlone();
    return reflectsAlone_ || ReflectsLearning();
}

// So open that their clauses would not fit a learner; or open enough for a finder guiding a
// learner where there are too few threads for one, or where the learner's clauses would not
// fit (photographs reduced to black and white: the search finds no first answer in a minute).
bool FastPortfolio::ReflectsAlone() {
    const long open = grid_.Undecided();
    if (ReflectsLarge()) return true;
    if (plan_.reflectLearnCells < 0 || open < plan_.reflectLearnCells) return false;
    return plan_.threads < kReflectLearnThreads || !LearnerFits();
}

bool FastPortfolio::ReflectsLarge() const {
    return plan_.reflectCells >= 0 && grid_.Undecided() >= plan_.reflectCells;
}

// The root stays as it is for the whole count, and so does what its clauses would take.
long FastPortfolio::LearnStates() {
    if (learnStates_ < 0) {
        FastLearner sizing;
        sizing.Load(grid_, root_);
        learnStates_ = sizing.States();
    }
    return learnStates_;
}

bool FastPortfolio::LearnerFits() {
    return LearnStates() <= kFastMaxLearnStates;
}

// The finder beside the learners, on a thread of its own.
bool FastPortfolio::ReflectsLearning() const {
    return plan_.threads >= kReflectLearnThreads && plan_.reflectLearnCells >= 0 &&
           grid_.Undecided() >= plan_.reflectLearnCells;
}

// The finder alone takes every core but the search's: a probing team would only slow it down,
// and the search alone goes on as it would have.
void FastPortfolio::StartFinders() {
    const bool learns = !reflectsAlone_;
    // Helpers share a reflection's steps on the largest pictures only: on a 120 x 120 one the
    // steps are too short for them, and six made it two to three times slower than none.
    const bool helped = !learns && ReflectsLarge();
    const int count = FinderCount(learns, helped);
    for (int k = 0; k < count; ++k)
        if (!StartFinder(k, count, learns, helped)) break;
    if (!learns && !finders_.empty()) prober_.SetTeam(nullptr);
}

// More finders alone, each from seeds of its own, where no learner's clauses fit: the threads
// would wait otherwise.
int FastPortfolio::FinderCount(bool learns, bool helped) {
    if (learns || helped || plan_.threads < 3) return 1;
    if (plan_.finders > 0) return std::min({plan_.finders, plan_.threads - 1, kMostFinders});
    return LearnerFits() ? 1 : std::min(plan_.threads - 1, kMostFinders);
}

// The finders' seeds interleave: finder k of count takes every count-th seed from the k-th on.
FastSeeds FastPortfolio::FinderSeeds(uint32_t planSeed, int k, int count) {
    const uint32_t first = 1 + (planSeed % kMostSeeds) * kReflectSeedStep + k;
    return {first, static_cast<uint32_t>(count)};
}

bool FastPortfolio::StartFinder(int k, int count, bool learns, bool helped) {
    finders_.push_back(std::make_unique<Finder>(helped ? plan_.threads - 2 : 0, learns));
    Finder& f = *finders_.back();
    const FastSeeds seeds = FinderSeeds(plan_.seed, k, count);
    if (learns)
        f.learner.Load(grid_, seeds.first);
    else
        f.finder.Load(grid_, seeds);
    f.answers.wanted = wanted_;
    f.answers.keep = keep_;
    try {
        f.thread = std::thread([this, &f, k] {
            const FastStop poll{&PollLearner, this};
            const FastStep step = f.learns ? f.learner.Find(plan_.limit, f.answers, poll)
                                           : f.finder.Find(plan_.limit, f.answers, poll);
            int none = -1;
            if (step == FastStep::Ok && !stopLearners_.load(std::memory_order_relaxed))
                finderWinner_.compare_exchange_strong(none, k, std::memory_order_acq_rel);
        });
    } catch (const std::system_error&) {
        finders_.pop_back();
        return false;
    }
    return true;
}

// The learner counts from the start again: the answers the search found go.
FastStep FastPortfolio::CountAlone(FastAnswers& answers) {
    EndLearners();
    FastAnswers fresh;
    fresh.wanted = std::move(answers.wanted);
    fresh.keep = answers.keep;
    answers = std::move(fresh);
    learned_ = true;
    return CountIn(*slots_[0], answers, plan_.stop);
}

// The search has ended, by deciding, by the caller's stop or because a learner decided.
FastStep FastPortfolio::CountBeside(FastStep searchStep, FastAnswers& answers) {
    const int winner = winner_.load(std::memory_order_acquire);
    EndLearners();
    if (searchStep == FastStep::Ok) return searchStep;
    if (winner >= 0) {
        answers = std::move(slots_[winner]->answers);
        learned_ = true;
        return FastStep::Ok;
    }
    if (const int found = finderWinner_.load(std::memory_order_acquire); found >= 0) {
        answers = std::move(finders_[found]->answers);
        return FastStep::Ok;
    }
    // A stopped count reports the answers it did find, whichever engine found more.
    for (auto& slot : slots_)
        if (slot->answers.count > answers.count) answers = std::move(slot->answers);
    for (auto& finder : finders_)
        if (finder->answers.count > answers.count) answers = std::move(finder->answers);
    return FastStep::Stopped;
}

FastStep FastPortfolio::Count(const FastPlan& plan, FastAnswers& answers) {
    plan_ = plan;
    learned_ = false;
    learnStates_ = -1;
    stopLearners_ = false;
    winner_ = -1;
    finderWinner_ = -1;
    slots_.clear();
    finders_.clear();
    wanted_ = answers.wanted;
    keep_ = answers.keep;
    grid_.SetStop(plan.stop);
    const FastStep root = prober_.Run();
    if (root == FastStep::Stopped) return root;
    if (root == FastStep::Contradiction) return FastStep::Ok;
    root_.resize(grid_.CellCount());
    for (int i = 0; i < grid_.CellCount(); ++i) root_[i] = grid_.Mask(i);
    if (Reflects()) StartFinders();
    grid_.SetStop({&PollSearch, this});
    // Counting to a high limit, the search may find answers all along: the learners start (or
    // take over) only once it went so many branches without one.
    search_.SetHandOver({plan.handOver, &HandOver, this, true});
    const FastStep step = search_.Count(plan.limit, answers, true);
    grid_.SetStop(plan.stop);
    if (search_.HandedOver()) return CountAlone(answers);
    if (plan.threads > 1) return CountBeside(step, answers);
    return step;
}

}  // namespace vanoria
