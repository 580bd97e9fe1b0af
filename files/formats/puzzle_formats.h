// Every puzzle format the program reads and writes: which one a file is, loading any of them,
// saving in a chosen one, and what a format cannot hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "files/pzb_format.h"
#include "model/puzzle_model.h"

namespace vanoria {

enum class PuzzleFormat { kUnknown, kPzb, kWebpbnXml, kNon, kGText, kPictureText };

// "pzb", "xml", "non", "g", "txt"; the short names of the tool's --from and --to.
const char* PuzzleFormatName(PuzzleFormat format);
PuzzleFormat PuzzleFormatFromName(std::string_view name);
// The format that the extension of `path` names (any letter case), or kUnknown.
PuzzleFormat PuzzleFormatFromExtension(const std::string& path);
// The content decides first (the PZB magic, an XML start, the section words of the text
// formats, a picture of cell characters); the extension only when the content says nothing.
// kUnknown for anything else, such as an image.
PuzzleFormat DetectPuzzleFormat(std::string_view content, const std::string& path);
// The same on a file's content; a file that cannot be read goes by its extension alone.
PuzzleFormat DetectPuzzleFile(const std::string& path);

struct PuzzleLoadReport {
    PuzzleFormat format = PuzzleFormat::kUnknown;
    PzbHeader header;     // a PZB file's header as it stands in the file
    int puzzleCount = 1;  // puzzles the file holds; the first is the one read
};

// Why a file larger than kMaxTextPuzzleBytes is not read as a puzzle.
std::string FileTooLargeReason();
// Reads `bytes` as `format`; on failure (0) `error` holds one line and the model is unchanged.
int ReadPuzzleBytes(PuzzleFormat format, std::string_view bytes, Model& model, std::string& error);
// Reads the whole file (up to a limit) and reads it as `forced`, or as what DetectPuzzleFormat
// finds. On failure (0) `error` holds one line and the model is unchanged.
int LoadAnyPuzzle(const std::string& path, Model& model, std::string& error,
                  PuzzleLoadReport* report = nullptr, PuzzleFormat forced = PuzzleFormat::kUnknown);

// The file's bytes in `format`; the model is never changed. A puzzle the format cannot hold
// at all (picture text without a picture), or that the format's reader would refuse (a count
// longer than its line), fails with the reason, so that nothing is written that does not open.
int WritePuzzleBytes(PuzzleFormat format, const Model& model, std::string& out, std::string& error);
// Writes bytes made by WritePuzzleBytes through a temporary file, so that a failed save leaves
// the old file as it was.
int SavePuzzleBytes(const std::string& path, std::string_view bytes, std::string& error);
// Both in one.
int SaveInFormat(const std::string& path, PuzzleFormat format, const Model& model,
                 std::string& error);

// What a save in a format would lose.
constexpr uint32_t kLoseColors = 0x01;    // colours beyond black on white
constexpr uint32_t kLoseComments = 0x02;  // a comment the format has no place for
constexpr uint32_t kLosePicture = 0x04;   // the drawn picture
constexpr uint32_t kLoseClues = 0x08;     // clues the picture does not give
constexpr uint32_t kLoseProgress = 0x10;  // the saved solving state, marks and settled numbers
constexpr uint32_t kLoseTime = 0x20;      // the stopwatch time
uint32_t FormatLosses(PuzzleFormat format, const Model& model);

}  // namespace vanoria
