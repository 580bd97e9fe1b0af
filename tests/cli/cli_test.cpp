// vanoria-cli run as a process on puzzle files written by the tests: info, convert, exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "files/pzb_format.h"
#include "model/clues.h"
#include "run_tool.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

// Standard output comes back through the test helper, while standard error is read from a file, so
// a test can check the two streams apart.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as stored, which the byte-for-byte comparisons need. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test an empty folder of its own and runs the tool with paths inside it. Files a test
// writes, and the captured stderr, go away with the folder in TearDown.
class CliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        // Clearing it first drops what an earlier run that ended before TearDown may have left
        // under the same id.
        folder = fs::temp_directory_path() / ("cli_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the tool with `args` (already quoted where needed).
    RunResult Run(const std::string& args) {
        // The shell's `2>` truncates this file on each call, so `err` holds the messages of the
        // latest run alone.
        const fs::path errPath = folder / "stderr.txt";
        const test::ToolResult tool = test::RunTool(args, "2>'" + errPath.string() + "'");
        RunResult result{tool.status, tool.out, {}};
        result.err = ReadText(errPath);
        return result;
    }

    // A ten by ten puzzle in two colours with a Japanese comment, progress, a mark and a done
    // number.
    fs::path WritePuzzle(const std::string& name) {
        // Many expectations below depend on these exact values, so a change here must be carried
        // through to the clues, rows, totals and summary texts the tests spell out.
        Model model;
        EXPECT_EQ(ModelAllocate(model), 1);
        ModelResize(model, 5, 5, 10, 10, 0, 0);
        // The first four cells of row 0 in colour 1 give that row the clue 4, and columns 0 to 3 a
        // clue 1 each. The single cell of colour 2 at (9, 9) gives column 9 and row 9 a clue 1.
        for (int x = 0; x < 4; ++x) model.Cell(x, 0).shown = model.Cell(x, 0).picture = 1;
        model.Cell(9, 9).shown = model.Cell(9, 9).picture = 2;
        // The cells must be filled before this, since the clues come from them, and the clues must
        // exist before the first number of row 0 is marked below.
        DeriveClues(model, 0);
        model.Cell(0, 0).progress = 1;
        model.Cell(5, 5).progressMark = 1;
        // This flag is the third value of a clue item in the JSON, which is why row 0 reads [4, 1,
        // 1] while the unmarked clue of column 9 reads [1, 2, 0].
        model.Row(0).items[0].shownFixed = 1;
        // The model holds the comment in Shift-JIS, two bytes for each of these characters. The
        // tests expect the tool to print it as UTF-8.
        std::strcpy(model.problemComment, "\x83\x65\x83\x58\x83\x67");  // "テスト"
        model.elapsedSeconds = 61;
        const fs::path path = folder / name;
        EXPECT_EQ(PzbSave(path, model), 1);
        return path;
    }

    // Inside single quotes the shell takes spaces, control characters and backslashes literally.
    // The path itself must hold no single quote, as that would end the quoting.
    static std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

    fs::path folder;
};

