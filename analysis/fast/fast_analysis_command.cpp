// The fast engine run as the analyse command: the host's pump and stop request, the result texts.
#include "analysis/fast/fast_analysis_command.h"

#include <algorithm>
#include <chrono>

#include "analysis/analysis_run.h"
#include "analysis/answer_store.h"
#include "analysis/fast/fast_engine.h"

namespace vanoria {
namespace {

// The engine polls far more often than a screen needs; the events run about every frame.
constexpr auto kPumpInterval = std::chrono::milliseconds(16);

struct PumpClock {
    AnalysisState* state;
    std::chrono::steady_clock::time_point last;
    FastWork work;
};

bool PollStop(void* context) {
    auto& clock = *static_cast<PumpClock*>(context);
    const auto now = std::chrono::steady_clock::now();
    if (now - clock.last < kPumpInterval) return clock.state->stopRequest != 0;
    clock.last = now;
    clock.state->work = {clock.work.branches, clock.work.probes};
    if (PumpMessages(*clock.state)) return true;
    // The count is one run: a result dialog closed during it, or a closing program, stops it
    // here rather than after the run as the step-by-step count does.
    AnalysisState& state = *clock.state;
    if (!state.host->IsResultDialogOpen() || state.programClosing) state.stopRequest = 1;
    return state.stopRequest != 0;
}

// The answer goes to the picture; without one the user's picture from before the count comes
// back, as it does at the end of any count.
void LeaveResult(Model& model, const FastResult& result) {
    FastShowResult(model, result);
    FinishRun(model);
    if (result.answers == 0) ShowChosenAnswer(model);
    AnswerStoreClear(model);
}

}  // namespace

void FastAnalysisCommand(Model& model, AnalysisState& state) {
    AnalysisHost& host = *state.host;
    // Answers kept from a stopped count of the other engine are no part of this one.
    AnswerStoreClear(model);
    TakeBeforeSnapshot(model);
    BeginCountRun(model, state, 0);
    host.SetDifficultyText(kNoDifficulty);
    FastOptions options;
    options.drawing = FastDrawingOf(model);  // before the run clears it
    PrepareRun(model, state);
    host.BeginCellPainting();
    PumpClock clock{&state, {}, {}};  // the first poll lets the events run
    options.maxAnswers = state.calcTurn;
    options.keepAnswers = std::min(state.calcTurn, kKeptAnswersMax);
    options.stop = {&PollStop, &clock};
    options.work = &clock.work;
    options.threads = state.fastThreads > 0 ? state.fastThreads : FastDefaultThreads();
    FastResult result;
    FastAnalyse(model, options, result);
    state.work = {result.branches, result.probes};
    host.EndCellPainting();
    LeaveResult(model, result);
    state.keptAnswers = std::move(result.keptAnswers);
    host.SetStatusText(FastStatusText(result).c_str());
    host.SetDifficultyText(kNoDifficulty);
    host.InvalidateWholeView();
    host.InvalidatePictureView();
    EndCountRun(model, state);
    state.outcome = {result.answers, 1, result.limitReached ? 1 : 0, result.stopped ? 1 : 0};
    state.stopRequest = 0;
}

}  // namespace vanoria
