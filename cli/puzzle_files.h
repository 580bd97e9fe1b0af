// Loading and saving puzzles for the tool's verbs in every format the core knows: a file is
// read as what its content says, a file is written in the format its extension names.
#pragma once

#include <string>

#include "files/formats/puzzle_formats.h"
#include "model/puzzle_model.h"

namespace vanoria::cli {

// What a load found out besides the model.
struct LoadedPuzzle {
    SizePair numberSize;  // the clue frames as the file gives them, before any rounding
    PuzzleFormat format = PuzzleFormat::kUnknown;
    int puzzleCount = 1;  // puzzles in the file; the first is the one read
};

// 1 on success; 0 with `error` holding a short phrase ("the file is truncated"). `from` forces
// the format instead of detecting it.
int LoadPuzzle(const std::string& path, Model& model, LoadedPuzzle& loaded, std::string& error,
               PuzzleFormat from = PuzzleFormat::kUnknown);
// `to` forces the format instead of the extension's.
int SavePuzzle(const std::string& path, const Model& model, std::string& error,
               PuzzleFormat to = PuzzleFormat::kUnknown);

// Allocates the model and loads `path` into it; on failure reports the file on standard error
// and returns 0.
int AllocateAndLoad(const std::string& path, Model& model, LoadedPuzzle& loaded,
                    PuzzleFormat from = PuzzleFormat::kUnknown);

// 1 when `to`, or else the extension of `path`, names a format that can be written.
int CanSave(const std::string& path, std::string& error, PuzzleFormat to = PuzzleFormat::kUnknown);

// Prints "vanoria-cli: VERB: WHAT" on standard error as one line, escaped; returns the status of
// a command line the tool cannot run.
int ReportUsageError(const char* verb, const std::string& what);

// Prints "vanoria-cli: PATH: WHAT" on standard error as one line, both escaped (EscapedText).
void ReportFileError(const std::string& path, const std::string& what);

// "pzb, xml, non, g, txt": the names --from and --to take.
std::string FormatNames();

}  // namespace vanoria::cli
