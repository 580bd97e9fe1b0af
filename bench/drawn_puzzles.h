// Large synthetic puzzles for the benchmarks: random shapes on a blank square picture.
#pragma once

#include <cstdint>
#include <string>

namespace vanoria {

struct Model;

constexpr int kDrawnSize = 320;
constexpr int kDrawnMaxColours = 15;
constexpr uint32_t kDrawnSeed = 20261218;

// A few large shapes leave little open; many small ones leave more to search.
struct DrawnStyle {
    const char* name;
    int shapes;
    int minRadius;
    int radiusSpread;
};
constexpr DrawnStyle kDrawnBlobs = {"blobs", 400, 3, 25};
constexpr DrawnStyle kDrawnSpecks = {"specks", 5000, 0, 4};

// Draws overlapping filled ellipses and rectangles in colours 1..colours on a blank
// kDrawnSize square picture and derives its clues; the shown layer keeps the picture.
void DrawPuzzle(Model& model, const DrawnStyle& style, int colours, uint32_t seed);

// The row name of a drawn puzzle, e.g. "blobs-03-colours".
std::string DrawnName(const DrawnStyle& style, int colours);

}  // namespace vanoria
