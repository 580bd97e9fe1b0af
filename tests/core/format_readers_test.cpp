// The text format readers on small hand-written files, damaged input, content detection and
// what a save in each format would lose.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "files/formats/color_words.h"
#include "files/formats/puzzle_formats.h"
#include "format_test_support.h"
#include "pzb_test_support.h"

namespace vanoria {
namespace {

using F = PuzzleFormat;

// Column lines, then row lines, each as "number:colour" items separated by " / ".
std::string Lines(const Model& model) {
    // Two blocks of text, columns before rows, each closed by a bar. An empty line still shows, as
    // "0:1 / ", so the text also tells how many lines the grid has.
    std::string text;
    for (const LineSet* set : {&model.XLines, &model.YLines}) {
        for (int i = 0; i < set->lineCount; ++i) text += test::LineText(set->lines[i]) + " / ";
        text += "| ";
    }
    return text;
}

class FormatReaders : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(ModelAllocate(model), 1); }
    Model model;
};

// One readable file and what it has to become. The sizes are those of the grid in the model, which
// can be larger than the size written in the text.
struct GoodCase {
    const char* what;
    F format;
    const char* text;
    int width, height;
    const char* lines;   // columns | rows, as Lines gives them
    const char* colors;  // "#RRGGBB" of colours 1.. that the clues use
};

// These puzzles are smaller than 5 by 5, yet each ends up in a grid of that size: the clues sit at
// the top left and the added lines are "0:1". In the first case the undeclared black takes index 1
// and the declared red index 2, so "1a,1" becomes "1:2 1:1". Black takes an index only where
// counts use it: in the case with green counts alone, green is index 1.
const GoodCase kGoodCases[] = {
    {"non letters after counts, black implicit", F::kNon,
     "width 2\nheight 1\ncolor a #ff0000\nrows\n1a,1\ncolumns\n1a\n1\n", 5, 5,
     "1:2 / 1:1 / 0:1 / 0:1 / 0:1 / | 1:2 1:1 / 0:1 / 0:1 / 0:1 / 0:1 / | ", "000000 FF0000"},
    {"non names before counts, 'name:', comments and a blank line in a block", F::kNon,
     "# made by hand\nwidth 3\nheight 1\ncolor red FF0000 #\nrows\n\nred: 1, black 1\n"
     "columns\n red 1\n0\n1\n",
     5, 5, "1:2 / 0:1 / 1:1 / 0:1 / 0:1 / | 1:2 1:1 / 0:1 / 0:1 / 0:1 / 0:1 / | ", "000000 FF0000"},
    {"non size lines as rows and columns after a byte order mark", F::kNon,
     "\xEF\xBB\xBFrows 1\ncolumns 2\nrows\n2\ncolumns\n1\n1\n", 5, 5,
     "1:1 / 1:1 / 0:1 / 0:1 / 0:1 / | 2:1 / 0:1 / 0:1 / 0:1 / 0:1 / | ", "000000"},
    {"g without a table, commas, blanks in front, no end line", F::kGText,
     "A title\n:\n  1,1\n1 1\n:\n1\n1\n\n1\n\n\n", 5, 5,
     "1:1 / 1:1 / 0:1 / 1:1 / 0:1 / | 1:1 1:1 / 1:1 1:1 / 0:1 / 0:1 / 0:1 / | ", "000000"},
    {"g with a background and a bare colour that is not black", F::kGText,
     "#deklarace\n 0:  yellow\n 1:* #0000FF modra\n r:& red\n:radky\n1 1r\n:sloupce:\n1\n1r\n"
     ":konec:\nanything\n",
     5, 5, "1:1 / 1:2 / 0:1 / 0:1 / 0:1 / | 1:1 1:2 / 0:1 / 0:1 / 0:1 / 0:1 / | ", "0000FF FF0000"},
    {"xml without DOCTYPE, implicit black, a colour by name", F::kWebpbnXml,
     "<?xml version=\"1.0\"?><puzzleset><puzzle><color name=\"red\" char=\"r\">ff0000</color>"
     "<clues type=\"columns\"><line><count>1</count></line><line><count color=\"red\">1</count>"
     "</line></clues><clues type=\"rows\"><line><count>1</count><count color=\"red\">1</count>"
     "</line></clues></puzzle></puzzleset>",
     5, 5, "1:1 / 1:2 / 0:1 / 0:1 / 0:1 / | 1:1 1:2 / 0:1 / 0:1 / 0:1 / 0:1 / | ", "000000 FF0000"},
    {"xml background by attribute, every count coloured, goal", F::kWebpbnXml,
     "<puzzleset><puzzle backgroundcolor=\"sky\" defaultcolor=\"sky\">"
     "<color name=\"sky\" char=\" \">87CEEB</color><color name=\"g\" char=\"g\">00FF00</color>"
     "<clues type=\"rows\"><line><count color=\"g\">1</count></line><line></line></clues>"
     "<clues type=\"columns\"><line></line><line><count color=\"g\">1</count></line></clues>"
     "<solution type=\"goal\"><image>| g|\n|  |</image></solution></puzzle></puzzleset>",
     5, 5, "0:1 / 1:1 / 0:1 / 0:1 / 0:1 / | 1:1 / 0:1 / 0:1 / 0:1 / 0:1 / | ", "00FF00"},
    {"picture text with '.' and 'X', a byte order mark and a closing blank line", F::kPictureText,
     "\xEF\xBB\xBF.X\r\nXX\r\n\r\n", 5, 5,
     "1:1 / 2:1 / 0:1 / 0:1 / 0:1 / | 1:1 / 2:1 / 0:1 / 0:1 / 0:1 / | ", "000000"},
    {"picture text of emoji squares without a final newline", F::kPictureText,
     "\u2B1C\U0001F7E5\n\u2B1B\U0001F7E5", 5, 5,
     "1:1 / 2:2 / 0:1 / 0:1 / 0:1 / | 1:2 / 1:1 1:2 / 0:1 / 0:1 / 0:1 / | ", "000000 FF0000"},
};

