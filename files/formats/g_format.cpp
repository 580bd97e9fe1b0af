// Reading and writing the `.g` text format.
#include "files/formats/g_format.h"

#include <algorithm>

#include "files/formats/color_words.h"
#include "files/formats/text_scan.h"

namespace vanoria {
namespace {

// Reads the `.g` text line by line into an exchange puzzle and writes one back. The reader moves a
// single line position forward through free text, colour table, rows and columns, each step
// stopping at the line that opens the next. The size is not stated in the text but follows from
// the number of clue lines, so blank lines matter: each is a line without counts. Sizes and
// fitting runs are not checked here; InstallExchangePuzzle does that.
constexpr char kBackgroundInput = '0';
// Stands in for the colour letter of a count that has none; a colour table may declare it like any
// other letter.
constexpr char kBareInput = '1';

bool OpensSection(std::string_view line) {
    line = TrimBlanks(line);
    return !line.empty() && line.front() == ':';
}

class GReader {
  public:
    GReader(std::string_view text, ExchangePuzzle& puzzle, std::string& error)
        : lines_(SplitLines(text)), p_(puzzle), error_(error) {}

    // Rows come before columns. After each part the position rests on the ':' line that ended it,
    // and `++at_` steps over that line; the width is known only once the columns have been read.
    int Read() {
        p_ = ExchangePuzzle{};
        p_.colors.push_back({kWhiteColor, std::string(1, kBackgroundInput), " "});
        FreeText();
        if (!ColorTable()) return 0;
        if (at_ >= lines_.size()) return Fail("no section line starting with ':'");
        ++at_;
        if (!Section(p_.rows)) return 0;
        if (at_ >= lines_.size()) return Fail("no columns section");
        ++at_;
        if (!Section(p_.columns)) return 0;
        // Without an end line the text simply stops; blank lines there are not clue lines.
        if (at_ >= lines_.size())
            while (!p_.columns.empty() && p_.columns.back().empty() && trailingBlanks_-- > 0)
                p_.columns.pop_back();
        p_.width = int(p_.columns.size());
        p_.height = int(p_.rows.size());
        return 1;
    }

  private:
    int Fail(std::string what) {
        // The position may have run past the last line, in which case the last line is named.
        error_ = AtLine(std::min(at_, lines_.empty() ? 0 : lines_.size() - 1)) + what;
        return 0;
    }

    // Everything before the first line that starts with '#' or ':'; its first line is the title.
    void FreeText() {
        for (; at_ < lines_.size(); ++at_) {
            const std::string_view line = lines_[at_];
            if (!line.empty() && (line.front() == '#' || line.front() == ':')) return;
            // Tried again on every line until the title is not empty, so blank lines at the top
            // are passed over.
            if (p_.title.empty()) p_.title = std::string(TrimBlanks(line));
        }
    }

    int ColorTable() {
        bool table = false;
        // Lines before a "#d" line are ignored, and so are other '#' lines. Without a table the
        // loop simply walks to the first section.
        for (; at_ < lines_.size() && !OpensSection(lines_[at_]); ++at_) {
            const std::string_view line = lines_[at_];
            if (line.substr(0, 2) == "#t") return Fail("triddlers are not supported");
            if (line.substr(0, 2) == "#d") table = true;
            if (!line.empty() && line.front() == '#') continue;
            if (table && !TrimBlanks(line).empty() && !ColorLine(line)) return 0;
        }
        return 1;
    }

    // "in:out word comment", the output character possibly a blank.
    int ColorLine(std::string_view line) {
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        // In "a:b  #FF0000" the characters at 0 and 2 are the input and output characters and the
        // colour starts after them. Only leading blanks were removed, because a blank output
        // character must keep its place.
        if (line.size() < 3 || line[1] != ':') return Fail("bad colour line");
        const char input = line[0];
        const std::string_view word = FirstWord(line.substr(3));
        uint32_t rgb = 0;
        if (!ColorFromHex(word, rgb) && !ColorFromWord(word, rgb))
            return Fail("unknown colour " + Quote(word));
        if (input == kBackgroundInput) {
            p_.colors[0].rgb = rgb;
            return 1;
        }
        // The list already holds the background, so 256 colours may be declared besides it and the
        // next one is refused.
        if (p_.colors.size() > kMaxDeclaredColors)
            return Fail("more than " + std::to_string(kMaxDeclaredColors) + " colours declared");
        if (FindExchangeColor(p_, std::string(1, input)) > 0)
            return Fail("colour " + Quote(std::string(1, input)) + " declared twice");
        p_.colors.push_back({rgb, std::string(1, input), std::string(1, line[2])});
        return 1;
    }

