// `vanoria-cli analyse --engine fast` and `--explain` run as a process: report keys, counts,
// differing cells, line logic alone and one-cell fixes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "../core/test_pictures.h"
#include "analysis/fast/fast_engine.h"
#include "files/pzb_format.h"
#include "run_tool.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

// Writes the picture's clues (and the picture, unless drawn is false) to a file and returns
// the tool's JSON report on it.
nlohmann::json AnalyseJson(const test::Rows& picture, const std::string& args, bool drawn = true) {
    // Saves the puzzle, runs the analysis on it and deletes the file again. The calls follow one
    // another, so one name per process is enough.
    Model model;
    EXPECT_EQ(ModelAllocate(model), 1);
    test::MakePuzzle(model, picture);
    // The clues are made from the picture first and the cells cleared afterwards, which leaves a
    // puzzle with clues and no drawing.
    if (!drawn) ClearCells(model, ClearVariant::ClearAll);
    const fs::path path =
        fs::temp_directory_path() / ("fast_cli_" + std::to_string(::getpid()) + ".pzb");
    EXPECT_EQ(PzbSave(path.string(), model), 1);
    const test::ToolResult result =
        test::RunTool("analyse --json " + args + " '" + path.string() + "'", "");
    // Removed before the status is checked, so a failed run leaves no file behind either.
    fs::remove(path);
    EXPECT_EQ(result.status, 0) << result.out;
    // With exceptions turned off, output that is not JSON gives a discarded value instead of a
    // throw at this point.
    return nlohmann::json::parse(result.out, nullptr, false);
}

nlohmann::json AnalyseFast(const test::Rows& picture, const std::string& extra = "") {
    return AnalyseJson(picture, "--engine fast " + extra);
}

TEST(FastCliTest, UniquePuzzleReportsItsAnswer) {
    const test::Rows picture = {"11100", "12100", "11133", "00030", "44430"};
    const nlohmann::json report = AnalyseFast(picture);
    EXPECT_EQ(report["status"], "答えはひとつだけ");
    EXPECT_EQ(report["answers"], 1);
    EXPECT_EQ(report["limitReached"], false);
    // The answer comes as one string per row with a digit for each cell's colour, the same form as
    // the test's picture.
    EXPECT_EQ(report["answer"], nlohmann::json(picture));
    EXPECT_TRUE(report["differingCells"].empty());
    EXPECT_FALSE(report.contains("difficulty"));
    EXPECT_TRUE(report.contains("seconds"));
}

TEST(FastCliTest, SeveralAnswersListWhereTheyDiffer) {
    // The clues ask for one cell in each of the first two rows and columns. Either diagonal of
    // that 2 x 2 corner fits, so there are two answers and all four cells differ, listed as [x, y]
    // row by row.
    const nlohmann::json report =
        AnalyseFast({"10000", "01000", "00000", "00000", "00000"}, "--max-answers 5");
    EXPECT_EQ(report["status"], "答えは 2 個あり");
    EXPECT_EQ(report["answers"], 2);
    EXPECT_EQ(report["differingCells"], nlohmann::json::parse("[[0,0],[1,0],[0,1],[1,1]]"));
    // Five single cells on a diagonal allow 120 answers. The search stops at the limit of 3, so
    // the status says "3 or more" rather than an exact number.
    const nlohmann::json capped =
        AnalyseFast({"10000", "01000", "00100", "00010", "00001"}, "--max-answers 3");
    EXPECT_EQ(capped["status"], "答えは 3 個以上あり");
    EXPECT_EQ(capped["limitReached"], true);
}

const char* const kEngines[] = {"standard", "fast"};

