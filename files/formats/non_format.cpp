// Reading and writing the `.non` text format.
#include "files/formats/non_format.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "files/formats/color_words.h"
#include "files/formats/text_scan.h"

namespace vanoria {
namespace {

// Reads the `.non` text into an exchange puzzle and writes one back. The reader handles one
// keyword line at a time, and a rows or columns keyword makes it consume the clue lines that
// follow, as many as the size given earlier. The goal is only kept as text on the way and turned
// into a picture at the end, when the colours, clues and size are all known. Whether the picture
// agrees with the clues is left to InstallExchangePuzzle. The writer produces the colour names,
// symbols and zero lines this reader understands.
constexpr const char* kBlack = "black";
// A colour of this name is the background, not a paint colour.
constexpr const char* kBackground = "background";

// Block uses this to notice that a block ended too early. The list therefore also holds words that
// KeywordLine passes over.
bool IsKeyword(std::string_view word) {
    static constexpr std::string_view kKeywords[] = {
        "width", "height", "rows",      "columns",   "color",   "colour",  "goal",      "title",
        "by",    "author", "copyright", "catalogue", "license", "maxrule", "collection"};
    return std::find(std::begin(kKeywords), std::end(kKeywords), word) != std::end(kKeywords);
}

// A value in double quotes with backslash escapes, or the bare rest of the line.
std::string ValueText(std::string_view rest) {
    rest = TrimBlanks(rest);
    if (rest.empty() || rest.front() != '"') return std::string(rest);
    std::string value;
    // The value "a \"b\"" gives a "b": a backslash is dropped and the character after it taken as
    // it is. Without a closing quote the value runs to the end of the line, and text after the
    // closing quote is ignored.
    for (std::size_t at = 1; at < rest.size() && rest[at] != '"'; ++at) {
        if (rest[at] == '\\' && at + 1 < rest.size()) ++at;
        value += rest[at];
    }
    return value;
}

class NonReader {
  public:
    NonReader(std::string_view text, ExchangePuzzle& puzzle, std::string& error)
        : lines_(SplitLines(text)), p_(puzzle), error_(error) {}

    int Read() {
        p_ = ExchangePuzzle{};
        p_.colors.push_back({kWhiteColor, kBackground, "0"});
        // Block moves `at_` too and leaves it on its last clue line, so this step goes on with the
        // line after the block.
        for (at_ = 0; at_ < lines_.size(); ++at_)
            if (!KeywordLine()) return 0;
        return Finish();
    }

  private:
    bool Skipped(std::string_view line) const {
        line = TrimBlanks(line);
        return line.empty() || line.front() == '#';
    }

    int Fail(std::string what) {
        error_ = AtLine(at_) + what;
        return 0;
    }

    int SizeValue(std::string_view rest, int& size, const char* what) {
        if (!ParseCount(FirstWord(rest), size) || size < 1) return Fail(std::string("bad ") + what);
        return 1;
    }

    // "columns 10" gives the width and a bare "columns" opens the clue block, so the size forms
    // have to be tested first. Lines with other words are passed over without an error.
    int KeywordLine() {
        if (Skipped(lines_[at_])) return 1;
        std::string_view rest;
        const std::string_view word = FirstWord(lines_[at_], &rest);
        if (word == "width" || (word == "columns" && !rest.empty()))
            return SizeValue(rest, p_.width, "width");
        if (word == "height" || (word == "rows" && !rest.empty()))
            return SizeValue(rest, p_.height, "height");
        if (word == "rows") return Block(p_.rows, p_.height, rowsSeen_, "rows");
        if (word == "columns") return Block(p_.columns, p_.width, columnsSeen_, "columns");
        if (word == "color" || word == "colour") return ColorLine(rest);
        // The line is remembered so that a fault found at the end can still be reported where the
        // goal stands.
        if (word == "goal") goal_ = ValueText(rest), goalLine_ = at_;
        if (word == "title") p_.title = ValueText(rest);
        if (word == "by" || word == "author") p_.author = ValueText(rest);
        return 1;
    }

    // The parts are name, value and an optional symbol. A paint colour has to be declared before
    // the clues that name it, since ColorNamed looks it up while the clue line is read.
    int ColorLine(std::string_view rest) {
        std::string_view tail;
        const std::string name(FirstWord(rest, &tail));
        const std::string_view value = FirstWord(tail, &tail);
        const std::string symbol(FirstWord(tail));
        uint32_t rgb = 0;
        if (name.empty() || !(ColorFromHex(value, rgb) || ColorFromWord(value, rgb)))
            return Fail("bad colour line");
        // Changes entry 0 in place, as the background is there from the start and must stay first.
        if (name == kBackground) {
            p_.colors[0].rgb = rgb;
            p_.colors[0].symbol = symbol;
            return 1;
        }
        if (p_.colors.size() > kMaxDeclaredColors)
            return Fail("more than " + std::to_string(kMaxDeclaredColors) + " colours declared");
        if (FindExchangeColor(p_, name) >= 0) return Fail("colour " + Quote(name) + " named twice");
        p_.colors.push_back({rgb, name, symbol});
        return 1;
    }

