// Prints the summary lines of the puzzle benchmarks.
#include "bench_report.h"

#include <cstdio>

namespace vanoria {

std::string SizeText(int width, int height, int colours) {
    char size[32];
    // Sizes 320, 320 and 3 give "320x320x3"; text beyond 31 characters is cut off.
    std::snprintf(size, sizeof size, "%dx%dx%d", width, height, colours);
    return size;
}

void PrintSetSummary(const BenchTally& t) {
    std::printf("\nset: %d of %d targets met, %d wrong, %.2f s in all\n", t.met, t.targets, t.wrong,
                t.seconds);
}

// Call it after the last puzzle has updated the tally; 2048 KiB prints as 2.0 MiB.
void PrintPeak(const BenchTally& t) {
    std::printf("\npeak memory of any puzzle: %.1f MiB\n", MiB(t.peakKiB));
}

}  // namespace vanoria
