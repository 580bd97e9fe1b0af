// Routing between the puzzle formats by content and by extension.
#include "files/formats/puzzle_formats.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "files/disk/atomic_write.h"
#include "files/disk/regular_file.h"
#include "files/formats/exchange_puzzle.h"
#include "files/formats/g_format.h"
#include "files/formats/non_format.h"
#include "files/formats/picture_text.h"
#include "files/formats/text_scan.h"
#include "files/formats/webpbn_xml.h"
#include "files/pzb_layout.h"

namespace vanoria {
namespace {

// A whole file is read in pieces of this size.
constexpr std::size_t kReadPieceBytes = 64 * 1024;

using TextReader = int (*)(std::string_view, ExchangePuzzle&, std::string&);
using TextWriter = int (*)(const ExchangePuzzle&, std::string&, std::string&);

// One row of the format table. `read` and `write` are null for PZB, which works on the model
// directly, so callers must handle kPzb before calling through them.
struct FormatEntry {
    PuzzleFormat format;
    const char* name;
    const char* extensions[2];  // lower case, with the dot
    TextReader read;
    TextWriter write;
};

// Names, extensions, text readers and writers are all looked up here, and the "unknown file type"
// message lists the names in this order. An unused second extension is null and is skipped in the
// search.
constexpr FormatEntry kFormats[] = {
    {PuzzleFormat::kPzb, "pzb", {".pzb", nullptr}, nullptr, nullptr},
    {PuzzleFormat::kWebpbnXml, "xml", {".xml", ".pbn"}, ReadWebpbnXml, WriteWebpbnXml},
    {PuzzleFormat::kNon, "non", {".non", nullptr}, ReadNonText, WriteNonText},
    {PuzzleFormat::kGText, "g", {".g", nullptr}, ReadGText, WriteGText},
    {PuzzleFormat::kPictureText, "txt", {".txt", nullptr}, ReadPictureText, WritePictureText},
};

// kUnknown has no row, so it gives null, and callers have to test for that.
const FormatEntry* EntryOf(PuzzleFormat format) {
    for (const FormatEntry& entry : kFormats)
        if (entry.format == format) return &entry;
    return nullptr;
}

// Changes only ASCII letters, so the result does not depend on the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

// Looks only at the first kMagicBytes of the content. Leading blanks are skipped inside that
// field, so a padded magic still matches, but one that runs past the field does not.
bool HasPzbMagic(std::string_view content) {
    std::string_view field = content.substr(0, pzb::kMagicBytes);
    while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
    return StartsIgnoringCase(field, pzb::kMagicWritten) ||
           StartsIgnoringCase(field, pzb::kMagicOld);
}

bool LooksLikeXml(std::string_view content) {
    // The mark is dropped here as well because detection runs this test before CheckTextBytes
    // removes it.
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    const std::size_t start = content.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && content[start] == '<';
}

// The byte order marks of the wide encodings the XML reader decodes, with their code unit sizes
// and byte orders; UTF-32 first, since its little-endian mark begins with UTF-16's.
struct WideMark {
    std::string_view bytes;
    std::size_t unitBytes;
    bool bigEndian;
};
constexpr WideMark kWideMarks[] = {
    {std::string_view("\xFF\xFE\0\0", 4), 4, false},
    {std::string_view("\0\0\xFE\xFF", 4), 4, true},
    {"\xFF\xFE", 2, false},
    {"\xFE\xFF", 2, true},
};

// An XML file in UTF-16 or UTF-32 holds NUL bytes, but its mark says it is text: the first
// character after blanks is read in its encoding.
bool LooksLikeWideXml(std::string_view content) {
    for (const WideMark& mark : kWideMarks) {
        if (!content.starts_with(mark.bytes)) continue;
        for (std::size_t at = mark.bytes.size(); at + mark.unitBytes <= content.size();
             at += mark.unitBytes) {
            uint32_t unit = 0;
            for (std::size_t i = 0; i < mark.unitBytes; ++i) {
                const std::size_t byte = mark.bigEndian ? i : mark.unitBytes - 1 - i;
                unit = unit << 8 | static_cast<unsigned char>(content[at + byte]);
            }
            if (unit != ' ' && unit != '\t' && unit != '\r' && unit != '\n') return unit == '<';
        }
        return false;
    }
    return false;
}

// Both size words and a block word: the `.non` keywords.
bool LooksLikeNon(const std::vector<std::string_view>& lines) {
    // All three must be found, in any order, which keeps ordinary prose from matching. "width 20"
    // counts and "width wide" does not; "rows" counts only when it stands alone on its line.
    bool width = false, height = false, block = false;
    for (std::string_view line : lines) {
        std::string_view rest;
        const std::string_view word = FirstWord(line, &rest);
        int value = 0;
        width = width || (word == "width" && ParseCount(FirstWord(rest), value));
        height = height || (word == "height" && ParseCount(FirstWord(rest), value));
        block = block || ((word == "rows" || word == "columns") && rest.empty());
    }
    return width && height && block;
}

bool LooksLikeG(const std::vector<std::string_view>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](std::string_view line) {
        line = TrimBlanks(line);
        return !line.empty() && line.front() == ':';
    });
}

