// Checking a text format's puzzle and putting it into the model, and taking one out of it.
#include "files/formats/exchange_puzzle.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "files/formats/color_words.h"
#include "model/sjis.h"

namespace vanoria {
namespace {

// Carries a puzzle between the form the text formats share and the model. On the way in,
// InstallExchangePuzzle checks the whole puzzle and gives each colour in use a model index, then
// resizes the model and fills it. On the way out, ExchangeFromModel packs the colours in use into
// a list without gaps and rewrites clues and picture as entries of that list. The readers and
// writers also share the colour lookup, the deriving of clues from a picture and the names used
// for writing. Colour 0 is the background in both forms.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char p, char q) { return lower(p) == lower(q); });
}

// Remembering blanks in `previous` too is what splits two runs of one colour: the cells 1 1 0 1 2
// 2 give 2 of colour 1, 1 of colour 1 and 2 of colour 2. A line of blanks gives no runs.
ExchangeLine RunsOf(const std::vector<int>& cells) {
    ExchangeLine line;
    int previous = 0;
    for (int c : cells) {
        if (c != 0 && c == previous)
            ++line.back().number;
        else if (c != 0)
            line.push_back({1, c});
        previous = c;
    }
    return line;
}

// Fewest cells the runs need: same-coloured neighbours keep a blank between them.
long CellsNeeded(const ExchangeLine& line) {
    long cells = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        cells += line[k].number;
        // Red 3, red 2, blue 1 need 3 + 1 + 2 + 1 = 7 cells: a blank between the two reds, none
        // before the blue.
        if (k > 0 && line[k - 1].color == line[k].color) ++cells;
    }
    return cells;
}

std::string LineName(bool column, std::size_t index) {
    return std::string(column ? "column " : "row ") + std::to_string(index + 1);
}

int CheckLines(const std::vector<ExchangeLine>& lines, bool column, int length, int colorCount,
               std::string& error) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const ExchangeRun& run : lines[i]) {
            if (run.number < 1 || run.number > kGridExtent) {
                error = LineName(column, i) + ": a count of " + std::to_string(run.number);
                return 0;
            }
            if (run.color < 1 || run.color >= colorCount) {
                error = LineName(column, i) + ": a count without a paint colour";
                return 0;
            }
        }
        if (CellsNeeded(lines[i]) > length) {
            error = LineName(column, i) + ": the counts need " +
                    std::to_string(CellsNeeded(lines[i])) + " cells, the line has " +
                    std::to_string(length);
            return 0;
        }
    }
    return 1;
}

// The size comes first because the cell and line counts below are compared with it. Every cell
// must name an existing colour entry, since MapColors and Install index arrays with it unchecked.
int CheckShape(const ExchangePuzzle& p, std::string& error) {
    if (p.width < 1 || p.width > kGridExtent || p.height < 1 || p.height > kGridExtent) {
        error = "picture size " + std::to_string(p.width) + " x " + std::to_string(p.height) +
                " out of range (1..320)";
        return 0;
    }
    if (p.colors.empty()) {
        error = "no background colour";
        return 0;
    }
    if (!p.picture.empty() && p.picture.size() != std::size_t(p.width) * p.height) {
        error = "the picture does not have width x height cells";
        return 0;
    }
    for (int c : p.picture)
        if (c < 0 || c >= int(p.colors.size())) {
            error = "the picture holds an unknown colour";
            return 0;
        }
    if (p.columns.size() != std::size_t(p.width) || p.rows.size() != std::size_t(p.height)) {
        error = "expected " + std::to_string(p.width) + " column and " + std::to_string(p.height) +
                " row clues, found " + std::to_string(p.columns.size()) + " and " +
                std::to_string(p.rows.size());
        return 0;
    }
    return 1;
}

// The order matters: CheckLines needs the line counts and the colour list that CheckShape has
// accepted, and PictureGivesClues needs a picture of the right size.
int Check(const ExchangePuzzle& p, std::string& error) {
    if (!CheckShape(p, error)) return 0;
    const int colorCount = int(p.colors.size());
    if (!CheckLines(p.columns, true, p.height, colorCount, error) ||
        !CheckLines(p.rows, false, p.width, colorCount, error))
        return 0;
    if (!p.picture.empty() && !PictureGivesClues(p)) {
        error = "the picture does not give the clues";
        return 0;
    }
    return 1;
}

// Model index of each colour in use: black first, then the others in the file's order.
int MapColors(const ExchangePuzzle& p, std::vector<int>& index, std::string& error) {
    // Colours that are declared but never used take no model index, so a long colour table can
    // still fit.
    std::vector<bool> used(p.colors.size(), false);
    for (const auto* lines : {&p.columns, &p.rows})
        for (const ExchangeLine& line : *lines)
            for (const ExchangeRun& run : line) used[run.color] = true;
    for (int c : p.picture)
        if (c != 0) used[c] = true;
    index.assign(p.colors.size(), 0);
    int next = 1;
    // Two passes over the entries, the first taking only black ones. With red, black, blue as
    // entries 1 to 3, all in use, black gets 1, red 2 and blue 3. Index 0 stays with the
    // background and marks an unused colour.
    for (bool blackPass : {true, false})
        for (std::size_t c = 1; c < p.colors.size(); ++c)
            if (used[c] && index[c] == 0 && (p.colors[c].rgb == 0) == blackPass) index[c] = next++;
    if (next - 1 > kMaxPaintColors) {
        error = "the puzzle uses " + std::to_string(next - 1) + " colours; at most 15 fit";
        return 0;
    }
    return 1;
}

