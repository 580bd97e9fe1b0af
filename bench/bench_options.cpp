// Reads the command-line options the puzzle benchmarks share.
#include "bench_options.h"

#include <cstdio>
#include <cstdlib>

namespace vanoria {
namespace {

// Takes argv[i] (and its value, moving i past it) when it is one of the shared options.
bool TakeBenchOption(int argc, char** argv, int& i, BenchOptions& options) {
    const std::string a = argv[i];
    const bool valued = i + 1 < argc;
    if (a == "--puzzles" && valued)
        options.dir = argv[++i];
    else if (a == "--seconds" && valued)
        options.seconds = std::atof(argv[++i]);
    else if (a == "--only" && valued)
        options.only = argv[++i];
    else if (a == "--no-set")
        options.set = false;
    else if (a == "--no-synthetic")
        options.synthetic = false;
    else
        return false;
    return true;
}

}  // namespace

bool ParseBenchOptions(int argc, char** argv, const char* usage, BenchOptions& options,
                       const ExtraBenchOption& extra) {
    for (int i = 1; i < argc; ++i) {
        if (TakeBenchOption(argc, argv, i, options) || (extra && extra(argc, argv, i))) continue;
        std::fprintf(stderr, "usage: %s\n", usage);
        return false;
    }
    return true;
}

bool Selected(const BenchOptions& options, const std::string& file) {
    return options.only.empty() || file.find(options.only) != std::string::npos;
}

}  // namespace vanoria
