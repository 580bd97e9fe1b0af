// The command-line options the puzzle benchmarks share.
#pragma once

#include <functional>
#include <string>

namespace vanoria {

constexpr double kBenchDefaultSeconds = 60.0;

struct BenchOptions {
    std::string dir = "../shared/puzzles";  // as seen from the repository
    std::string only;                       // run only puzzles whose file or name holds this
    double seconds = kBenchDefaultSeconds;
    bool set = true;
    bool synthetic = true;
};

// An option one program adds: true when it took argv[i] (and its value, moving i past it).
using ExtraBenchOption = std::function<bool(int argc, char** argv, int& i)>;

// Reads the whole command line; on an option neither it nor extra knows, prints "usage: " and
// usage to stderr and returns false.
bool ParseBenchOptions(int argc, char** argv, const char* usage, BenchOptions& options,
                       const ExtraBenchOption& extra = {});

// Whether a puzzle's file (or a drawn puzzle's name) passes the --only filter.
bool Selected(const BenchOptions& options, const std::string& file);

}  // namespace vanoria
