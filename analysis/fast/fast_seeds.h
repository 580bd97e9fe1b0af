// The seeds one reflection finder starts its reflections from, one after another.
#pragma once

#include <cstdint>

namespace vanoria {

// The first seed, then every step-th after it: finders whose runs start one apart and step by
// their number never take the same seed, however often they start again.
struct FastSeeds {
    uint32_t first = 1;
    uint32_t step = 1;
    uint32_t At(uint32_t restart) const { return first + restart * step; }
};

}  // namespace vanoria
