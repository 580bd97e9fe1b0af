// The noise is two octaves of value noise: random values on a coarse lattice, smoothly
// interpolated between its points. A lattice three cells apart gives clusters of a few cells.
#include "photo_puzzles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "model/clues.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Cells between the coarse lattice's points, and the weight of the finer octave (every cell its
// own value): clusters of one to a few cells with grainy edges. Measured with the fast engine on
// two threads, 120 x 120 pictures in black and white: lattices 4, 6 and 8 apart were decided in
// 0.01-0.7 s, 3 (as 2) apart none in 10 s, as black-and-white photographs were.
constexpr int kCoarseSpacing = 3;
constexpr int kFineSpacing = 1;
constexpr double kFineWeight = 0.5;
// The share of the picture left blank.
constexpr double kBlankShare = 0.5;

double Unit(std::mt19937& random) {
    return static_cast<double>(random()) / 4294967296.0;
}

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Adds weight times a value-noise field of the given spacing to field (side x side).
void AddOctave(std::vector<double>& field, int side, int spacing, double weight,
               std::mt19937& random) {
    const int points = side / spacing + 2;
    std::vector<double> lattice(static_cast<size_t>(points) * points);
    for (double& value : lattice) value = Unit(random);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int gx = x / spacing, gy = y / spacing;
            const double tx = Smooth(double(x % spacing) / spacing);
            const double ty = Smooth(double(y % spacing) / spacing);
            const auto at = [&](int px, int py) { return lattice[size_t(py) * points + px]; };
            const double top = at(gx, gy) + tx * (at(gx + 1, gy) - at(gx, gy));
            const double bottom = at(gx, gy + 1) + tx * (at(gx + 1, gy + 1) - at(gx, gy + 1));
            field[size_t(y) * side + x] += weight * (top + ty * (bottom - top));
        }
}

// The value below which the given share of the field lies.
double Quantile(std::vector<double> field, double share) {
    const size_t k = std::min(field.size() - 1, static_cast<size_t>(share * field.size()));
    std::nth_element(field.begin(), field.begin() + k, field.end());
    return field[k];
}

}  // namespace

std::vector<uint8_t> DrawPhotoCells(const PhotoPicture& picture) {
    const int side = std::max(1, picture.side);
    const int colours = std::clamp(picture.colours, 1, kPhotoMostColours);
    std::mt19937 random(picture.seed);
    std::vector<double> field(static_cast<size_t>(side) * side, 0.0);
    AddOctave(field, side, kCoarseSpacing, 1.0, random);
    AddOctave(field, side, kFineSpacing, kFineWeight, random);
    std::vector<double> cuts;  // the field's values where the next colour begins
    for (int c = 0; c < colours; ++c)
        cuts.push_back(Quantile(field, kBlankShare + (1 - kBlankShare) * c / colours));
    std::vector<uint8_t> cells(field.size(), 0);
    for (size_t i = 0; i < field.size(); ++i)
        for (int c = 0; c < colours; ++c)
            if (field[i] > cuts[c]) cells[i] = static_cast<uint8_t>(c + 1);
    return cells;
}

void DrawPhotoPuzzle(Model& model, const PhotoPicture& picture) {
    const std::vector<uint8_t> cells = DrawPhotoCells(picture);
    const int side = std::max(1, picture.side);
    ModelResize(model, model.NumberSize.x, model.NumberSize.y, side, side, 0, 0);
    ClearCells(model, ClearVariant::ClearAll);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) model.Cell(x, y).shown = cells[size_t(y) * side + x];
    DeriveClues(model, 0);
    ComputeTotals(model);
}

std::string PhotoName(const PhotoPicture& picture) {
    char name[48];
    if (picture.colours <= 1)
        std::snprintf(name, sizeof name, "photo-bw-%dx%d-s%02u", picture.side, picture.side,
                      picture.seed);
    else
        std::snprintf(name, sizeof name, "photo-c%d-%dx%d-s%02u", picture.colours, picture.side,
                      picture.side, picture.seed);
    return name;
}

}  // namespace vanoria
