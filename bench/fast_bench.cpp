// Times the fast engine on the shared puzzle set and on large drawn puzzles, one child process
// each.
//
// fast_bench [--puzzles DIR] [--seconds N] [--only SUBSTRING] [--no-set] [--no-synthetic]
// Each puzzle runs in its own child so that its peak memory is its own and a crash or a
// timeout costs only that row.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/fast_engine.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

constexpr double kDefaultSeconds = 60.0;
constexpr int kSyntheticSize = 320;

// Drawn puzzles: a few large shapes leave little open; many small ones leave more to search.
struct SynthStyle {
    const char* name;
    int shapes;
    int minRadius;
    int radiusSpread;
};
constexpr SynthStyle kStyles[] = {{"blobs", 400, 3, 25}, {"specks", 5000, 0, 4}};
constexpr int kStyleFactor = 100;  // a drawn puzzle travels to its child as style * 100 + colours
constexpr uint32_t kSyntheticSeed = 20261218;

struct Row {
    std::string file, answers, peer1, peer2, solution;
    double peer1Seconds = 0, peer2Seconds = 0;
    int width = 0, height = 0, colours = 0;
};

struct Outcome {
    int answers = -1;  // -1: not decided (timeout or crash)
    bool limitReached = false;
    bool stopped = false;
    bool matchesSolution = true;
    double seconds = 0;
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
        Row r;
        r.file = f[0];
        r.width = std::atoi(f[1].c_str());
        r.height = std::atoi(f[2].c_str());
        r.colours = std::atoi(f[3].c_str());
        r.answers = f[4];
        r.peer1 = f[5];
        r.peer1Seconds = std::atof(f[6].c_str());
        r.peer2 = f[7];
        r.peer2Seconds = std::atof(f[8].c_str());
        if (f.size() > 9) r.solution = f[9];
        rows.push_back(r);
    }
    return rows;
}

bool PeerDecided(const std::string& verdict) {
    return verdict.rfind("unique", 0) == 0 || verdict == "multiple";
}

// The faster of the peers that decided the puzzle within the limit; negative when none did.
double FasterPeer(const Row& r, double limit) {
    double best = -1;
    if (PeerDecided(r.peer1) && r.peer1Seconds <= limit) best = r.peer1Seconds;
    if (PeerDecided(r.peer2) && r.peer2Seconds <= limit && (best < 0 || r.peer2Seconds < best))
        best = r.peer2Seconds;
    return best;
}

struct Deadline {
    std::chrono::steady_clock::time_point end;
    static bool Poll(void* context) {
        return std::chrono::steady_clock::now() >= static_cast<Deadline*>(context)->end;
    }
};

bool SameAsSolution(const FastResult& result, const std::string& path) {
    std::ifstream in(path);
    std::string line;
    for (int y = 0; y < result.height; ++y) {
        if (!std::getline(in, line) || static_cast<int>(line.size()) < result.width) return false;
        for (int x = 0; x < result.width; ++x) {
            const int c = std::strtol(std::string(1, line[x]).c_str(), nullptr, 16);
            if (c != result.answer[y * result.width + x]) return false;
        }
    }
    return true;
}

// Blank background with overlapping filled ellipses and rectangles in 1..colours.
void DrawSynthetic(Model& model, const SynthStyle& style, int colours, uint32_t seed) {
    ModelResize(model, model.NumberSize.x, model.NumberSize.y, kSyntheticSize, kSyntheticSize, 0,
                0);
    ClearCells(model, ClearVariant::ClearAll);
    std::mt19937 random(seed);
    for (int b = 0; b < style.shapes; ++b) {
        const int cx = random() % kSyntheticSize, cy = random() % kSyntheticSize;
        const int rx = style.minRadius + random() % style.radiusSpread;
        const int ry = style.minRadius + random() % style.radiusSpread;
        const int colour = 1 + random() % colours;
        const bool ellipse = random() % 2;
        for (int x = std::max(0, cx - rx); x <= std::min(kSyntheticSize - 1, cx + rx); ++x)
            for (int y = std::max(0, cy - ry); y <= std::min(kSyntheticSize - 1, cy + ry); ++y) {
                // A radius of 0 is a single cell (or a bar of rectangle cells).
                const double dx = double(x - cx) / (rx > 0 ? rx : 0.5);
                const double dy = double(y - cy) / (ry > 0 ? ry : 0.5);
                if (!ellipse || dx * dx + dy * dy <= 1.0) model.Cell(x, y).shown = colour;
            }
    }
    DeriveClues(model, 0);
    ComputeTotals(model);
}

