// Clauses on their way to the clause-learning solver: literals known false drop out and a literal
// known true drops the clause, so what line logic and probing fixed never reaches the solver.
#pragma once

#include <climits>
#include <vector>

#include "analysis/fast/fast_grid.h"

namespace CaDiCaL {
class Solver;
}

namespace vanoria {

constexpr int kFastTrue = INT_MAX;
constexpr int kFastFalse = -INT_MAX;

// The literal "the cell has the colour" for a cell of the given possibilities whose variables
// start at var: one variable per colour, or one for two colours (true for the higher one).
int FastCellLit(CellMask mask, int var, int color);

class FastClauseSink {
  public:
    explicit FastClauseSink(CaDiCaL::Solver& solver) : solver_(solver) {}

    // The first of count new variables.
    int NewVars(int count) {
        const int first = vars_ + 1;
        vars_ += count;
        return first;
    }
    void Add(int lit) {
        if (lit == kFastTrue) satisfied_ = true;
        if (lit != kFastFalse && lit != kFastTrue) clause_.push_back(lit);
    }
    // Ends the clause; false when it had no literal left, so that nothing can satisfy it.
    bool End();
    void Binary(int a, int b) { Add(a), Add(b), End(); }
    // Some clause had no literal left: no answer exists.
    bool Contradiction() const { return contradiction_; }

  private:
    CaDiCaL::Solver& solver_;
    std::vector<int> clause_;
    int vars_ = 0;
    bool satisfied_ = false;
    bool contradiction_ = false;
};

}  // namespace vanoria
