// Looks for answers of a black-and-white puzzle whose clauses fit a learner by reflection
// (`FastReflection`) and the learner together: each reflection's nearest miss gives the learner
// a cube, the cells where rows and columns agree as the rows have them, the farthest from a
// disagreement first. Every answer it gives is an answer of the clues; it decides a count only
// by reaching the limit.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_found_answers.h"
#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_learner.h"
#include "analysis/fast/fast_reflection.h"
#include "analysis/fast/fast_search.h"

namespace vanoria {

class FastReflectLearner {
  public:
    FastReflectLearner() : reflection_(0) {}

    // Copies the grid's clues and cells (as line logic and probing left them); its clues must
    // all be of one colour. The reflections start from the seed's values, then the next seed's.
    void Load(const FastGrid& grid, uint32_t seed = 1);
    // Looks until limit answers, all different, are found (Ok, recorded into answers) or the
    // stop asks (Stopped, answers holding those found). Clauses too large for a learner end it
    // at once.
    FastStep Find(int limit, FastAnswers& answers, FastStop stop);

  private:
    int Reflect(uint32_t seed, FastStop stop);
    FastCube NearCube() const;

    FastGrid grid_;
    FastReflection reflection_;
    FastLearner learner_;
    bool fits_ = false;
    uint32_t firstSeed_ = 1;
    std::vector<uint8_t> painted_, differs_;  // the rows' fit and the disagreement, at the fewest
    FastFoundAnswers found_;
};

}  // namespace vanoria
