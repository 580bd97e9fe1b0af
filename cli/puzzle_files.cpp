// The tool's way to the core's puzzle formats.
#include "cli/puzzle_files.h"

#include "cli/escaped_text.h"
#include "cli/verbs.h"

#include <cstdio>
#include <filesystem>

#include "files/disk/interrupted_save.h"

namespace vanoria::cli {
namespace {

// Stands between the verbs and the core's puzzle formats, returning 1 or 0 and a short phrase on
// failure. AllocateAndLoad prints that phrase itself, while LoadPuzzle, CanSave and SavePuzzle
// leave it to the caller. When saving, a forced format wins over the extension of the path.
constexpr PuzzleFormat kAllFormats[] = {PuzzleFormat::kPzb, PuzzleFormat::kWebpbnXml,
                                        PuzzleFormat::kNon, PuzzleFormat::kGText,
                                        PuzzleFormat::kPictureText};

// The extension keeps its dot, so "a.foo" gives: unknown file type ".foo".
std::string UnknownType(const std::string& path) {
    return "unknown file type \"" + std::filesystem::path(path).extension().string() +
           "\" (known: " + FormatNames() + ")";
}

}  // namespace

std::string FormatNames() {
    std::string names;
    for (PuzzleFormat format : kAllFormats)
        names += (names.empty() ? "" : ", ") + std::string(PuzzleFormatName(format));
    return names;
}

int LoadPuzzle(const std::string& path, Model& model, LoadedPuzzle& loaded, std::string& error,
               PuzzleFormat from) {
    // A file an interrupted save damaged is whole again before it is read, and the user is told.
    const std::string restored = SaveRecoveryText(RecoverInterruptedSave(path));
    if (!restored.empty()) ReportFileError(path, restored);
    PuzzleLoadReport report;
    const int ok = LoadAnyPuzzle(path, model, error, &report, from);
    if (!ok) return 0;
    loaded.format = report.format;
    loaded.puzzleCount = report.puzzleCount;
    loaded.numberSize = report.format == PuzzleFormat::kPzb
                            ? SizePair{report.header.columnFrame, report.header.rowFrame}
                            : model.NumberSize;
    return 1;
}

int AllocateAndLoad(const std::string& path, Model& model, LoadedPuzzle& loaded,
                    PuzzleFormat from) {
    std::string error = "not enough memory";
    if (ModelAllocateForRead(model) && LoadPuzzle(path, model, loaded, error, from)) return 1;
    ReportFileError(path, error);
    return 0;
}

int CanSave(const std::string& path, std::string& error, PuzzleFormat to) {
    // A forced format is enough by itself; the extension is then not looked at.
    if (to != PuzzleFormat::kUnknown || PuzzleFormatFromExtension(path) != PuzzleFormat::kUnknown)
        return 1;
    error = UnknownType(path);
    return 0;
}

int SavePuzzle(const std::string& path, const Model& model, std::string& error, PuzzleFormat to) {
    if (!CanSave(path, error, to)) return 0;
    const PuzzleFormat format = to != PuzzleFormat::kUnknown ? to : PuzzleFormatFromExtension(path);
    return SaveInFormat(path, format, model, error);
}

int ReportUsageError(const char* verb, const std::string& what) {
    std::fprintf(stderr, "vanoria-cli: %s: %s\n", verb, EscapedText(what).c_str());
    return kExitFailure;
}

void ReportFileError(const std::string& path, const std::string& what) {
    std::fprintf(stderr, "vanoria-cli: %s: %s\n", EscapedText(path).c_str(),
                 EscapedText(what).c_str());
}

}  // namespace vanoria::cli