    // Returns a paint colour's entry, or -1 with the error set. Black is added at the first bare
    // count that needs it, so a text whose counts all carry letters gets no extra colour.
    int ColorOf(char input) {
        int c = FindExchangeColor(p_, std::string(1, input));
        // Without a table, or with one that leaves it out, a bare count is black.
        if (c < 0 && input == kBareInput) {
            p_.colors.push_back({0, std::string(1, kBareInput), "#"});
            c = int(p_.colors.size()) - 1;
        }
        if (c == 0) return Fail("a count in the background colour"), -1;
        if (c < 0) Fail("unknown colour letter " + Quote(std::string(1, input)));
        return c;
    }

    // "3r,2" becomes the words "3r" and "2": the first is 3 in colour 'r', the second 2 in the
    // bare colour. At most one character may follow the digits. A count of 0 is refused because a
    // line without counts is written blank.
    int ClueLine(std::string_view line, ExchangeLine& runs) {
        std::string text(line);
        std::replace(text.begin(), text.end(), ',', ' ');
        std::string_view rest = text;
        while (!TrimBlanks(rest).empty()) {
            const std::string word(FirstWord(rest, &rest));
            const std::size_t digits = word.find_first_not_of("0123456789");
            int number = 0;
            if (!ParseCount(word.substr(0, digits), number) ||
                (digits != std::string::npos && digits + 1 != word.size()))
                return Fail("bad count " + Quote(word));
            if (number == 0) return Fail("a count of 0");
            const int color = ColorOf(digits == std::string::npos ? kBareInput : word[digits]);
            if (color < 0) return 0;
            runs.push_back({number, color});
        }
        return 1;
    }

    // Stops on the next ':' line without consuming it. The blank count starts again at 0 for each
    // section and after each line with text, so Read sees how many blank lines ended the columns.
    int Section(std::vector<ExchangeLine>& lines) {
        trailingBlanks_ = 0;
        for (; at_ < lines_.size() && !OpensSection(lines_[at_]); ++at_) {
            ExchangeLine runs;
            if (!ClueLine(lines_[at_], runs)) return 0;
            trailingBlanks_ = TrimBlanks(lines_[at_]).empty() ? trailingBlanks_ + 1 : 0;
            lines.push_back(std::move(runs));
            if (lines.size() > std::size_t(kGridExtent)) return Fail("more than 320 clue lines");
        }
        return 1;
    }

    std::vector<std::string_view> lines_;
    ExchangePuzzle& p_;
    std::string& error_;
    std::size_t at_ = 0;
    int trailingBlanks_ = 0;
};

// A free-text line must not start a table or a section.
std::string FreeTextLine(const std::string& title) {
    std::string line = title;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    // The title "#1" is written as " #1": the reader looks for '#' and ':' in the first place of a
    // free-text line and trims the title, so it reads back as "#1".
    if (!line.empty() && (line.front() == '#' || line.front() == ':')) line.insert(0, " ");
    return line;
}

// The letter is the one WriteGText gives the entry in its table: entry 1 is 'a', entry 3 is 'c'.
// No runs give an empty text and so a blank line, which the reader takes as an empty line.
std::string ClueText(const ExchangeLine& runs, bool lettered) {
    std::string text;
    for (const ExchangeRun& run : runs) {
        if (!text.empty()) text += ' ';
        text += std::to_string(run.number);
        if (lettered) text += char('a' + run.color - 1);
    }
    return text;
}

}  // namespace

int ReadGText(std::string_view text, ExchangePuzzle& puzzle, std::string& error) {
    if (!CheckTextBytes(text, error)) return 0;
    return GReader(text, puzzle, error).Read();
}

int WriteGText(const ExchangePuzzle& p, std::string& out, std::string& error) {
    if (p.colors.empty()) {
        error = "no background colour";
        return 0;
    }
    // Black on white needs neither table nor letters, since the reader takes bare counts as black
    // and the background as white.
    const bool lettered = !IsBlackOnWhite(p);
    out.clear();
    if (!p.title.empty()) out += FreeTextLine(p.title) + "\n";
    if (lettered) {
        out += "#d\n   0:  #" + HexFromColor(p.colors[0].rgb) + "\n";
        for (std::size_t c = 1; c < p.colors.size(); ++c) {
            const char letter = char('a' + c - 1);
            out += std::string("   ") + letter + ":" + letter + "  #" +
                   HexFromColor(p.colors[c].rgb) + "\n";
        }
    }
    out += ": rows\n";
    for (const ExchangeLine& row : p.rows) out += ClueText(row, lettered) + "\n";
    out += ": columns\n";
    for (const ExchangeLine& column : p.columns) out += ClueText(column, lettered) + "\n";
    // The end line also protects empty columns at the end: without it the reader would drop them
    // as trailing blank lines.
    out += ": end\n";
    return 1;
}

}  // namespace vanoria
