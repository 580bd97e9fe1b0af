// The index is a text file of one line per puzzle, so that a damaged one can be looked at; any
// line that is not as written makes the whole file untrusted.
#include "collection/collection_index.h"

#include <stdio.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "files/disk/private_folder.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

constexpr std::string_view kHeader = "vanoria collection index 1";
constexpr std::size_t kKeyDigits = 16;
constexpr char kOpen = '.';
constexpr char kMarked = 'x';
constexpr char kNoProgress[] = "-";
constexpr char kDigits[] = "0123456789abcdef";

bool IsKey(std::string_view word) {
    if (word.size() != kKeyDigits) return false;
    for (char c : word)
        if (!std::strchr(kDigits, c) || c == '\0') return false;
    return true;
}

bool IsProgress(std::string_view word) {
    for (char c : word)
        if (c != kOpen && c != kMarked && (c == '0' || !std::strchr(kDigits, c) || c == '\0'))
            return false;
    return !word.empty();
}

bool ReadNumber(std::string_view word, int32_t low, int32_t& out) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < low) return false;
    out = value;
    return true;
}

// The words of a line, separated by single spaces.
int SplitWords(std::string_view line, std::string_view* words, int most) {
    int count = 0;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        if (count == most) return most + 1;
        words[count++] = line.substr(0, space);
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    return count;
}

bool ParseRecord(std::string_view line, CollectionIndex& index) {
    constexpr int kWords = 5;
    std::string_view words[kWords];
    if (SplitWords(line, words, kWords) != kWords || !IsKey(words[0])) return false;
    CollectionRecord record;
    int32_t solved = 0;
    if (!ReadNumber(words[1], 0, solved) || solved > 1) return false;
    record.solved = solved == 1;
    if (!ReadNumber(words[2], -1, record.bestSeconds)) return false;
    if (!ReadNumber(words[3], 0, record.elapsedSeconds)) return false;
    if (words[4] != kNoProgress) {
        if (!IsProgress(words[4])) return false;
        record.progress = std::string(words[4]);
    }
    return index.emplace(std::string(words[0]), record).second;
}

// Why OpenPrivateFile or the read refused the index, worded for the index.
std::string ReadFailure(int error) {
    switch (error) {
        case EFBIG:
            return "the index is too large";
        case ELOOP:
            return "the index is a symbolic link";
        case EINVAL:
            return "not a regular file";
        case EPERM:
            return "the index is another user's or writable by others";
        default:
            return std::strerror(error);
    }
}

IndexReadResult Damaged(const PrivateFolder& own, std::string reason) {
    const bool moved =
        renameat(own.Descriptor(), kCollectionIndexName, own.Descriptor(), kDamagedIndexName) == 0;
    return {IndexState::kDamaged, std::move(reason), moved};
}

char CellChar(const DrawCell& cell) {
    if (cell.progress) return kDigits[cell.progress];
    return cell.progressMark ? kMarked : kOpen;
}

}  // namespace

std::string CollectionDataFolder() {
    return ProgramFolderUnder("XDG_DATA_HOME", ".local/share");
}

std::string FormatCollectionIndex(const CollectionIndex& index) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, record] : index) {
        text += key + ' ' + (record.solved ? "1 " : "0 ") + std::to_string(record.bestSeconds) +
                ' ' + std::to_string(record.elapsedSeconds) + ' ' +
                (record.progress.empty() ? kNoProgress : record.progress) + '\n';
    }
    return text;
}

int ParseCollectionIndex(std::string_view text, CollectionIndex& index, std::string& error) {
    index.clear();
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            error = "the index is cut short";
            index.clear();
            return 0;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++number;
        const bool ok = number == 1 ? line == kHeader : ParseRecord(line, index);
        if (!ok) {
            error = "the index is damaged at line " + std::to_string(number);
            index.clear();
            return 0;
        }
    }
    if (number == 0) {
        error = "the index is empty";
        return 0;
    }
    return 1;
}

IndexReadResult ReadCollectionIndex(const std::string& folder, CollectionIndex& index) {
    index.clear();
    if (folder.empty()) return {IndexState::kMissing, {}};
    const PrivateFolder own(folder, false);
    if (!own.Usable()) {
        if (own.Refusal() == FolderRefusal::kNone) return {IndexState::kMissing, {}};
        return {IndexState::kFolderRefused, FolderRefusalText(own.Refusal())};
    }
    std::string text;
    if (!ReadPrivateFile(own, kCollectionIndexName, kCollectionIndexLimit, text)) {
        if (errno == ENOENT) return {IndexState::kMissing, {}};
        return Damaged(own, ReadFailure(errno));
    }
    std::string error;
    if (!ParseCollectionIndex(text, index, error)) return Damaged(own, error);
    return {IndexState::kRead, {}};
}

int WriteCollectionIndex(const std::string& folder, const CollectionIndex& index,
                         std::string& error) {
    if (folder.empty()) {
        error = "no data folder (HOME is not set)";
        return 0;
    }
    const PrivateFolder own(folder, true);
    if (!own.Usable()) {
        error = own.Refusal() == FolderRefusal::kNone ? std::strerror(errno)
                                                      : FolderRefusalText(own.Refusal());
        return 0;
    }
    if (!ReplacePrivateFile(own, kCollectionIndexName, FormatCollectionIndex(index))) {
        error = std::strerror(errno);
        return 0;
    }
    return 1;
}

std::string ProgressOf(const Model& model) {
    std::string progress;
    bool touched = false;
    progress.reserve(std::size_t(model.DrawSize.x) * model.DrawSize.y);
    for (int y = 0; y < model.DrawSize.y; ++y) {
        for (int x = 0; x < model.DrawSize.x; ++x) {
            progress += CellChar(model.Cell(x, y));
            touched |= progress.back() != kOpen;
        }
    }
    return touched ? progress : std::string();
}

int PutProgress(const std::string& progress, Model& model) {
    const int w = model.DrawSize.x, h = model.DrawSize.y;
    if (progress.size() != std::size_t(w) * h || !IsProgress(progress)) return 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = progress[std::size_t(y) * w + x];
            DrawCell& cell = model.Cell(x, y);
            cell.progressMark = c == kMarked;
            cell.progress =
                (c == kOpen || c == kMarked) ? 0 : int(std::strchr(kDigits, c) - kDigits);
        }
    }
    return 1;
}

int TouchedCells(const std::string& progress) {
    int count = 0;
    for (char c : progress) count += c != kOpen;
    return count;
}

}  // namespace vanoria