TEST_F(CliTest, InfoJsonHoldsThePuzzle) {
    const fs::path path = WritePuzzle("a.pzb");
    const RunResult r = Run("info --json " + Quote(path));
    // Fatal on purpose: after a failed run the output need not be JSON, and parsing it would throw
    // and hide the tool's own message.
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    for (const char* key :
         {"width", "height", "numberSize", "elapsedSeconds", "colors", "problemComment",
          "answerComment", "columns", "rows", "picture", "progress", "marks", "totals"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["width"], 10);
    EXPECT_EQ(j["numberSize"], nlohmann::json::parse("[5, 5]"));
    EXPECT_EQ(j["elapsedSeconds"], 61);
    // The whole palette is listed, not just the two colours the cells use; index 0 is the blank.
    EXPECT_EQ(j["colors"].size(), 16u);
    EXPECT_EQ(j["colors"][0], "#FFFFFF");
    EXPECT_EQ(j["colors"][2], "#FF0000");
    EXPECT_EQ(j["problemComment"], "テスト");
    EXPECT_EQ(j["answerComment"], "");
    // An item is [number, colour, settled flag]: a run of 4 in colour 1 that was marked as done.
    EXPECT_EQ(j["rows"][0], nlohmann::json::parse("[[4, 1, 1]]"));
    EXPECT_EQ(j["columns"][9], nlohmann::json::parse("[[1, 2, 0]]"));
    EXPECT_EQ(j["picture"][0], "1111000000");
    // A picture row is a string with one digit per cell, the digit being the colour. The cell at
    // (9, 9) is thus the last character of the last row.
    EXPECT_EQ(j["picture"][9], "0000000002");
    EXPECT_EQ(j["progress"][0], "1000000000");
    // Marks are listed apart from progress: the mark at (5, 5) shows here, while `progress` holds
    // the cell at (0, 0).
    EXPECT_EQ(j["marks"][5], "0000010000");
    // Columns 0 to 3 and 9 add up to 4 + 1 = 5, and rows 0 and 9 to the same 4 + 1, so the sums
    // balance.
    EXPECT_EQ(j["totals"], nlohmann::json::parse(R"({"columns": 5, "rows": 5, "balanced": true})"));
}

TEST_F(CliTest, InfoGivesTheFramesAsStored) {
    const fs::path path = WritePuzzle("frames.pzb");
    std::string bytes = ReadText(path);
    // The saved bytes are patched because saving from a model could not produce these values. An
    // answer of [5, 5] would mean that the tool reported the model's rounded sizes instead of the
    // file's.
    bytes[16 + 4] = 3;  // column frame 3, row frame 4: rounded to 5 in the model
    bytes[16 + 6] = 4;
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the tool starts.
    std::ofstream(path, std::ios::binary) << bytes;
    const RunResult r = Run("info --json " + Quote(path));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["numberSize"], nlohmann::json::parse("[3, 4]"));
}

