// Loading and saving puzzles for the tool's verbs, with the format chosen by the file extension.
#pragma once

#include <string>

#include "model/puzzle_model.h"

namespace vanoria::cli {

// What a load found out besides the model.
struct LoadedPuzzle {
    SizePair numberSize;  // the clue frames as the file gives them, before any rounding
};

// 1 on success; 0 with `error` holding a short phrase ("the file is truncated").
int LoadPuzzle(const std::string& path, Model& model, LoadedPuzzle& loaded, std::string& error);
int SavePuzzle(const std::string& path, const Model& model, std::string& error);

// Allocates the model and loads `path` into it; on failure reports the file on standard error
// and returns 0.
int AllocateAndLoad(const std::string& path, Model& model, LoadedPuzzle& loaded);

// 1 when the extension of `path` names a format that can be written.
int CanSave(const std::string& path, std::string& error);

// Prints "vanoria-cli: PATH: WHAT" on standard error as one line.
void ReportFileError(const std::string& path, const std::string& what);

}  // namespace vanoria::cli
