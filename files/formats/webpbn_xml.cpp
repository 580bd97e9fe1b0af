// Reading and writing webpbn XML through pugixml.
#include "files/formats/webpbn_xml.h"

#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "files/formats/color_words.h"
#include "files/formats/text_scan.h"

namespace vanoria {
namespace {

// Converts between webpbn XML and an ExchangePuzzle. For reading, ReadWebpbnXml parses the text,
// picks a puzzle element and hands it to XmlReader, which collects the colours first, because clue
// runs and goal cells are stored as indices into that list, with the background at 0. A failing
// step leaves its reason in the shared error string and passes 0, or -1 where an index is
// expected, up to the caller. For writing, WriteWebpbnXml builds a pugixml tree with AddClues and
// AddGoal and saves it into a string.
class XmlReader {
  public:
    XmlReader(ExchangePuzzle& puzzle, std::string& error) : p_(puzzle), error_(error) {}

    // The steps depend on each other: clues need the colours and the default colour, and the goal
    // needs the width and height taken from the clues. On failure the puzzle stays partly filled.
    int Read(const pugi::xml_node puzzle) {
        p_ = ExchangePuzzle{};
        if (std::strcmp(puzzle.attribute("type").as_string("grid"), "grid") != 0)
            return Fail("only grid puzzles are supported");
        if (!Colors(puzzle)) return 0;
        const std::string fallback = puzzle.attribute("defaultcolor").as_string("black");
        // Resolved before any count is read, so an unknown default colour is refused even if no
        // count would use it. An undeclared "black" is added to the colours here.
        defaultColor_ = ColorNamed(fallback);
        if (defaultColor_ < 0) return 0;
        bool columns = false, rows = false;
        for (pugi::xml_node clues : puzzle.children("clues")) {
            const std::string type = clues.attribute("type").as_string();
            if (type != "columns" && type != "rows") return Fail("clues of type " + Quote(type));
            // The reference selects the flag of this list's type, so columns and rows may come in
            // either order but neither may come twice.
            bool& seen = type == "columns" ? columns : rows;
            if (seen) return Fail("two " + Quote(type) + " clue lists");
            seen = true;
            if (!Lines(clues, type == "columns" ? p_.columns : p_.rows)) return 0;
        }
        if (!columns || !rows) return Fail("no column or no row clues");
        // The size comes from the clue lists alone: 10 column lines and 5 row lines make a picture
        // 10 wide and 5 high.
        p_.width = int(p_.columns.size());
        p_.height = int(p_.rows.size());
        p_.title = puzzle.child_value("title");
        p_.author = puzzle.child_value("author");
        return Goal(puzzle);
    }

  private:
    int Fail(std::string what) {
        error_ = std::move(what);
        return 0;
    }

    // White and black need no declaration; the background is white unless named otherwise.
    int Colors(const pugi::xml_node puzzle) {
        const std::string background = puzzle.attribute("backgroundcolor").as_string("white");
        // Index 0 is taken for the background before any declaration is read. A declaration of the
        // same name fills this slot instead of adding one, wherever it stands among the colours.
        p_.colors.push_back({kWhiteColor, background, "."});
        // Only white has a known value without a declaration; another background name must turn up
        // in the loop below.
        bool backgroundDeclared = background == "white";
        for (pugi::xml_node color : puzzle.children("color")) {
            const std::string name = color.attribute("name").as_string();
            uint32_t rgb = 0;
            if (name.empty() || !ColorFromHex(TrimBlanks(color.child_value()), rgb))
                return Fail("bad colour " + Quote(name));
            const std::string symbol = color.attribute("char").as_string();
            if (name == background) {
                p_.colors[0] = {rgb, name, symbol.empty() ? "." : symbol};
                backgroundDeclared = true;
                continue;
            }
            // The list already holds the background, so this lets in exactly kMaxDeclaredColors
            // colours besides it.
            if (p_.colors.size() > kMaxDeclaredColors)
                return Fail("more than " + std::to_string(kMaxDeclaredColors) +
                            " colours declared");
            if (FindExchangeColor(p_, name) >= 0) return Fail("colour " + Quote(name) + " twice");
            p_.colors.push_back({rgb, name, symbol});
        }
        if (!backgroundDeclared) return Fail("unknown background colour " + Quote(background));
        return 1;
    }

