// `vanoria-cli analyse --engine fast` run as a process: report keys, counts, differing cells.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "../core/test_pictures.h"
#include "files/pzb_format.h"
#include "run_tool.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

// Writes the picture's clues to a file and returns the tool's JSON report on it.
nlohmann::json AnalyseFast(const test::Rows& picture, const std::string& extra = "") {
    Model model;
    EXPECT_EQ(ModelAllocate(model), 1);
    test::MakePuzzle(model, picture);
    const fs::path path =
        fs::temp_directory_path() / ("fast_cli_" + std::to_string(::getpid()) + ".pzb");
    EXPECT_EQ(PzbSave(path.string(), model), 1);
    const test::ToolResult result =
        test::RunTool("analyse --engine fast --json " + extra + " '" + path.string() + "'", "");
    fs::remove(path);
    EXPECT_EQ(result.status, 0) << result.out;
    return nlohmann::json::parse(result.out, nullptr, false);
}

TEST(FastCliTest, UniquePuzzleReportsItsAnswer) {
    const test::Rows picture = {"11100", "12100", "11133", "00030", "44430"};
    const nlohmann::json report = AnalyseFast(picture);
    EXPECT_EQ(report["status"], "答えはひとつだけ");
    EXPECT_EQ(report["answers"], 1);
    EXPECT_EQ(report["limitReached"], false);
    EXPECT_EQ(report["answer"], nlohmann::json(picture));
    EXPECT_TRUE(report["differingCells"].empty());
    EXPECT_FALSE(report.contains("difficulty"));
    EXPECT_TRUE(report.contains("seconds"));
}

TEST(FastCliTest, SeveralAnswersListWhereTheyDiffer) {
    const nlohmann::json report =
        AnalyseFast({"10000", "01000", "00000", "00000", "00000"}, "--max-answers 5");
    EXPECT_EQ(report["status"], "答えは 2 個あり");
    EXPECT_EQ(report["answers"], 2);
    EXPECT_EQ(report["differingCells"], nlohmann::json::parse("[[0,0],[1,0],[0,1],[1,1]]"));
    const nlohmann::json capped =
        AnalyseFast({"10000", "01000", "00100", "00010", "00001"}, "--max-answers 3");
    EXPECT_EQ(capped["status"], "答えは 3 個以上あり");
    EXPECT_EQ(capped["limitReached"], true);
}

// Every thread count gives the same exact count; a count the engine has no threads for is refused.
TEST(FastCliTest, ThreadsAreChosen) {
    const test::Rows square = {"10000", "01000", "00100", "00010", "00001"};
    for (const char* threads : {"1", "2", "8"}) {
        SCOPED_TRACE(threads);
        const nlohmann::json report =
            AnalyseFast(square, std::string("--max-answers 200 --threads ") + threads);
        EXPECT_EQ(report["answers"], 120);
        EXPECT_EQ(report["limitReached"], false);
    }
    for (const char* threads : {"0", "9"})
        EXPECT_NE(
            test::RunTool(std::string("analyse --engine fast --threads ") + threads + " x.pzb", "")
                .status,
            0);
}

}  // namespace
}  // namespace vanoria