// CP932 bytes of the text, cut to fit the buffer; characters CP932 lacks become '?', and so does
// each byte that is no part of a UTF-8 character, the characters after it kept.
std::string CommentBytes(std::string_view utf8) {
    std::string out;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t length = std::max<std::size_t>(Utf8CharLength(utf8, at), 1);
        std::string bytes;
        if (!Utf8ToSjis(utf8.substr(at, length), bytes) || bytes.empty()) bytes.assign(1, '?');
        if (utf8[at] == '\n' || utf8[at] == '\r') bytes.assign(1, ' ');
        if (out.size() + bytes.size() > std::size_t(kCommentBytes) - 1) break;
        out += bytes;
        at += length;
    }
    return out;
}

// A line without runs still holds one item, with the number 0, and a count of 1; ExchangeFromModel
// drops that item again. With runs, the first one overwrites it.
void InstallLine(const ExchangeLine& runs, const std::vector<int>& index, NumLine& line) {
    line.total = 0;
    line.count = 1;
    line.items[0].number = 0;
    line.items[0].color = 1;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        NumItem& item = line.items[k];
        item.number = static_cast<int16_t>(runs[k].number);
        item.color = static_cast<uint16_t>(index[runs[k].color]);
        item.shownFixed = 0;
    }
    if (!runs.empty()) line.count = static_cast<int16_t>(runs.size());
}

// At least 1, because InstallLine writes the first item even for an empty line.
int LongestOf(const std::vector<ExchangeLine>& lines) {
    std::size_t longest = 1;
    for (const ExchangeLine& line : lines) longest = std::max(longest, line.size());
    return int(longest);
}

void Install(const ExchangePuzzle& p, const std::vector<int>& index, Model& model) {
    ClearForRead(model);
    for (int c = 0; c < kColorCount; ++c) model.ColorTable[c] = kStartColors[c];
    // Unused colours have index 0 and must be skipped, or they would overwrite the background.
    // Indices the puzzle does not use keep their start colours.
    for (std::size_t c = 0; c < p.colors.size(); ++c)
        if (c == 0 || index[c] != 0) model.ColorTable[index[c]] = p.colors[c].rgb;
    const std::string title = CommentBytes(p.title), author = CommentBytes(p.author);
    std::memcpy(model.problemComment, title.data(), title.size());
    std::memcpy(model.answerComment, author.data(), author.size());
    for (int x = 0; x < p.width; ++x) InstallLine(p.columns[x], index, model.Column(x));
    for (int y = 0; y < p.height; ++y) InstallLine(p.rows[y], index, model.Row(y));
    if (!p.picture.empty())
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                model.Cell(x, y).picture = index[p.picture[std::size_t(y) * p.width + x]];
    model.elapsedSeconds = 0;
}

}  // namespace

// The exact pass runs over all entries first, so with both "a" and "A" present each name finds its
// own entry.
int FindExchangeColor(const ExchangePuzzle& puzzle, const std::string& name) {
    for (std::size_t c = 0; c < puzzle.colors.size(); ++c)
        if (puzzle.colors[c].name == name) return int(c);
    for (std::size_t c = 0; c < puzzle.colors.size(); ++c)
        if (SameIgnoringCase(puzzle.colors[c].name, name)) return int(c);
    return -1;
}

// A picture of the wrong size, including none, leaves the right number of lines, all empty. Cells
// lie row after row: with width 5, column 2 of row 1 is cell 1 * 5 + 2 = 7.
void DeriveExchangeClues(ExchangePuzzle& p) {
    p.columns.assign(p.width, {});
    p.rows.assign(p.height, {});
    if (p.picture.size() != std::size_t(p.width) * p.height) return;
    std::vector<int> cells;
    for (int x = 0; x < p.width; ++x) {
        cells.clear();
        for (int y = 0; y < p.height; ++y) cells.push_back(p.picture[std::size_t(y) * p.width + x]);
        p.columns[x] = RunsOf(cells);
    }
    for (int y = 0; y < p.height; ++y) {
        const auto row = p.picture.begin() + std::ptrdiff_t(y) * p.width;
        p.rows[y] = RunsOf(std::vector<int>(row, row + p.width));
    }
}

