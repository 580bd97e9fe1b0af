// One row of a collection: what a puzzle file holds, read without a window, for the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/aids/answer_cells.h"
#include "analysis/fast/fast_grid.h"
#include "files/formats/puzzle_formats.h"
#include "model/puzzle_model.h"

namespace vanoria {

struct CollectionEntry {
    std::string path;
    bool readable = false;
    std::string reason;  // why not, in English, when not readable
    PuzzleFormat format = PuzzleFormat::kUnknown;
    std::string key;  // PuzzleKey
    int width = 0;
    int height = 0;
    int colors = 0;  // colours the clues use, the blank not counted
    uint32_t colorTable[kColorCount] = {};
    // The answer (row-major) when the clues have exactly one; then `rated` tells whether the
    // analysis gave it a difficulty.
    AidPicture answer;
    int answers = 0;  // 0 none, 1 one, 2 several; -1 when the count was stopped
    bool rated = false;
    long difficulty = 0;
    // The player's progress the file itself holds (ProgressOf), and its time.
    std::string fileProgress;
    int32_t fileSeconds = 0;
};

// Reads the file and counts the answers of its clues (the fast engine), then rates the one
// answer; `stop` ends the count and the rating early.
CollectionEntry ReadCollectionEntry(const std::string& path, FastStop stop);

// The puzzle files of a folder (by extension: the formats the program reads), sorted by name;
// 0 with the reason when the folder cannot be listed.
int ListCollectionFolder(const std::string& folder, std::vector<std::string>& files,
                         std::string& error);

}  // namespace vanoria
