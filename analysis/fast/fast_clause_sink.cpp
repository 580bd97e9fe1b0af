// Clauses to the solver, constants folded.
#include "analysis/fast/fast_clause_sink.h"

#include <bit>
#include <cadical.hpp>

namespace vanoria {

// Turns cell colours into solver literals and hands finished clauses on; with colours 0, 1 and 3
// possible, colour 3 becomes var + 2.
int FastCellLit(CellMask mask, int var, int color) {
    if (!(mask >> color & 1)) return kFastFalse;
    if (SingleColor(mask)) return kFastTrue;
    if (std::popcount(unsigned(mask)) == 2)
        return color == 15 - std::countl_zero(uint16_t(mask)) ? var : -var;
    return var + std::popcount(unsigned(mask) & ((1u << color) - 1));
}

bool FastClauseSink::End() {
    const bool empty = !satisfied_ && clause_.empty();
    // An empty clause is not sent; contradiction_ alone records it and stays set.
    if (empty) contradiction_ = true;
    if (!satisfied_ && !clause_.empty()) {
        for (int lit : clause_) solver_.add(lit);
        solver_.add(0);
    }
    clause_.clear();
    satisfied_ = false;
    return !empty;
}

}  // namespace vanoria
