// Times the editor's analysis command on the shared puzzle set and on large drawn puzzles, each
// in its own child process under a time limit.
//
// analysis_bench [--puzzles DIR] [--seconds N] [--only SUBSTRING] [--no-set] [--no-synthetic]
//                [--max-answers N]
// The set is read from DIR (default ../shared/puzzles, as seen from the repository).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/headless_host.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

constexpr double kDefaultSeconds = 60.0;
constexpr int kSetCalcTurn = 2;  // enough to prove an answer unique
constexpr int kSyntheticSize = 320;
constexpr int kBlobsPerPicture = 400;
constexpr uint32_t kSyntheticSeed = 20261218;
constexpr int kStatusBytes = 64;
constexpr double kQuickPeer = 0.05;

struct Row {
    std::string file, answers, peer1, peer2, solution;
    double peer1Seconds = 0, peer2Seconds = 0;
    int width = 0, height = 0, colours = 0;
};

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

std::vector<Row> ReadManifest(const std::string& dir) {
    std::vector<Row> rows;
    std::ifstream in(dir + "/manifest.tsv");
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t')) f.push_back(field);
        if (f.size() < 9) continue;
        Row r{f[0], f[4], f[5], f[7], f.size() > 9 ? f[9] : ""};
        r.width = std::atoi(f[1].c_str());
        r.height = std::atoi(f[2].c_str());
        r.colours = std::atoi(f[3].c_str());
        r.peer1Seconds = std::atof(f[6].c_str());
        r.peer2Seconds = std::atof(f[8].c_str());
        rows.push_back(r);
    }
    return rows;
}

bool PeerDecided(const std::string& verdict) {
    return verdict.rfind("unique", 0) == 0 || verdict == "multiple";
}

double FasterPeer(const Row& r) {
    double best = -1;
    if (PeerDecided(r.peer1) && r.peer1Seconds <= kDefaultSeconds) best = r.peer1Seconds;
    if (PeerDecided(r.peer2) && r.peer2Seconds <= kDefaultSeconds &&
        (best < 0 || r.peer2Seconds < best))
        best = r.peer2Seconds;
    return best;
}

// A headless host whose pump asks for a stop once the time is up.
struct DeadlineHost : HeadlessHost {
    std::chrono::steady_clock::time_point end;
    int expired = 0;
    int PumpMessages() override {
        if (!expired && std::chrono::steady_clock::now() >= end) expired = 1;
        return expired;
    }
};

bool SameAsSolution(const Model& model, const std::string& path) {
    std::ifstream in(path);
    std::string line;
    for (int y = 0; y < model.DrawSize.y; ++y) {
        if (!std::getline(in, line) || int(line.size()) < model.DrawSize.x) return false;
        for (int x = 0; x < model.DrawSize.x; ++x) {
            const int c = std::strtol(std::string(1, line[x]).c_str(), nullptr, 16);
            if (c != model.Cell(x, y).shown) return false;
        }
    }
    return true;
}

// Blank background with overlapping filled ellipses and rectangles in 1..colours.
void DrawSynthetic(Model& model, int colours, uint32_t seed) {
    ModelResize(model, model.NumberSize.x, model.NumberSize.y, kSyntheticSize, kSyntheticSize, 0,
                0);
    ClearCells(model, ClearVariant::ClearAll);
    std::mt19937 random(seed);
    for (int b = 0; b < kBlobsPerPicture; ++b) {
        const int cx = random() % kSyntheticSize, cy = random() % kSyntheticSize;
        const int rx = 3 + random() % 25, ry = 3 + random() % 25;
        const int colour = 1 + random() % colours;
        const bool ellipse = random() % 2;
        for (int x = std::max(0, cx - rx); x <= std::min(kSyntheticSize - 1, cx + rx); ++x)
            for (int y = std::max(0, cy - ry); y <= std::min(kSyntheticSize - 1, cy + ry); ++y) {
                const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
                if (!ellipse || dx * dx + dy * dy <= 1.0) model.Cell(x, y).shown = colour;
            }
    }
    DeriveClues(model, 0);
    ClearCells(model, ClearVariant::ClearWorking);
    ComputeTotals(model);
}

void RunChild(int fd, const std::string& path, int synthColours, const std::string& solution,
              double seconds, int calcTurn) {
    Model model;
    DeadlineHost host;
    Outcome out;
    if (!ModelAllocate(model)) _exit(3);
    if (synthColours > 0)
        DrawSynthetic(model, synthColours, kSyntheticSeed + synthColours);
    else if (!PzbLoad(path, model))
        _exit(4);
    ComputeTotals(model);
    AnalysisState state(host);
    state.calcTurn = calcTurn;
    SetAlgorithm(model, state, kMenuAlgorithmAuto);
    const auto start = std::chrono::steady_clock::now();
    host.end = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(seconds));
    AnalysisCommand(model, state);
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.done = 1;
    out.answers = state.outcome.answers;
    out.limitReached = state.outcome.limitReached;
    out.stopped = host.expired;
    out.difficulty = host.difficulty;
    std::snprintf(out.status, sizeof out.status, "%s", host.status.c_str());
    if (!solution.empty() && out.answers == 1)
        out.matchesSolution = SameAsSolution(model, solution);
    if (write(fd, &out, sizeof out) != sizeof out) _exit(5);
    _exit(0);
}