    // Black needs no declaration and is added when a clue or the goal first asks for it; a
    // declared "black" is found first and keeps its own value. Returns -1 with the error set for
    // the background or an unknown name.
    int ColorNamed(const std::string& name) {
        int c = FindExchangeColor(p_, name);
        if (c < 0 && name == kBlack) {
            p_.colors.push_back({0, kBlack, ""});
            c = int(p_.colors.size()) - 1;
        }
        if (c == 0) return Fail("the background colour in a clue"), -1;
        if (c < 0) Fail("unknown colour name " + Quote(name));
        return c;
    }

    // Counts separated by commas or blanks; a number may carry a colour letter (3a), a word
    // names the colour of the numbers after it. Each line starts in black.
    int ClueLine(std::string_view line, ExchangeLine& runs, bool& hasNumber) {
        // "2 red 3,1 blue: 4" gives black 2, red 3, red 1 and blue 4. In "3a" the letters after
        // the digits colour that count alone and leave `current` unchanged.
        std::string current = kBlack;
        std::string text(line);
        std::replace(text.begin(), text.end(), ',', ' ');
        std::string_view rest = text;
        while (!rest.empty()) {
            std::string word(FirstWord(rest, &rest));
            if (!word.empty() && word.back() == ':') word.pop_back();
            if (word.empty()) continue;
            if (word.front() < '0' || word.front() > '9') {
                current = word;
                continue;
            }
            const std::size_t digits = word.find_first_not_of("0123456789");
            int number = 0;
            if (!ParseCount(word.substr(0, digits), number))
                return Fail("bad count " + Quote(word));
            // Set for a 0 as well, before it is dropped: the line "0" is a line without runs,
            // while a line holding no number at all is not counted as a clue line.
            hasNumber = true;
            if (number == 0) continue;
            const int color =
                ColorNamed(digits == std::string::npos ? current : word.substr(digits));
            if (color < 0) return 0;
            runs.push_back({number, color});
        }
        return 1;
    }

    // The size must already be known because it alone tells where the block ends. Blank lines and
    // comments inside the block do not count towards it.
    int Block(std::vector<ExchangeLine>& lines, int size, bool& seen, const char* what) {
        if (size < 1) return Fail(std::string(what) + " come before their size");
        if (seen) return Fail(std::string("a second ") + what + " block");
        seen = true;
        lines.clear();
        while (int(lines.size()) < size) {
            if (++at_ >= lines_.size() || IsKeyword(FirstWord(lines_[at_]))) {
                // Steps back from the keyword or the end of the text, so that the message names
                // the last line that belonged to the block.
                --at_;
                return Fail(std::string("the ") + what + " block has " +
                            std::to_string(lines.size()) + " lines, " + std::to_string(size) +
                            " expected");
            }
            if (Skipped(lines_[at_])) continue;
            ExchangeLine runs;
            bool hasNumber = false;
            if (!ClueLine(lines_[at_], runs, hasNumber)) return 0;
            if (hasNumber) lines.push_back(std::move(runs));
        }
        return 1;
    }

    // A declared colour no clue uses, with the background's value, is the background drawn.
    std::vector<int> GoalColors() const {
        std::vector<int> goalColor(p_.colors.size());
        for (std::size_t k = 0; k < goalColor.size(); ++k)
            goalColor[k] = k > 0 && p_.colors[k].rgb == p_.colors[0].rgb ? 0 : int(k);
        // Has to follow the first loop: a colour with the background's value that a clue does use
        // gets its own entry back.
        for (const auto* lines : {&p_.rows, &p_.columns})
            for (const ExchangeLine& line : *lines)
                for (const ExchangeRun& run : line) goalColor[run.color] = run.color;
        return goalColor;
    }

    // The cells a goal may hold: the declared symbols, one-letter colour names (the dialect
    // without symbols), then '0' for the background and '1' for black. -1 for the others.
    std::vector<std::pair<char32_t, int>> GoalSymbols() {
        const std::vector<int> goalColor = GoalColors();
        std::vector<std::pair<char32_t, int>> symbols;
        // Order matters, since GoalPicture takes the first match: a colour declared with the
        // symbol '1' hides the '1' for black added below. A colour without a symbol takes part
        // when its name is a single character.
        for (std::size_t k = 0; k < p_.colors.size(); ++k) {
            const ExchangeColor& color = p_.colors[k];
            std::u32string symbol;
            if (DecodeUtf8(color.symbol.empty() ? color.name : color.symbol, symbol) &&
                symbol.size() == 1)
                symbols.push_back({symbol[0], goalColor[k]});
        }
        symbols.push_back({U'0', 0});
        symbols.push_back({U'1', FindExchangeColor(p_, kBlack)});
        return symbols;
    }

