// What the fuzz targets share: one model across inputs and the check that ends a run.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "model/puzzle_model.h"

namespace vanoria::fuzz {

// One model lives across inputs, so that each read lands on whatever the last one left.
inline Model& TheModel() {
    static Model* model = [] {
        auto* m = new Model;
        if (!ModelAllocate(*m)) std::abort();
        return m;
    }();
    return *model;
}

// Aborts with "TARGET: WHAT" when a property does not hold.
inline void Check(bool ok, const char* target, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

}  // namespace vanoria::fuzz