// Runs in the child: loads or draws the puzzle, analyses it and writes the outcome to fd.
void RunChild(int fd, const std::string& path, int synthColours, const std::string& solution,
              double seconds) {
    Model model;
    Outcome out;
    if (!ModelAllocate(model)) _exit(3);
    if (synthColours > 0) {
        DrawSynthetic(model, kStyles[synthColours / kStyleFactor], synthColours % kStyleFactor,
                      kSyntheticSeed + synthColours);
    } else if (!PzbLoad(path, model)) {
        _exit(4);
    }
    ComputeTotals(model);
    Deadline deadline;
    FastOptions options;
    options.maxAnswers = 2;  // enough to tell one answer from several
    options.stop = {&Deadline::Poll, &deadline};
    FastResult result;
    const auto start = std::chrono::steady_clock::now();
    deadline.end = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(seconds));
    FastAnalyse(model, options, result);
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.stopped = result.stopped;
    out.limitReached = result.limitReached;
    out.answers = result.stopped ? -1 : result.answers;
    if (!solution.empty() && result.answers == 1)
        out.matchesSolution = SameAsSolution(result, solution);
    if (write(fd, &out, sizeof out) != sizeof out) _exit(5);
    _exit(0);
}

Outcome RunIsolated(const std::string& path, int synthColours, const std::string& solution,
                    double seconds) {
    int fds[2];
    Outcome out;
    if (pipe(fds) != 0) return out;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunChild(fds[1], path, synthColours, solution, seconds);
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

const char* Verdict(const Outcome& o) {
    if (o.answers < 0) return o.stopped ? "timeout" : "crash";
    if (o.answers == 0) return "none";
    return o.answers == 1 ? "unique" : "multiple";
}

}  // namespace
}  // namespace vanoria

int main(int argc, char** argv) {
    using namespace vanoria;
    std::string dir = "../shared/puzzles";
    std::string only;
    double seconds = kDefaultSeconds;
    bool set = true, synthetic = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--puzzles" && i + 1 < argc)
            dir = argv[++i];
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--no-set")
            set = false;
        else if (a == "--no-synthetic")
            synthetic = false;
        else {
            std::fprintf(stderr,
                         "usage: fast_bench [--puzzles DIR] [--seconds N] [--only S] "
                         "[--no-set] [--no-synthetic]\n");
            return 2;
        }
    }
    int targets = 0, met = 0, wrong = 0;
    long peak = 0;
    double total = 0;
    if (set) {
        const std::vector<Row> rows = ReadManifest(dir);
        if (rows.empty()) {
            std::fprintf(stderr, "no manifest in %s\n", dir.c_str());
            return 2;
        }
        std::printf("%-48s %9s %-13s %-9s %8s %8s %8s %s\n", "puzzle", "size", "manifest", "fast",
                    "seconds", "peer", "MiB", "check");
        for (const Row& r : rows) {
            if (!only.empty() && r.file.find(only) == std::string::npos) continue;
            const std::string solution = r.solution.empty() ? "" : dir + "/" + r.solution;
            const Outcome o = RunIsolated(dir + "/" + r.file, 0, solution, seconds);
            const double peer = FasterPeer(r, kDefaultSeconds);
            const std::string v = Verdict(o);
            bool agree = true;
            if (r.answers == "unique") agree = v == "unique" && o.matchesSolution;
            if (r.answers == "multiple") agree = v == "multiple";
            if (o.answers >= 0 && r.answers.rfind("unproven", 0) == 0) agree = v != "none";
            std::string check = agree ? "ok" : "WRONG";
            if (!agree && o.answers < 0) check = "undecided";
            if (!agree && o.answers >= 0) ++wrong;
            if (peer >= 0) {
                ++targets;
                // Peers' times are given to hundredths.
                const bool fastEnough = o.answers >= 0 && o.seconds <= std::max(peer, 0.005);
                if (fastEnough && agree)
                    ++met;
                else
                    check += fastEnough ? "" : " slower";
            }
            peak = std::max(peak, o.peakKiB);
            total += o.seconds;
            char size[32];
            std::snprintf(size, sizeof size, "%dx%dx%d", r.width, r.height, r.colours);
            std::printf("%-48s %9s %-13s %-9s %8.3f %8.2f %8.1f %s\n", r.file.c_str(), size,
                        r.answers.c_str(), v.c_str(), o.seconds, peer, o.peakKiB / 1024.0,
                        check.c_str());
            std::fflush(stdout);
        }
        std::printf("\nset: %d of %d targets met, %d wrong, %.2f s in all\n", met, targets, wrong,
                    total);
    }
    if (synthetic) {
        std::printf("\n%-48s %9s %-9s %8s %8s\n", "drawn", "size", "fast", "seconds", "MiB");
        for (int style = 0; style < static_cast<int>(std::size(kStyles)); ++style)
            for (int colours = 1; colours <= 15; ++colours) {
                const Outcome o = RunIsolated("", style * kStyleFactor + colours, "", seconds);
                peak = std::max(peak, o.peakKiB);
                char name[48], size[32];
                std::snprintf(name, sizeof name, "%s-%02d-colours", kStyles[style].name, colours);
                std::snprintf(size, sizeof size, "%dx%dx%d", kSyntheticSize, kSyntheticSize,
                              colours);
                std::printf("%-48s %9s %-9s %8.3f %8.1f\n", name, size, Verdict(o), o.seconds,
                            o.peakKiB / 1024.0);
                std::fflush(stdout);
            }
    }
    std::printf("\npeak memory of any puzzle: %.1f MiB\n", peak / 1024.0);
    return wrong ? 1 : 0;
}