    int GoalPicture() {
        at_ = goalLine_;
        std::u32string cells;
        if (!DecodeUtf8(goal_, cells)) return Fail("the goal is not UTF-8");
        // Cells are counted as code points, not bytes, so symbols outside ASCII count once.
        if (cells.size() != std::size_t(p_.width) * p_.height)
            return Fail("the goal does not have width x height cells");
        std::vector<std::pair<char32_t, int>> symbols = GoalSymbols();
        for (char32_t cell : cells) {
            auto found = std::find_if(symbols.begin(), symbols.end(),
                                      [cell](const auto& symbol) { return symbol.first == cell; });
            if (found == symbols.end()) return Fail("unknown goal cell " + CodePointText(cell));
            // The goal uses '1' although neither clues nor declarations brought in black. Adding
            // it now and storing the entry makes later '1' cells find it directly.
            if (found->second < 0) found->second = ColorNamed(kBlack);
            p_.picture.push_back(found->second);
        }
        return 1;
    }

    int Finish() {
        // These faults belong to no particular line, so the last one is named.
        at_ = lines_.empty() ? 0 : lines_.size() - 1;
        if (p_.width < 1 || p_.height < 1) return Fail("no width or height");
        if (!rowsSeen_ || !columnsSeen_) return Fail("no rows or no columns block");
        // GoalPicture depends on the checks before it: it needs the final size, and GoalColors
        // needs both clue blocks to tell which colours are used.
        if (!goal_.empty() && !GoalPicture()) return 0;
        return 1;
    }

    std::vector<std::string_view> lines_;
    ExchangePuzzle& p_;
    std::string& error_;
    std::size_t at_ = 0;
    bool rowsSeen_ = false, columnsSeen_ = false;
    std::string goal_;
    std::size_t goalLine_ = 0;
};

// The reverse of ValueText, except that line breaks become blanks, because a value has to stay on
// its line.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return out + "\"";
}

std::string ClueText(const ExchangeLine& runs, const std::vector<ExchangeColor>& colors,
                     bool named) {
    // An empty line would be skipped by the reader and leave the block one line short; "0" counts
    // as a line without runs.
    if (runs.empty()) return "0";
    std::string text, current = kBlack;
    for (const ExchangeRun& run : runs) {
        if (!text.empty()) text += named ? " " : ",";
        // The colour word is written only on a change, starting from black as the reader does:
        // black 2, red 1, red 3 with red as "color2" give "2 color2 1 3".
        if (named && colors[run.color].name != current) {
            current = colors[run.color].name;
            text += current + " ";
        }
        text += std::to_string(run.number);
    }
    return text;
}

}  // namespace

int ReadNonText(std::string_view text, ExchangePuzzle& puzzle, std::string& error) {
    if (!CheckTextBytes(text, error)) return 0;
    return NonReader(text, puzzle, error).Read();
}

int WriteNonText(const ExchangePuzzle& p, std::string& out, std::string& error) {
    if (p.colors.empty()) {
        error = "no background colour";
        return 0;
    }
    const bool named = !IsBlackOnWhite(p);
    const std::vector<ExchangeColor> colors = WriterColors(p);
    out.clear();
    if (!p.title.empty()) out += "title " + Quoted(p.title) + "\n";
    if (!p.author.empty()) out += "by " + Quoted(p.author) + "\n";
    out += "width " + std::to_string(p.width) + "\nheight " + std::to_string(p.height) + "\n";
    if (named) {
        out += "\n";
        // A white background is what the reader starts with, so it needs no line.
        if (p.colors[0].rgb != kWhiteColor)
            out +=
                std::string("color ") + kBackground + " " + HexFromColor(p.colors[0].rgb) + " .\n";
        for (std::size_t c = 1; c < colors.size(); ++c)
            out += "color " + colors[c].name + " " + HexFromColor(colors[c].rgb) + " " +
                   colors[c].symbol + "\n";
    }
    out += "\nrows\n";
    for (const ExchangeLine& row : p.rows) out += ClueText(row, colors, named) + "\n";
    out += "\ncolumns\n";
    for (const ExchangeLine& column : p.columns) out += ClueText(column, colors, named) + "\n";
    // A picture that does not match the clues is left out, since InstallExchangePuzzle would
    // refuse the whole puzzle for it.
    if (!p.picture.empty() && PictureGivesClues(p)) {
        out += "\ngoal \"";
        // The background is written as '0' even where its colour line says '.', as the reader
        // accepts '0' for it as well. Without colour names '1' stands for black.
        for (int c : p.picture) out += c == 0 ? "0" : named ? colors[c].symbol : "1";
        out += "\"\n";
    }
    return 1;
}

}  // namespace vanoria
