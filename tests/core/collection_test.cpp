// The players' collection without a window: the progress index, the rows read from puzzle
// files of every kind, and the starter collection the program ships.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "analysis/fast/fast_engine.h"
#include "collection/collection_entry.h"
#include "collection/collection_index.h"
#include "collection/puzzle_key.h"
#include "files/disk/private_folder.h"
#include "files/formats/exchange_puzzle.h"
#include "files/formats/puzzle_formats.h"
#include "files/pzb_format.h"
#include "folder_refusals.h"
#include "model/clues.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

constexpr int kShippedPuzzles = 30;

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CollectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("collection_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        data = folder / "data";
        previous = SetFolderRefusalReporter(&test::NoteRefusal);
        test::Refusals().clear();
    }
    void TearDown() override {
        SetFolderRefusalReporter(previous);
        fs::remove_all(folder);
    }
    // A 5 x 5 puzzle with an L of colour 1 and one cell of colour 2, written as `name`.
    fs::path WritePuzzle(const std::string& name, PuzzleFormat format) {
        Model model;
        model.DrawSize = {5, 5};
        EXPECT_TRUE(ModelAllocate(model));
        for (int y = 0; y < 5; ++y) model.Cell(0, y).picture = model.Cell(0, y).shown = 1;
        for (int x = 1; x < 5; ++x) model.Cell(x, 4).picture = model.Cell(x, 4).shown = 1;
        if (format != PuzzleFormat::kNon) model.Cell(3, 1).picture = model.Cell(3, 1).shown = 2;
        DeriveClues(model, 0);
        std::string error;
        EXPECT_TRUE(SaveInFormat((folder / name).string(), format, model, error)) << error;
        return folder / name;
    }
    fs::path folder;
    fs::path data;
    FolderRefusalReporter previous = nullptr;
};

TEST_F(CollectionTest, TheIndexReadsBackWhatWasWritten) {
    CollectionIndex index;
    index["0123456789abcdef"] = {true, 75, 0, ""};
    index["fedcba9876543210"] = {false, -1, 3600, "..1x.f...."};
    std::string error;
    ASSERT_TRUE(WriteCollectionIndex(data.string(), index, error)) << error;
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    CollectionIndex read;
    EXPECT_EQ(ReadCollectionIndex(data.string(), read).state, IndexState::kRead);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read["0123456789abcdef"].solved);
    EXPECT_EQ(read["0123456789abcdef"].bestSeconds, 75);
    EXPECT_EQ(read["fedcba9876543210"].elapsedSeconds, 3600);
    EXPECT_EQ(read["fedcba9876543210"].progress, "..1x.f....");
}

