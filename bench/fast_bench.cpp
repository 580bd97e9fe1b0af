// Times the fast engine on the shared puzzle set and on large drawn puzzles, one child process
// each.
//
// fast_bench [--puzzles DIR] [--seconds N] [--only SUBSTRING] [--no-set] [--no-synthetic]
//            [--threads N] [--hand-over BRANCHES] [--max-answers N] [--seeds N]
//            [--line-learners N] [--reflect-cells N] [--no-photo] [--photo-seeds N]
// With --seeds N every puzzle runs N times, the engine's seeds 0 to N - 1: the time shown is the
// slowest run's, the median beside it.
// Each puzzle runs in its own child so that its peak memory is its own and a crash or a
// timeout costs only that row.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/fast/fast_engine.h"
#include "bench_options.h"
#include "bench_report.h"
#include "child_runner.h"
#include "drawn_puzzles.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "model/puzzle_model.h"
#include "photo_puzzles.h"
#include "puzzle_set.h"

namespace vanoria {
namespace {

constexpr DrawnStyle kStyles[] = {kDrawnBlobs, kDrawnSpecks};
constexpr int kStyleSeedStep = 100;  // a drawn puzzle's seed is the base + style * 100 + colours
constexpr double kPeerResolution = 0.005;  // peers' times are given to hundredths
constexpr int kNoModel = 3;                // child exit codes
constexpr int kNoFile = 4;

// The engine's settings every child uses.
struct EngineChoice {
    int threads = FastDefaultThreads();
    long handOver = -2;                    // the engine's own choice
    int maxAnswers = kFastDefaultAnswers;  // two tell one answer from several
    int seeds = 1;
    int lineLearners = 0;          // learners that see the lines, the first of the portfolio's
    long reflectCells = -2;        // open cells from which reflection runs (-2: the engine's)
    bool photo = true;             // the photo-like family after the drawn puzzles
    int photoSeeds = kPhotoSeeds;  // its seeds 1 to this, per size and colour count
};
EngineChoice engineChoice;

struct Outcome {
    int answers = -1;  // -1: not decided (timeout or crash)
    int found = 0;     // answers found, also by a count the limit stopped
    bool learned = false;
    bool limitReached = false;
    bool stopped = false;
    bool matchesSolution = true;
    double seconds = 0;
    double medianSeconds = 0;  // over the seeds
    long peakKiB = 0;
};

// What one child analyses: a set file, or a drawn puzzle when style is set.
struct Job {
    std::string path, solution;
    const DrawnStyle* style = nullptr;
    const PhotoPicture* photo = nullptr;
    int colours = 0;
    uint32_t seed = 0;
    uint32_t engineSeed = 0;
    double seconds = kBenchDefaultSeconds;
};

// Runs in the child: loads or draws the puzzle, analyses it and fills the outcome.
int AnalyseInChild(const Job& job, Outcome& out) {
    Model model;
    if (!ModelAllocate(model)) return kNoModel;
    if (job.style) {
        DrawPuzzle(model, *job.style, job.colours, job.seed);
    } else if (job.photo) {
        DrawPhotoPuzzle(model, *job.photo);
    } else if (!PzbLoad(job.path, model)) {
        return kNoFile;
    }
    ComputeTotals(model);
    TimeLimit limit;
    FastOptions options;
    options.maxAnswers = engineChoice.maxAnswers;
    options.stop = {&TimeLimit::Poll, &limit};
    options.threads = engineChoice.threads;
    options.seed = job.engineSeed;
    options.lineLearners = engineChoice.lineLearners;
    if (engineChoice.reflectCells >= -1) options.reflectCells = engineChoice.reflectCells;
    if (engineChoice.handOver >= -1)
        options.handOverBranches = options.besideBranches = engineChoice.handOver;
    FastResult result;
    limit.Start(job.seconds);
    FastAnalyse(model, options, result);
    out.seconds = limit.Elapsed();
    out.stopped = result.stopped;
    out.learned = result.learned;
    out.limitReached = result.limitReached;
    out.answers = result.stopped ? -1 : result.answers;
    out.found = result.answers;
    if (!job.solution.empty() && result.answers == 1)
        out.matchesSolution =
            SameAsAnswerFile(job.solution, result.width, result.height, [&result](int x, int y) {
                return static_cast<int>(result.answer[y * result.width + x]);
            });
    return 0;
}

Outcome AnalyseOnce(const Job& job) {
    return RunIsolated<Outcome>([&job](Outcome& out) { return AnalyseInChild(job, out); });
}

// Once per seed: the slowest run, or a run whose count disagrees with the first one's, with the
// median time and the largest peak memory of them all.
Outcome Analyse(const Job& job) {
    std::vector<Outcome> runs;
    for (int seed = 0; seed < engineChoice.seeds; ++seed) {
        Job seeded = job;
        seeded.engineSeed = static_cast<uint32_t>(seed);
        runs.push_back(AnalyseOnce(seeded));
    }
    std::vector<double> times;
    Outcome shown = runs[0];
    long peakKiB = 0;
    for (const Outcome& o : runs) {
        times.push_back(o.seconds);
        peakKiB = std::max(peakKiB, o.peakKiB);
        const bool disagrees = o.answers != runs[0].answers || !o.matchesSolution;
        if (disagrees || (shown.answers == runs[0].answers && o.seconds > shown.seconds)) shown = o;
    }
    std::sort(times.begin(), times.end());
    shown.medianSeconds = times[times.size() / 2];
    shown.peakKiB = peakKiB;
    return shown;
}

// Beside a row's time, over several seeds: the median.
std::string MedianText(const Outcome& o) {
    if (engineChoice.seeds < 2) return "";
    char text[48];
    std::snprintf(text, sizeof text, " (median %.3f s over %d seeds)", o.medianSeconds,
                  engineChoice.seeds);
    return text;
}

std::string Verdict(const Outcome& o) {
    // A timeout with an answer found says so: the second was missing.
    if (o.answers < 0 && o.stopped && o.found > 0)
        return "timeout(" + std::to_string(o.found) + ")";
    if (o.answers < 0) return o.stopped ? "timeout" : "crash";
    if (o.answers == 0) return o.learned ? "none*" : "none";
    std::string verdict = o.answers == 1 ? "unique" : "multiple";
    // Counting past two, how many were found; + where the count reached its limit.
    if (o.answers > 1 && engineChoice.maxAnswers > kFastDefaultAnswers) {
        char count[24];
        std::snprintf(count, sizeof count, "(%d%s)", o.answers, o.limitReached ? "+" : "");
        verdict += count;
    }
    return o.learned ? verdict + "*" : verdict;  // * : the learning layer decided
}

bool TakeEngineOption(int argc, char** argv, int& i) {
    if (std::strcmp(argv[i], "--no-photo") == 0) {
        engineChoice.photo = false;
        return true;
    }
    if (i + 1 >= argc) return false;
    if (std::strcmp(argv[i], "--line-learners") == 0) {
        engineChoice.lineLearners = std::max(0, std::atoi(argv[++i]));
        return true;
    }
    if (std::strcmp(argv[i], "--reflect-cells") == 0) {
        engineChoice.reflectCells = std::atol(argv[++i]);
        return true;
    }
    if (std::strcmp(argv[i], "--photo-seeds") == 0) {
        engineChoice.photoSeeds = std::clamp(std::atoi(argv[++i]), 1, kPhotoSeeds);
        return true;
    }
    if (std::strcmp(argv[i], "--threads") == 0) {
        engineChoice.threads = std::atoi(argv[++i]);
        return true;
    }
    if (std::strcmp(argv[i], "--hand-over") == 0) {
        engineChoice.handOver = std::atol(argv[++i]);
        return true;
    }
    if (std::strcmp(argv[i], "--max-answers") == 0) {
        engineChoice.maxAnswers = std::max(1, std::atoi(argv[++i]));
        return true;
    }
    if (std::strcmp(argv[i], "--seeds") == 0) {
        engineChoice.seeds = std::max(1, std::atoi(argv[++i]));
        return true;
    }
    return false;
}

void BenchSet(const BenchOptions& options, const std::vector<PuzzleEntry>& rows, BenchTally& t) {
    std::printf("%-48s %9s %-13s %-9s %8s %8s %8s %s\n", "puzzle", "size", "manifest", "fast",
                "seconds", "peer", "MiB", "check");
    for (const PuzzleEntry& r : rows) {
        if (!Selected(options, r.file)) continue;
        Job job{options.dir + "/" + r.file, AnswerPath(options.dir, r)};
        job.seconds = options.seconds;
        const Outcome o = Analyse(job);
        const double peer = FasterPeer(r, kBenchDefaultSeconds);
        std::string v = Verdict(o);
        if (v.back() == '*') v.pop_back();
        v = v.substr(0, v.find('('));
        bool agree = AgreesWithManifest(r, v, o.matchesSolution);
        if (o.answers >= 0 && r.answers.rfind("unproven", 0) == 0) agree = v != "none";
        std::string check = agree ? "ok" : "WRONG";
        if (!agree && o.answers < 0) check = "undecided";
        if (!agree && o.answers >= 0) ++t.wrong;
        if (peer >= 0) {
            ++t.targets;
            const bool fastEnough = o.answers >= 0 && o.seconds <= std::max(peer, kPeerResolution);
            if (fastEnough && agree)
                ++t.met;
            else
                check += fastEnough ? "" : " slower";
        }
        t.peakKiB = std::max(t.peakKiB, o.peakKiB);
        t.seconds += o.seconds;
        std::printf("%-48s %9s %-13s %-9s %8.3f %8.2f %8.1f %s%s\n", r.file.c_str(),
                    SizeText(r.width, r.height, r.colours).c_str(), r.answers.c_str(),
                    Verdict(o).c_str(), o.seconds, peer, MiB(o.peakKiB), check.c_str(),
                    MedianText(o).c_str());
        std::fflush(stdout);
    }
    PrintSetSummary(t);
}

// The share of a drawn puzzle's cells that are painted.
double Filled(const Model& model) {
    int painted = 0;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) painted += model.Cell(x, y).shown != 0;
    return double(painted) / (double(model.DrawSize.x) * model.DrawSize.y);
}

// Black-and-white blob pictures about half filled, as an imported photograph gives: per seed,
// the fewest blobs (in steps of kHalfStep) that fill at least kHalfLow of the picture.
constexpr int kHalfSeeds = 3;
constexpr int kHalfStep = 10;
constexpr double kHalfLow = 0.40;

void BenchHalfFilled(const BenchOptions& options, BenchTally& t) {
    std::printf("\n%-48s %9s %6s %-9s %8s %8s\n", "half filled", "size", "filled", "fast",
                "seconds", "MiB");
    Model model;
    if (!ModelAllocate(model)) return;
    for (int seed = 1; seed <= kHalfSeeds; ++seed) {
        const std::string label = "half-s" + std::to_string(seed);
        if (!Selected(options, label)) continue;
        DrawnStyle style = kDrawnBlobs;
        style.name = "half";
        style.shapes = kHalfStep;
        for (;; style.shapes += kHalfStep) {
            DrawPuzzle(model, style, 1, kDrawnSeed + seed);
            if (Filled(model) >= kHalfLow) break;
        }
        Job job;
        job.style = &style;
        job.colours = 1;
        job.seed = kDrawnSeed + seed;
        job.seconds = options.seconds;
        const Outcome o = Analyse(job);
        t.peakKiB = std::max(t.peakKiB, o.peakKiB);
        char name[48];
        std::snprintf(name, sizeof name, "%s (%d blobs)", label.c_str(), style.shapes);
        std::printf("%-48s %9s %5.0f%% %-9s %8.3f %8.1f%s\n", name,
                    SizeText(kDrawnSize, kDrawnSize, 1).c_str(), 100 * Filled(model),
                    Verdict(o).c_str(), o.seconds, MiB(o.peakKiB), MedianText(o).c_str());
        std::fflush(stdout);
    }
}

void BenchSynthetic(const BenchOptions& options, BenchTally& t) {
    std::printf("\n%-48s %9s %-9s %8s %8s\n", "drawn", "size", "fast", "seconds", "MiB");
    for (int style = 0; style < static_cast<int>(std::size(kStyles)); ++style)
        for (int colours = 1; colours <= kDrawnMaxColours; ++colours) {
            if (!Selected(options, DrawnName(kStyles[style], colours))) continue;
            Job job;
            job.style = &kStyles[style];
            job.colours = colours;
            job.seed = kDrawnSeed + style * kStyleSeedStep + colours;
            job.seconds = options.seconds;
            const Outcome o = Analyse(job);
            t.peakKiB = std::max(t.peakKiB, o.peakKiB);
            std::printf("%-48s %9s %-9s %8.3f %8.1f%s\n", DrawnName(*job.style, colours).c_str(),
                        SizeText(kDrawnSize, kDrawnSize, colours).c_str(), Verdict(o).c_str(),
                        o.seconds, MiB(o.peakKiB), MedianText(o).c_str());
            std::fflush(stdout);
        }
}

// One size and colour count of the photo-like family: how many of its seeds were decided, and
// the median and the slowest time over them (each the worst over the engine's seeds), an
// undecided puzzle counting as the limit.
std::string PhotoGroupLine(const PhotoPicture& group, std::vector<double>& times, int decided) {
    std::sort(times.begin(), times.end());
    char line[160];
    std::snprintf(line, sizeof line,
                  "%d colour%s %4dx%-4d %3d/%-3zu decided  median %8.3f s  worst %8.3f s",
                  group.colours, group.colours > 1 ? "s" : " ", group.side, group.side, decided,
                  times.size(), times[times.size() / 2], times.back());
    return line;
}

void BenchPhoto(const BenchOptions& options, BenchTally& t) {
    std::printf("\n%-48s %9s %-9s %8s %8s\n", "photo-like", "size", "fast", "seconds", "MiB");
    std::vector<std::string> summary;
    for (int colours = 1; colours <= kPhotoMostColours; ++colours)
        for (int side = kPhotoSmallest; side <= kPhotoLargest; side += kPhotoSizeStep) {
            std::vector<double> times;
            int decided = 0;
            PhotoPicture picture{side, colours, 1};
            for (int seed = 1; seed <= engineChoice.photoSeeds; ++seed) {
                picture.seed = static_cast<uint32_t>(seed);
                if (!Selected(options, PhotoName(picture))) continue;
                Job job;
                job.photo = &picture;
                job.seconds = options.seconds;
                const Outcome o = Analyse(job);
                t.peakKiB = std::max(t.peakKiB, o.peakKiB);
                times.push_back(o.answers >= 0 ? o.seconds : options.seconds);
                decided += o.answers >= 0;
                std::printf("%-48s %9s %-9s %8.3f %8.1f%s\n", PhotoName(picture).c_str(),
                            SizeText(side, side, colours).c_str(), Verdict(o).c_str(), o.seconds,
                            MiB(o.peakKiB), MedianText(o).c_str());
                std::fflush(stdout);
            }
            if (!times.empty()) summary.push_back(PhotoGroupLine(picture, times, decided));
        }
    if (!summary.empty()) std::printf("\nphoto-like family, by colours and size:\n");
    for (const std::string& line : summary) std::printf("%s\n", line.c_str());
}

}  // namespace
}  // namespace vanoria

int main(int argc, char** argv) {
    using namespace vanoria;
    BenchOptions options;
    if (!ParseBenchOptions(
            argc, argv,
            "fast_bench [--puzzles DIR] [--seconds N] [--only S] [--no-set] "
            "[--no-synthetic] [--threads N] [--hand-over BRANCHES] [--max-answers N] [--seeds N] "
            "[--line-learners N] [--reflect-cells N] [--no-photo] [--photo-seeds N]",
            options, &TakeEngineOption))
        return 2;
    BenchTally t;
    if (options.set) {
        const std::vector<PuzzleEntry> rows = ReadManifest(options.dir);
        if (rows.empty()) {
            std::fprintf(stderr, "no manifest in %s\n", options.dir.c_str());
            return 2;
        }
        BenchSet(options, rows, t);
    }
    if (options.synthetic) {
        BenchSynthetic(options, t);
        BenchHalfFilled(options, t);
        if (engineChoice.photo) BenchPhoto(options, t);
    }
    PrintPeak(t);
    return t.wrong ? 1 : 0;
}