// Collects the colours as one bit per index, then writes them in index order, so "000000 FF0000"
// also says that black has the lower index. Items with number 0 are skipped, because an empty line
// holds one with colour 1 and would report a colour that no clue uses.
std::string UsedHex(const Model& model) {
    uint32_t used = 0;
    for (const LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i)
            for (int k = 0; k < set->lines[i].count; ++k)
                if (set->lines[i].items[k].number) used |= 1u << set->lines[i].items[k].color;
    std::string text;
    for (int c = 1; c < kColorCount; ++c)
        if (used & (1u << c))
            text.append(text.empty() ? "" : " ").append(HexFromColor(model.ColorTable[c]));
    return text;
}

TEST_F(FormatReaders, HandWrittenFilesGiveTheirClues) {
    // The same model serves all cases, so each read has to replace everything that the case before
    // it left.
    for (const GoodCase& c : kGoodCases) {
        SCOPED_TRACE(c.what);
        std::string error;
        ASSERT_EQ(ReadPuzzleBytes(c.format, c.text, model, error), 1) << error;
        EXPECT_EQ(model.DrawSize.x, c.width);
        EXPECT_EQ(model.DrawSize.y, c.height);
        EXPECT_EQ(Lines(model), c.lines);
        EXPECT_EQ(UsedHex(model), c.colors);
        EXPECT_EQ(test::SoundnessFault(model), "");
    }
}

TEST_F(FormatReaders, PicturesComeWithTheirClues) {
    std::string error;
    // Filled cells come as colour 1, and the three columns are padded to five: "#-#" becomes
    // "10100".
    ASSERT_EQ(ReadPuzzleBytes(F::kPictureText, "#-#\n-#-\n", model, error), 1) << error;
    EXPECT_EQ(test::PictureRows(model)[0], "10100");
    EXPECT_EQ(test::PictureRows(model)[1], "01000");
}

// A 3 x 1 puzzle, "1 red 1" across and one cell down each filled column, then its goal.
std::string NonWithGoal(const std::string& colorLines, const std::string& goal) {
    return "width 3\nheight 1\n" + colorLines + "rows\n1 red 1\ncolumns\n1\n0\nred 1\ngoal " +
           goal + "\n";
}

