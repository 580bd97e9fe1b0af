// `vanoria-cli import` run as a process on pictures the test draws: sizes, the background
// choice, the JSON that `info --json` reads back, and pictures that cannot be read.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // A new QImage holds undefined pixels, so the background has to be filled before the bars are
    // drawn.
    image.fill(Qt::transparent);
    for (int x = 1; x < 5; ++x) image.setPixel(x, 1, qRgb(255, 0, 0));
    image.setPixel(5, 2, qRgb(0, 0, 255));
    image.setPixel(6, 2, qRgb(0, 0, 255));
    return image;
}

// Draws the sprite afresh for each test and offers an import into a fixed output path. That path
// starts out missing, so a test can tell from it whether a refused import wrote something.
class ImportCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("import_cli_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        sprite = (folder / "sprite.png").string();
        // A failed assertion in SetUp keeps the test body from running, so no test works on a
        // missing sprite.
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
        // A failed run gives null JSON, as its output need not parse.
        return r.status == 0 ? json::parse(r.out) : json();
    }
    std::string Out() const { return (folder / "out.pzb").string(); }

    fs::path folder;
    std::string sprite;
};

// Builds a clue line as the JSON prints it from {number, colour} pairs. The 0 added as third value
// is the settled flag, unset in a fresh import.
json Clues(std::vector<std::vector<int>> runs) {
    json line = json::array();
    for (const auto& r : runs) line.push_back({r[0], r[1], 0});
    return line;
}

TEST_F(ImportCliTest, JsonIsWhatInfoReadsBack) {
    // The 7 x 4 sprite is stored as 10 x 5, with the added blank cells on the right and at the
    // bottom. The transparent pixels become white, colour 0, followed by red and blue.
    const json printed = ImportSprite("");
    EXPECT_EQ(printed["width"], 10);
    EXPECT_EQ(printed["height"], 5);
    EXPECT_EQ(printed["colors"][0], "#FFFFFF");
    EXPECT_EQ(printed["colors"][1], "#FF0000");
    EXPECT_EQ(printed["colors"][2], "#0000FF");
    // A line without filled cells is not an empty list: it holds one item with the number 0 in
    // colour 1.
    EXPECT_EQ(printed["rows"][0], Clues({{0, 1}}));
    EXPECT_EQ(printed["rows"][1], Clues({{4, 1}}));
    EXPECT_EQ(printed["rows"][2], Clues({{2, 2}}));
    EXPECT_EQ(printed["columns"][1], Clues({{1, 1}}));
    EXPECT_EQ(printed["columns"][6], Clues({{1, 2}}));
    // The blue pair stands at columns 5 and 6; the last three zeros are the padding.
    EXPECT_EQ(printed["picture"][2], "0000022000");
    EXPECT_EQ(printed["elapsedSeconds"], 0);
    EXPECT_EQ(printed["totals"]["balanced"], true);
    const RunResult info = Run("info --json '" + Out() + "'");
    ASSERT_EQ(info.status, 0) << info.err;
    // Compares the whole documents, so a key that one of the two commands leaves out fails here as
    // well.
    EXPECT_EQ(json::parse(info.out), printed);
}

struct SizeCase {
    const char* options;
    int width, height;  // as the puzzle stores them, rounded up to 5
    const char* row1;   // the second row of the picture
};

// Joins the folder and sprite of ImportCliTest with a SizeCase, so each case below gets a fresh
// import.
class ImportSizes : public ImportCliTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ImportSizes, OptionsChooseTheSize) {
    const SizeCase& c = GetParam();
    const json printed = ImportSprite(c.options);
    EXPECT_EQ(printed["width"], c.width);
    EXPECT_EQ(printed["height"], c.height);
    // Compares only as many cells as `row1` names, which ignores the padding. An empty `row1`
    // checks the size alone.
    EXPECT_EQ(printed["picture"][1].get<std::string>().substr(0, std::string(c.row1).size()),
              c.row1);
}

// At 14x8 row 1 still comes from the blank sprite row 0, while at 14x4 it is sprite row 1 with
// each pixel doubled. For --fit the width grows to 320 and the height to about 320 x 4 / 7 = 183,
// stored as 185.
INSTANTIATE_TEST_SUITE_P(
    Cli, ImportSizes,
    ::testing::Values(SizeCase{"", 10, 5, "0111100"},
                      // Plain replication: every pixel twice across, rows 0 and 1 from row 0.
                      SizeCase{"--size 14x8", 15, 10, "00000000000000"},
                      SizeCase{"--size 14x4", 15, 5, "00111111110000"},
                      SizeCase{"--fit", 320, 185, ""},
                      SizeCase{"--size 21x4 --smooth", 25, 5, ""}));