    // Gives the index of a named colour, or -1 with the error set. Black is appended on its first
    // use, and later lookups then find that entry.
    int ColorNamed(const std::string& name) {
        int c = FindExchangeColor(p_, name);
        if (c < 0 && name == "black") {
            p_.colors.push_back({0, "black", "X"});
            c = int(p_.colors.size()) - 1;
        }
        // Fail returns 0, which would be the background's index here, so the comma operator
        // replaces it with -1.
        if (c < 0) return Fail("unknown colour name " + Quote(name)), -1;
        return c;
    }

    // A line element without counts still adds an empty run list; dropping it would shift the
    // later lines and shrink the picture.
    int Lines(const pugi::xml_node clues, std::vector<ExchangeLine>& lines) {
        for (pugi::xml_node line : clues.children("line")) {
            ExchangeLine runs;
            for (pugi::xml_node count : line.children("count")) {
                int number = 0;
                if (!ParseCount(TrimBlanks(count.child_value()), number) || number == 0)
                    return Fail("bad count " + Quote(count.child_value()));
                const pugi::xml_attribute named = count.attribute("color");
                // Only a count without a colour attribute takes the default; a named colour goes
                // through the same lookup, which may add black.
                const int color = named ? ColorNamed(named.as_string()) : defaultColor_;
                if (color < 0) return 0;
                // A run in the background colour could not be told from the gaps between runs.
                // This also catches a default colour equal to the background.
                if (color == 0) return Fail("a count in the background colour");
                runs.push_back({number, color});
            }
            lines.push_back(std::move(runs));
            // Tested after the line is added, so exactly kGridExtent lines pass and the next one
            // fails.
            if (lines.size() > std::size_t(kGridExtent)) return Fail("more than 320 clue lines");
        }
        return 1;
    }

    // Declared symbols win, so a file may give '.' or 'X' to a colour of its own; the two
    // fallbacks apply only when no colour claims the character. A colour whose symbol is empty or
    // longer than one character is never matched.
    int CellColor(char symbol) {
        for (std::size_t c = 0; c < p_.colors.size(); ++c)
            if (p_.colors[c].symbol == std::string(1, symbol)) return int(c);
        if (symbol == '.') return 0;
        if (symbol == 'X') return ColorNamed("black");
        return Fail("unknown goal cell " + Quote(std::string(1, symbol))), -1;
    }

    // One picture row per line, between '|' bars.
    int Goal(const pugi::xml_node puzzle) {
        for (pugi::xml_node solution : puzzle.children("solution")) {
            // A solution without a type counts as a goal. The first goal found decides the result,
            // and a puzzle without one is accepted with an empty picture.
            if (std::strcmp(solution.attribute("type").as_string("goal"), "goal") != 0) continue;
            std::istringstream image(solution.child_value("image"));
            std::string line;
            while (std::getline(image, line)) {
                const std::string_view row = TrimBlanks(line);
                // The image text usually begins and ends with a line break, which gives empty
                // lines that are not picture rows.
                if (row.empty()) continue;
                if (row.size() < 2 || row.front() != '|' || row.back() != '|')
                    return Fail("a goal row without its '|' bars");
                // Drops the two bars: "|..X|" has 5 characters, and the 3 from position 1 are the
                // cells "..X".
                for (char symbol : row.substr(1, row.size() - 2)) {
                    const int c = CellColor(symbol);
                    if (c < 0) return 0;
                    p_.picture.push_back(c);
                }
            }
            // Cells are appended row after row, so cell (x, y) stands at y * width + x; a shorter
            // list would make that index run past its end.
            if (p_.picture.size() != std::size_t(p_.width) * p_.height)
                return Fail("the goal does not have width x height cells");
            return 1;
        }
        return 1;
    }

