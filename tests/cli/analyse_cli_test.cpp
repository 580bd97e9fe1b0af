// vanoria-cli analyse run as a process: the JSON report, the saved result and file errors.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "files/pzb_format.h"
#include "model/clues.h"
#include "run_tool.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

using test::RunTool;
using Result = test::ToolResult;

// The signal mask a process catches, from its status file; 0 when it cannot be read.
uint64_t CaughtSignals(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:")) return std::stoull(line.substr(7), nullptr, 16);
    return 0;
}

// Waits until the child runs the tool (not the copy of the test before exec) and catches
// SIGINT; false when it ended first.
bool WaitUntilListening(pid_t pid) {
    const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
    const uint64_t interrupt = uint64_t(1) << (SIGINT - 1);
    const fs::path tool = fs::canonical(VANORIA_CLI);
    for (;;) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) != 0) return false;
        std::error_code error;
        if (fs::read_symlink(exe, error) == tool && (CaughtSignals(pid) & interrupt)) return true;
        ::sched_yield();
    }
}

class AnalyseCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("analyse_cli_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A 5 x 5 puzzle with three answers, saved with an empty picture (clues only).
    fs::path ThreeAnswers() {
        return Save("three.pzb", {"02012", "00100", "22100", "21210", "00001"}, false);
    }
    // Quotes a path for the command line given to RunTool; the path itself must not hold a single
    // quote.
    std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

    // `analyse --jsonl` of `files`: its status, and each line of its output parsed (a line that
    // is no JSON comes back discarded).
    std::vector<nlohmann::json> AnalyseJsonLines(const char* engine,
                                                 const std::vector<fs::path>& files, int& status) {
        std::string args = std::string("analyse --jsonl --engine ") + engine;
        for (const fs::path& file : files) args += " " + Q(file);
        const Result r = RunTool(args, "2>/dev/null");
        status = r.status;
        std::vector<nlohmann::json> lines;
        std::istringstream in(r.out);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        return lines;
    }

    // The picture's clues in a file, with the picture itself when withPicture is set.
    fs::path Save(const char* name, const std::vector<std::string>& rows, bool withPicture) {
        // The order matters: the clues are derived from `shown`, then the cells are cleared, and
        // only then is the drawing put into `picture`, so that the clearing cannot take it away. A
        // second Save under the same name replaces the file.
        Model model;
        // EXPECT and not ASSERT, here and below, because ASSERT needs a function that returns
        // void.
        EXPECT_EQ(ModelAllocate(model), 1);
        // There must be at least one row, and no row may be shorter than the first.
        const int height = int(rows.size()), width = int(rows[0].size());
        ModelResize(model, 5, 5, width, height, 0, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) model.Cell(x, y).shown = rows[y][x] - '0';
        DeriveClues(model, 0);
        ClearCells(model, ClearVariant::ClearAll);
        if (withPicture)
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) model.Cell(x, y).picture = rows[y][x] - '0';
        const fs::path path = folder / name;
        EXPECT_EQ(PzbSave(path.string(), model), 1);
        return path;
    }
    std::vector<std::string> SavedPicture(const fs::path& path) {
        Model model;
        EXPECT_EQ(ModelAllocate(model), 1);
        // A file that does not load gives no rows, which equals none of the drawings, so the
        // caller's comparison fails.
        if (PzbLoad(path.string(), model) != 1) return {};
        std::vector<std::string> rows(model.DrawSize.y, std::string(model.DrawSize.x, '0'));
        for (int y = 0; y < model.DrawSize.y; ++y)
            for (int x = 0; x < model.DrawSize.x; ++x)
                rows[y][x] = char('0' + model.Cell(x, y).picture);
        return rows;
    }
    static std::string ReadText(const fs::path& path) {
        std::string text;
        std::FILE* file = std::fopen(path.c_str(), "r");
        if (!file) return text;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
        std::fclose(file);
        return text;
    }

    fs::path folder;
};

TEST_F(AnalyseCliTest, JsonReportAndLimit) {
    const fs::path puzzle = ThreeAnswers();
    // The puzzle has three answers: without a limit all are counted, while a limit of 2 ends the
    // count early, and the status then says "2 or more".
    struct {
        const char* options;
        const char* status;
        int answers;
        bool limit;
        const char* algorithm;
    } const cases[] = {
        {"", "答えは 3 個あり", 3, false, "自動"},
        {"--max-answers 2 --algorithm extended", "答えは 2 個以上あり", 2, true, "拡張順次"},
    };
    for (const auto& c : cases) {
        const Result r = RunTool(std::string("analyse --json ") + c.options + " " + Q(puzzle));
        // Stops here on a failed run, with the tool's output in the message, before parse() throws
        // on text that is not JSON.
        ASSERT_EQ(r.status, 0) << r.out;
        const nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["status"], c.status);
        EXPECT_EQ(j["answers"], c.answers);
        EXPECT_EQ(j["limitReached"], c.limit);
        EXPECT_EQ(j["stopped"], false);
        EXPECT_EQ(j["algorithm"], c.algorithm);
        EXPECT_EQ(j["answer"].size(), 5u);
        // Only the type is checked for these two, as the time differs from run to run.
        EXPECT_TRUE(j["difficulty"].is_number());
        EXPECT_TRUE(j["seconds"].is_number());
    }
}