TEST_F(FormatReaders, NonGoalsBecomeThePicture) {
    // The coloured cases mark the same three cells in different ways. In "X0#" X is black, 0 is
    // empty and # is red, which gives 1, 0, 2 and two added cells, "10200". Where no symbol is
    // declared for black, it is written as 1.
    const struct {
        const char* what;
        std::string text;
        const char* row;  // the first picture row; black is 1, red 2
    } cases[] = {
        {"black and white", "width 2\nheight 1\nrows\n1\ncolumns\n0\n1\ngoal \"01\"\n", "01000"},
        {"symbols of the colour lines",
         NonWithGoal("color black 000000 X\ncolor red FF0000 #\n", "\"X0#\""), "10200"},
        {"a declared background symbol",
         NonWithGoal("color red FF0000 r\ncolor background FFFFFF .\n", "\"1.r\""), "10200"},
        {"'0' and '1' beside symbols, unquoted", NonWithGoal("color red FF0000 #\n", "10#"),
         "10200"},
        {"one-letter colour names without symbols",
         "width 3\nheight 1\ncolor a #ff0000\nrows\n1,1a\ncolumns\n1\n0\n1a\ngoal \"10a\"\n",
         "10200"},
        {"a symbol beyond ASCII, white declared but never counted",
         NonWithGoal("color white FFFFFF -\ncolor red FF0000 \u25CF\n", "\"1-\u25CF\""), "10200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        ASSERT_EQ(ReadPuzzleBytes(F::kNon, c.text, model, error), 1) << error;
        EXPECT_EQ(test::PictureRows(model)[0], c.row);
    }
}

// Colour pictures written as a goal and read back, on white, on another background and with
// every colour the model holds.
TEST_F(FormatReaders, ColourGoalsComeBackFromNon) {
    const struct {
        test::Rows picture;
        uint32_t background;
    } cases[] = {
        {{"12", "10"}, kWhiteColor},
        {{"11", "01"}, MakeColorRef(0x87, 0xCE, 0xEB)},
        {{"123456789abcdef", "f0e0d"}, kWhiteColor},
    };
    // A second model takes the text, so the picture compared at the end comes from what was
    // written and not from what was drawn.
    Model again;
    ASSERT_EQ(ModelAllocate(again), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture[0]);
        test::MakePuzzle(model, c.picture);
        model.ColorTable[0] = c.background;
        std::string text, error;
        ASSERT_EQ(WritePuzzleBytes(F::kNon, model, text, error), 1) << error;
        // The picture could not come back without the goal line, so its absence is reported first,
        // together with the whole text.
        ASSERT_NE(text.find("\ngoal \""), std::string::npos) << text;
        ASSERT_EQ(ReadPuzzleBytes(F::kNon, text, again, error), 1) << error << "\n" << text;
        EXPECT_EQ(test::PictureRows(again), test::PictureRows(model)) << text;
        EXPECT_EQ(again.ColorTable[0], c.background);
    }
}

TEST_F(FormatReaders, TitleAndAuthorBecomeTheComments) {
    // Both files say the same, one with XML entities and one with backslash escapes, so a single
    // pair of expectations serves both.
    const struct {
        F format;
        const char* text;
    } cases[] = {
        {F::kWebpbnXml,
         "<puzzleset><puzzle><title>&quot;\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88&quot;</title>"
         "<author>\xC2\xA9 A</author><clues type=\"columns\"><line/></clues><clues type=\"rows\">"
         "<line/></clues></puzzle></puzzleset>"},
        {F::kNon,
         "title \"\\\"\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88\\\"\"\nby \xC2\xA9 A\nwidth 1\nheight "
         "1\n"
         "rows\n0\ncolumns\n0\n"},
    };
    for (const auto& c : cases) {
        std::string error;
        ASSERT_EQ(ReadPuzzleBytes(c.format, c.text, model, error), 1) << error;
        // The title goes to the problem comment with its quotes unescaped; each of the three
        // letters takes three bytes in UTF-8 and two in CP932.
        EXPECT_STREQ(model.problemComment, "\"\x83\x65\x83\x58\x83\x67\"");  // "テスト" in CP932
        // The author goes to the answer comment, and the two bytes of the sign become one question
        // mark, not two.
        EXPECT_STREQ(model.answerComment, "? A");  // CP932 has no copyright sign
    }
}

struct BadCase {
    const char* what;
    F format;
    std::string text;
    const char* reason;  // a part of the one-line reason
};

