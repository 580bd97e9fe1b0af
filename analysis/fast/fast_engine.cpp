// Runs the fast engine on a model's clues and shows its first answer in the model.
#include "analysis/fast/fast_engine.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>

#include "analysis/analysis_run.h"
#include "analysis/fast/fast_portfolio.h"
#include "analysis/fast/fast_probe.h"
#include "analysis/fast/fast_search.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Grids of this many cells probe on a team of threads: smaller ones probe too quickly for the
// hand-overs to pay.
constexpr size_t kTeamCells = 40000;
// Rounds of such a grid with this many open cells are probed by the team.
constexpr size_t kTeamRoundCells = 10000;
// Threads of a probing team at most, the caller's included.
constexpr int kTeamMost = 8;

void SumColors(const LineSet& set, int lines, int64_t* sums) {
    for (int i = 0; i < lines; ++i) {
        const NumLine& line = set.lines[i];
        for (int k = 0; k < line.count; ++k) sums[line.items[k].color] += line.items[k].number;
    }
}

// Every painted cell is counted once by its column and once by its row, colour by colour.
bool ColorTotalsAgree(const Model& model) {
    int64_t columns[kColorCount] = {};
    int64_t rows[kColorCount] = {};
    SumColors(model.XLines, model.DrawSize.x, columns);
    SumColors(model.YLines, model.DrawSize.y, rows);
    return std::equal(columns + 1, columns + kColorCount, rows + 1);
}

// The caller's stop, asked after the work so far has been written where the caller reads it.
struct WorkingStop {
    FastStop stop;
    FastWork* work;
    const FastProber* prober;
    const FastSearch* search;

    static bool Poll(void* context) {
        auto& self = *static_cast<WorkingStop*>(context);
        self.work->probes = self.prober->Probes();
        self.work->branches = self.search->Branches();
        return self.stop.poll && self.stop.poll(self.stop.context);
    }
};

}  // namespace

int FastDefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores), 1, kFastMaxThreads);
}

int FastAnalyse(const Model& model, const FastOptions& options, FastResult& result) {
    result = FastResult{};
    result.width = model.DrawSize.x;
    result.height = model.DrawSize.y;
    auto grid = std::make_unique<FastGrid>();
    if (!grid->Load(model)) {
        result.malformed = true;
        return 0;
    }
    if (!ColorTotalsAgree(model)) return 0;
    FastProber prober(*grid);
    prober.Reset();
    std::unique_ptr<FastProbeTeam> team;
    if (options.threads > 1 && static_cast<size_t>(grid->CellCount()) >= kTeamCells) {
        team = std::make_unique<FastProbeTeam>(std::min(options.threads, kTeamMost) - 1,
                                               kTeamRoundCells);
        prober.SetTeam(team.get());
    }
    FastSearch search(*grid, prober);
    FastPortfolio portfolio(*grid, prober, search);
    FastPlan plan;
    plan.limit = std::max(1, options.maxAnswers);
    WorkingStop working{options.stop, options.work, &prober, &search};
    plan.stop = options.work ? FastStop{&WorkingStop::Poll, &working} : options.stop;
    plan.threads = options.threads;
    plan.handOver = options.threads > 1 ? options.besideBranches : options.handOverBranches;
    plan.reflectCells = options.reflectCells;
    plan.reflectLearnCells = options.reflectLearnCells;
    plan.seed = options.seed;
    plan.lineLearners = options.lineLearners;
    plan.finders = options.finders;
    FastAnswers answers;
    answers.wanted = options.drawing;
    answers.keep = options.keepAnswers;
    const FastStep step = portfolio.Count(plan, answers);
    result.learned = portfolio.Learned();
    result.linesSolved = grid->LinesSolved();
    result.probes = prober.Probes();
    result.branches = search.Branches();
    result.answers = answers.count;
    result.limitReached = answers.limitReached;
    result.stopped = step == FastStep::Stopped;
    result.drawingFound = answers.wantedFound;
    result.keptAnswers = std::move(answers.kept);
    result.answer = answers.wantedFound ? std::move(answers.wanted) : std::move(answers.first);
    for (int y = 0; y < result.height && !answers.differs.empty(); ++y)
        for (int x = 0; x < result.width; ++x)
            if (answers.differs[y * result.width + x]) result.differingCells.push_back({x, y});
    return std::min(result.answers, 2);
}

std::vector<uint8_t> FastDrawingOf(const Model& model) {
    const int width = model.DrawSize.x;
    std::vector<uint8_t> drawing(size_t(width) * model.DrawSize.y);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            drawing[size_t(y) * width + x] = uint8_t(model.Cell(x, y).shown);
    return drawing;
}

void FastShowResult(Model& model, const FastResult& result) {
    if (result.answers == 0 || result.width != model.DrawSize.x ||
        result.height != model.DrawSize.y)
        return;
    for (int x = 0; x < result.width; ++x)
        for (int y = 0; y < result.height; ++y) {
            DrawCell& cell = model.Cell(x, y);
            const int color = result.answer[y * result.width + x];
            cell.shown = color;
            cell.mark = color == 0;
            cell.searchMark = 0;
            cell.xItem = cell.yItem = 0;
            cell.picture = color;
        }
    model.analysisShown = 1;
}

std::string FastStatusText(const FastResult& result) {
    // A count stopped before its first answer knows nothing about the answers.
    if (result.answers == 0) return result.stopped ? kTextStop : kTextNoAnswer;
    if (result.answers == 1 && !result.stopped) return kTextUnique;
    const bool cutShort = result.limitReached || result.stopped;
    char text[64];
    std::snprintf(text, sizeof text, cutShort ? kTextAtLeastAnswers : kTextAnswers, result.answers);
    return text;
}

}  // namespace vanoria
