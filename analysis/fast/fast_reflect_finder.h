// Looks for answers of a black-and-white puzzle by reflection (`FastReflection`), and settles
// each near miss by the exact search: the cells away from where rows and columns still disagree
// as the rows have them, the rest searched. Every answer it gives is an answer of the clues; it
// proves nothing about those it does not find, so it decides a count only by reaching the limit.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_found_answers.h"
#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_probe.h"
#include "analysis/fast/fast_reflection.h"
#include "analysis/fast/fast_search.h"
#include "analysis/fast/fast_seeds.h"

namespace vanoria {

class FastReflectFinder {
  public:
    // helpers threads share the reflection's steps with the finder's own.
    explicit FastReflectFinder(int helpers) : reflection_(helpers) {}

    // Copies the grid's clues and cells (as line logic and probing left them); its clues must
    // all be of one colour. The reflections start from the seeds' values, one run after another.
    void Load(const FastGrid& grid, FastSeeds seeds = {});
    // Looks until limit answers, all different, are found (Ok, recorded into answers) or the
    // stop asks (Stopped, answers holding those found).
    FastStep Find(int limit, FastAnswers& answers, FastStop stop);

  private:
    bool Settle(int limit, FastAnswers& answers);
    FastStep SettleWithin(int radius, int limit);

    FastGrid grid_;
    FastProber prober_{grid_};
    FastSearch search_{grid_, prober_};
    FastReflection reflection_;
    std::vector<uint8_t> near_;
    FastSeeds seeds_;
    FastFoundAnswers found_;
};

}  // namespace vanoria
