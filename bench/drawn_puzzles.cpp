// Draws the benchmarks' synthetic puzzles from a seed, the same picture on every run.
#include "drawn_puzzles.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "model/clues.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// A radius of 0 is a single cell (or a bar of rectangle cells).
double Reach(int radius) {
    return radius > 0 ? radius : 0.5;
}

}  // namespace

void DrawPuzzle(Model& model, const DrawnStyle& style, int colours, uint32_t seed) {
    ModelResize(model, model.NumberSize.x, model.NumberSize.y, kDrawnSize, kDrawnSize, 0, 0);
    ClearCells(model, ClearVariant::ClearAll);
    std::mt19937 random(seed);
    for (int b = 0; b < style.shapes; ++b) {
        const int cx = random() % kDrawnSize, cy = random() % kDrawnSize;
        const int rx = style.minRadius + random() % style.radiusSpread;
        const int ry = style.minRadius + random() % style.radiusSpread;
        const int colour = 1 + random() % colours;
        const bool ellipse = random() % 2;
        for (int x = std::max(0, cx - rx); x <= std::min(kDrawnSize - 1, cx + rx); ++x)
            for (int y = std::max(0, cy - ry); y <= std::min(kDrawnSize - 1, cy + ry); ++y) {
                const double dx = (x - cx) / Reach(rx), dy = (y - cy) / Reach(ry);
                if (!ellipse || dx * dx + dy * dy <= 1.0) model.Cell(x, y).shown = colour;
            }
    }
    DeriveClues(model, 0);
    ComputeTotals(model);
}

std::string DrawnName(const DrawnStyle& style, int colours) {
    char name[48];
    std::snprintf(name, sizeof name, "%s-%02d-colours", style.name, colours);
    return name;
}

}  // namespace vanoria