std::vector<BadCase> BadCases() {
    // Sixteen colours in one row of sixteen columns. Each column counts one cell of its own colour
    // and the row counts them all. Neighbouring runs of different colours need no gap, so the
    // counts fit and only the number of colours is at fault.
    std::string sixteen = "<puzzleset><puzzle>";
    std::string row;
    for (int c = 0; c < 16; ++c) {
        const std::string name = std::string(1, 'c').append(std::to_string(c));
        // Pads the value to six digits, 000007 for 7 and 000012 for 12, which keeps the sixteen
        // colours distinct.
        sixteen += "<color name=\"" + name + "\" char=\"" + char('a' + c) + "\">0000" +
                   (c < 10 ? "0" : "") + std::to_string(c) + "</color>";
        row += "<count color=\"" + name + "\">1</count>";
    }
    sixteen += "<clues type=\"columns\">";
    for (int c = 0; c < 16; ++c)
        sixteen += "<line><count color=\"c" + std::to_string(c) + "\">1</count></line>";
    sixteen += "</clues><clues type=\"rows\"><line>" + row + "</line></clues></puzzle></puzzleset>";
    // Ends inside the column clues; the cases that use it add their own lines and, unless the file
    // is to be cut short, the closing tags.
    const std::string xmlHead = "<puzzleset><puzzle><clues type=\"columns\">";
    std::string manyColors;
    // One value under 300 names: the limit of 256 is on the declarations, so it is passed although
    // black is the only colour.
    for (int c = 0; c < 300; ++c) manyColors += "color c" + std::to_string(c) + " 000000\n";
    // Some cases traced: with one row a column is 1 cell long, so a column count of 2 gives "need
    // 2 cells, the line has 1". A goal is measured in symbols, not bytes: "1●" has four bytes but
    // only two symbols for three cells. The goal "#01" has the right length, but puts red first
    // where the row clue has black first. A line break inside a count is shown as a question mark,
    // which keeps the reason on one line.
    return {
        {"xml cut short", F::kWebpbnXml, xmlHead + "<line><count>1", "not well-formed XML"},
        {"xml unknown colour", F::kWebpbnXml,
         xmlHead + "<line><count color=\"teal\">1</count></line></clues><clues type=\"rows\">"
                   "<line><count>1</count></line></clues></puzzle></puzzleset>",
         "unknown colour name \"teal\""},
        {"xml run longer than its line", F::kWebpbnXml,
         xmlHead + "<line><count>2</count></line></clues><clues type=\"rows\"><line><count>1"
                   "</count></line></clues></puzzle></puzzleset>",
         "column 1: the counts need 2 cells, the line has 1"},
        {"xml goal of the wrong size", F::kWebpbnXml,
         xmlHead + "<line><count>1</count></line></clues><clues type=\"rows\"><line><count>1"
                   "</count></line></clues><solution type=\"goal\"><image>|XX|</image></solution>"
                   "</puzzle></puzzleset>",
         "the goal does not have width x height cells"},
        {"xml goal against its clues", F::kWebpbnXml,
         xmlHead + "<line><count>1</count></line><line></line></clues><clues type=\"rows\"><line>"
                   "<count>1</count></line></clues><solution type=\"goal\"><image>|.X|</image>"
                   "</solution></puzzle></puzzleset>",
         "the picture does not give the clues"},
        {"xml with sixteen colours", F::kWebpbnXml, sixteen, "uses 16 colours; at most 15 fit"},
        {"xml count that is no number", F::kWebpbnXml,
         xmlHead + "<line><count>x</count></line></clues></puzzle></puzzleset>", "bad count"},
        {"xml count across lines, quoted on one", F::kWebpbnXml,
         xmlHead + "<line><count>1\n2</count></line></clues></puzzle></puzzleset>",
         "bad count \"1?2\""},
        {"xml without row clues", F::kWebpbnXml, xmlHead + "</clues></puzzle></puzzleset>",
         "no column or no row clues"},
        {"non rows block cut short", F::kNon, "width 1\nheight 2\nrows\n1\ncolumns\n2\n",
         "the rows block has 1 lines, 2 expected"},
        {"non file ends in a block", F::kNon, "width 1\nheight 2\nrows\n1\n", "rows block has 1"},
        {"non unknown colour", F::kNon, "width 1\nheight 1\nrows\n1q\ncolumns\n1\n",
         "unknown colour name \"q\""},
        {"non run longer than its line", F::kNon, "width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n",
         "row 1: the counts need 3 cells, the line has 2"},
        {"non without size", F::kNon, "rows\n1\n", "before their size"},
        {"non without columns", F::kNon, "width 1\nheight 1\nrows\n1\n", "no rows or no columns"},
        {"non goal of the wrong length", F::kNon,
         "width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal \"11\"\n", "goal does not have"},
        {"non colour goal of the wrong length", F::kNon,
         NonWithGoal("color red FF0000 #\n", "\"10#0\""), "line 10: the goal does not have"},
        {"non colour goal cut by a multi-byte symbol", F::kNon,
         NonWithGoal("color red FF0000 \u25CF\n", "\"1\u25CF\""), "goal does not have"},
        {"non goal with an unknown symbol", F::kNon, NonWithGoal("color red FF0000 #\n", "\"10r\""),
         "unknown goal cell U+0072"},
        {"non goal naming the colours wrongly", F::kNon,
         NonWithGoal("color red FF0000 #\n", "\"#01\""), "the picture does not give the clues"},
        {"non goal that is not UTF-8", F::kNon, NonWithGoal("color red FF0000 #\n", "\"1\xFF#\""),
         "not UTF-8"},
        {"non declaring too many colours", F::kNon, manyColors, "more than 256 colours declared"},
        {"non bad colour value", F::kNon, "color red GGGGGG\n", "bad colour line"},
        {"g unknown colour letter", F::kGText, ":\n1x\n:\n1\n:\n", "unknown colour letter \"x\""},
        {"g unknown colour word", F::kGText, "#d\n a:a frobnitz\n:\n1a\n:\n1a\n:\n",
         "unknown colour \"frobnitz\""},
        {"g without sections", F::kGText, "just a title\n", "no section line"},
        {"g count of zero", F::kGText, ":\n0\n:\n1\n:\n", "a count of 0"},
        {"g run longer than its line", F::kGText, ":\n2\n:\n1\n:\n", "row 1: the counts need 2"},
        {"g triddler", F::kGText, "#t\n:\n", "triddlers are not supported"},
        {"txt rows of different lengths", F::kPictureText, "##\n#\n",
         "1 cells, the first row has 2"},
        {"txt unknown cell character", F::kPictureText, "#?\n", "unknown cell character U+003F"},
        {"txt not UTF-8", F::kPictureText, "#\xFF\n", "not UTF-8"},
        {"txt text after the picture", F::kPictureText, "#\n\n#\n", "text after the picture"},
        {"txt empty", F::kPictureText, "", "picture size 0 x 0"},
        {"txt wider than 320", F::kPictureText, std::string(321, '#'), "larger than 320 x 320"},
    };
}

