// The benchmark puzzle set: its manifest rows, the peers' figures and the answer pictures.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vanoria {

// One line of manifest.tsv: the file, its size, the expected count and two peers' verdicts.
struct PuzzleEntry {
    std::string file, answers, peer1, peer2, solution;
    double peer1Seconds = 0, peer2Seconds = 0;
    int width = 0, height = 0, colours = 0;
};

// The rows of dir/manifest.tsv; empty when the manifest is missing. Short lines are skipped.
std::vector<PuzzleEntry> ReadManifest(const std::string& dir);

struct BenchOptions;

// The manifest's puzzles with several answers, neither side over largestSide, that the options
// select; empty (with a line on standard error) when the manifest is missing.
std::vector<PuzzleEntry> AmbiguousPuzzles(const BenchOptions& options, int largestSide);

struct Model;

// Allocates the model and loads the entry's file into it with its totals; false (with the
// entry's line saying so) when it cannot be read.
bool LoadSetPuzzle(const BenchOptions& options, const PuzzleEntry& entry, Model& model);

// The faster of the peers that decided the puzzle within limit seconds; negative when none did.
double FasterPeer(const PuzzleEntry& entry, double limit);

// The path of the entry's answer picture, empty when the manifest names none.
std::string AnswerPath(const std::string& dir, const PuzzleEntry& entry);

// Whether the answer file (one row per line, one hex digit per cell) shows cellAt(x, y) for every
// cell of a width by height picture.
bool SameAsAnswerFile(const std::string& path, int width, int height,
                      const std::function<int(int x, int y)>& cellAt);

// Whether a verdict (unique, multiple, none, timeout, crash) fits the manifest's count.
bool AgreesWithManifest(const PuzzleEntry& entry, const std::string& verdict, bool matchesSolution);

}  // namespace vanoria
