// What the player did with each puzzle of a collection: solved or not, the best time, and the
// progress of the puzzles whose files cannot keep it (the text formats, read-only files). The
// index lives in a private folder of the user's data folder, one small text file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace vanoria {

struct Model;

constexpr char kCollectionIndexName[] = "collection-index.txt";
// An index that cannot be read is moved here, so that no record written after it replaces it.
constexpr char kDamagedIndexName[] = "collection-index.damaged.txt";
// An index larger than this is not read: no real collection comes near it.
constexpr std::size_t kCollectionIndexLimit = 16u << 20;

struct CollectionRecord {
    bool solved = false;
    int32_t bestSeconds = -1;  // -1 while never solved
    int32_t elapsedSeconds = 0;
    // One character per cell, row by row: '.' open, 'x' marked blank, '1'..'9', 'a'..'f' a
    // colour; empty when nothing is kept.
    std::string progress;
};

// Records by PuzzleKey.
using CollectionIndex = std::map<std::string, CollectionRecord>;

// $XDG_DATA_HOME/vanoria, else ~/.local/share/vanoria; empty without either.
std::string CollectionDataFolder();

std::string FormatCollectionIndex(const CollectionIndex& index);
// 0 with the line at fault in `error` when the text is not an index; `index` is then empty.
int ParseCollectionIndex(std::string_view text, CollectionIndex& index, std::string& error);

enum class IndexState { kRead, kMissing, kDamaged, kFolderRefused };
struct IndexReadResult {
    IndexState state = IndexState::kMissing;
    std::string reason;  // for kDamaged and kFolderRefused, in English
    // kDamaged: the file now stands as kDamagedIndexName. When it could not be moved, nothing
    // may write the index: the write would replace the player's records.
    bool setAside = false;
};
// A missing, damaged or unreadable index is read as empty; a damaged or unreadable one (a
// link, another user's, too large, a read error) is moved to kDamagedIndexName.
IndexReadResult ReadCollectionIndex(const std::string& folder, CollectionIndex& index);
// Replaces the index whole; the folder is made when missing. 1, or 0 with the reason.
int WriteCollectionIndex(const std::string& folder, const CollectionIndex& index,
                         std::string& error);

// The player's layer (progress and its marks) of the model as a record's progress; empty when
// no cell is touched.
std::string ProgressOf(const Model& model);
// The record's progress into the model's player layer; 0 (nothing changed) when it does not
// fit the model's size.
int PutProgress(const std::string& progress, Model& model);
// Cells the player coloured or marked, for the progress shown in a list.
int TouchedCells(const std::string& progress);

}  // namespace vanoria
