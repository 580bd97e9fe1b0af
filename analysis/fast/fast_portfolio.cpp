// The learner's thread reads only its own copy of the puzzle and writes only its own answers;
// the calling thread alone touches the grid and asks the caller's stop.
#include "analysis/fast/fast_portfolio.h"

#include <system_error>

namespace vanoria {

FastPortfolio::~FastPortfolio() {
    EndLearner();
}

bool FastPortfolio::PollSearch(void* context) {
    auto& self = *static_cast<FastPortfolio*>(context);
    if (self.learnerDecided_.load(std::memory_order_acquire)) return true;
    return self.plan_.stop.poll && self.plan_.stop.poll(self.plan_.stop.context);
}

bool FastPortfolio::PollLearner(void* context) {
    return static_cast<FastPortfolio*>(context)->stopLearner_.load(std::memory_order_relaxed);
}

// On one thread the search gives up here; on more the learner starts beside it. A puzzle whose
// clauses would not fit stays with the search.
bool FastPortfolio::HandOver(void* context) {
    auto& self = *static_cast<FastPortfolio*>(context);
    self.learner_.Load(self.grid_, self.root_);
    if (!self.learner_.Fits()) return false;
    return self.plan_.threads < 2 || !self.StartLearner();
}

bool FastPortfolio::StartLearner() {
    try {
        thread_ = std::thread([this] {
            learnerStep_ = learner_.Count(plan_.limit, learnerAnswers_, {&PollLearner, this});
            if (learnerStep_ == FastStep::Ok && !stopLearner_.load(std::memory_order_relaxed))
                learnerDecided_.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void FastPortfolio::EndLearner() {
    if (!thread_.joinable()) return;
    stopLearner_.store(true, std::memory_order_relaxed);
    thread_.join();
}

// The learner counts from the start again: the answers the search found go.
FastStep FastPortfolio::CountAlone(FastAnswers& answers) {
    FastAnswers fresh;
    fresh.wanted = std::move(answers.wanted);
    answers = std::move(fresh);
    learned_ = true;
    return learner_.Count(plan_.limit, answers, plan_.stop);
}

// The search has ended, by deciding, by the caller's stop or because the learner decided.
FastStep FastPortfolio::CountBeside(FastStep searchStep, FastAnswers& answers) {
    if (searchStep == FastStep::Ok) {
        EndLearner();
        return searchStep;
    }
    const bool decided = learnerDecided_.load(std::memory_order_acquire);
    EndLearner();
    // A stopped count reports the answers it did find, whichever engine found more.
    if (decided || learnerAnswers_.count > answers.count) answers = std::move(learnerAnswers_);
    learned_ = decided;
    return decided ? FastStep::Ok : FastStep::Stopped;
}

FastStep FastPortfolio::Count(const FastPlan& plan, FastAnswers& answers) {
    plan_ = plan;
    learned_ = false;
    stopLearner_ = false;
    learnerDecided_ = false;
    learnerAnswers_ = FastAnswers{};
    learnerAnswers_.wanted = answers.wanted;
    grid_.SetStop(plan.stop);
    const FastStep root = prober_.Run();
    if (root == FastStep::Stopped) return root;
    if (root == FastStep::Contradiction) return FastStep::Ok;
    root_.resize(grid_.CellCount());
    for (int i = 0; i < grid_.CellCount(); ++i) root_[i] = grid_.Mask(i);
    grid_.SetStop({&PollSearch, this});
    search_.SetHandOver({plan.handOver, &HandOver, this});
    const FastStep step = search_.Count(plan.limit, answers, true);
    grid_.SetStop(plan.stop);
    if (thread_.joinable()) return CountBeside(step, answers);
    if (search_.HandedOver()) return CountAlone(answers);
    return step;
}

}  // namespace vanoria
