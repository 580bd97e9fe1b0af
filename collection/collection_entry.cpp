// A row is read on a model of its own, so a worker thread can read rows while the program's
// one puzzle is being solved.
#include "collection/collection_entry.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "analysis/aids/difficulty_rating.h"
#include "analysis/fast/fast_engine.h"
#include "collection/collection_index.h"
#include "collection/puzzle_key.h"
#include "files/disk/regular_file.h"
#include "files/formats/exchange_puzzle.h"

namespace vanoria {
namespace {

int UsedColors(const Model& model) {
    uint32_t mask = 0;
    auto take = [&mask](const LineSet& set, int lines) {
        for (int i = 0; i < lines; ++i)
            for (int k = 0; k < set.lines[i].count && k < kMaxItems; ++k)
                if (set.lines[i].items[k].number > 0) mask |= 1u << set.lines[i].items[k].color;
    };
    take(model.XLines, model.DrawSize.x);
    take(model.YLines, model.DrawSize.y);
    return __builtin_popcount(mask & ~1u);
}

void CountAnswers(const Model& model, FastStop stop, CollectionEntry& entry) {
    FastOptions options;
    options.stop = stop;
    options.drawing = PictureLayer(model);
    FastResult result;
    const int count = FastAnalyse(model, options, result);
    if (result.stopped) {
        entry.answers = -1;
        return;
    }
    entry.answers = result.malformed ? 0 : count;
    if (entry.answers != 1) return;
    entry.answer = result.answer;
    const DifficultyRating rating = RateDifficulty(model, entry.answer, stop);
    entry.rated = rating.rated;
    entry.difficulty = rating.difficulty;
}

}  // namespace

CollectionEntry ReadCollectionEntry(const std::string& path, FastStop stop) {
    CollectionEntry entry;
    entry.path = path;
    if (IsSpecialFile(path)) {
        entry.reason = "not a regular file";
        return entry;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Listed with the loader's reason without reading it: no format needs more for 320 x 320.
    if (!error && size > static_cast<std::uintmax_t>(kMaxTextPuzzleBytes)) {
        entry.reason = FileTooLargeReason();
        return entry;
    }
    auto model = std::make_unique<Model>();
    PuzzleLoadReport report;
    if (!ModelAllocateForRead(*model)) {
        entry.reason = "not enough memory";
        return entry;
    }
    if (!LoadAnyPuzzle(path, *model, entry.reason, &report)) return entry;
    entry.readable = true;
    entry.format = report.format;
    entry.key = PuzzleKey(*model);
    entry.width = model->DrawSize.x;
    entry.height = model->DrawSize.y;
    entry.colors = UsedColors(*model);
    std::copy(std::begin(model->ColorTable), std::end(model->ColorTable), entry.colorTable);
    entry.fileProgress = ProgressOf(*model);
    entry.fileSeconds = model->elapsedSeconds;
    CountAnswers(*model, stop, entry);
    return entry;
}

int ListCollectionFolder(const std::string& folder, std::vector<std::string>& files,
                         std::string& error) {
    files.clear();
    std::error_code code;
    std::filesystem::directory_iterator it(folder, code);
    if (code) {
        error = code.message();
        return 0;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(code)) {
        const std::string path = it->path().string();
        std::error_code kind;
        // A FIFO or a device named like a puzzle is listed so its reason can be shown.
        if (it->is_directory(kind)) continue;
        if (PuzzleFormatFromExtension(path) != PuzzleFormat::kUnknown) files.push_back(path);
    }
    if (code) {
        error = code.message();
        files.clear();
        return 0;
    }
    std::sort(files.begin(), files.end());
    return 1;
}

}  // namespace vanoria