TEST_F(FormatReaders, DamagedInputIsRefusedInOneLineAndTheModelStays) {
    // The model gets a picture and a comment first, so that a reader which clears or half fills it
    // before refusing has something to destroy.
    std::string first;
    ASSERT_EQ(ReadPuzzleBytes(F::kPictureText, "#-#\n", model, first), 1) << first;
    std::strcpy(model.problemComment, "kept");
    // Taken once, before the loop: each refusal is compared with the same state, so damage from
    // one case cannot become the reference of the next.
    const std::string before = test::Snapshot(model);
    for (const BadCase& c : BadCases()) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(ReadPuzzleBytes(c.format, c.text, model, error), 0);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(test::Snapshot(model), before);
    }
}

TEST_F(FormatReaders, GarbageIsRefusedByEveryReader) {
    // A fixed seed gives the same garbage in each run, so a failure can be repeated.
    std::mt19937 random(16);
    // 10 MiB of arbitrary bytes and 1 MiB of printable text. The second is pure ASCII, so its
    // refusal cannot rest on the encoding.
    std::string big(10u << 20, '\0'), printable(1u << 20, '\0');
    for (char& c : big) c = char(random());
    // A space plus 0 to 94 gives the codes 32 to 126, the printable ASCII characters.
    for (char& c : printable) c = char(' ' + random() % 95);
    // Line breaks at 60, 121, 182 and so on leave lines of 60 characters.
    for (std::size_t at = 60; at < printable.size(); at += 61) printable[at] = '\n';
    const std::string before = test::Snapshot(model);
    for (F format : {F::kPzb, F::kWebpbnXml, F::kNon, F::kGText, F::kPictureText})
        for (const std::string* text : {&big, &printable}) {
            SCOPED_TRACE(std::string(PuzzleFormatName(format)) + " " +
                         std::to_string(text->size()));
            std::string error;
            EXPECT_EQ(ReadPuzzleBytes(format, *text, model, error), 0);
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
            EXPECT_EQ(test::Snapshot(model), before);
        }
}

