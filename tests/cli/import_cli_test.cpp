// `vanoria-cli import` run as a process on pictures the test draws: sizes, the background
// choice, the JSON that `info --json` reads back, and pictures that cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_tool.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// A red bar over a blue pair on a transparent background, 7 x 4.
QImage Sprite() {
    QImage image(7, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int x = 1; x < 5; ++x) image.setPixel(x, 1, qRgb(255, 0, 0));
    image.setPixel(5, 2, qRgb(0, 0, 255));
    image.setPixel(6, 2, qRgb(0, 0, 255));
    return image;
}

class ImportCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("import_cli_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        sprite = (folder / "sprite.png").string();
        ASSERT_TRUE(Sprite().save(QString::fromStdString(sprite), "PNG"));
    }
    void TearDown() override { fs::remove_all(folder); }

    RunResult Run(const std::string& args) {
        const fs::path errPath = folder / "stderr.txt";
        const test::ToolResult tool = test::RunTool(args, "2>'" + errPath.string() + "'");
        std::ifstream in(errPath);
        return {tool.status, tool.out, std::string(std::istreambuf_iterator<char>(in), {})};
    }
    // Imports the sprite with `options` into out.pzb and returns the printed JSON.
    json ImportSprite(const std::string& options) {
        const RunResult r = Run("import '" + sprite + "' -o '" + Out() + "' --json " + options);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? json::parse(r.out) : json();
    }
    std::string Out() const { return (folder / "out.pzb").string(); }

    fs::path folder;
    std::string sprite;
};

json Clues(std::vector<std::vector<int>> runs) {
    json line = json::array();
    for (const auto& r : runs) line.push_back({r[0], r[1], 0});
    return line;
}

TEST_F(ImportCliTest, JsonIsWhatInfoReadsBack) {
    const json printed = ImportSprite("");
    EXPECT_EQ(printed["width"], 10);
    EXPECT_EQ(printed["height"], 5);
    EXPECT_EQ(printed["colors"][0], "#FFFFFF");
    EXPECT_EQ(printed["colors"][1], "#FF0000");
    EXPECT_EQ(printed["colors"][2], "#0000FF");
    EXPECT_EQ(printed["rows"][0], Clues({{0, 1}}));
    EXPECT_EQ(printed["rows"][1], Clues({{4, 1}}));
    EXPECT_EQ(printed["rows"][2], Clues({{2, 2}}));
    EXPECT_EQ(printed["columns"][1], Clues({{1, 1}}));
    EXPECT_EQ(printed["columns"][6], Clues({{1, 2}}));
    EXPECT_EQ(printed["picture"][2], "0000022000");
    EXPECT_EQ(printed["elapsedSeconds"], 0);
    EXPECT_EQ(printed["totals"]["balanced"], true);
    const RunResult info = Run("info --json '" + Out() + "'");
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(json::parse(info.out), printed);
}

struct SizeCase {
    const char* options;
    int width, height;  // as the puzzle stores them, rounded up to 5
    const char* row1;   // the second row of the picture
};

class ImportSizes : public ImportCliTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ImportSizes, OptionsChooseTheSize) {
    const SizeCase& c = GetParam();
    const json printed = ImportSprite(c.options);
    EXPECT_EQ(printed["width"], c.width);
    EXPECT_EQ(printed["height"], c.height);
    EXPECT_EQ(printed["picture"][1].get<std::string>().substr(0, std::string(c.row1).size()),
              c.row1);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ImportSizes,
    ::testing::Values(SizeCase{"", 10, 5, "0111100"},
                      // Plain replication: every pixel twice across, rows 0 and 1 from row 0.
                      SizeCase{"--size 14x8", 15, 10, "00000000000000"},
                      SizeCase{"--size 14x4", 15, 5, "00111111110000"},
                      SizeCase{"--fit", 320, 185, ""},
                      SizeCase{"--size 21x4 --smooth", 25, 5, ""}));