TEST(ExplainCliTest, LogicAloneIsReportedByEitherEngine) {
    // `share` is the part of the 25 cells that line logic settles and `open` the number left: 13 /
    // 25 = 0.52 leaves 12, and 21 / 25 = 0.84 leaves 4.
    struct {
        test::Rows picture;
        double share;
        size_t open;
    } const cases[] = {
        {{"11100", "12100", "11133", "00030", "44430"}, 1.0, 0},
        {{"01110", "01110", "01010", "00101", "10011"}, 0.52, 12},  // needs a guess
        {{"10000", "01000", "00000", "00000", "00000"}, 0.84, 4},   // two answers
    };
    for (const auto& c : cases)
        for (const char* engine : kEngines) {
            SCOPED_TRACE(c.picture[0] + " " + engine);
            const nlohmann::json report =
                AnalyseJson(c.picture, std::string("--explain --engine ") + engine);
            EXPECT_DOUBLE_EQ(report["logicShare"].get<double>(), c.share);
            ASSERT_EQ(report["logicUndecided"].size(), c.open);
            // The key is absent, not empty, as long as --fix is not given.
            EXPECT_FALSE(report.contains("fixes"));
            for (const auto& cell : report["logicUndecided"]) {
                EXPECT_EQ(c.picture.size(), 5u);
                EXPECT_TRUE(cell["x"].is_number_integer() && cell["y"].is_number_integer());
            }
        }
    // Without --engine the default one runs. The open cells are the same 2 x 2 corner, listed row
    // by row.
    const nlohmann::json diagonal =
        AnalyseJson({"10000", "01000", "00000", "00000", "00000"}, "--explain");
    EXPECT_EQ(diagonal["logicUndecided"], nlohmann::json::parse(
                                              R"([{"x":0,"y":0},{"x":1,"y":0},{"x":0,"y":1},
                                                  {"x":1,"y":1}])"));
}

// Every edit the tool proposes, made in the answer it started from, leaves one answer.
TEST(ExplainCliTest, FixesMakeThePuzzleUnique) {
    // The 2 x 2 corner gives two answers; the pair in row 3 has just one place. A fix therefore
    // has to settle the corner.
    const test::Rows picture = {"10000", "01000", "00000", "00110", "00000"};
    Model check;
    ASSERT_EQ(ModelAllocate(check), 1);
    for (const bool drawn : {true, false})
        for (const char* engine : kEngines) {
            SCOPED_TRACE(std::string(engine) + (drawn ? " drawn" : " clues only"));
            const nlohmann::json report =
                AnalyseJson(picture, std::string("--explain --fix 3 --engine ") + engine, drawn);
            ASSERT_TRUE(report["fixes"].is_array());
            EXPECT_GE(report["fixes"].size(), 1u);
            EXPECT_LE(report["fixes"].size(), 3u);
            EXPECT_EQ(report["fixesStopped"], false);
            // `check` still holds the last edited puzzle of the previous round, so it is rebuilt
            // before the starting answer is computed.
            test::MakePuzzle(check, picture);
            FastResult first;
            FastAnalyse(check, FastOptions{}, first);  // the answer a clue-only file starts from
            for (const auto& fix : report["fixes"]) {
                // With a drawing, the edits apply to that drawing. With clues alone they apply to
                // the first answer found, which may be the other diagonal.
                test::Rows edited = drawn ? picture : test::Rows(5, "00000");
                // The answer is one flat list, row after row: index 7 is row 1, column 2. One
                // digit per cell holds colours up to 9.
                for (int i = 0; !drawn && i < 25; ++i)
                    edited[i / 5][i % 5] = char('0' + first.answer[i]);
                // Rows come first in the picture, so y is the outer index. Colour 0 blanks the
                // cell.
                edited[fix["y"].get<int>()][fix["x"].get<int>()] =
                    char('0' + fix["color"].get<int>());
                // The clues are made anew from the edited picture, and the count then says whether
                // those clues have a single answer.
                test::MakePuzzle(check, edited);
                FastResult count;
                FastAnalyse(check, FastOptions{}, count);
                EXPECT_EQ(count.answers, 1) << fix.dump();
            }
        }
    // A puzzle that already has one answer needs no edit, so the list is there but empty.
    EXPECT_TRUE(
        AnalyseJson({"11100", "12100", "11133", "00030", "44430"}, "--explain --fix 3")["fixes"]
            .empty());
}

TEST(ExplainCliTest, FixNeedsExplain) {
    EXPECT_NE(test::RunTool("analyse --fix 3 no-such-file.pzb").status, 0);
    EXPECT_NE(test::RunTool("analyse --explain --fix 0 no-such-file.pzb").status, 0);
}

// Every thread count gives the same exact count; a count the engine has no threads for is refused.
TEST(FastCliTest, ThreadsAreChosen) {
    // Each row and column holds one cell, so the answers are the orderings of five columns: 5 x 4
    // x 3 x 2 x 1 = 120. The limit of 200 lies above that, so the count is exact and the limit is
    // not reached.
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
