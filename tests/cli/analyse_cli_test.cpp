// vanoria-cli analyse run as a process: the JSON report, the saved result and file errors.
#include <gtest/gtest.h>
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

class AnalyseCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("analyse_cli_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A 5 x 5 puzzle with three answers, saved with an empty picture (clues only).
    fs::path ThreeAnswers() {
        const char* rows[] = {"02012", "00100", "22100", "21210", "00001"};
        Model model;
        EXPECT_EQ(ModelAllocate(model), 1);
        ModelResize(model, 5, 5, 5, 5, 0, 0);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) model.Cell(x, y).shown = rows[y][x] - '0';
        DeriveClues(model, 0);
        ClearCells(model, ClearVariant::ClearAll);
        const fs::path path = folder / "three.pzb";
        EXPECT_EQ(PzbSave(path.string(), model), 1);
        return path;
    }
    std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

    fs::path folder;
};

TEST_F(AnalyseCliTest, JsonReportAndLimit) {
    const fs::path puzzle = ThreeAnswers();
    struct {
        const char* options;
        const char* status;
        int answers;
        bool limit;
        const char* algorithm;
    } const cases[] = {
        {"", "答えは 3 個あり", 3, false, "自動"},
        {"--max-answers 2 --algorithm extended", "答えは 2 個あり", 2, true, "拡張順次"},
    };
    for (const auto& c : cases) {
        const Result r = RunTool(std::string("analyse --json ") + c.options + " " + Q(puzzle));
        ASSERT_EQ(r.status, 0) << r.out;
        const nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["status"], c.status);
        EXPECT_EQ(j["answers"], c.answers);
        EXPECT_EQ(j["limitReached"], c.limit);
        EXPECT_EQ(j["algorithm"], c.algorithm);
        EXPECT_EQ(j["answer"].size(), 5u);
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
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(model.Cell(x, y).picture, j["answer"][y].get<std::string>()[x] - '0');
}

TEST_F(AnalyseCliTest, FileErrorsNameTheFile) {
    const fs::path missing = folder / "missing.pzb";
    Result r = RunTool("analyse " + Q(missing));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("missing.pzb"), std::string::npos) << r.out;
    const fs::path unwritable = folder / "no-such-folder" / "out.pzb";
    r = RunTool("analyse -o " + Q(unwritable) + " " + Q(ThreeAnswers()));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("out.pzb"), std::string::npos) << r.out;
}

// Ctrl+C stops the count like the stop button; the tool then reports what it has.
TEST_F(AnalyseCliTest, InterruptStopsAndReports) {
    const fs::path puzzle = fs::path(VANORIA_PUZZLES) / "synth-c4-30x30-rand-s1.pzb";
    if (!fs::exists(puzzle)) GTEST_SKIP() << "no puzzle set";
    const fs::path out = folder / "report.json";
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen(out.c_str(), "w", stdout);
        ::execl(VANORIA_CLI, VANORIA_CLI, "analyse", "--json", puzzle.c_str(), nullptr);
        ::_exit(127);
    }
    ::sleep(2);
    ::kill(pid, SIGINT);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::FILE* file = std::fopen(out.c_str(), "r");
    ASSERT_NE(file, nullptr);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    const nlohmann::json j = nlohmann::json::parse(text);
    EXPECT_EQ(j["status"], "答えなし");
    EXPECT_EQ(j["answers"], 0);
    EXPECT_EQ(j["limitReached"], false);
}

// One object per line and file, in the order given; an unreadable file is a line of its own and
// makes the status 2 without stopping the others.
TEST_F(AnalyseCliTest, SeveralFilesAsJsonLines) {
    const fs::path three = ThreeAnswers();
    const fs::path picture = folder / "one.txt";
    std::ofstream(picture) << "##\n#-\n";
    const fs::path missing = folder / "missing.non";
    const Result r =
        RunTool("analyse --jsonl " + Q(three) + " " + Q(missing) + " " + Q(picture), "2>/dev/null");
    EXPECT_EQ(r.status, 2);
    std::vector<nlohmann::json> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0]["file"], three.string());
    EXPECT_EQ(lines[0]["answers"], 3);
    EXPECT_EQ(lines[1]["file"], missing.string());
    EXPECT_NE(lines[1]["error"].get<std::string>().find("No such file"), std::string::npos);
    EXPECT_EQ(lines[2]["file"], picture.string());
    EXPECT_EQ(lines[2]["answers"], 1);
}

TEST_F(AnalyseCliTest, OutputNeedsExactlyOneFile) {
    const fs::path three = ThreeAnswers();
    const Result r =
        RunTool("analyse -o " + Q(folder / "out.pzb") + " " + Q(three) + " " + Q(three));
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("needs exactly one FILE"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(folder / "out.pzb"));
}

}  // namespace
}  // namespace vanoria
