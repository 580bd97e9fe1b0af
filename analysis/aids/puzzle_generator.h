// Random puzzles: a picture of blobs drawn from a seed, repaired until its clues have one
// answer or line logic alone solves them.
#pragma once

#include <cstdint>

#include "analysis/aids/repair.h"

namespace vanoria {

struct Model;

constexpr int kGenerateMinSide = 5;
constexpr int kGenerateMaxSide = 100;
constexpr int kGenerateMaxColors = 15;
// Pictures drawn per puzzle before giving up: the seed decides them all.
constexpr int kGenerateAttempts = 8;
// A drawn picture may be changed this much by its repair, in thousandths of its cells: it is
// random, so what matters is that the result is sound, not how near it stays.
constexpr int kGenerateRepairPermille = 250;

struct GenerateOptions {
    int width = 30;  // rounded up to a multiple of 5
    int height = 30;
    int colors = 1;  // 1 to 15, colour 0 is the blank
    RepairGoal goal = RepairGoal::Unique;
    uint32_t seed = 1;
    FastStop stop;
    RepairProgress progress;
};

enum class GenerateOutcome { Made, NotMade, Stopped, BadOptions };

struct GenerateResult {
    GenerateOutcome outcome = GenerateOutcome::NotMade;
    int width = 0;
    int height = 0;
    AidPicture picture;  // row-major, the puzzle's answer
    int attempts = 0;    // pictures drawn
    int changed = 0;     // cells the repair of the kept one changed
    int logicUndecided = 0;
};

// The picture the seed draws at the size and colour count, before any repair: blobs of a smooth
// random field, about half of the cells filled, the colours in bands of a second field.
AidPicture DrawRandomPicture(int width, int height, int colors, uint32_t seed);

// Draws pictures from the seed and repairs them to the goal; the same options make the same
// puzzle. Returns 1 when one was made.
int GeneratePuzzle(const GenerateOptions& options, GenerateResult& result);

// The picture into the model's picture and working layers, with its clues and the default
// colours of the first `colors` entries; 0 when the model cannot take its size.
int PutGeneratedPicture(const GenerateResult& result, Model& model);

}  // namespace vanoria