TEST_F(CliTest, InfoSummary) {
    const RunResult r = Run("info " + Quote(WritePuzzle("a.pzb")));
    ASSERT_EQ(r.status, 0) << r.err;
    // Of the parts expected, 00:01:01 is the 61 seconds stored by WritePuzzle, and the two sums
    // are equal, hence "balanced".
    for (const char* part : {"10 x 10", "1=#000000", "2=#FF0000", "columns 5, rows 5 (balanced)",
                             "テスト", "00:01:01"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

// A collection of webpbn puzzles: the first is read, and the summary says so.
TEST_F(CliTest, InfoSaysWhichPuzzleOfACollectionItRead) {
    // One column and one row, which the summary shows as 5 x 5 after padding.
    const std::string first =
        "<puzzle><clues type=\"columns\"><line><count>1</count></line></clues>"
        "<clues type=\"rows\"><line><count>1</count></line></clues></puzzle>";
    // Six columns are padded to 10, so its size differs from that of `first`. A tool that read a
    // later puzzle of the set would fail the size check below.
    const std::string wide =  // 10 x 5 once padded
        "<puzzle><clues type=\"columns\"><line/><line/><line/><line/><line/><line/></clues>"
        "<clues type=\"rows\"><line/></clues></puzzle>";
    // The cases are a set of three, a set with a single puzzle and a bare puzzle without a set.
    // Only the first should yield a line about the collection.
    const struct {
        std::string xml;
        const char* line;  // the line about the collection, "" for none
    } cases[] = {
        {"<puzzleset><source>s</source>" + first + wide + wide + "</puzzleset>",
         "puzzles:  3 in the file; the first was read\n"},
        {"<puzzleset>" + first + "</puzzleset>", ""},
        {first, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const fs::path path = folder / "set.xml";
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n" << c.xml;
        const RunResult r = Run("info " + Quote(path));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("size:     5 x 5\n"), std::string::npos) << r.out;
        // Both sides are booleans: the "puzzles:" line must be there exactly when the case names
        // one.
        EXPECT_EQ(r.out.find("puzzles:") != std::string::npos, c.line[0] != 0) << r.out;
        // Searching for an empty string succeeds at position 0, so this holds for the cases
        // without a line, and the check above covers them.
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
    }
}

TEST_F(CliTest, ConvertKeepsEveryByte) {
    const fs::path in = WritePuzzle("in.pzb");
    // The upper-case extension checks that the output format is chosen without regard to case.
    const fs::path out = folder / "OUT.PZB";
    const RunResult r = Run("convert " + Quote(in) + " " + Quote(out));
    ASSERT_EQ(r.status, 0) << r.err;
    // Nothing is lost between two files of the same format, so the notice about what a format does
    // not keep must not appear.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadText(out), ReadText(in));
}

TEST_F(CliTest, FileErrorsExitWithTwoAndOneLineNamingTheFile) {
    const fs::path good = WritePuzzle("good.pzb");
    const fs::path truncated = folder / "short.pzb";
    std::ofstream(truncated, std::ios::binary) << ReadText(good).substr(0, 100);
    fs::create_directory(folder / "dir.pzb");
    const fs::path unknown = folder / "x.dat";  // no known content, no known extension
    std::ofstream(unknown) << "hello\n";
    struct Case {
        std::string args;
        fs::path named;
        const char* says;
    } cases[] = {
        {"info " + Quote(folder / "missing.pzb"), folder / "missing.pzb", "No such file"},
        {"info --json " + Quote(truncated), truncated, "truncated"},
        {"convert " + Quote(truncated) + " " + Quote(folder / "x.pzb"), truncated, "truncated"},
        {"convert " + Quote(good) + " " + Quote(folder / "no" / "x.pzb"), folder / "no" / "x.pzb",
         "cannot write"},
        {"convert " + Quote(good) + " " + Quote(folder / "dir.pzb"), folder / "dir.pzb",
         "cannot write"},
        {"convert " + Quote(good) + " " + Quote(folder / "x.bmp"), folder / "x.bmp",
         "unknown file type"},
        {"info " + Quote(unknown), unknown, "unknown file type"},
        {"info " + Quote(folder / "dir.pzb"), folder / "dir.pzb", "Is a directory"},
    };
    for (const Case& c : cases) {
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_NE(r.err.find(c.named.string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("il\n"), std::string::npos) << "a line break from the name";
    }
    EXPECT_FALSE(fs::exists(folder / "x.pzb"));
}

// Each line's items as [number, colour] pairs.
nlohmann::json Runs(const nlohmann::json& lines) {
    // Drops the settled flag, the third value of each item. A line without items still adds an
    // empty array, so that line numbers keep matching between the two sides.
    nlohmann::json runs = nlohmann::json::array();
    for (const auto& line : lines) {
        runs.push_back(nlohmann::json::array());
        // The target is an array, so the braces are appended as one two-element array: [4, 1, 1]
        // becomes [4, 1].
        for (const auto& item : line) runs.back().push_back({item[0], item[1]});
    }
    return runs;
}

// Every text format by its extension, and back: the clues and colours stay; the input is read as
// what it holds whatever its name.
TEST_F(CliTest, ConvertRoutesByContentAndExtension) {
    const fs::path in = WritePuzzle("in.pzb");
    const nlohmann::json original = nlohmann::json::parse(Run("info --json " + Quote(in)).out);
    for (const char* ext : {".xml", ".non", ".g"}) {
        SCOPED_TRACE(ext);
        const fs::path text = folder / (std::string("out") + ext);
        // The extension .dat says nothing about the format, so reading this copy back works only
        // if the tool looks at the content.
        const fs::path renamed = folder / "renamed.dat";
        const fs::path back = folder / "back.pzb";
        ASSERT_EQ(Run("convert " + Quote(in) + " " + Quote(text)).status, 0);
        // The same name is used in each round of the loop, and without the overwrite option the
        // second copy would fail.
        fs::copy_file(text, renamed, fs::copy_options::overwrite_existing);
        const RunResult r = Run("convert " + Quote(renamed) + " " + Quote(back));
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json j = nlohmann::json::parse(Run("info --json " + Quote(back)).out);
        // The settled-number flag is part of the progress, which the text formats do not keep.
        EXPECT_EQ(Runs(j["columns"]), Runs(original["columns"]));
        EXPECT_EQ(Runs(j["rows"]), Runs(original["rows"]));
        // Just the two colours in use are compared, not the rest of the palette.
        EXPECT_EQ(j["colors"][1], original["colors"][1]);
        EXPECT_EQ(j["colors"][2], original["colors"][2]);
        // `ext + 1` skips the dot, so ".xml" gives "xml", the name the summary should show for the
        // renamed file.
        const std::string format = std::string("format:   ") + (ext + 1) + "\n";
        EXPECT_NE(Run("info " + Quote(renamed)).out.find(format), std::string::npos);
    }
}

TEST_F(CliTest, ConvertWithNamedFormats) {
    // With .dat on both sides the names give no format, so --from and --to have to supply it.
    const fs::path non = folder / "a.dat", g = folder / "b.dat", back = folder / "c.pzb";
    std::ofstream(non) << "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n";
    RunResult r = Run("convert --from non --to g " + Quote(non) + " " + Quote(g));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(ReadText(g).find(": rows\n2\n\n"), std::string::npos) << ReadText(g);
    // The named format wins over the content: a valid non file read as XML must fail instead of
    // being recognised after all.
    r = Run("convert --from xml " + Quote(non) + " " + Quote(back));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("not well-formed XML"), std::string::npos) << r.err;
    EXPECT_NE(Run("convert --to bmp " + Quote(non) + " " + Quote(g)).status, 0);
}

// Losing data is no error here: the status stays 0 and the notice goes to standard error.
TEST_F(CliTest, ConvertSaysWhatTheFormatDoesNotKeep) {
    const fs::path in = WritePuzzle("in.pzb");
    const fs::path out = folder / "out.txt";
    const RunResult r = Run("convert " + Quote(in) + " " + Quote(out));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* part : {"does not keep", "colours", "comment", "progress", "time"})
        EXPECT_NE(r.err.find(part), std::string::npos) << part << ": " << r.err;
    // Eleven characters are the ten cells of row 0 and the line end: four filled cells, then six
    // blank ones. Colour 1 has become a plain "#".
    EXPECT_EQ(ReadText(out).substr(0, 11), "####------\n");
}

// A typed count longer than its line fits a PZB file, but no text format's reader would take
// it: the convert refuses it, naming the line, and writes nothing.
TEST_F(CliTest, ConvertRefusesWhatTheFormatsReaderWouldRefuse) {
    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    ModelResize(model, 5, 5, 5, 5, 0, 0);
    model.Cell(0, 0).shown = model.Cell(0, 0).picture = 1;
    DeriveClues(model, 0);
    model.Column(2).items[0] = model.Column(0).items[0];
    model.Column(2).items[0].number = 7;
    const fs::path in = folder / "long.pzb";
    ASSERT_EQ(PzbSave(in, model), 1);
    for (const char* ext : {".xml", ".non", ".g"}) {
        SCOPED_TRACE(ext);
        const fs::path out = folder / (std::string("out") + ext);
        const RunResult r = Run("convert " + Quote(in) + " " + Quote(out));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "vanoria-cli: " + out.string() +
                             ": column 3: the counts need 7 cells, the line has 5\n");
        EXPECT_FALSE(fs::exists(out));
    }
}

// A FIFO or a device is refused at once, whether read or written; nothing is put in its place.
TEST_F(CliTest, SpecialFilesAreRefusedWithoutWaiting) {
    const fs::path good = WritePuzzle("good.pzb");
    const fs::path fifo = folder / "fifo.pzb";
    // Opening a FIFO for reading waits until someone opens the other end. A tool that opened first
    // and checked later would hang this test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path null = folder / "null.pzb";
    // The link points at a device, so the tool has to judge the target, yet its message must name
    // the path it was given.
    fs::create_symlink("/dev/null", null);
    struct Case {
        std::string args;
        fs::path named;
    } cases[] = {
        {"info " + Quote(fifo), fifo},
        {"info --json " + Quote(null), null},
        {"convert " + Quote(fifo) + " " + Quote(folder / "x.pzb"), fifo},
        {"analyse " + Quote(fifo), fifo},
        {"convert " + Quote(good) + " " + Quote(fifo), fifo},
        {"convert " + Quote(good) + " " + Quote(null), null},
    };
    for (const Case& c : cases) {
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.named.string() + ": not a regular file"), std::string::npos)
            << r.err;
    }
    // Writing to a temporary file and renaming it over the target would replace the FIFO or the
    // link with a regular file; these checks would catch that.
    EXPECT_TRUE(fs::is_fifo(fifo));
    // symlink_status looks at the link itself, where status would follow it to the device.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(null)));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_FALSE(fs::exists(folder / "x.pzb"));
}

