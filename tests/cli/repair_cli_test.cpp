// `vanoria-cli repair` and `generate` run as a process: what they write has one answer, a
// repair differs from its input in the cells it lists, a goal out of reach writes nothing, and
// a seed makes the same puzzle again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "../core/test_pictures.h"
#include "files/pzb_format.h"
#include "run_tool.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

class RepairCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("repair_cli_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        input = (folder / "in.pzb").string();
        output = (folder / "out.non").string();
        Model model;
        ASSERT_EQ(ModelAllocate(model), 1);
        test::MakePuzzle(model, test::DiagonalPairs(6));
        ASSERT_EQ(PzbSave(input, model), 1);
    }
    void TearDown() override { fs::remove_all(folder); }
    nlohmann::json Json(const std::string& text) {
        return nlohmann::json::parse(text, nullptr, false);
    }
    fs::path folder;
    std::string input, output;
};

TEST_F(RepairCliTest, TheRepairedPuzzleHasOneAnswerAndItsChangesAreListed) {
    const struct {
        const char* args;
        const char* goal;  // as the report names it
    } cases[] = {{"--goal unique", "unique"},
                 {"--goal logic", "logic"},
                 {"--max-difficulty 1000", "difficulty"}};
    for (const auto& c : cases) {
        const std::string goal = c.goal;
        SCOPED_TRACE(goal);
        const test::ToolResult repaired = test::RunTool(
            "repair --json --rate " + std::string(c.args) + " '" + input + "' -o '" + output + "'",
            "");
        ASSERT_EQ(repaired.status, 0) << repaired.out;
        const nlohmann::json report = Json(repaired.out);
        ASSERT_TRUE(report.is_object()) << repaired.out;
        EXPECT_EQ(report["goal"], goal);
        EXPECT_EQ(report["changes"].size(), report["changed"].get<size_t>());
        EXPECT_GE(report["changed"].get<int>(), 1);
        if (goal != "unique") EXPECT_TRUE(report["logicAlone"].get<bool>());
        EXPECT_TRUE(report["difficulty"].is_number()) << repaired.out;

        const test::ToolResult count =
            test::RunTool("analyse --json --engine fast '" + output + "'", "");
        ASSERT_EQ(count.status, 0) << count.out;
        EXPECT_EQ(Json(count.out)["answers"], 1);
        // Each listed cell is what the answer holds now.
        const nlohmann::json rows = Json(count.out)["answer"];
        for (const auto& change : report["changes"]) {
            const char cell =
                rows[change["y"].get<int>()].get<std::string>()[change["x"].get<int>()];
            EXPECT_EQ(cell - '0', change["to"].get<int>());
        }
    }
}

TEST_F(RepairCliTest, AGoalOutOfReachWritesNothing) {
    const test::ToolResult result =
        test::RunTool("repair --max-changes 0 '" + input + "' -o '" + output + "'");
    EXPECT_EQ(result.status, 2) << result.out;
    EXPECT_NE(result.out.find("not reached within 0 changed cells"), std::string::npos)
        << result.out;
    EXPECT_FALSE(fs::exists(output));
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(RepairCliTest, AGeneratedPuzzleIsMadeAgainByItsSeed) {
    const std::string again = (folder / "again.pzb").string();
    const std::string first = (folder / "first.pzb").string();
    const std::string args = "generate --json --size 20x15 --colors 3 --seed 99 -o ";
    const test::ToolResult made = test::RunTool(args + "'" + first + "'", "");
    ASSERT_EQ(made.status, 0) << made.out;
    EXPECT_EQ(Json(made.out)["seed"], 99);
    ASSERT_EQ(test::RunTool(args + "'" + again + "'", "").status, 0);
    EXPECT_EQ(Bytes(first), Bytes(again));
    const test::ToolResult count =
        test::RunTool("analyse --json --engine fast '" + first + "'", "");
    EXPECT_EQ(Json(count.out)["answers"], 1);
    const test::ToolResult info = test::RunTool("info '" + first + "'");
    EXPECT_NE(info.out.find("ランダム問題 シード 99"), std::string::npos) << info.out;
}

TEST_F(RepairCliTest, AGenerateSizeOutOfRangeIsRefused) {
    for (const char* size : {"4x10", "10x101", "10", "10x"}) {
        SCOPED_TRACE(size);
        const test::ToolResult result =
            test::RunTool("generate --size " + std::string(size) + " -o '" + output + "'");
        EXPECT_EQ(result.status, 1) << result.out;
        EXPECT_NE(result.out.find("--size wants WxH"), std::string::npos) << result.out;
        EXPECT_FALSE(fs::exists(output));
    }
}

}  // namespace
}  // namespace vanoria