// Whatever is wrong with the file, it is read as empty with the reason, never trusted in part.
TEST_F(CollectionTest, ADamagedIndexIsReadAsEmptyWithItsReason) {
    const std::string header = "vanoria collection index 1\n";
    const std::string good = "0123456789abcdef 1 75 0 -\n";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"another file", "hello\n", "line 1"},
        {"cut short", header + good.substr(0, 10), "cut short"},
        {"nothing", "", "empty"},
        {"short key", header + "0123 1 75 0 -\n", "line 2"},
        {"upper-case key", header + "0123456789ABCDEF 1 75 0 -\n", "line 2"},
        {"solved is 2", header + "0123456789abcdef 2 75 0 -\n", "line 2"},
        {"best below -1", header + "0123456789abcdef 1 -2 0 -\n", "line 2"},
        {"time too large", header + "0123456789abcdef 0 -1 99999999999 -\n", "line 2"},
        {"a stray cell", header + "0123456789abcdef 0 -1 0 ..0..\n", "line 2"},
        {"a word too many", header + "0123456789abcdef 0 -1 0 - x\n", "line 2"},
        {"a key twice", header + good + good, "line 3"},
        {"a NUL", header + std::string("0123456789abcde\0 1 75 0 -\n", 27), "line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        CollectionIndex index;
        index["0000000000000000"] = {};
        EXPECT_FALSE(ParseCollectionIndex(c.text, index, error));
        EXPECT_TRUE(index.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    CollectionIndex index;
    std::string error;
    ASSERT_TRUE(WriteCollectionIndex(data.string(), index, error));
    WriteText(data / kCollectionIndexName, header + good + "garbage\n");
    index["0000000000000000"] = {};
    const IndexReadResult read = ReadCollectionIndex(data.string(), index);
    EXPECT_EQ(read.state, IndexState::kDamaged);
    EXPECT_NE(read.reason.find("line 3"), std::string::npos) << read.reason;
    EXPECT_TRUE(index.empty());
    // What it held stays beside it for the next record to replace it.
    EXPECT_EQ(ReadText(data / kDamagedIndexName), header + good + "garbage\n");
    // Neither a missing folder nor a missing file is damage.
    EXPECT_EQ(ReadCollectionIndex((folder / "none").string(), index).state, IndexState::kMissing);
    fs::remove(data / kCollectionIndexName);
    EXPECT_EQ(ReadCollectionIndex(data.string(), index).state, IndexState::kMissing);
}

// Whatever keeps the index from being read, the file is moved aside before a record could
// replace it, and a record written afterwards leaves it there.
TEST_F(CollectionTest, AnIndexThatCannotBeReadIsMovedAsideWhole) {
    const std::string records = "vanoria collection index 1\n0123456789abcdef 1 75 0 -\n";
    const fs::path elsewhere = folder / "synced-index.txt";
    const fs::path index = data / kCollectionIndexName;
    const fs::path aside = data / kDamagedIndexName;
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"damaged", [&] { WriteText(index, records + "garbage\n"); },
         "the index is damaged at line 3"},
        {"a link", [&] { fs::create_symlink(elsewhere, index); }, "the index is a symbolic link"},
        {"writable by others",
         [&] {
             WriteText(index, records);
             fs::permissions(index, fs::perms::others_write, fs::perm_options::add);
         },
         "the index is another user's or writable by others"},
        {"too large",
         [&] {
             WriteText(index, records);
             fs::resize_file(index, kCollectionIndexLimit + 1);
         },
         "the index is too large"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(index.c_str(), 0600), 0); }, "not a regular file"},
    };
    WriteText(elsewhere, records);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        CollectionIndex empty;
        std::string error;
        ASSERT_TRUE(WriteCollectionIndex(data.string(), empty, error)) << error;
        fs::remove(index);
        c.make();
        const auto before = fs::symlink_status(index).type();
        const std::string bytes = before == fs::file_type::regular ? ReadText(index) : "";
        CollectionIndex read;
        const IndexReadResult result = ReadCollectionIndex(data.string(), read);
        EXPECT_EQ(result.state, IndexState::kDamaged);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_TRUE(result.setAside);
        EXPECT_TRUE(read.empty());
        read["fedcba9876543210"] = {true, 9, 0, ""};
        ASSERT_TRUE(WriteCollectionIndex(data.string(), read, error)) << error;
        EXPECT_EQ(fs::symlink_status(aside).type(), before);
        if (before == fs::file_type::regular) {
            EXPECT_EQ(ReadText(aside), bytes);
        }
        EXPECT_EQ(ReadText(elsewhere), records);
        EXPECT_EQ(ReadCollectionIndex(data.string(), read).state, IndexState::kRead);
    }
}

// When the file cannot be moved aside, the reader says so: nothing may write the index then.
TEST_F(CollectionTest, AnIndexThatCannotBeMovedAsideIsSaidToBe) {
    CollectionIndex index;
    std::string error;
    ASSERT_TRUE(WriteCollectionIndex(data.string(), index, error)) << error;
    fs::create_directories(data / kDamagedIndexName / "kept");
    WriteText(data / kCollectionIndexName, "damaged\n");
    const IndexReadResult result = ReadCollectionIndex(data.string(), index);
    EXPECT_EQ(result.state, IndexState::kDamaged);
    EXPECT_FALSE(result.setAside);
    EXPECT_EQ(ReadText(data / kCollectionIndexName), "damaged\n");
}

