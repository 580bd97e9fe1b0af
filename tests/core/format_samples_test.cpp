// Samples of other programs' formats against their PZB twins, and round trips of the benchmark
// puzzles through every text format.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "files/formats/exchange_puzzle.h"
#include "files/formats/puzzle_formats.h"
#include "format_test_support.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

// Checks the puzzle format readers and writers on files from disk. Each sample of another format
// is loaded and compared with a .pzb file of the same base name, and with an .answer file where
// there is one. The benchmark puzzles go from their .pzb file through the writer and then the
// reader of a text format, and have to come back with the same clues. Both parts compare digests
// of the clues instead of whole models, and skip themselves when their folder gives no files.
std::vector<fs::path> FilesIn(const char* folder, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (extensions.count(entry.path().extension().string())) files.push_back(entry.path());
    // The order of a directory listing is unspecified; sorting takes the files in the same order
    // in each run.
    std::sort(files.begin(), files.end());
    return files;
}

// The colours that the clues use, index by index.
std::string UsedColors(const Model& model) {
    std::set<int> used;
    for (const LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i)
            for (int k = 0; k < set->lines[i].count; ++k)
                if (set->lines[i].items[k].number) used.insert(set->lines[i].items[k].color);
    // Index 0 is the background, which is put in whether or not a clue names it.
    std::string text = std::to_string(model.ColorTable[0]);
    for (int c : used)
        text.append(" ")
            .append(std::to_string(c))
            .append("=")
            .append(std::to_string(model.ColorTable[c]));
    return text;
}

TEST(FormatSamples, EverySampleOpensAndEqualsItsTwin) {
    const auto samples = FilesIn(VANORIA_FORMATS, {".g", ".xml", ".non", ".txt"});
    if (samples.empty()) GTEST_SKIP() << "no samples in " << VANORIA_FORMATS;
    for (const fs::path& sample : samples) {
        SCOPED_TRACE(sample.filename().string());
        Model read, twin;
        ASSERT_EQ(ModelAllocate(read), 1);
        ASSERT_EQ(ModelAllocate(twin), 1);
        std::string error;
        PuzzleLoadReport report;
        ASSERT_EQ(LoadAnyPuzzle(sample.string(), read, error, &report), 1) << error;
        EXPECT_EQ(report.format, PuzzleFormatFromExtension(sample.string()));
        // replace_extension changes the path in place, so it works on a copy and sample keeps its
        // own extension for the answer lookup.
        fs::path twinPath = sample;
        ASSERT_EQ(PzbLoad(twinPath.replace_extension(".pzb").string(), twin), 1);
        EXPECT_EQ(read.DrawSize.x, twin.DrawSize.x);
        EXPECT_EQ(read.DrawSize.y, twin.DrawSize.y);
        // By index here, not by colour value: together with the colour text below, this requires
        // the same numbering as in the twin.
        EXPECT_EQ(test::ClueDigest(read, false), test::ClueDigest(twin, false));
        EXPECT_EQ(UsedColors(read), UsedColors(twin));
        fs::path answer = sample;
        if (fs::exists(answer.replace_extension(".answer"))) {
            EXPECT_EQ(test::PictureRows(read), test::AnswerRows(answer.string()));
        }
    }
}

// Looks only at colours that clues use, so an unused table entry of another colour does not rule a
// puzzle out.
bool BlackOnWhite(const Model& model) {
    if (model.ColorTable[0] != 0xFFFFFF) return false;
    for (const LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i)
            for (int k = 0; k < set->lines[i].count; ++k)
                if (set->lines[i].items[k].number &&
                    model.ColorTable[set->lines[i].items[k].color] != 0)
                    return false;
    return true;
}

class FormatRoundTrip : public testing::TestWithParam<PuzzleFormat> {};

// PZB, then the format, then back: the clues by colour value, and the picture where it is kept.
TEST_P(FormatRoundTrip, BenchmarkPuzzlesKeepTheirClues) {
    const PuzzleFormat format = GetParam();
    const auto puzzles = FilesIn(VANORIA_PUZZLES, {".pzb"});
    if (puzzles.empty()) GTEST_SKIP() << "no puzzles in " << VANORIA_PUZZLES;
    const bool needsPicture = format == PuzzleFormat::kPictureText;
    int checked = 0;
    Model original, again;
    ASSERT_EQ(ModelAllocate(original), 1);
    ASSERT_EQ(ModelAllocate(again), 1);
    for (const fs::path& path : puzzles) {
        SCOPED_TRACE(path.filename().string());
        ASSERT_EQ(PzbLoad(path.string(), original), 1);
        fs::path answer = path;
        // The order of the two operands matters: the first also turns the path into that of the
        // answer file, which the second then reads into the picture layer.
        const bool hasAnswer = fs::exists(answer.replace_extension(".answer")) &&
                               test::PutAnswer(original, test::AnswerRows(answer.string()));
        // A picture drawn in the file counts where it gives the clues.
        const ExchangePuzzle drawn = ExchangeFromModel(original);
        const bool hasPicture = hasAnswer || (!drawn.picture.empty() && PictureGivesClues(drawn));
        // Picture text is written without colours and without separate clues, so a puzzle with
        // other colours or without a matching picture could not come back whole.
        if (needsPicture && (!hasPicture || !BlackOnWhite(original))) continue;
        std::string text, error;
        ASSERT_EQ(WritePuzzleBytes(format, original, text, error), 1) << error;
        ASSERT_EQ(ReadPuzzleBytes(format, text, again, error), 1) << error;
        // By colour value, since a reader numbers the colours itself and may give them other
        // indices.
        EXPECT_EQ(test::ClueDigest(again, true), test::ClueDigest(original, true));
        EXPECT_EQ(again.DrawSize.x, original.DrawSize.x);
        EXPECT_EQ(again.DrawSize.y, original.DrawSize.y);
        const bool keepsPicture = format != PuzzleFormat::kGText;
        if (hasPicture && keepsPicture) {
            EXPECT_EQ(test::PictureRows(again), test::PictureRows(original));
        }
        ++checked;
    }
    // Fails when every puzzle was passed over, which would otherwise look like success.
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatRoundTrip,
                         testing::Values(PuzzleFormat::kWebpbnXml, PuzzleFormat::kNon,
                                         PuzzleFormat::kGText, PuzzleFormat::kPictureText),
                         [](const auto& info) {
                             return std::string(PuzzleFormatName(info.param));
                         });

}  // namespace
}  // namespace vanoria