Outcome RunIsolated(const std::string& path, int synthColours, const std::string& solution,
                    double seconds, int calcTurn) {
    int fds[2];
    Outcome out;
    if (pipe(fds) != 0) return out;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The first line solving cannot be stopped; a hard limit ends a child that overruns.
        alarm(static_cast<unsigned>(seconds * 2 + 10));
        RunChild(fds[1], path, synthColours, solution, seconds, calcTurn);
    }
    close(fds[1]);
    Outcome got;
    const bool ok = read(fds[0], &got, sizeof got) == sizeof got;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (ok) out = got;
    out.peakKiB = usage.ru_maxrss;
    return out;
}

// unique, multiple, none, or timeout/crash when the count was not decided.
std::string Verdict(const Outcome& o) {
    if (!o.done) return "crash";
    if (o.stopped) return "timeout";
    if (o.answers == 0) return "none";
    return o.answers == 1 ? "unique" : "multiple";
}

struct Totals {
    int targets = 0, met = 0, wrong = 0;
    long peakKiB = 0;
    double seconds = 0;
};

void BenchSet(const std::string& dir, const std::string& only, double seconds, int calcTurn,
              Totals& t) {
    const std::vector<Row> rows = ReadManifest(dir);
    if (rows.empty()) std::fprintf(stderr, "no manifest in %s\n", dir.c_str());
    std::printf("%-44s %10s %-13s %-30s %6s %8s %8s %7s %s\n", "puzzle", "size", "manifest",
                "status", "diff", "seconds", "peer", "MiB", "check");
    for (const Row& r : rows) {
        if (!only.empty() && r.file.find(only) == std::string::npos) continue;
        const std::string solution = r.solution.empty() ? "" : dir + "/" + r.solution;
        const Outcome o = RunIsolated(dir + "/" + r.file, 0, solution, seconds, calcTurn);
        const std::string v = Verdict(o);
        bool agree = true;
        if (r.answers == "unique") agree = v == "unique" && o.matchesSolution;
        if (r.answers == "multiple") agree = v == "multiple";
        std::string check = agree ? "ok" : (v == "timeout" || v == "crash" ? "undecided" : "WRONG");
        if (check == "WRONG") ++t.wrong;
        const double peer = FasterPeer(r);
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
        char size[32];
        std::snprintf(size, sizeof size, "%dx%dx%d", r.width, r.height, r.colours);
        std::printf("%-44s %10s %-13s %-30s %6ld %8.3f %8.2f %7.1f %s\n", r.file.c_str(), size,
                    r.answers.c_str(), o.status, o.difficulty, o.seconds, peer, o.peakKiB / 1024.0,
                    check.c_str());
        std::fflush(stdout);
    }
    std::printf("\nset: %d of %d targets met, %d wrong, %.2f s in all\n", t.met, t.targets, t.wrong,
                t.seconds);
}

void BenchSynthetic(double seconds, int calcTurn, Totals& t) {
    std::printf("\n%-44s %10s %-30s %6s %8s %7s\n", "drawn (blobs)", "size", "status", "diff",
                "seconds", "MiB");
    for (int colours = 1; colours <= 15; ++colours) {
        const Outcome o = RunIsolated("", colours, "", seconds, calcTurn);
        t.peakKiB = std::max(t.peakKiB, o.peakKiB);
        char name[48], size[32];
        std::snprintf(name, sizeof name, "blobs-%02d-colours", colours);
        std::snprintf(size, sizeof size, "%dx%dx%d", kSyntheticSize, kSyntheticSize, colours);
        std::printf("%-44s %10s %-30s %6ld %8.3f %7.1f %s\n", name, size, o.status, o.difficulty,
                    o.seconds, o.peakKiB / 1024.0, Verdict(o).c_str());
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace vanoria

int main(int argc, char** argv) {
    using namespace vanoria;
    std::string dir = "../shared/puzzles";
    std::string only;
    double seconds = kDefaultSeconds;
    int calcTurn = kSetCalcTurn;
    bool set = true, synthetic = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--puzzles" && i + 1 < argc)
            dir = argv[++i];
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--max-answers" && i + 1 < argc)
            calcTurn = std::atoi(argv[++i]);
        else if (a == "--no-set")
            set = false;
        else if (a == "--no-synthetic")
            synthetic = false;
        else {
            std::fprintf(stderr,
                         "usage: analysis_bench [--puzzles DIR] [--seconds N] [--only S] "
                         "[--max-answers N] [--no-set] [--no-synthetic]\n");
            return 2;
        }
    }
    Totals t;
    if (set) BenchSet(dir, only, seconds, calcTurn, t);
    if (synthetic) BenchSynthetic(seconds, calcTurn, t);
    std::printf("\npeak memory of any puzzle: %.1f MiB\n", t.peakKiB / 1024.0);
    return t.wrong ? 1 : 0;
}
