// The tallies and the summary lines the puzzle benchmarks print under their tables.
#pragma once

#include <string>

namespace vanoria {

constexpr double kKiBPerMiB = 1024.0;

inline double MiB(long kib) {
    return kib / kKiBPerMiB;
}

struct BenchTally {
    int targets = 0;  // set puzzles a peer decided within the limit
    int met = 0;      // of those, decided right and fast enough
    int wrong = 0;    // set puzzles whose count contradicts the manifest
    long peakKiB = 0;
    double seconds = 0;  // over the set
};

// "WxHxC" for a size column.
std::string SizeText(int width, int height, int colours);

// The line under the set's table.
void PrintSetSummary(const BenchTally& tally);

// The last line: the largest peak memory of any child.
void PrintPeak(const BenchTally& tally);

}  // namespace vanoria