TEST(PuzzleFormatDetection, ContentDecidesBeforeTheName) {
    // The length is given because the bytes include zeros; without it the string would end after
    // the first 8 of its 16.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // The content is asked first: a NON text named a.g is NON, and a G text named a.xml is G. The
    // extension decides only where the content does not, which is why the same PNG start is PZB as
    // a.pzb and unknown as a.png. One blank may stand before the bracket of a PZB header, two may
    // not.
    const struct {
        std::string content;
        const char* path;
        F expected;
    } cases[] = {
        {"[KivNemwa_V100] rest", "a.txt", F::kPzb},
        {" [kivlogic_v110]", "a", F::kPzb},
        {"  [kivlogic_v110]", "a", F::kUnknown},  // the field ends before the bracket
        {"\xEF\xBB\xBF\n<?xml version=\"1.0\"?><puzzleset/>", "a.non", F::kWebpbnXml},
        {"title \"t\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n", "a.g", F::kNon},
        {"Bicykl\n:\n1\n:\n1\n:\n", "a.xml", F::kGText},
        {"#-\n-#\n", "a.dat", F::kPictureText},
        {"\xEF\xBB\xBFwidth 1\nheight 1\nrows\n1\ncolumns\n1\n", "a", F::kNon},
        {"\xEF\xBB\xBF#-\n", "a", F::kPictureText},
        {png, "a.pzb", F::kPzb},
        {png, "a.png", F::kUnknown},
        {"something else", "a.NON", F::kNon},
        {"something else", "a.bmp", F::kUnknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectPuzzleFormat(c.content, c.path), c.expected) << c.path << " " << c.content;
}

// Each byte that is no part of a UTF-8 character becomes one '?' in the comment, and every
// character after it stays.
TEST_F(FormatReaders, StrayBytesInTitlesCostOneCharacterEach) {
    const struct {
        const char* title;
        const char* comment;
    } cases[] = {
        {"A\xff"
         "BCDEFG",
         "A?BCDEFG"},
        {"A\xe3"
         "BCDEFG",
         "A?BCDEFG"},  // a lead byte without its followers
        {"A\xe3\x81"
         "BC",
         "A??BC"},  // a character cut short
        {"A\xf0\x9f"
         "BCD",
         "A??BCD"},
        {"\x80\x80"
         "AB",
         "??AB"},  // followers without a lead
        {"A\xc0\xaf"
         "B",
         "A??B"},  // an overlong form
        {"A\xed\xa0\x80"
         "B",
         "A???B"},  // a surrogate
        {"\xe3\x83\x86"
         "\xff",
         "\x83\x65?"},  // "テ" in CP932, then the stray byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string text =
            std::string("title \"") + c.title + "\"\nwidth 1\nheight 1\nrows\n0\ncolumns\n0\n";
        std::string error;
        ASSERT_EQ(ReadPuzzleBytes(F::kNon, text, model, error), 1) << error;
        EXPECT_STREQ(model.problemComment, c.comment);
    }
}

// XML in UTF-16 or UTF-32 holds NUL bytes, yet its byte order mark says it is text.
TEST(PuzzleFormatDetection, WideXmlIsKnownByItsMark) {
    const struct {
        std::string content;
        F expected;
    } cases[] = {
        {std::string("\xFF\xFE<\0p\0", 6), F::kWebpbnXml},
        {std::string("\xFE\xFF\0 \0\n\0<", 8), F::kWebpbnXml},
        {std::string("\xFF\xFE\0\0<\0\0\0", 8), F::kWebpbnXml},
        {std::string("\0\0\xFE\xFF\0\0\0<", 8), F::kWebpbnXml},
        {std::string("\xFF\xFEx\0<\0", 6), F::kUnknown},  // a mark, then no XML
        {std::string("\xFF\xFE", 2), F::kUnknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectPuzzleFormat(c.content, "a.dat"), c.expected)
            << testing::PrintToString(c.content);
}

TEST_F(FormatReaders, Utf16XmlFilesAreReadWithoutBeingNamed) {
    const std::string utf8 =
        "<?xml version=\"1.0\"?><puzzleset><puzzle><clues type=\"columns\"><line><count>1"
        "</count></line></clues><clues type=\"rows\"><line><count>1</count></line></clues>"
        "</puzzle></puzzleset>";
    std::string utf16 = "\xFF\xFE";
    for (char c : utf8) utf16.append({c, '\0'});
    const std::string path = testing::TempDir() + "/wide_" + std::to_string(getpid()) + ".xml";
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(utf16.data(), 1, utf16.size(), file);
        std::fclose(file);
    }
    EXPECT_EQ(DetectPuzzleFile(path), F::kWebpbnXml);
    std::string error;
    PuzzleLoadReport report;
    EXPECT_EQ(LoadAnyPuzzle(path, model, error, &report), 1) << error;
    EXPECT_EQ(report.format, F::kWebpbnXml);
    EXPECT_EQ(model.DrawSize.x, 5);
    std::remove(path.c_str());
}

// A socket cannot even be opened; it is still no regular file, and is called one.
TEST_F(FormatReaders, SocketsAreNoRegularFiles) {
    const std::string path = testing::TempDir() + "/sock_" + std::to_string(getpid()) + ".non";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::string error;
    EXPECT_EQ(LoadAnyPuzzle(path, model, error), 0);
    EXPECT_EQ(error, "not a regular file");
    PzbReadReport report;
    EXPECT_EQ(PzbLoad(path, model, &report), 0);
    EXPECT_EQ(report.fault, PzbFault::kNotRegularFile);
    close(listener);
    std::remove(path.c_str());
}

TEST(PuzzleFormatNames, ExtensionsAndNamesAgree) {
    for (F format : {F::kPzb, F::kWebpbnXml, F::kNon, F::kGText, F::kPictureText}) {
        // A format's name is also its extension, so both lookups have to lead back to the same
        // value.
        const std::string name = PuzzleFormatName(format);
        EXPECT_EQ(PuzzleFormatFromName(name), format);
        // The dot in the folder name must not be taken for the start of the extension.
        EXPECT_EQ(PuzzleFormatFromExtension("dir.x/file." + name), format);
    }
    EXPECT_EQ(PuzzleFormatFromExtension("A.PZB"), F::kPzb);
    // Without a dot there is no extension, even if the whole name reads like one.
    EXPECT_EQ(PuzzleFormatFromExtension("pzb"), F::kUnknown);
}

TEST(ColorWords, KnownWordsAndHexTexts) {
    uint32_t color = 1;
    for (const char* word : {"aliceblue", "Black", "ORANGE", "yellowgreen", "white"})
        EXPECT_EQ(ColorFromWord(word, color), 1) << word;
    ASSERT_EQ(ColorFromWord("brown", color), 1);
    EXPECT_EQ(HexFromColor(color), "A52A2A");
    EXPECT_EQ(ColorFromWord("notacolour", color), 0);
    ASSERT_EQ(ColorFromHex("#12aB3c", color), 1);
    EXPECT_EQ(color, MakeColorRef(0x12, 0xAB, 0x3C));
    // Five digits, seven digits, six characters of which one is no hex digit, and nothing at all.
    for (const char* bad : {"12345", "1234567", "#12345g", ""})
        EXPECT_EQ(ColorFromHex(bad, color), 0);
}

// What a reader would refuse is never written: the writer refuses it first, naming the line,
// and the file on disk stays as it was.
TEST_F(FormatReaders, WritersRefuseWhatTheirReadersRefuse) {
    const struct {
        const char* what;
        bool column;
        int line;
        std::vector<int> counts;  // of colour 1
        const char* says;
    } cases[] = {
        {"one count too long", true, 2, {7}, "column 3: the counts need 7 cells, the line has 5"},
        {"two counts with their gap",
         false,
         1,
         {3, 2},
         "row 2: the counts need 6 cells, "
         "the line has 5"},
    };
    const std::string path = ::testing::TempDir() + "/refused_by_its_reader";
    for (const auto& c : cases)
        for (F format : {F::kWebpbnXml, F::kNon, F::kGText}) {
            SCOPED_TRACE(std::string(c.what) + " in " + PuzzleFormatName(format));
            test::MakePuzzle(model, {"1", "0"});
            NumLine& line = c.column ? model.Column(c.line) : model.Row(c.line);
            line.count = int16_t(c.counts.size());
            for (std::size_t k = 0; k < c.counts.size(); ++k) {
                line.items[k].number = int16_t(c.counts[k]);
                line.items[k].color = 1;
            }
            std::string text = "kept", error;
            EXPECT_EQ(WritePuzzleBytes(format, model, text, error), 0);
            EXPECT_EQ(error, c.says);
            std::FILE* old = std::fopen(path.c_str(), "wb");
            ASSERT_NE(old, nullptr);
            std::fputs("old", old);
            std::fclose(old);
            EXPECT_EQ(SaveInFormat(path, format, model, error), 0);
            EXPECT_EQ(error, c.says);
            std::FILE* back = std::fopen(path.c_str(), "rb");
            ASSERT_NE(back, nullptr);
            char bytes[8] = {};
            EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, back), 3u);
            std::fclose(back);
            EXPECT_STREQ(bytes, "old");
        }
    std::remove(path.c_str());
}

