// FNV-1a over the clues: small, fixed and the same on every machine.
#include "collection/puzzle_key.h"

#include <cstdint>
#include <cstdio>

#include "model/puzzle_model.h"

namespace vanoria {
namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void Mix(uint64_t& hash, int value) {
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= uint8_t(uint32_t(value) >> shift);
        hash *= kFnvPrime;
    }
}

void MixLines(uint64_t& hash, const LineSet& set, int lines) {
    for (int i = 0; i < lines; ++i) {
        // An empty line is one 0 in some readers and no number in others.
        const NumLine& line = set.lines[i];
        Mix(hash, -1);
        for (int k = 0; k < line.count && k < kMaxItems; ++k) {
            if (line.items[k].number <= 0) continue;
            Mix(hash, line.items[k].number);
            Mix(hash, line.items[k].color);
        }
    }
}

}  // namespace

std::string PuzzleKey(const Model& model) {
    uint64_t hash = kFnvOffset;
    Mix(hash, model.DrawSize.x);
    Mix(hash, model.DrawSize.y);
    MixLines(hash, model.XLines, model.DrawSize.x);
    MixLines(hash, model.YLines, model.DrawSize.y);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace vanoria
