// Reading and writing plain picture text.
#include "files/formats/picture_text.h"

#include <algorithm>

#include "files/formats/color_words.h"
#include "files/formats/text_scan.h"

namespace vanoria {
namespace {

// Turns lines of cell characters into a puzzle and back. Reading drops a byte order mark, splits
// the text into lines, decodes each to code points, and maps those through one character table to
// colour entries, which fill the picture row by row before the clues are derived from it. The
// puzzle is built in a local object, so a failed read leaves the caller's untouched. Writing keeps
// only painted or blank, so the colours are not carried over.
constexpr int kBackgroundCell = 0;
constexpr int kBlackCell = -1;

struct CellChar {
    char32_t code;
    int kind;  // kBackgroundCell, kBlackCell, or 1 for a colour of its own
    uint32_t rgb;
};

// The characters people use for blank and filled cells, and the coloured emoji squares.
constexpr CellChar kCellChars[] = {
    {U'-', kBackgroundCell, kWhiteColor},
    {U'.', kBackgroundCell, kWhiteColor},
    {U' ', kBackgroundCell, kWhiteColor},
    {U'_', kBackgroundCell, kWhiteColor},
    {U'0', kBackgroundCell, kWhiteColor},
    {U'\u2B1C', kBackgroundCell, kWhiteColor},
    {U'\u25A1', kBackgroundCell, kWhiteColor},
    {U'#', kBlackCell, 0},
    {U'X', kBlackCell, 0},
    {U'x', kBlackCell, 0},
    {U'1', kBlackCell, 0},
    {U'\u2B1B', kBlackCell, 0},
    {U'\u25A0', kBlackCell, 0},
    {U'\U0001F7E5', 1, MakeColorRef(255, 0, 0)},    // red
    {U'\U0001F7E6', 1, MakeColorRef(0, 0, 255)},    // blue
    {U'\U0001F7E7', 1, MakeColorRef(255, 165, 0)},  // orange
    {U'\U0001F7E8', 1, MakeColorRef(255, 255, 0)},  // yellow
    {U'\U0001F7E9', 1, MakeColorRef(0, 255, 0)},    // green
    {U'\U0001F7EA', 1, MakeColorRef(128, 0, 128)},  // purple
    {U'\U0001F7EB', 1, MakeColorRef(139, 69, 19)},  // brown
};

// Gives null for a character outside the table, such as a tab or 'a', which RowCells turns into an
// error.
const CellChar* FindCellChar(char32_t code) {
    for (const CellChar& c : kCellChars)
        if (c.code == code) return &c;
    return nullptr;
}

// Colour entry of a filled cell's character; black ones share one entry.
int EntryOf(ExchangePuzzle& p, const CellChar& cell) {
    // The name is the key that makes repeats share an entry: '#' and 'X' both look up "black",
    // while the red square looks up "U+1F7E5".
    const std::string name = cell.kind == kBlackCell ? "black" : CodePointText(cell.code);
    int c = FindExchangeColor(p, name);
    if (c < 0) {
        p.colors.push_back({cell.rgb, name, ""});
        c = int(p.colors.size()) - 1;
    }
    return c;
}

// Appends one row to the picture. With a fresh puzzle, "-#X" appends 0, 1, 1. After a failure the
// cells before the bad one stay in `p`, which the caller then drops.
int RowCells(ExchangePuzzle& p, const std::u32string& codes, std::size_t line, std::string& error) {
    for (char32_t code : codes) {
        const CellChar* cell = FindCellChar(code);
        if (!cell) {
            error = AtLine(line) + "unknown cell character " + CodePointText(code);
            return 0;
        }
        p.picture.push_back(cell->kind == kBackgroundCell ? 0 : EntryOf(p, *cell));
    }
    return 1;
}

}  // namespace

int ReadPictureText(std::string_view text, ExchangePuzzle& puzzle, std::string& error) {
    if (!CheckTextBytes(text, error)) return 0;
    ExchangePuzzle p;
    // Has to go in first: picture cells store 0 for the background, so entry 0 must be it.
    p.colors.push_back({kWhiteColor, "background", ""});
    std::vector<std::string_view> lines = SplitLines(text);
    // A blank line ends the picture; only blank lines may follow it.
    auto end = std::find_if(lines.begin(), lines.end(),
                            [](std::string_view line) { return line.empty(); });
    // A line of spaces before the end is a row of blank cells, since ' ' is a cell character;
    // after the end it counts as blank and is allowed.
    if (std::any_of(end, lines.end(), [](std::string_view l) { return !TrimBlanks(l).empty(); })) {
        error = AtLine(std::size_t(end - lines.begin())) + "text after the picture's end";
        return 0;
    }
    lines.erase(end, lines.end());
    std::u32string codes;
    for (std::size_t y = 0; y < lines.size(); ++y) {
        if (!DecodeUtf8(lines[y], codes)) {
            error = AtLine(y) + "not UTF-8 text";
            return 0;
        }
        if (y == 0) p.width = int(codes.size());
        if (int(codes.size()) != p.width) {
            error = AtLine(y) + std::to_string(codes.size()) + " cells, the first row has " +
                    std::to_string(p.width);
            return 0;
        }
        // Checked before the row's cells are added, so an oversized picture is refused before it
        // grows.
        if (p.width > kGridExtent || y >= std::size_t(kGridExtent)) {
            error = "the picture is larger than 320 x 320";
            return 0;
        }
        if (!RowCells(p, codes, y, error)) return 0;
    }
    // Empty text gets here with no rows and succeeds with height 0; LooksLikePicture tests for
    // that.
    p.height = int(lines.size());
    DeriveExchangeClues(p);
    puzzle = std::move(p);
    return 1;
}

int WritePictureText(const ExchangePuzzle& p, std::string& out, std::string& error) {
    if (p.picture.empty()) {
        error = "there is no picture to write";
        return 0;
    }
    out.clear();
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x)
            out += p.picture[std::size_t(y) * p.width + x] ? '#' : '-';
        out += '\n';
    }
    return 1;
}

}  // namespace vanoria
