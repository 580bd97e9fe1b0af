// Each line is solved alone from the player's cells with the fast engine's line solver.
#include "analysis/aids/player_hint.h"

#include <bit>
#include <memory>
#include <vector>

#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_line_solver.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Finds a hint by solving each row and column on its own, starting from masks of the colours a
// cell may have. PlayerMask turns the player's cells into such masks, SolveLine narrows them, and
// FindHint compares masks before and after to find an open cell that has become certain. Nothing
// learned in one line is carried to the next.
constexpr CellMask kOpenCell = 0xFFFF;

struct LineClue {
    std::vector<int16_t> lengths;
    std::vector<uint8_t> colors;
};

struct LineLook {
    bool column;
    int index;
    int length;
};

CellMask PlayerMask(const DrawCell& cell) {
    // Bit c stands for colour c, so a cell shown as 3 becomes mask 8.
    if (cell.shown != 0) return CellMask(1u << cell.shown);
    return cell.mark ? kBlankBit : kOpenCell;
}

// Solves one line; out holds what each cell can still be. 0 on a malformed clue, -1 when the
// player's cells leave the clue no placement, 1 otherwise.
int SolveLine(const Model& model, const LineLook& look, FastLineSolver& solver,
              std::vector<CellMask>& in, std::vector<CellMask>& out) {
    LineClue clue;
    const NumLine& line = look.column ? model.Column(look.index) : model.Row(look.index);
    if (!FastReadClue(line, look.length, clue.lengths, clue.colors)) return 0;
    for (int p = 0; p < look.length; ++p)
        in[p] = PlayerMask(look.column ? model.Cell(look.index, p) : model.Cell(p, look.index));
    // The solver's clue only points into the vectors of the local clue, which must outlive the
    // Solve call.
    const FastLineClue fast{int(clue.lengths.size()), clue.lengths.data(), clue.colors.data()};
    return solver.Solve(fast, look.length, in.data(), out.data()) ? 1 : -1;
}

std::vector<LineLook> LinesInOrder(const Model& model) {
    std::vector<LineLook> lines;
    for (int y = 0; y < model.DrawSize.y; ++y) lines.push_back({false, y, model.DrawSize.x});
    for (int x = 0; x < model.DrawSize.x; ++x) lines.push_back({true, x, model.DrawSize.y});
    return lines;
}

void PointAt(PlayerHint& hint, HintKind kind, const LineLook& look, int position, int color) {
    hint.kind = kind;
    hint.column = look.column;
    hint.x = look.column ? look.index : position;
    hint.y = look.column ? position : look.index;
    hint.color = color;
}

}  // namespace

int FindHint(const Model& model, PlayerHint& hint) {
    hint = PlayerHint{};
    auto solver = std::make_unique<FastLineSolver>();
    // The buffers are shared by all lines; only the first look.length entries belong to the
    // current one.
    std::vector<CellMask> in(kGridExtent), out(kGridExtent);
    const std::vector<LineLook> lines = LinesInOrder(model);
    bool found = false;
    PlayerHint first;
    for (const LineLook& look : lines) {
        const int solved = SolveLine(model, look, *solver, in, out);
        if (solved == 0) {
            // Lines are judged in order, so a contradiction in an earlier line is reported ahead
            // of a malformed clue further on.
            hint.kind = HintKind::Malformed;
            return 0;
        }
        if (solved < 0) {
            PointAt(hint, HintKind::Contradiction, look, 0, 0);
            return 0;
        }
        // Once a cell is found the search for cells ends, but the outer loop still solves the
        // remaining lines because a contradiction there must replace the hint.
        for (int p = 0; p < look.length && !found; ++p)
            if (in[p] == kOpenCell && SingleColor(out[p])) {
                // With a single bit set, the count of trailing zeros is the colour: mask 8 gives
                // 3.
                PointAt(first, HintKind::Cell, look, p, std::countr_zero(out[p]));
                found = true;
            }
    }
    hint = first;
    return found ? 1 : 0;
}

}  // namespace vanoria