// Runs the full reader and discards the puzzle, so a single unknown character rules the text out.
// The height test keeps empty content from passing as a picture.
bool LooksLikePicture(std::string_view content) {
    ExchangePuzzle puzzle;
    std::string error;
    return ReadPictureText(content, puzzle, error) && puzzle.height > 0;
}

int ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::FILE* file = nullptr;
    // A FIFO or a device is refused at once rather than waited on.
    const InputOpen opened = OpenRegularFile(path, file);
    // The faults of the file itself are worded as the PZB reader words them, whatever the format.
    if (opened != InputOpen::kOpened) {
        error = PzbFaultLine(
            opened == InputOpen::kSpecialFile ? PzbFault::kNotRegularFile : PzbFault::kCannotOpen,
            errno);
        return 0;
    }
    // One byte more than the limit tells a file that is too large. Read by the piece, so that a
    // small file does not pay for clearing a buffer of the limit's size.
    bytes.clear();
    char piece[kReadPieceBytes];
    size_t got = 0;
    // The test lets a read start at exactly the limit, so the last piece can overshoot by up to 64
    // KB. The resize below cuts that back to limit + 1, which is still enough for ReadCounting to
    // see that the file is too large.
    while (bytes.size() <= kMaxTextPuzzleBytes && (got = std::fread(piece, 1, sizeof piece, file)))
        bytes.append(piece, got);
    if (bytes.size() > kMaxTextPuzzleBytes + 1) bytes.resize(kMaxTextPuzzleBytes + 1);
    // fread returns 0 both at the end of the file and on a fault; only ferror tells them apart.
    const bool failed = std::ferror(file);
    // Saved before fclose, which may change errno.
    const int reason = errno;
    std::fclose(file);
    if (failed) error = PzbFaultLine(PzbFault::kReadError, reason);
    return failed ? 0 : 1;
}

// True if a cell holds progress or a progress mark, or if a clue number in either line set is
// flagged as settled.
bool HasProgress(const Model& model) {
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            if (model.Cell(x, y).progress || model.Cell(x, y).progressMark) return true;
    for (const LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i)
            for (int k = 0; k < set->lines[i].count; ++k)
                if (set->lines[i].items[k].shownFixed) return true;
    return false;
}

}  // namespace

const char* PuzzleFormatName(PuzzleFormat format) {
    const FormatEntry* entry = EntryOf(format);
    return entry ? entry->name : "unknown";
}

PuzzleFormat PuzzleFormatFromName(std::string_view name) {
    for (const FormatEntry& entry : kFormats)
        if (name == entry.name) return entry.format;
    return PuzzleFormat::kUnknown;
}

PuzzleFormat PuzzleFormatFromExtension(const std::string& path) {
    // Takes only the last suffix, so "a.b.non" gives ".non". A file called just ".non" has no
    // extension by the library's rules and ends as kUnknown.
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), Lower);
    for (const FormatEntry& entry : kFormats)
        for (const char* known : entry.extensions)
            if (known && ext == known) return entry.format;
    return PuzzleFormat::kUnknown;
}

PuzzleFormat DetectPuzzleFormat(std::string_view content, const std::string& path) {
    if (HasPzbMagic(content)) return PuzzleFormat::kPzb;
    const PuzzleFormat byName = PuzzleFormatFromExtension(path);
    if (LooksLikeWideXml(content)) return PuzzleFormat::kWebpbnXml;
    // Binary content (an image, say) is no text format whatever its name.
    if (content.find('\0') != std::string_view::npos)
        return byName == PuzzleFormat::kPzb ? byName : PuzzleFormat::kUnknown;
    if (LooksLikeXml(content)) return PuzzleFormat::kWebpbnXml;
    std::string error;
    CheckTextBytes(content, error);  // drops a byte order mark
    const std::vector<std::string_view> lines = SplitLines(content);
    if (LooksLikeNon(lines)) return PuzzleFormat::kNon;
    if (LooksLikeG(lines)) return PuzzleFormat::kGText;
    if (LooksLikePicture(content)) return PuzzleFormat::kPictureText;
    return byName;
}

PuzzleFormat DetectPuzzleFile(const std::string& path) {
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, error)) return PuzzleFormatFromExtension(path);
    return DetectPuzzleFormat(bytes, path);
}

namespace {

// What lies past the longest puzzle is not read, as PzbLoad does not read it from the file.
int ReadPzb(std::string_view bytes, Model& model, std::string& error, PzbHeader* header) {
    PzbReadReport report;
    const std::size_t length = std::min(bytes.size(), pzb::kMaxFileBytes);
    const int ok = PzbReadBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), length),
                                model, &report);
    // Copied even when the read failed, so the caller can still see what the report holds of the
    // header.
    if (header) *header = report.header;
    if (!ok) error = PzbFaultText(report.fault);
    return ok;
}