// Picture text holds nothing but a picture: clues alone are refused, not written empty.
TEST_F(FormatReaders, PictureTextRefusesAPuzzleWithoutAPicture) {
    test::MakePuzzle(model, {"1", "0"});
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) model.Cell(x, y).picture = 0;
    std::string text, error;
    EXPECT_EQ(WritePuzzleBytes(F::kPictureText, model, text, error), 0);
    EXPECT_EQ(error, "there is no picture to write");
}

// An empty subclass reuses the model and its allocation, while the test gets a suite name of its
// own.
class FormatLossesTest : public FormatReaders {};

TEST_F(FormatLossesTest, EachFormatSaysWhatItCannotHold) {
    // The second colour matters: picture text loses it, while the G format keeps clues and colours
    // but not the picture.
    test::MakePuzzle(model, {"12", "10"});
    EXPECT_EQ(FormatLosses(F::kPzb, model), 0u);
    EXPECT_EQ(FormatLosses(F::kWebpbnXml, model), 0u);
    EXPECT_EQ(FormatLosses(F::kNon, model), 0u);
    EXPECT_EQ(FormatLosses(F::kGText, model), kLosePicture);
    EXPECT_EQ(FormatLosses(F::kPictureText, model), kLoseColors);
    std::strcpy(model.answerComment, "by me");
    model.Cell(1, 1).progressMark = 1;
    model.elapsedSeconds = 5;
    // None of the three formats below holds the marked cell or the time, so these two flags are
    // the common part. Each check adds what its format loses besides: nothing for XML, which does
    // hold comments.
    const uint32_t always = kLoseProgress | kLoseTime;
    EXPECT_EQ(FormatLosses(F::kWebpbnXml, model), always);
    EXPECT_EQ(FormatLosses(F::kGText, model), always | kLosePicture | kLoseComments);
    EXPECT_EQ(FormatLosses(F::kPictureText, model), always | kLoseColors | kLoseComments);
    // Clues typed over the picture: the picture no longer gives them.
    model.Row(1).items[0].number = 2;
    // Where clues and picture disagree, XML and NON give up the picture, and picture text gives up
    // the clues. The mask hides the progress and time flags, which are still set.
    EXPECT_EQ(FormatLosses(F::kWebpbnXml, model) & kLosePicture, kLosePicture);
    EXPECT_EQ(FormatLosses(F::kNon, model) & kLosePicture, kLosePicture);
    EXPECT_EQ(FormatLosses(F::kPictureText, model) & kLoseClues, kLoseClues);
}

