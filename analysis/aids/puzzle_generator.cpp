// Value noise gives pictures that look drawn rather than sprinkled: runs of several cells that
// line logic has something to hold on to, as in the pictures people make.
#include "analysis/aids/puzzle_generator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "model/clues.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Blobs about this many times smaller than the picture's mean side, the finer octave half that.
constexpr double kBlobsAcross = 6.0;
constexpr int kMinSpacing = 2;
constexpr int kMaxSpacing = 12;
constexpr double kFineWeight = 0.35;
// The colour bands follow a field this much coarser than the blobs.
constexpr int kColorSpacingFactor = 2;

// The seed of attempt k, spread so that neighbouring seeds draw unrelated pictures.
uint32_t AttemptSeed(uint32_t seed, int attempt) {
    uint64_t z = (uint64_t(seed) << 8 | uint64_t(attempt)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t(z ^ (z >> 31));
}

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

// A smooth field over the picture: random values on a lattice `spacing` cells apart, blended.
std::vector<double> NoiseField(int width, int height, int spacing, std::mt19937& rng) {
    const int across = width / spacing + 2, down = height / spacing + 2;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> lattice(size_t(across) * down);
    for (double& v : lattice) v = unit(rng);
    std::vector<double> field(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int gx = x / spacing, gy = y / spacing;
            const double fx = Smooth(double(x % spacing) / spacing);
            const double fy = Smooth(double(y % spacing) / spacing);
            auto at = [&](int i, int j) { return lattice[size_t(gy + j) * across + gx + i]; };
            const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
            const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
            field[size_t(y) * width + x] = top + (bottom - top) * fy;
        }
    return field;
}

double Median(std::vector<double> values) {
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    return values[middle];
}

// Colours 1..colors in equal shares of the filled cells, in the order of the field's values.
void ColorBands(AidPicture& picture, const std::vector<double>& field, int colors) {
    std::vector<size_t> filled;
    for (size_t i = 0; i < picture.size(); ++i)
        if (picture[i]) filled.push_back(i);
    std::stable_sort(filled.begin(), filled.end(),
                     [&](size_t a, size_t b) { return field[a] < field[b]; });
    for (size_t k = 0; k < filled.size(); ++k)
        picture[filled[k]] = uint8_t(1 + k * size_t(colors) / filled.size());
}

std::unique_ptr<Model> CluesOf(const AidPicture& picture, int width, int height) {
    auto model = std::make_unique<Model>();
    if (!ModelAllocate(*model) || !ModelResize(*model, 5, 5, width, height, 0, 0)) return nullptr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            model->Cell(x, y).picture = picture[size_t(y) * width + x];
            model->Cell(x, y).shown = model->Cell(x, y).picture;
        }
    if (!DeriveClues(*model, 0)) return nullptr;
    ComputeTotals(*model);
    return model;
}

bool ValidOptions(const GenerateOptions& options) {
    return options.width >= kGenerateMinSide && options.width <= kGenerateMaxSide &&
           options.height >= kGenerateMinSide && options.height <= kGenerateMaxSide &&
           options.colors >= 1 && options.colors <= kGenerateMaxColors;
}

}  // namespace

AidPicture DrawRandomPicture(int width, int height, int colors, uint32_t seed) {
    std::mt19937 rng(seed);
    const int spacing =
        std::clamp(int(std::lround(std::sqrt(double(width) * height) / kBlobsAcross)), kMinSpacing,
                   kMaxSpacing);
    std::vector<double> field = NoiseField(width, height, spacing, rng);
    const std::vector<double> fine = NoiseField(width, height, std::max(1, spacing / 2), rng);
    for (size_t i = 0; i < field.size(); ++i) field[i] += kFineWeight * fine[i];
    const double threshold = Median(field);
    AidPicture picture(field.size(), 0);
    for (size_t i = 0; i < field.size(); ++i) picture[i] = field[i] > threshold ? 1 : 0;
    if (colors > 1)
        ColorBands(picture, NoiseField(width, height, spacing * kColorSpacingFactor, rng), colors);
    return picture;
}

int GeneratePuzzle(const GenerateOptions& options, GenerateResult& result) {
    result = GenerateResult{};
    if (!ValidOptions(options)) {
        result.outcome = GenerateOutcome::BadOptions;
        return 0;
    }
    result.width = Round5(options.width);
    result.height = Round5(options.height);
    const int cells = result.width * result.height;
    for (int attempt = 0; attempt < kGenerateAttempts; ++attempt) {
        const uint32_t seed = AttemptSeed(options.seed, attempt);
        ++result.attempts;
        const AidPicture drawn =
            DrawRandomPicture(result.width, result.height, options.colors, seed);
        const std::unique_ptr<Model> clues = CluesOf(drawn, result.width, result.height);
        if (!clues) return 0;
        RepairOptions repair;
        repair.goal = options.goal;
        repair.maxChanges = int(int64_t(cells) * kGenerateRepairPermille / 1000);
        repair.seed = seed;
        repair.stop = options.stop;
        repair.progress = options.progress;
        repair.drawing = drawn;
        RepairResult repaired;
        RepairPicture(*clues, repair, repaired);
        if (repaired.outcome == RepairOutcome::Stopped) {
            result.outcome = GenerateOutcome::Stopped;
            return 0;
        }
        if (repaired.outcome == RepairOutcome::Repaired ||
            repaired.outcome == RepairOutcome::AlreadyMet) {
            result.outcome = GenerateOutcome::Made;
            result.picture = repaired.after;
            result.changed = int(repaired.changes.size());
            result.logicUndecided = repaired.logicUndecided;
            return 1;
        }
    }
    return 0;
}

int PutGeneratedPicture(const GenerateResult& result, Model& model) {
    if (!ModelResize(model, model.NumberSize.x, model.NumberSize.y, result.width, result.height, 0,
                     0))
        return 0;
    ClearCells(model, ClearVariant::ClearAll);
    std::copy_n(kStartColors, kColorCount, model.ColorTable);
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x) {
            DrawCell& cell = model.Cell(x, y);
            cell.picture = result.picture[size_t(y) * result.width + x];
            cell.shown = cell.picture;
        }
    if (!DeriveClues(model, 0)) return 0;
    ComputeTotals(model);
    return 1;
}

}  // namespace vanoria