TEST_F(CollectionTest, AnIndexInAFolderOthersMayWriteIsNotUsed) {
    fs::create_directories(data);
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    CollectionIndex index;
    std::string error;
    EXPECT_FALSE(WriteCollectionIndex(data.string(), index, error));
    EXPECT_FALSE(fs::exists(data / kCollectionIndexName));
    EXPECT_EQ(ReadCollectionIndex(data.string(), index).state, IndexState::kFolderRefused);
    ASSERT_FALSE(test::Refusals().empty());
    EXPECT_EQ(test::Refusals().front().second, FolderRefusal::kOpenToOthers);
}

TEST_F(CollectionTest, TheProgressGoesIntoTheIndexAndBack) {
    Model model;
    model.DrawSize = {10, 5};
    ASSERT_TRUE(ModelAllocate(model));
    EXPECT_EQ(ProgressOf(model), "");
    model.Cell(9, 0).progress = 15;
    model.Cell(0, 4).progressMark = 1;
    model.Cell(2, 1).progress = 3;
    const std::string progress = ProgressOf(model);
    ASSERT_EQ(progress.size(), 50u);
    EXPECT_EQ(progress[9], 'f');
    EXPECT_EQ(progress[40], 'x');
    EXPECT_EQ(TouchedCells(progress), 3);
    Model other;
    other.DrawSize = {10, 5};
    ASSERT_TRUE(ModelAllocate(other));
    ASSERT_TRUE(PutProgress(progress, other));
    EXPECT_EQ(ProgressOf(other), progress);
    // Progress of another size changes nothing.
    other.DrawSize = {5, 10};
    EXPECT_FALSE(PutProgress(progress.substr(1), other));
}

// The same clues are the same puzzle, whichever file holds them.
TEST_F(CollectionTest, RowsAreReadFromEveryFormatAndDamagedFilesGiveTheirReason) {
    const fs::path pzb = WritePuzzle("l.pzb", PuzzleFormat::kPzb);
    const fs::path xml = WritePuzzle("l.xml", PuzzleFormat::kWebpbnXml);
    const fs::path non = WritePuzzle("l.non", PuzzleFormat::kNon);
    WriteText(folder / "bad.pzb", "not a puzzle at all");
    WriteText(folder / "cut.pzb", ReadText(pzb).substr(0, 40));
    WriteText(folder / "notes.md", "not listed");
    ASSERT_EQ(mkfifo((folder / "pipe.non").c_str(), 0600), 0);
    std::vector<std::string> files;
    std::string error;
    ASSERT_TRUE(ListCollectionFolder(folder.string(), files, error)) << error;
    std::vector<std::string> names;
    for (const std::string& file : files) names.push_back(fs::path(file).filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"bad.pzb", "cut.pzb", "l.non", "l.pzb", "l.xml",
                                               "pipe.non"}));

    const CollectionEntry fromPzb = ReadCollectionEntry(pzb.string(), {});
    ASSERT_TRUE(fromPzb.readable) << fromPzb.reason;
    EXPECT_EQ(fromPzb.width, 5);
    EXPECT_EQ(fromPzb.colors, 2);
    EXPECT_EQ(fromPzb.answers, 1);
    EXPECT_TRUE(fromPzb.rated);
    EXPECT_EQ(fromPzb.answer.size(), 25u);
    const CollectionEntry fromXml = ReadCollectionEntry(xml.string(), {});
    ASSERT_TRUE(fromXml.readable) << fromXml.reason;
    EXPECT_EQ(fromXml.format, PuzzleFormat::kWebpbnXml);
    EXPECT_EQ(fromXml.key, fromPzb.key);
    EXPECT_EQ(fromXml.answer, fromPzb.answer);
    const CollectionEntry fromNon = ReadCollectionEntry(non.string(), {});
    ASSERT_TRUE(fromNon.readable) << fromNon.reason;
    EXPECT_EQ(fromNon.colors, 1);
    EXPECT_NE(fromNon.key, fromPzb.key);

    for (const char* name : {"bad.pzb", "cut.pzb", "pipe.non", "missing.pzb"}) {
        SCOPED_TRACE(name);
        const CollectionEntry entry = ReadCollectionEntry((folder / name).string(), {});
        EXPECT_FALSE(entry.readable);
        EXPECT_FALSE(entry.reason.empty());
    }
    // A file larger than any puzzle is refused unread, with the loader's own reason.
    WriteText(folder / "large.pzb", "");
    fs::resize_file(folder / "large.pzb", kMaxTextPuzzleBytes + 1);
    const CollectionEntry large = ReadCollectionEntry((folder / "large.pzb").string(), {});
    EXPECT_FALSE(large.readable);
    EXPECT_EQ(large.reason, "the file is larger than 8 MB");
    EXPECT_FALSE(ListCollectionFolder((folder / "none").string(), files, error));
    EXPECT_FALSE(error.empty());
}