TEST_F(AnalyseCliTest, SavesThePictureItShows) {
    const fs::path out = folder / "out.pzb";
    const Result r = RunTool("analyse --json -o " + Q(out) + " " + Q(ThreeAnswers()));
    ASSERT_EQ(r.status, 0) << r.out;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    ASSERT_EQ(PzbLoad(out.string(), model), 1);
    // Any of the three answers will do; what counts is that the file and the report hold the same
    // one.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(model.Cell(x, y).picture, j["answer"][y].get<std::string>()[x] - '0');
}

TEST_F(AnalyseCliTest, FileErrorsNameTheFile) {
    const fs::path missing = folder / "missing.pzb";
    Result r = RunTool("analyse " + Q(missing));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("missing.pzb"), std::string::npos) << r.out;
    // The input is good this time; the output cannot be created because its folder does not exist.
    const fs::path unwritable = folder / "no-such-folder" / "out.pzb";
    r = RunTool("analyse -o " + Q(unwritable) + " " + Q(ThreeAnswers()));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("out.pzb"), std::string::npos) << r.out;
}

// A Ctrl+C that is already waiting when the count starts stops it before its first answer, for
// either engine: nothing is claimed, the drawing is saved as it was, and the status is 3.
TEST_F(AnalyseCliTest, InterruptStopsAndReports) {
    constexpr int kSide = 50;  // a diagonal: the count needs the search, and many answers
    std::vector<std::string> diagonal(kSide, std::string(kSide, '0'));
    // Each row and column then has the single clue 1, which any arrangement with one cell per row
    // and column meets: 50! answers.
    for (int i = 0; i < kSide; ++i) diagonal[i][i] = '1';
    const fs::path puzzle = Save("diagonal.pzb", diagonal, true);
    for (const char* engine : {"standard", "fast"}) {
        SCOPED_TRACE(engine);
        const fs::path report = folder / "report.json", out = folder / "stopped.pzb";
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Blocked, the signal waits; the tool takes it as soon as it listens for it.
            sigset_t interrupt;
            sigemptyset(&interrupt);
            sigaddset(&interrupt, SIGINT);
            // Blocking has to come before raise(), or the signal would end the child right there.
            // Both the mask and the waiting signal last through exec, so the tool starts with
            // them.
            sigprocmask(SIG_BLOCK, &interrupt, nullptr);
            ::raise(SIGINT);
            // The report goes to a file, as RunTool is not used here. The child leaves by _exit so
            // that it does not run the test program's exit handlers; 126 and 127 cannot be
            // mistaken for the expected 3.
            if (!std::freopen(report.c_str(), "w", stdout)) ::_exit(126);
            ::execl(VANORIA_CLI, VANORIA_CLI, "analyse", "--json", "--engine", engine,
                    "--max-answers", "2", "-o", out.c_str(), puzzle.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // False when a signal killed the tool, in which case there is no exit status to read.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
        const nlohmann::json j = nlohmann::json::parse(ReadText(report), nullptr, false);
        EXPECT_EQ(j["status"], "解析中止");
        EXPECT_EQ(j["answers"], 0);
        EXPECT_EQ(j["stopped"], true);
        EXPECT_EQ(j["limitReached"], false);
        EXPECT_EQ(SavedPicture(out), diagonal);
    }
}

// The user's picture, when it is one of the answers, is the one reported and saved.
TEST_F(AnalyseCliTest, TheDrawnAnswerIsKept) {
    // Both drawings have the row clues 1, 1, 0, 0, 0 and the same column clues, so each is an
    // answer to the other's puzzle. An engine that reported the first answer it found, whatever
    // was drawn, would fail on one of them.
    const std::vector<std::string> drawings[] = {
        {"10000", "01000", "00000", "00000", "00000"},
        {"01000", "10000", "00000", "00000", "00000"},
    };
    for (const char* engine : {"standard", "fast"})
        for (const auto& drawing : drawings) {
            SCOPED_TRACE(std::string(engine) + " " + drawing[0]);
            const fs::path out = folder / "kept.pzb";
            const Result r = RunTool("analyse --json --engine " + std::string(engine) + " -o " +
                                     Q(out) + " " + Q(Save("drawn.pzb", drawing, true)));
            ASSERT_EQ(r.status, 0) << r.out;
            const nlohmann::json j = nlohmann::json::parse(r.out);
            EXPECT_EQ(j["status"], "答えは 2 個あり");
            EXPECT_EQ(j["stopped"], false);
            EXPECT_EQ(j["answer"], nlohmann::json(drawing));
            EXPECT_EQ(SavedPicture(out), drawing);
        }
}

TEST_F(AnalyseCliTest, HelpTellsTheStopStatus) {
    const Result r = RunTool("analyse --help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("status 3"), std::string::npos) << r.out;
}

// One object per line and file, in the order given; an unreadable file is a line of its own and
// makes the status 2 without stopping the others.
TEST_F(AnalyseCliTest, SeveralFilesAsJsonLines) {
    const fs::path three = ThreeAnswers();
    const fs::path picture = folder / "one.txt";
    std::ofstream(picture) << "##\n#-\n";
    const fs::path missing = folder / "missing.non";
    for (const char* engine : {"standard", "fast"}) {
        SCOPED_TRACE(engine);
        int status = 0;
        const auto lines = AnalyseJsonLines(engine, {three, missing, picture}, status);
        EXPECT_EQ(status, 2);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0]["file"], three.string());
        EXPECT_EQ(lines[0]["answers"], 3);
        EXPECT_EQ(lines[1]["file"], missing.string());
        EXPECT_NE(lines[1]["error"].get<std::string>().find("No such file"), std::string::npos);
        EXPECT_EQ(lines[2]["file"], picture.string());
        EXPECT_EQ(lines[2]["answers"], 1);
    }
}

