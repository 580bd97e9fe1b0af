// The analysis asks its host to pump between steps; the host here asks the stop instead.
#include "analysis/aids/difficulty_rating.h"

#include <memory>

#include "analysis/aids/scratch_puzzle.h"
#include "analysis/analysis_run.h"
#include "analysis/analysis_state.h"
#include "analysis/headless_host.h"

namespace vanoria {
namespace {

// One answer is all a rating needs; the second run proves there is no other.
constexpr int kRatingRuns = 2;

struct StoppableHost : HeadlessHost {
    FastStop stop;
    int PumpMessages() override { return stop.Asked() ? 1 : 0; }
};

}  // namespace

DifficultyRating RateDifficulty(const Model& source, const AidPicture& picture, FastStop stop) {
    auto puzzle = std::make_unique<ScratchPuzzle>();
    if (!puzzle->Make(source, picture)) return {};
    StoppableHost host;
    host.stop = stop;
    auto state = std::make_unique<AnalysisState>(host);
    state->calcTurn = kRatingRuns;
    SetAlgorithm(puzzle->model, *state, kMenuAlgorithmAuto);
    AnalysisCommand(puzzle->model, *state);
    if (state->outcome.stopped || state->outcome.answers != 1) return {};
    return {true, host.difficulty};
}

}  // namespace vanoria
