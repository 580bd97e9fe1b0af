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

    // Every productive pass tells its count; a run starts by telling 0, so the second 0 is
    // the second run, whose passes repeat what the first decided.
    void SetDifficultyText(long value) override {
        HeadlessHost::SetDifficultyText(value);
        if (!decidedAt || (value == 0 && ++runsStarted > 1)) {
            decidedAt = nullptr;
            return;
        }
        if (value > 0) NoteDecided(int(value));
    }

    void NoteDecided(int pass) {
        const int width = model->DrawSize.x;
        for (int y = 0; y < model->DrawSize.y; ++y)
            for (int x = 0; x < width; ++x) {
                const DrawCell& cell = model->Cell(x, y);
                int& at = (*decidedAt)[size_t(y) * width + x];
                if (at == 0 && (cell.shown != 0 || cell.mark)) at = pass;
            }
    }

    const Model* model = nullptr;
    std::vector<int>* decidedAt = nullptr;
    int runsStarted = 0;
};

}  // namespace

DifficultyRating RateDifficulty(const Model& source, const AidPicture& picture, FastStop stop,
                                std::vector<int>* decidedAt) {
    auto puzzle = std::make_unique<ScratchPuzzle>();
    if (!puzzle->Make(source, picture)) return {};
    StoppableHost host;
    host.stop = stop;
    host.model = &puzzle->model;
    if (decidedAt) {
        decidedAt->assign(picture.size(), 0);
        host.decidedAt = decidedAt;
    }
    auto state = std::make_unique<AnalysisState>(host);
    state->calcTurn = kRatingRuns;
    SetAlgorithm(puzzle->model, *state, kMenuAlgorithmAuto);
    AnalysisCommand(puzzle->model, *state);
    if (state->outcome.stopped || state->outcome.answers != 1) return {};
    return {true, host.difficulty};
}

}  // namespace vanoria