// Only what is there is reported lost: what an analysis shows lives in the working layer and
// the placed flags, and is no solving state of the player's.
TEST_F(FormatLossesTest, OnlyThePlayersOwnStateCountsAsProgress) {
    const struct {
        const char* what;
        void (*change)(Model&);
        uint32_t lost;
    } cases[] = {
        {"analysed, never solved by hand",
         [](Model& m) {
             for (int x = 0; x < m.DrawSize.x; ++x)
                 for (int y = 0; y < m.DrawSize.y; ++y) {
                     DrawCell& cell = m.Cell(x, y);
                     cell.beforeCalc = cell.shown;
                     cell.mark = cell.picture == 0;
                     cell.searchMark = 1;
                 }
             for (LineSet* set : {&m.XLines, &m.YLines})
                 for (int i = 0; i < set->lineCount; ++i)
                     for (int k = 0; k < set->lines[i].count; ++k) set->lines[i].items[k].fixed = 1;
             m.analysisShown = 1;
         },
         0},
        {"a cell the player painted", [](Model& m) { m.Cell(0, 0).progress = 1; }, kLoseProgress},
        {"a blank the player marked", [](Model& m) { m.Cell(1, 1).progressMark = 1; },
         kLoseProgress},
        {"a number the player marked done", [](Model& m) { m.Row(0).items[0].shownFixed = 1; },
         kLoseProgress},
        {"the player's time", [](Model& m) { m.elapsedSeconds = 3; }, kLoseTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::MakePuzzle(model, {"11", "10"});
        // Nothing of the player's from the case before.
        ClearShownFixed(model);
        for (int x = 0; x < model.DrawSize.x; ++x)
            for (int y = 0; y < model.DrawSize.y; ++y)
                model.Cell(x, y).progress = model.Cell(x, y).progressMark = 0;
        model.elapsedSeconds = 0;
        c.change(model);
        EXPECT_EQ(FormatLosses(F::kNon, model), c.lost);
        EXPECT_EQ(FormatLosses(F::kWebpbnXml, model), c.lost);
    }
}

}  // namespace
}  // namespace vanoria
