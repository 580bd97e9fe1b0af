// Reads the benchmark puzzle set's manifest and answer pictures.
#include "puzzle_set.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bench_options.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Turns the tab-separated manifest into entries and answers questions about them: which peer was
// faster, where the answer picture lies, and whether a result agrees with what is expected.
// Nothing is cached, so each call that needs a file opens it anew. Unreadable input raises no
// error here; it shows up as an empty list or as false.
constexpr size_t kManifestColumns = 9;  // the solution column may be left off
constexpr size_t kSolutionColumn = 9;

// "unique" may be followed by more text, but "multiple" must match exactly.
bool PeerDecided(const std::string& verdict) {
    return verdict.rfind("unique", 0) == 0 || verdict == "multiple";
}

// Empty fields between tabs are kept, but one after the last tab is not: a line ending in a tab
// has no extra field for it.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, '\t')) fields.push_back(field);
    return fields;
}

}  // namespace

std::vector<PuzzleEntry> ReadManifest(const std::string& dir) {
    std::vector<PuzzleEntry> rows;
    std::ifstream in(dir + "/manifest.tsv");
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() < kManifestColumns) continue;
        PuzzleEntry r;
        r.file = f[0];
        // Text that is not a number becomes 0 and the row is still kept.
        r.width = std::atoi(f[1].c_str());
        r.height = std::atoi(f[2].c_str());
        r.colours = std::atoi(f[3].c_str());
        r.answers = f[4];
        r.peer1 = f[5];
        r.peer1Seconds = std::atof(f[6].c_str());
        r.peer2 = f[7];
        r.peer2Seconds = std::atof(f[8].c_str());
        if (f.size() > kSolutionColumn) r.solution = f[kSolutionColumn];
        rows.push_back(r);
    }
    return rows;
}

double FasterPeer(const PuzzleEntry& r, double limit) {
    // -1 stands for no peer so far. With a limit of 1, peers at 2.0 and 0.5 seconds give 0.5, as
    // the first is ruled out; a time equal to the limit still counts.
    double best = -1;
    if (PeerDecided(r.peer1) && r.peer1Seconds <= limit) best = r.peer1Seconds;
    if (PeerDecided(r.peer2) && r.peer2Seconds <= limit && (best < 0 || r.peer2Seconds < best))
        best = r.peer2Seconds;
    return best;
}

std::string AnswerPath(const std::string& dir, const PuzzleEntry& entry) {
    return entry.solution.empty() ? "" : dir + "/" + entry.solution;
}

bool SameAsAnswerFile(const std::string& path, int width, int height,
                      const std::function<int(int x, int y)>& cellAt) {
    std::ifstream in(path);
    std::string line;
    for (int y = 0; y < height; ++y) {
        // A missing file fails here on the first row. Longer lines and further rows are ignored.
        if (!std::getline(in, line) || static_cast<int>(line.size()) < width) return false;
        for (int x = 0; x < width; ++x) {
            // strtol needs a terminated string, hence the one-character copy. A character that is
            // no hex digit reads as 0 and so matches an empty cell.
            const int c = std::strtol(std::string(1, line[x]).c_str(), nullptr, 16);
            if (c != cellAt(x, y)) return false;
        }
    }
    return true;
}

bool AgreesWithManifest(const PuzzleEntry& entry, const std::string& verdict,
                        bool matchesSolution) {
    // A unique puzzle needs both the verdict and the right picture. Expected counts other than
    // these two texts accept every verdict.
    if (entry.answers == "unique") return verdict == "unique" && matchesSolution;
    if (entry.answers == "multiple") return verdict == "multiple";
    return true;
}

bool LoadSetPuzzle(const BenchOptions& options, const PuzzleEntry& entry, Model& model) {
    if (!ModelAllocate(model) || !PzbLoad(options.dir + "/" + entry.file, model)) {
        std::printf("%-44s cannot be read\n", entry.file.c_str());
        return false;
    }
    ComputeTotals(model);
    return true;
}

std::vector<PuzzleEntry> AmbiguousPuzzles(const BenchOptions& options, int largestSide) {
    const std::vector<PuzzleEntry> rows = ReadManifest(options.dir);
    if (rows.empty()) std::fprintf(stderr, "no manifest in %s\n", options.dir.c_str());
    std::vector<PuzzleEntry> chosen;
    for (const PuzzleEntry& entry : rows)
        if (entry.answers == "multiple" && entry.width <= largestSide &&
            entry.height <= largestSide && Selected(options, entry.file))
            chosen.push_back(entry);
    return chosen;
}

}  // namespace vanoria