// Names and symbols from the file are replaced, so the result depends only on colour values and
// order. White, red, black, blue become "white" '.', "color1" 'a', "black" 'X' and "color3" 'c':
// the number and letter follow the entry, and black leaves its letter out.
std::vector<ExchangeColor> WriterColors(const ExchangePuzzle& p) {
    std::vector<ExchangeColor> colors = p.colors;
    if (colors.empty()) return colors;
    colors[0].name = std::string_view(colors[0].rgb == kWhiteColor ? "white" : "background");
    colors[0].symbol.assign(1, '.');
    bool blackNamed = false;
    for (std::size_t c = 1; c < colors.size(); ++c) {
        const bool black = colors[c].rgb == 0 && !blackNamed;
        blackNamed = blackNamed || black;
        colors[c].name = black ? "black" : "color" + std::to_string(c);
        colors[c].symbol.assign(1, black ? 'X' : char('a' + c - 1));
    }
    return colors;
}

// Goes by the entries, not by their use: a second paint colour in the list makes this 0 even when
// no clue has it.
int IsBlackOnWhite(const ExchangePuzzle& p) {
    return !p.colors.empty() && p.colors[0].rgb == kWhiteColor &&
           (p.colors.size() == 1 || (p.colors.size() == 2 && p.colors[1].rgb == 0));
}

// Compares colour entries, not colour values, so two entries of the same red count as different. A
// different number of lines or runs also gives 0.
int PictureGivesClues(const ExchangePuzzle& puzzle) {
    ExchangePuzzle derived;
    derived.width = puzzle.width;
    derived.height = puzzle.height;
    derived.picture = puzzle.picture;
    DeriveExchangeClues(derived);
    auto same = [](const std::vector<ExchangeLine>& a, const std::vector<ExchangeLine>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const ExchangeLine& p, const ExchangeLine& q) {
                              return std::equal(p.begin(), p.end(), q.begin(), q.end(),
                                                [](const ExchangeRun& r, const ExchangeRun& s) {
                                                    return r.number == s.number &&
                                                           r.color == s.color;
                                                });
                          });
    };
    return same(derived.columns, puzzle.columns) && same(derived.rows, puzzle.rows);
}

int CheckExchangePuzzle(const ExchangePuzzle& puzzle, std::string& error) {
    std::vector<int> index;
    return Check(puzzle, error) && MapColors(puzzle, index, error);
}

// Everything that can refuse the puzzle runs before ModelResize, which is the first step to touch
// the model. Install comes last because it writes into the lines and cells of the new size.
int InstallExchangePuzzle(const ExchangePuzzle& puzzle, Model& model, std::string& error) {
    std::vector<int> index;
    if (!Check(puzzle, error) || !MapColors(puzzle, index, error)) return 0;
    const int frameX = LongestOf(puzzle.columns), frameY = LongestOf(puzzle.rows);
    if (!ModelResize(model, frameX, frameY, puzzle.width, puzzle.height, 1, 0)) {
        error = "not enough memory";
        return 0;
    }
    Install(puzzle, index, model);
    return 1;
}

// The clues keep their order and the picture its cells, but their colours become positions in
// `p.colors`. The picture is left empty when every cell is background, so an undrawn puzzle does
// not count as one with a blank solution.
ExchangePuzzle ExchangeFromModel(const Model& model, int colorOfIndex[kColorCount]) {
    ExchangePuzzle p;
    p.width = model.DrawSize.x;
    p.height = model.DrawSize.y;
    bool used[kColorCount] = {};
    bool drawn = false;
    for (const LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i)
            for (int k = 0; k < set->lines[i].count; ++k)
                if (set->lines[i].items[k].number > 0) used[set->lines[i].items[k].color] = true;
    for (int x = 0; x < p.width; ++x)
        for (int y = 0; y < p.height; ++y) {
            used[model.Cell(x, y).picture] = true;
            drawn = drawn || model.Cell(x, y).picture != 0;
        }
    int entry[kColorCount];
    for (int c = 0; c < kColorCount; ++c) {
        // The entry is the position the colour is about to take in the list. With indices 1 and 4
        // in use, the entries are 0, 1 and 2 for indices 0, 1 and 4, and -1 for the rest.
        entry[c] = c == 0 || used[c] ? int(p.colors.size()) : -1;
        if (entry[c] >= 0) p.colors.push_back({model.ColorTable[c], "", ""});
        if (colorOfIndex) colorOfIndex[c] = entry[c];
    }
    auto lineOf = [&](const NumLine& line) {
        ExchangeLine runs;
        for (int k = 0; k < line.count; ++k)
            if (line.items[k].number > 0)
                runs.push_back({line.items[k].number, entry[line.items[k].color]});
        return runs;
    };
    for (int x = 0; x < p.width; ++x) p.columns.push_back(lineOf(model.Column(x)));
    for (int y = 0; y < p.height; ++y) p.rows.push_back(lineOf(model.Row(y)));
    if (drawn)
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) p.picture.push_back(entry[model.Cell(x, y).picture]);
    p.title = SjisFieldToUtf8(model.problemComment, kCommentBytes);
    p.author = SjisFieldToUtf8(model.answerComment, kCommentBytes);
    return p;
}

}  // namespace vanoria