TEST_F(ImportCliTest, BackgroundOptionsChooseTheBlank) {
    // The chosen colour trades places with white. Red becomes the blank 0 and white takes index 1,
    // so row 1 reads one white cell, four blanks and two white cells.
    json printed = ImportSprite("--background '#FE0101'");  // the nearest is the red
    EXPECT_EQ(printed["colors"][0], "#FF0000");
    EXPECT_EQ(printed["rows"][1], Clues({{1, 1}, {2, 1}}));
    EXPECT_EQ(printed["picture"][1], "1000011000");
    // Index 2 is blue in the default order. Blue and white swap, so the five cells left of the
    // pair in row 2 now have colour 2 and the pair is blank.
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

QByteArray SpritePng() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Sprite().save(&buffer, "PNG");
    return png;
}

void WriteBytes(const fs::path& path, const QByteArray& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

// A socket bound at `path`; it stays while the process lives.
void MakeSocket(const fs::path& path) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

// Root reads any file: the tool then runs as another user, for whom the file stays closed.
std::string AsOtherUserIfRoot() {
    return ::geteuid() == 0 ? "setpriv --reuid=4242 --regid=4242 --clear-groups " : "";
}

// Every file that is no picture, or no file at all, is one line with its reason, as `info`
// gives it; none is waited on.
TEST_F(ImportCliTest, UnreadablePicturesEndWithStatusTwoAndOneLine) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const QByteArray png = SpritePng();
    const Case cases[] = {
        {"words.png", [](const fs::path& p) { WriteBytes(p, "no picture here"); }, "not an image"},
        {"cut.png", [&](const fs::path& p) { WriteBytes(p, png.left(png.size() - 20)); },
         "damaged"},
        {"missing.png", [](const fs::path&) {}, "cannot open the file (No such file or directory)"},
        {"folder.png", [](const fs::path& p) { fs::create_directory(p); },
         "cannot read the file (Is a directory)"},
        {"socket.png", MakeSocket, "not a regular file"},
        {"fifo.png", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file"},
        {"to-fifo.png",
         [](const fs::path& p) {
             ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0644), 0);
             fs::create_symlink(p.filename().string() + ".fifo", p);
         },
         "not a regular file"},
        {"loop.png", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         "cannot open the file (Too many levels of symbolic links)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / c.name;
        c.make(path);
        const RunResult r = Run("import '" + path.string() + "' -o '" + Out() + "'");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "vanoria-cli: " + path.string() + ": " + c.reason + "\n");
        EXPECT_FALSE(fs::exists(Out()));
    }
}

TEST_F(ImportCliTest, APictureWithoutPermissionSaysSo) {
    const fs::path closed = folder / "closed.png";
    WriteBytes(closed, SpritePng());
    fs::permissions(closed, fs::perms::none);
    fs::permissions(folder, fs::perms::all);  // the other user may look inside
    const fs::path out = folder / "written";
    fs::create_directory(out);
    fs::permissions(out, fs::perms::all);
    const fs::path errPath = out / "stderr.txt";
    const test::ToolResult r =
        test::RunCommand(AsOtherUserIfRoot() + "'" + VANORIA_CLI + "' import '" + closed.string() +
                         "' -o '" + (out / "out.pzb").string() + "' 2>'" + errPath.string() + "'");
    std::ifstream in(errPath);
    const std::string err(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(err,
              "vanoria-cli: " + closed.string() + ": cannot open the file (Permission denied)\n");
}

// A name is the bytes it is: one that is not UTF-8 is read like any other, and in a message its
// stray bytes and control characters are escapes.
TEST_F(ImportCliTest, NamesThatAreNotUtf8) {
    const fs::path odd = folder / "bild-\xe9\xff.png";
    fs::copy_file(sprite, odd);
    const RunResult r = Run("import '" + odd.string() + "' -o '" + Out() + "' --json");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["width"], 10);
    const fs::path missing = folder / "x\x1b[2J\xe9\n.png";
    const RunResult m = Run("import '" + missing.string() + "' -o '" + Out() + "'");
    EXPECT_EQ(m.status, 2);
    EXPECT_EQ(m.err,
              "vanoria-cli: " + folder.string() +
                  "/x\\x1b[2J\\xe9\\x0a.png: cannot open the file (No such file or directory)\n");
}

// Drawings are refused before anything in them is looked at: a reference to another file (or a
// FIFO) is never followed, and text needs no font.
TEST_F(ImportCliTest, SvgDrawingsAreRefused) {
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    const std::string head =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"8\" height=\"8\">";
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"image.svg", "<image xlink:href=\"" + sprite + "\" width=\"8\" height=\"8\"/>"},
        {"fifo.svg",
         "<image xlink:href=\"" + (folder / "fifo").string() + "\" width=\"8\" height=\"8\"/>"},
        {"text.svg", "<text x=\"0\" y=\"8\">Hi</text>"},
        {"plain.svg", "<rect width=\"4\" height=\"4\" fill=\"red\"/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / c.name;
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n" << head << c.body << "</svg>\n";
        const RunResult r = Run("import '" + path.string() + "' -o '" + Out() + "'");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "vanoria-cli: " + path.string() +
                             ": an SVG drawing, not a picture (save it as PNG to import it)\n");
        EXPECT_FALSE(fs::exists(Out()));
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