TEST_F(CliTest, InfoShowsControlCharactersAsEscapes) {
    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    std::strcpy(model.problemComment, "bell\a tab\t");
    // U+009B is a C1 control; À and П (C3 80, D0 9F) share its second byte and are letters.
    const fs::path path = folder / "evil\x1b[2J\nname\xc2\x9b\xc3\x80\xd0\x9f.pzb";
    ASSERT_EQ(PzbSave(path, model), 1);
    const RunResult r = Run("info " + Quote(path));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* part :
         {"evil\\x1b[2J\\x0aname\\u009b\xc3\x80\xd0\x9f.pzb", "bell\\x07 tab\\x09"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.out.find('\a'), std::string::npos);
    EXPECT_EQ(r.out.find("\xc2\x9b"), std::string::npos);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 9) << r.out;  // the summary's lines
}

// Every error line shows the control characters and stray bytes of names and of what a file
// says as escapes, whichever verb (or the command line's parser) prints it: none can move the
// cursor or start a line.
TEST_F(CliTest, ErrorLinesShowControlCharactersAsEscapes) {
    const std::string evil = "ev\x1b[2Jil\n\xc2\x9b\xe9";
    const std::string shown = "ev\\x1b[2Jil\\x0a\\u009b\\xe9";
    const fs::path missing = folder / (evil + ".pzb");
    const fs::path good = WritePuzzle("good.pzb");
    const fs::path badLetter = folder / "letter.g";
    std::ofstream(badLetter) << "T\n:\n1\x1b\n:\n1\n";
    struct Case {
        std::string args;
        std::string line;
    } cases[] = {
        {"info " + Quote(missing), folder.string() + "/" + shown + ".pzb: cannot open the file"},
        {"convert " + Quote(missing) + " " + Quote(folder / "x.non"),
         folder.string() + "/" + shown + ".pzb: cannot open the file"},
        {"convert " + Quote(good) + " " + Quote(folder / (evil + ".bin")),
         folder.string() + "/" + shown + ".bin: unknown file type"},
        {"analyse " + Quote(missing), folder.string() + "/" + shown + ".pzb: cannot open the file"},
        {"analyse --jsonl " + Quote(badLetter), "letter.g: line 3: unknown colour letter"},
        {"print " + Quote(missing) + " -o " + Quote(folder / "x.pdf"),
         folder.string() + "/" + shown + ".pzb: cannot open the file"},
        {"import " + Quote(missing) + " -o " + Quote(folder / "x.pzb"),
         folder.string() + "/" + shown + ".pzb: cannot open the file"},
        {"import " + Quote(good) + " -o " + Quote(folder / "x.pzb") + " --size " + Quote(evil),
         "import: --size wants WxH with sides from 1 to 320, not \"" + shown + "\""},
        {"info " + Quote(good) + " " + Quote(evil),
         "The following argument was not expected: " + shown},
        {"analyse --algorithm " + Quote(evil) + " " + Quote(good), "--algorithm: " + shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const RunResult r = Run(c.args);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("\xc2\x9b"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\xe9'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("il\n"), std::string::npos) << "a line break from the name";
    }
}

TEST_F(CliTest, HelpOnTheToolAndEachVerb) {
    const RunResult tool = Run("--help");
    EXPECT_EQ(tool.status, 0);
    EXPECT_NE(tool.out.find("info"), std::string::npos);
    EXPECT_NE(tool.out.find("convert"), std::string::npos);
    for (const char* verb : {"info", "convert"}) {
        const RunResult r = Run(std::string(verb) + " --help");
        EXPECT_EQ(r.status, 0) << verb;
        EXPECT_NE(r.out.find(verb), std::string::npos) << r.out;
    }
}

// What the tool prints with its own path written as TOOL, so that the two binaries compare.
std::string HelpOf(const char* binary, const std::string& args) {
    // Both streams and the status go into one text, so a single comparison covers messages and
    // exit code alike.
    const test::ToolResult r = test::RunCommand(std::string("'") + binary + "' " + args + " 2>&1");
    std::string text = "status " + std::to_string(r.status) + "\n" + r.out;
    // The search restarts at the beginning after each replacement. It ends because the inserted
    // word does not contain the binary's path; an empty path would loop forever.
    for (std::size_t at; (at = text.find(binary)) != std::string::npos;)
        text.replace(at, std::strlen(binary), "TOOL");
    return text;
}

// The verbs the full tool's help lists, one indented name at the start of each line of its
// subcommand section.
std::vector<std::string> FullToolVerbs() {
    const std::string help = HelpOf(VANORIA_CLI_FULL, "--help");
    std::vector<std::string> verbs;
    const std::size_t section = help.find("Subcommands:\n");
    // An empty list is no silent pass: the caller first checks that five known verbs are in it.
    if (section == std::string::npos) return verbs;
    std::size_t line = section + std::strlen("Subcommands:\n");
    // The section ends at the first line that does not start with a space, such as an empty line
    // or the next heading.
    while (line < help.size() && help[line] == ' ') {
        const std::size_t name = help.find_first_not_of(' ', line);
        // Takes the first word of the line. Each indented line counts as a verb, so a description
        // wrapped onto a second line would be taken for one too.
        verbs.push_back(help.substr(name, help.find(' ', name) - name));
        line = help.find('\n', line);
        // Moves past the line end, or to the end of the text when the last line has none, which
        // ends the loop.
        line = line == std::string::npos ? help.size() : line + 1;
    }
    return verbs;
}

// The small tool declares every verb the full one has, so that it answers --help and mistakes
// itself, word for word as the full one would.
TEST_F(CliTest, TheSmallToolExplainsEveryVerbOfTheFullOne) {
    const std::vector<std::string> verbs = FullToolVerbs();
    // Makes sure the help was really parsed; with an empty list the loop over the verbs below
    // would compare nothing.
    for (const char* verb : {"info", "convert", "analyse", "print", "import"})
        EXPECT_NE(std::find(verbs.begin(), verbs.end(), verb), verbs.end()) << verb;
    const std::vector<std::string> lines = {"--help", "no-such-verb", "print", "import x.png",
                                            "print --page B5 x.pzb -o x.pdf"};
    for (const std::string& args : lines)
        EXPECT_EQ(HelpOf(VANORIA_CLI, args), HelpOf(VANORIA_CLI_FULL, args)) << args;
    for (const std::string& verb : verbs)
        EXPECT_EQ(HelpOf(VANORIA_CLI, verb + " --help"), HelpOf(VANORIA_CLI_FULL, verb + " --help"))
            << verb;
}

// The small tool is there so that a short run loads no GUI library; the full one does.
TEST_F(CliTest, OnlyTheFullToolLoadsTheGuiLibrary) {
    const test::ToolResult small = test::RunCommand(std::string("ldd '") + VANORIA_CLI + "'");
    ASSERT_EQ(small.status, 0) << small.out;
    EXPECT_EQ(small.out.find("libQt"), std::string::npos) << small.out;
    // The counterpart that gives the first check its weight: it shows that ldd lists the library
    // under this name when it is loaded.
    const test::ToolResult full = test::RunCommand(std::string("ldd '") + VANORIA_CLI_FULL + "'");
    EXPECT_NE(full.out.find("libQt"), std::string::npos) << full.out;
}

// A command line that would run a verb drawing or decoding pictures goes to the full tool beside
// the small one; without it the small one still runs its own verbs, explains the others and says
// what it could not run.
TEST_F(CliTest, CommandsTheSmallToolDoesNotRunGoToTheFullOne) {
    const RunResult tool = Run("--help");
    for (const char* verb : {"info", "convert", "analyse", "print", "import"})
        EXPECT_NE(tool.out.find(verb), std::string::npos) << verb << "\n" << tool.out;
    EXPECT_EQ(Run("print --help").status, 0);
    EXPECT_NE(Run("no-such-verb").status, 0);

    // The copy sits in the test's folder without the full tool beside it, which sets up the case
    // where nothing can be handed over.
    const fs::path alone = folder / "vanoria-cli";
    fs::copy_file(VANORIA_CLI, alone);
    const std::string command = "'" + alone.string() + "' ";
    const test::ToolResult own = test::RunCommand(command + "info --help 2>&1");
    EXPECT_EQ(own.status, 0) << own.out;
    const test::ToolResult explained = test::RunCommand(command + "print --help 2>&1");
    EXPECT_EQ(explained.status, 0) << explained.out;
    EXPECT_NE(explained.out.find("--page"), std::string::npos) << explained.out;
    const fs::path puzzle = WritePuzzle("p.pzb");
    // Printing needs the full tool, so here it must fail with status 1, apart from the 2 used for
    // file errors, and write no PDF.
    const test::ToolResult other = test::RunCommand(command + "print " + Quote(puzzle) + " -o " +
                                                    Quote(folder / "p.pdf") + " 2>&1");
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.out.find("vanoria-cli: cannot run "), std::string::npos) << other.out;
    EXPECT_FALSE(fs::exists(folder / "p.pdf"));
}

}  // namespace
}  // namespace vanoria