    ExchangePuzzle& p_;
    std::string& error_;
    int defaultColor_ = -1;
};

// pugixml hands over the output in pieces, so each call appends; the caller empties the string
// beforehand.
struct StringWriter : pugi::xml_writer {
    std::string& out;
    explicit StringWriter(std::string& text) : out(text) {}
    void write(const void* data, size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

// The writer saves raw, so that each clue line stands on one text line of its own.
void Newline(pugi::xml_node parent) {
    parent.append_child(pugi::node_pcdata).set_value("\n");
}

// Writes one clue list in the order of `lines`; an empty run list becomes an empty line element,
// which Lines reads back as an empty line.
void AddClues(pugi::xml_node puzzle, const char* type, const std::vector<ExchangeLine>& lines,
              const std::vector<ExchangeColor>& colors) {
    pugi::xml_node clues = puzzle.append_child("clues");
    clues.append_attribute("type") = type;
    Newline(clues);
    for (const ExchangeLine& runs : lines) {
        pugi::xml_node line = clues.append_child("line");
        for (const ExchangeRun& run : runs) {
            pugi::xml_node count = line.append_child("count");
            // Colour 1 is the puzzle's defaultcolor, so its runs need no attribute. Runs of 3 in
            // colour 1 and 2 in colour 2 give a plain count 3 and a count 2 that names its colour.
            if (run.color != 1) count.append_attribute("color") = colors[run.color].name.c_str();
            count.text() = run.number;
        }
        Newline(clues);
    }
    Newline(puzzle);
}

// Needs a picture of width x height colour indices, row by row. The leading line break puts the
// first row on a line of its own: a 2 x 2 picture becomes "\n|X.|\n|.X|\n".
void AddGoal(pugi::xml_node puzzle, const ExchangePuzzle& p,
             const std::vector<ExchangeColor>& colors) {
    std::string image = "\n";
    for (int y = 0; y < p.height; ++y) {
        image += '|';
        for (int x = 0; x < p.width; ++x)
            image += colors[p.picture[std::size_t(y) * p.width + x]].symbol;
        image += "|\n";
    }
    pugi::xml_node solution = puzzle.append_child("solution");
    solution.append_attribute("type") = "goal";
    solution.append_child("image").text() = image.c_str();
    Newline(puzzle);
}

}  // namespace

int ReadWebpbnXml(std::string_view text, ExchangePuzzle& puzzle, std::string& error) {
    pugi::xml_document document;
    // The default options skip a DOCTYPE and resolve only the predefined entities.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("not well-formed XML (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return 0;
    }
    pugi::xml_node set = document.child("puzzleset");
    // A puzzle may stand in a puzzleset or be the root element itself.
    const pugi::xml_node found = set ? set.child("puzzle") : document.child("puzzle");
    if (!found) {
        error = "no <puzzle> element";
        return 0;
    }
    if (!XmlReader(puzzle, error).Read(found)) return 0;
    if (set) {
        // Counted only after Read, which resets the whole puzzle and would wipe the number. The
        // count starts at the first puzzle, so a set with three gives 3.
        puzzle.puzzlesInFile = 0;
        for (pugi::xml_node each = found; each; each = each.next_sibling("puzzle"))
            ++puzzle.puzzlesInFile;
    }
    return 1;
}

int WriteWebpbnXml(const ExchangePuzzle& p, std::string& out, std::string& error) {
    if (p.colors.size() < 1) {
        error = "no background colour";
        return 0;
    }
    // Declarations, clues and goal all take names and symbols from this one list, so that they
    // agree within the file.
    const std::vector<ExchangeColor> colors = WriterColors(p);
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    pugi::xml_node set = document.append_child("puzzleset");
    Newline(set);
    pugi::xml_node puzzle = set.append_child("puzzle");
    // This break already stands behind the puzzle element in the tree, though the element is
    // filled only below.
    Newline(set);
    puzzle.append_attribute("type") = "grid";
    // Must name the colour that AddClues leaves out, index 1; with a background alone there are no
    // such runs and "black" serves as the value.
    puzzle.append_attribute("defaultcolor") = colors.size() > 1 ? colors[1].name.c_str() : "black";
    puzzle.append_attribute("backgroundcolor") = colors[0].name.c_str();
    Newline(puzzle);
    for (const auto& [tag, text] : {std::pair{"title", &p.title}, std::pair{"author", &p.author}})
        if (!text->empty()) {
            puzzle.append_child(tag).text() = text->c_str();
            Newline(puzzle);
        }
    for (const ExchangeColor& color : colors) {
        pugi::xml_node node = puzzle.append_child("color");
        node.append_attribute("name") = color.name.c_str();
        node.append_attribute("char") = color.symbol.c_str();
        node.text() = HexFromColor(color.rgb).c_str();
        Newline(puzzle);
    }
    AddClues(puzzle, "columns", p.columns, colors);
    AddClues(puzzle, "rows", p.rows, colors);
    if (!p.picture.empty() && PictureGivesClues(p)) AddGoal(puzzle, p, colors);
    out.clear();
    StringWriter writer(out);
    // Raw format adds no breaks or indentation, so the only ones between elements are those
    // Newline put there.
    document.save(writer, "", pugi::format_raw);
    // Raw output puts the root right after the declaration.
    const std::size_t declarationEnd = out.find("?>");
    // The 2 steps over the "?>" itself, so the break lands between the declaration and the root.
    if (declarationEnd != std::string::npos) out.insert(out.begin() + declarationEnd + 2, '\n');
    out += "\n";
    return 1;
}

}  // namespace vanoria
