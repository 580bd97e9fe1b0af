// Times the editor's analysis command on the shared puzzle set and on large drawn puzzles, each
// in its own child process under a time limit.
//
// analysis_bench [--puzzles DIR] [--seconds N] [--only SUBSTRING] [--no-set] [--no-synthetic]
//                [--max-answers N]
// The set is read from DIR (default ../shared/puzzles, as seen from the repository).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/headless_host.h"
#include "bench_options.h"
#include "bench_report.h"
#include "child_runner.h"
#include "drawn_puzzles.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "model/puzzle_model.h"
#include "puzzle_set.h"

namespace vanoria {
namespace {

constexpr int kSetCalcTurn = 2;  // enough to prove an answer unique
constexpr int kStatusBytes = 64;
constexpr double kQuickPeer = 0.05;
constexpr int kNoModel = 3;  // child exit codes
constexpr int kNoFile = 4;

// What the child reports through its pipe.
struct Outcome {
    int done = 0;
    int answers = 0;
    int limitReached = 0;
    int stopped = 0;
    long difficulty = 0;
    int matchesSolution = 1;
    double seconds = 0;
    char status[kStatusBytes] = {};
    long peakKiB = 0;
};

// What one child analyses: a set file, or a drawn puzzle when drawnColours is above 0.
struct Job {
    std::string path, solution;
    int drawnColours = 0;
    double seconds = kBenchDefaultSeconds;
    int calcTurn = kSetCalcTurn;
};

// A headless host whose pump asks for a stop once the time is up.
struct DeadlineHost : HeadlessHost {
    TimeLimit limit;
    int expired = 0;
    int PumpMessages() override {
        if (!expired && limit.Passed()) expired = 1;
        return expired;
    }
};

// Runs in the child: loads or draws the puzzle, analyses it and fills the outcome.
int AnalyseInChild(const Job& job, Outcome& out) {
    Model model;
    DeadlineHost host;
    if (!ModelAllocate(model)) return kNoModel;
    if (job.drawnColours > 0) {
        DrawPuzzle(model, kDrawnBlobs, job.drawnColours, kDrawnSeed + job.drawnColours);
        ClearCells(model, ClearVariant::ClearWorking);  // the command starts from a blank grid
    } else if (!PzbLoad(job.path, model)) {
        return kNoFile;
    }
    ComputeTotals(model);
    AnalysisState state(host);
    state.calcTurn = job.calcTurn;
    SetAlgorithm(model, state, kMenuAlgorithmAuto);
    host.limit.Start(job.seconds);
    AnalysisCommand(model, state);
    out.seconds = host.limit.Elapsed();
    out.done = 1;
    out.answers = state.outcome.answers;
    out.limitReached = state.outcome.limitReached;
    out.stopped = host.expired;
    out.difficulty = host.difficulty;
    std::snprintf(out.status, sizeof out.status, "%s", host.status.c_str());
    if (!job.solution.empty() && out.answers == 1)
        out.matchesSolution = SameAsAnswerFile(
            job.solution, model.DrawSize.x, model.DrawSize.y,
            [&model](int x, int y) { return static_cast<int>(model.Cell(x, y).shown); });
    return 0;
}

Outcome Analyse(const Job& job) {
    // The first line solving cannot be stopped; a hard limit ends a child that overruns.
    const unsigned hardLimit = static_cast<unsigned>(job.seconds * 2 + 10);
    return RunIsolated<Outcome>([&job](Outcome& out) { return AnalyseInChild(job, out); },
                                hardLimit);
}

// unique, multiple, none, or timeout/crash when the count was not decided.
std::string Verdict(const Outcome& o) {
    if (!o.done) return "crash";
    if (o.stopped) return "timeout";
    if (o.answers == 0) return "none";
    return o.answers == 1 ? "unique" : "multiple";
}

void BenchSet(const BenchOptions& options, int calcTurn, BenchTally& t) {
    const std::vector<PuzzleEntry> rows = ReadManifest(options.dir);
    if (rows.empty()) std::fprintf(stderr, "no manifest in %s\n", options.dir.c_str());
    std::printf("%-44s %10s %-13s %-30s %6s %8s %8s %7s %s\n", "puzzle", "size", "manifest",
                "status", "diff", "seconds", "peer", "MiB", "check");
    for (const PuzzleEntry& r : rows) {
        if (!Selected(options, r.file)) continue;
        const Outcome o = Analyse(
            {options.dir + "/" + r.file, AnswerPath(options.dir, r), 0, options.seconds, calcTurn});
        const std::string v = Verdict(o);
        const bool agree = AgreesWithManifest(r, v, o.matchesSolution);
        std::string check = agree ? "ok" : (v == "timeout" || v == "crash" ? "undecided" : "WRONG");
        if (check == "WRONG") ++t.wrong;
        const double peer = FasterPeer(r, kBenchDefaultSeconds);
        if (peer >= 0) {
            ++t.targets;
            // Decided whenever a peer decided; no slower than twice the faster peer where that
            // peer needed more than a twentieth of a second.
            const bool decided = o.done && !o.stopped;
            const bool fastEnough = decided && (peer <= kQuickPeer || o.seconds <= 2 * peer);
            if (fastEnough && agree)
                ++t.met;
            else if (!fastEnough)
                check += " slow";
        }
        t.peakKiB = std::max(t.peakKiB, o.peakKiB);
        t.seconds += o.seconds;
        std::printf("%-44s %10s %-13s %-30s %6ld %8.3f %8.2f %7.1f %s\n", r.file.c_str(),
                    SizeText(r.width, r.height, r.colours).c_str(), r.answers.c_str(), o.status,
                    o.difficulty, o.seconds, peer, MiB(o.peakKiB), check.c_str());
        std::fflush(stdout);
    }
    PrintSetSummary(t);
}

void BenchSynthetic(const BenchOptions& options, int calcTurn, BenchTally& t) {
    std::printf("\n%-44s %10s %-30s %6s %8s %7s\n", "drawn (blobs)", "size", "status", "diff",
                "seconds", "MiB");
    for (int colours = 1; colours <= kDrawnMaxColours; ++colours) {
        if (!Selected(options, DrawnName(kDrawnBlobs, colours))) continue;
        const Outcome o = Analyse({"", "", colours, options.seconds, calcTurn});
        t.peakKiB = std::max(t.peakKiB, o.peakKiB);
        std::printf("%-44s %10s %-30s %6ld %8.3f %7.1f %s\n",
                    DrawnName(kDrawnBlobs, colours).c_str(),
                    SizeText(kDrawnSize, kDrawnSize, colours).c_str(), o.status, o.difficulty,
                    o.seconds, MiB(o.peakKiB), Verdict(o).c_str());
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace vanoria

int main(int argc, char** argv) {
    using namespace vanoria;
    int calcTurn = kSetCalcTurn;
    BenchOptions options;
    const auto maxAnswers = [&calcTurn](int argc, char** argv, int& i) {
        if (std::string(argv[i]) != "--max-answers" || i + 1 >= argc) return false;
        calcTurn = std::atoi(argv[++i]);
        return true;
    };
    if (!ParseBenchOptions(argc, argv,
                           "analysis_bench [--puzzles DIR] [--seconds N] [--only S] "
                           "[--max-answers N] [--no-set] [--no-synthetic]",
                           options, maxAnswers))
        return 2;
    BenchTally t;
    if (options.set) BenchSet(options, calcTurn, t);
    if (options.synthetic) BenchSynthetic(options, calcTurn, t);
    PrintPeak(t);
    return t.wrong ? 1 : 0;
}