// ReadPuzzleBytes, telling how many puzzles a collection holds.
int ReadCounting(PuzzleFormat format, std::string_view bytes, Model& model, std::string& error,
                 int* puzzleCount) {
    if (format == PuzzleFormat::kPzb) return ReadPzb(bytes, model, error, nullptr);
    const FormatEntry* entry = EntryOf(format);
    if (!entry) {
        error = "unknown file type (known:";
        for (const FormatEntry& known : kFormats) error += std::string(" ") + known.name;
        error += ")";
        return 0;
    }
    if (bytes.size() > kMaxTextPuzzleBytes) {
        error = FileTooLargeReason();
        return 0;
    }
    ExchangePuzzle puzzle;
    if (!entry->read(bytes, puzzle, error) || !InstallExchangePuzzle(puzzle, model, error))
        return 0;
    if (puzzleCount) *puzzleCount = puzzle.puzzlesInFile;
    return 1;
}

}  // namespace

std::string FileTooLargeReason() {
    return "the file is larger than " + std::to_string(kMaxTextPuzzleBytes >> 20) + " MB";
}

int ReadPuzzleBytes(PuzzleFormat format, std::string_view bytes, Model& model, std::string& error) {
    return ReadCounting(format, bytes, model, error, nullptr);
}

int LoadAnyPuzzle(const std::string& path, Model& model, std::string& error,
                  PuzzleLoadReport* report, PuzzleFormat forced) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) return 0;
    const PuzzleFormat format =
        forced != PuzzleFormat::kUnknown ? forced : DetectPuzzleFormat(bytes, path);
    // Filled in before reading, so the format is known to the caller even when the load fails. The
    // count stays 1 unless a text reader reports another.
    if (report) *report = PuzzleLoadReport{format, {}, 1};
    // Goes to ReadPzb directly because ReadCounting passes no place for the header.
    if (format == PuzzleFormat::kPzb && report)
        return ReadPzb(bytes, model, error, &report->header);
    return ReadCounting(format, bytes, model, error, report ? &report->puzzleCount : nullptr);
}

int WritePuzzleBytes(PuzzleFormat format, const Model& model, std::string& out,
                     std::string& error) {
    const FormatEntry* entry = EntryOf(format);
    if (!entry) {
        error = "no format to write";
        return 0;
    }
    if (format == PuzzleFormat::kPzb) {
        std::vector<uint8_t> bytes;
        if (!PzbWriteBytes(model, bytes)) {
            error = "not enough memory";
            return 0;
        }
        out.assign(bytes.begin(), bytes.end());
        return 1;
    }
    if (!entry->write(ExchangeFromModel(model), out, error)) return 0;
    // What the format's own reader would refuse is not written: the file could not be opened
    // again. The reader's reason names the line at fault.
    ExchangePuzzle back;
    if (entry->read(out, back, error) && CheckExchangePuzzle(back, error)) return 1;
    out.clear();
    return 0;
}

int SavePuzzleBytes(const std::string& path, std::string_view bytes, std::string& error) {
    if (WriteFileAtomically(path, bytes)) return 1;
    error = WriteFailureText(path, errno);
    return 0;
}

int SaveInFormat(const std::string& path, PuzzleFormat format, const Model& model,
                 std::string& error) {
    std::string bytes;
    return WritePuzzleBytes(format, model, bytes, error) && SavePuzzleBytes(path, bytes, error);
}

// Returns a set of kLose... bits. PZB and formats without a table row give 0; progress and time
// are lost in every text format, and the switch adds what depends on the format. A black and white
// puzzle with clues and a comment but no picture, progress or time gives 0x02 | 0x08 = 0x0A for
// picture text.
uint32_t FormatLosses(PuzzleFormat format, const Model& model) {
    if (format == PuzzleFormat::kPzb || !EntryOf(format)) return 0;
    const ExchangePuzzle p = ExchangeFromModel(model);
    uint32_t lost = HasProgress(model) ? kLoseProgress : 0;
    if (model.elapsedSeconds != 0) lost |= kLoseTime;
    const bool drawn = !p.picture.empty();
    const bool comments = model.problemComment[0] || model.answerComment[0];
    switch (format) {
        case PuzzleFormat::kWebpbnXml:
        case PuzzleFormat::kNon:
            // A picture that gives the clues is not counted as lost; one that disagrees with them
            // is.
            if (drawn && !PictureGivesClues(p)) lost |= kLosePicture;
            break;
        case PuzzleFormat::kGText:
            if (drawn) lost |= kLosePicture;
            if (model.answerComment[0]) lost |= kLoseComments;
            break;
        case PuzzleFormat::kPictureText:
            if (!IsBlackOnWhite(p)) lost |= kLoseColors;
            if (comments) lost |= kLoseComments;
            // Picture text holds cells only, so clues survive just when they can be derived from
            // the picture again. Without a picture WritePictureText refuses the save altogether.
            if (!drawn || !PictureGivesClues(p)) lost |= kLoseClues;
            break;
        default:
            break;
    }
    return lost;
}

}  // namespace vanoria