struct Shipped {
    std::string name;
    int width, height;
    CollectionEntry entry;
};

std::vector<Shipped> ShippedPuzzles() {
    std::vector<std::string> files;
    std::string error;
    EXPECT_TRUE(ListCollectionFolder(VANORIA_COLLECTION_SOURCE, files, error)) << error;
    std::vector<Shipped> puzzles;
    const std::regex name(R"((\d\d)-(\d+)x(\d+)\.pzb)");
    for (const std::string& file : files) {
        std::smatch parts;
        const std::string base = fs::path(file).filename().string();
        EXPECT_TRUE(std::regex_match(base, parts, name)) << base;
        puzzles.push_back(
            {base, std::stoi(parts[2]), std::stoi(parts[3]), ReadCollectionEntry(file, {})});
    }
    return puzzles;
}

// Thirty puzzles from 5 x 5 to 40 x 40, black and white and in colour, each with one answer
// (the fast engine says so, and the picture each file holds is it), numbered easiest first.
TEST(ShippedCollection, HoldsThirtyPuzzlesWithOneAnswerEachEasiestFirst) {
    const std::vector<Shipped> puzzles = ShippedPuzzles();
    ASSERT_EQ(int(puzzles.size()), kShippedPuzzles);
    long lastDifficulty = 0;
    bool blackAndWhite = false, colour = false;
    int smallest = 1000, largest = 0;
    for (const Shipped& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.name);
        const CollectionEntry& entry = puzzle.entry;
        ASSERT_TRUE(entry.readable) << entry.reason;
        EXPECT_EQ(entry.format, PuzzleFormat::kPzb);
        EXPECT_EQ(entry.width, puzzle.width);
        EXPECT_EQ(entry.height, puzzle.height);
        EXPECT_TRUE(entry.fileProgress.empty());
        Model model;
        std::string error;
        ASSERT_TRUE(ModelAllocateForRead(model));
        ASSERT_TRUE(LoadAnyPuzzle(entry.path, model, error)) << error;
        FastOptions options;
        options.drawing = PictureLayer(model);
        FastResult result;
        EXPECT_EQ(FastAnalyse(model, options, result), 1);
        EXPECT_TRUE(result.drawingFound);
        EXPECT_TRUE(entry.rated);
        EXPECT_GE(entry.difficulty, lastDifficulty);
        lastDifficulty = entry.difficulty;
        blackAndWhite |= entry.colors == 1;
        colour |= entry.colors > 1;
        smallest = std::min(smallest, std::min(entry.width, entry.height));
        largest = std::max(largest, std::max(entry.width, entry.height));
    }
    EXPECT_TRUE(blackAndWhite);
    EXPECT_TRUE(colour);
    EXPECT_EQ(smallest, 5);
    EXPECT_EQ(largest, 40);
}

}  // namespace
}  // namespace vanoria