// A name or a message that is not UTF-8 never stops the stream: every line is valid JSON, the
// name has U+FFFD for its stray bytes and stands whole, byte for byte, in "fileBytes".
TEST_F(AnalyseCliTest, JsonLinesStayValidForNamesAndMessagesThatAreNotUtf8) {
    const fs::path readable = folder / "caf\xe9.txt";
    std::ofstream(readable) << "##\n#-\n";
    const fs::path missing = folder / "gone\xff\x1b.non";
    const fs::path letter = folder / "letter.g";
    std::ofstream(letter) << "T\n:\n1\xe9\n:\n1\n";
    for (const char* engine : {"standard", "fast"}) {
        SCOPED_TRACE(engine);
        int status = 0;
        const auto lines = AnalyseJsonLines(engine, {readable, missing, letter}, status);
        EXPECT_EQ(status, 2);
        ASSERT_EQ(lines.size(), 3u);
        const auto bytesOf = [](const fs::path& p) {
            std::vector<int> bytes;
            for (unsigned char b : p.string()) bytes.push_back(b);
            return nlohmann::json(bytes);
        };
        EXPECT_EQ(lines[0]["file"], folder.string() + "/caf\xEF\xBF\xBD.txt");
        EXPECT_EQ(lines[0]["fileBytes"], bytesOf(readable));
        EXPECT_EQ(lines[0]["answers"], 1);
        EXPECT_EQ(lines[1]["file"], folder.string() + "/gone\xEF\xBF\xBD\x1b.non");
        EXPECT_EQ(lines[1]["fileBytes"], bytesOf(missing));
        EXPECT_EQ(lines[2]["file"], letter.string());
        EXPECT_FALSE(lines[2].contains("fileBytes"));
        EXPECT_EQ(lines[2]["error"], "line 3: unknown colour letter \"\\xe9\"");
    }
}

// A Ctrl+C at any moment after the tool has begun to listen for it, however early, is a stop
// reported as one by either engine: the JSON says "stopped", -o is saved, the status is 3. The
// count of a large diagonal outlasts any start, so no run may complete first.
TEST_F(AnalyseCliTest, AnInterruptRightAfterTheStartIsAStop) {
    constexpr int kRuns = 40;
    constexpr int kSide = 50;
    std::vector<std::string> diagonal(kSide, std::string(kSide, '0'));
    for (int i = 0; i < kSide; ++i) diagonal[i][i] = '1';
    const fs::path puzzle = Save("diagonal.pzb", diagonal, true);
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        const fs::path report = folder / "report.json", out = folder / "stopped.pzb";
        fs::remove(out);
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (!std::freopen(report.c_str(), "w", stdout)) ::_exit(126);
            const char* engine = run % 2 ? "fast" : "standard";
            ::execl(VANORIA_CLI, VANORIA_CLI, "analyse", "--json", "--engine", engine, "-o",
                    out.c_str(), puzzle.c_str(), nullptr);
            ::_exit(127);
        }
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(WaitUntilListening(pid));
        ::kill(pid, SIGINT);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 3);
        const nlohmann::json j = nlohmann::json::parse(ReadText(report), nullptr, false);
        EXPECT_EQ(j["stopped"], true) << ReadText(report);
        EXPECT_EQ(SavedPicture(out), diagonal);
    }
}

TEST_F(AnalyseCliTest, OutputNeedsExactlyOneFile) {
    const fs::path three = ThreeAnswers();
    // Naming the same file twice still counts as two files; the command is refused and leaves no
    // output behind.
    const Result r =
        RunTool("analyse -o " + Q(folder / "out.pzb") + " " + Q(three) + " " + Q(three));
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("needs exactly one FILE"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(folder / "out.pzb"));
}

}  // namespace
}  // namespace vanoria