TEST_F(ImportCliTest, BackgroundOptionsChooseTheBlank) {
    json printed = ImportSprite("--background '#FE0101'");  // the nearest is the red
    EXPECT_EQ(printed["colors"][0], "#FF0000");
    EXPECT_EQ(printed["rows"][1], Clues({{1, 1}, {2, 1}}));
    EXPECT_EQ(printed["picture"][1], "1000011000");
    printed = ImportSprite("--background-index 2");
    EXPECT_EQ(printed["colors"][0], "#0000FF");
    EXPECT_EQ(printed["picture"][2], "2222200000");
}

// Two colours part the picture by brightness: red and blue are both darker than the white.
TEST_F(ImportCliTest, TwoColoursMakeABlackAndWhitePuzzleOfTheDarkerPart) {
    const json printed = ImportSprite("--colors 2");
    EXPECT_EQ(printed["colors"][0], "#FFFFFF");
    EXPECT_EQ(printed["colors"][1], "#000000");
    EXPECT_EQ(printed["picture"][1], "0111100000");
    EXPECT_EQ(printed["picture"][2], "0000011000");
    EXPECT_EQ(printed["rows"][2], Clues({{2, 1}}));
}

// A picture of many colours keeps at most as many as asked for, the blank counted.
TEST_F(ImportCliTest, ColorsLimitWhatThePictureKeeps) {
    QImage image(16, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, qRgb(x * 16, y * 60, 255 - x * 16));
    const std::string many = (folder / "many.png").string();
    ASSERT_TRUE(image.save(QString::fromStdString(many), "PNG"));
    for (int colors : {3, 5, 16}) {
        const RunResult r = Run("import '" + many + "' -o '" + Out() + "' --json --colors " +
                                std::to_string(colors));
        ASSERT_EQ(r.status, 0) << r.err;
        const json printed = json::parse(r.out);
        char highest = '0';
        for (const json& row : printed["picture"])
            for (char c : row.get<std::string>()) highest = std::max(highest, c);
        const int used = (highest <= '9' ? highest - '0' : highest - 'a' + 10) + 1;
        EXPECT_LE(used, colors);
        EXPECT_GE(used, colors == 16 ? 8 : colors) << "the reduction keeps what it may";
    }
}

TEST_F(ImportCliTest, UnreadablePicturesEndWithStatusTwoAndOneLine) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Sprite().save(&buffer, "PNG");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"words.png", "no picture here", "not an image"},
        {"cut.png", png.left(png.size() - 20), "damaged"},
        {"missing.png", {}, "cannot be read"},
    };
    for (const Case& c : cases) {
        const fs::path path = folder / c.name;
        if (!c.bytes.isEmpty()) {
            QFile file(QString::fromStdString(path.string()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        const RunResult r = Run("import '" + path.string() + "' -o '" + Out() + "'");
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.err, "vanoria-cli: " + path.string() + ": " + c.reason + "\n");
        EXPECT_FALSE(fs::exists(Out())) << c.name;
    }
}

TEST_F(ImportCliTest, BadOptionsAreRefusedBeforeAnythingIsWritten) {
    for (const char* options :
         {"--size 0x5", "--size 5", "--size 321x2", "--size 4x", "--background red",
          "--background '#12345'", "--background-index 16", "--size 4x4 --fit",
          "--background '#000000' --background-index 1", "--colors 1", "--colors 17",
          "--colors two"}) {
        const RunResult r = Run("import '" + sprite + "' -o '" + Out() + "' " + options);
        EXPECT_NE(r.status, 0) << options;
        EXPECT_FALSE(fs::exists(Out())) << options;
    }
    const RunResult r = Run("import '" + sprite + "' -o '" + Out() + "' --background-index 5");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("beyond the picture's 3 colours"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Out()));
}

}  // namespace
}  // namespace vanoria
