// Reading and writing the settings file: keys, ranges, sizes, recent files, paths, hostile files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/puzzle_model.h"
#include "settings_round_trip.h"
#include "shell/settings.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

// Exercises loading, saving and locating the settings file with real files in a temporary folder.
// Loading tests are mostly tables: Load writes a row's text, resets the fixture's settings and
// model, parses the file, and the row checks the result, often through a member pointer. Saving
// tests compare the written bytes or load them back into a separate Settings object. The model is
// input as well as output, because a load without a usable size section leaves its sizes as they
// were, so it must be reset between rows. The path tests change environment variables through
// scoped objects that restore them. The two system colours differ, so swapping them would show.
const SystemColors kSystem{0x102030, 0x405060};

// Binary mode and a whole-buffer copy keep the bytes exactly as stored, line ends included. A file
// that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file,
// so the next call can read the bytes. Existing content is replaced, and the folder must already
// exist.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
  public:
    // Only the pointer to the name is kept, so the name must outlive the object; the callers pass
    // string literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because setenv and unsetenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable for the scope, which is a different case from setting
        // it to an empty string.
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Locals are destroyed in reverse order, so two objects for the same variable would unwind to
    // the first old value.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    // Holds no value when the variable was unset, so that the destructor removes it instead of
    // leaving it empty.
    std::optional<std::string> old_;
};

// googletest builds a new fixture for each test, so settings, model and folder are not shared
// between tests. Within one test they do persist from one load to the next, which is why Load
// resets them.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
        // final folder name is read back from the same string.
        std::string pattern = (fs::temp_directory_path() / "vanoria-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // This only names the file. A test that calls LoadSettings without writing first therefore
        // sees a missing file.
        path = (dir / "KivNemwa.ini").string();
    }
    // Removes the folder with whatever the test made in it, nested folders included; a symbolic
    // link is removed, not followed.
    void TearDown() override { fs::remove_all(dir); }

    // Loads `text` as the settings file into fresh settings and a fresh model.
    void Load(const std::string& text) {
        WriteFile(path, text);
        settings = Settings{};
        // A load keeps sizes that the text does not validly replace. Without this reset, a table
        // row would inherit the sizes of the row before it.
        model.DrawSize = {35, 30};
        model.NumberSize = {10, 15};
        LoadSettings(settings, model, path, kSystem);
    }

    fs::path dir;
    std::string path;
    Settings settings;
    Model model;
};

// The settings and the model are made dirty first, to show that a missing file resets the settings
// while the model's sizes survive.
TEST_F(SettingsTest, MissingFileGivesEveryDefault) {
    settings.EditMag = 44;
    settings.recentFiles[0] = "stale.pzb";
    model.DrawSize = {50, 60};
    LoadSettings(settings, model, path, kSystem);
    // The stale values must be gone: EditMag goes from 44 back to 15, and the first recent file
    // becomes empty.
    EXPECT_EQ(settings.EditFontName, "ＭＳ ゴシック");
    EXPECT_TRUE(settings.EditFontBold);
    EXPECT_FALSE(settings.EditFontItalic);
    EXPECT_EQ(settings.EditMag, 15);
    EXPECT_EQ(settings.calcTurn, 32);
    EXPECT_EQ(settings.MainSpaceColor, 0x80FFFFu);
    EXPECT_EQ(settings.EditClearColor, kSystem.buttonFace);
    EXPECT_EQ(settings.EditSpaceColor, kSystem.buttonHighlight);
    EXPECT_TRUE(settings.recentFiles[0].empty());
    // The sizes keep what the model holds.
    EXPECT_EQ(model.DrawSize.x, 50);
    EXPECT_EQ(model.DrawSize.y, 60);
}

// A key must match as a whole: EditMagic starts with EditMag but must not set it. The blank line
// and the line holding only separators are passed over too.
TEST_F(SettingsTest, HeadersAndUnknownKeysKeepDefaults) {
    Load("[Geometry]\nUnknownKey=5\nEditMagic=20\n[LastUseFile]\n\n= , \n[Other]\n");
    const Settings defaults;
    EXPECT_EQ(settings.EditMag, defaults.EditMag);
    EXPECT_EQ(settings.EditX, defaults.EditX);
    EXPECT_EQ(settings.EditFontName, defaults.EditFontName);
    EXPECT_EQ(settings.MainSpaceColor, defaults.MainSpaceColor);
    // The system colours are arguments of LoadSettings, so this default is compared with kSystem
    // and not with `defaults`.
    EXPECT_EQ(settings.EditClearColor, kSystem.buttonFace);
    EXPECT_TRUE(settings.recentFiles[0].empty());
    EXPECT_EQ(model.DrawSize.x, 35);
    EXPECT_EQ(model.NumberSize.y, 15);
}

TEST_F(SettingsTest, NumberKeysRangesAndSpelling) {
    struct Case {
        std::string line;
        int16_t Settings::*field;
        int16_t expected;
    };
    const Case cases[] = {
        {"EditMag=60", &Settings::EditMag, 15},
        {"EditMag=3", &Settings::EditMag, 3},
        {"EditMag=2", &Settings::EditMag, 15},
        {"  eDiTmAg  =  20  ", &Settings::EditMag, 20},
        {"EDITMAG\t=\t50\r", &Settings::EditMag, 50},
        {"EditMag=65539", &Settings::EditMag, 15},  // would be 3 if wrapped to 16 bits
        {"ViewMag=0", &Settings::ViewMag, 4},
        {"ViewMag=1", &Settings::ViewMag, 1},
        {"PrintMag=1000", &Settings::PrintMag, 1000},
        {"PrintMag=1001", &Settings::PrintMag, 300},
        {"PrintMag=99", &Settings::PrintMag, 300},
        {"calcTurn=1", &Settings::calcTurn, 1},
        {"calcTurn=-3", &Settings::calcTurn, -3},
        {"FastThreads=8", &Settings::FastThreads, 8},
        {"FastThreads=9", &Settings::FastThreads, 0},
        {"FastThreads=-1", &Settings::FastThreads, 0},
        {"RecoverySeconds=0", &Settings::RecoverySeconds, 0},
        {"RecoverySeconds=3600", &Settings::RecoverySeconds, 3600},
        {"RecoverySeconds=3601", &Settings::RecoverySeconds, 30},
        {"CrossOffNumbers=0", &Settings::CrossOffNumbers, 0},
        {"CrossOffNumbers=3", &Settings::CrossOffNumbers, 2},
        {"ColorScheme=2", &Settings::ColorScheme, 2},
        {"ColorScheme=3", &Settings::ColorScheme, 0},
        {"ColorScheme=-1", &Settings::ColorScheme, 0},
        {"EditX=-5", &Settings::EditX, 0},
        {"EditY=-1", &Settings::EditY, 0},
        {"EditX=", &Settings::EditX, 100},
        {"EditX=12a", &Settings::EditX, 100},
        {"EditX=+12", &Settings::EditX, 100},
        {"ToolBoxX=-30000", &Settings::ToolBoxX, -30000},
        {"StopWatchY=32767", &Settings::StopWatchY, 32767},
        {"StopWatchX=70000", &Settings::StopWatchX, 650},  // beyond 16 bits: ignored
        {"AllViewX=-2147483648", &Settings::AllViewX, 650},
        {"EditWidth=-30000", &Settings::EditWidth, 540},  // a window needs a size
        {"EditHeight=0", &Settings::EditHeight, 480},
        {"AllViewWidth=1", &Settings::AllViewWidth, 1},
        {"AllViewHeight=30000", &Settings::AllViewHeight, 30000},
        {"EditMag=7\nEditMag=9", &Settings::EditMag, 9},  // the last line wins
        {"EditMag=7\nEditMag=99", &Settings::EditMag, 7},
    };
    for (const Case& c : cases) {
        Load(c.line + "\n");
        EXPECT_EQ(settings.*c.field, c.expected) << c.line;
    }
}

// The word true in any letter case turns a flag on, another non-empty value turns it off, and an
// empty value changes nothing.
TEST_F(SettingsTest, FlagKeys) {
    struct Case {
        std::string line;
        bool Settings::*field;
        bool expected;
    };
    // The rows expecting false use flags that default to true, and apart from the empty-value row
    // those expecting true use flags that default to false. An ignored line would therefore fail
    // the check.
    const Case cases[] = {
        {"EditFontBold=yes", &Settings::EditFontBold, false},
        {"EditFontBold=False", &Settings::EditFontBold, false},
        {"EditFontBold=", &Settings::EditFontBold, true},  // no value: unchanged
        {"EditFontBold=Truely", &Settings::EditFontBold, false},
        {"EditFontItalic=TRUE", &Settings::EditFontItalic, true},
        {"editfontcharset = true", &Settings::EditFontCharSet, true},
        {"ToolBoxPopup=True", &Settings::ToolBoxPopup, true},
        {"AllViewPopup=tRuE", &Settings::AllViewPopup, true},
        {"ColorNumBorder=0", &Settings::ColorNumBorder, false},
    };
    for (const Case& c : cases) {
        Load(c.line + "\n");
        EXPECT_EQ(settings.*c.field, c.expected) << c.line;
    }
}

// The file writes red, green, blue after a '#', while the field keeps red in the lowest byte. So
// #010203 is stored as 0x030201.
TEST_F(SettingsTest, ColorKeys) {
    struct Case {
        std::string line;
        uint32_t Settings::*field;
        uint32_t expected;
    };
    // Without the '#', or with no digits after it, the colour stays at its default; for
    // EditSpaceColor that is the system colour passed to LoadSettings.
    const Case cases[] = {
        {"MainSpaceColor=#ff8000", &Settings::MainSpaceColor, 0x0080FF},
        {"MainSpaceColor=ff8000", &Settings::MainSpaceColor, 0x80FFFF},
        {"MainSpaceColor=#", &Settings::MainSpaceColor, 0x80FFFF},
        {"EditClearColor=#010203", &Settings::EditClearColor, 0x030201},
        {"EditSpaceColor = #ABCDEF", &Settings::EditSpaceColor, 0xEFCDAB},
        {"EditSpaceColor=", &Settings::EditSpaceColor, kSystem.buttonHighlight},
    };
    for (const Case& c : cases) {
        Load(c.line + "\n");
        EXPECT_EQ(settings.*c.field, c.expected) << c.line;
    }
}

// A size is the line after its section header, and each accepted number is rounded up to a
// multiple of 5 within 5 to 320.
TEST_F(SettingsTest, SizeSections) {
    struct Case {
        std::string text;
        SizePair draw;
        SizePair number;
    };
    // 33, 7 becomes 35, 10 and 316, 1 becomes 320, 5. One bad number refuses the whole pair: 0, 40
    // leaves 35, 30 and does not take the 40. The largest 32-bit value must be refused too,
    // without overflowing in the rounding.
    const Case cases[] = {
        {"[DrawSize]\n33, 7\n", {35, 10}, {10, 15}},
        {"[DrawSize]\n0, 40\n", {35, 30}, {10, 15}},
        {"[DrawSize]\n400, 40\n", {35, 30}, {10, 15}},
        {"[DrawSize]\n316,1\n", {320, 5}, {10, 15}},
        {"[DrawSize]\n-5, 10\n", {35, 30}, {10, 15}},
        {"[DrawSize]\n2147483647, 5\n", {35, 30}, {10, 15}},
        {"[DrawSize]\n50\n", {35, 30}, {10, 15}},
        {"[DrawSize]\n", {35, 30}, {10, 15}},           // no next line
        {"[drawsize]\n12a 20x\n", {15, 20}, {10, 15}},  // validity flags not consulted
        {"[NumberSize]\n320, 320\n", {35, 30}, {320, 320}},
        {"[NumberSize]\n1, 2\n[DrawSize]\n6, 11\n", {10, 15}, {5, 5}},
        // The line after the header is taken whatever it holds.
        {"[DrawSize]\nEditMag=20\n", {35, 30}, {10, 15}},
    };
    for (const Case& c : cases) {
        Load(c.text);
        // Both pairs are checked in each row, so a section that wrote into the other pair would be
        // noticed.
        EXPECT_EQ(model.DrawSize.x, c.draw.x) << c.text;
        EXPECT_EQ(model.DrawSize.y, c.draw.y) << c.text;
        EXPECT_EQ(model.NumberSize.x, c.number.x) << c.text;
        EXPECT_EQ(model.NumberSize.y, c.number.y) << c.text;
    }
    // The line after the header is used up as the size even when it is no size, so it must not be
    // parsed again as a key: EditMag stays 15.
    Load("[DrawSize]\nEditMag=20\n");
    EXPECT_EQ(settings.EditMag, 15);
}

// An unquoted path ends at the first space, so paths with spaces need quotes of either kind. A
// missing closing quote lets the path run to the end of the line.
TEST_F(SettingsTest, RecentFiles) {
    struct Case {
        std::string text;
        // Lists only the slots that should be filled, in order; the loop requires the remaining
        // ones to be empty.
        std::vector<std::string> expected;
    };
    // The limit counts bytes: kRecentPathBytes - 1 is accepted and one more is refused. The
    // refused path is neither shortened nor given a slot, so the valid one after it lands in slot
    // 0.
    const std::string longest(kRecentPathBytes - 1, 'p');
    const std::string tooLong(kRecentPathBytes, 'q');
    const Case cases[] = {
        {"FileName=/home/me/My Puzzles/a.pzb\n", {"/home/me/My"}},
        {"FileName=\"/home/me/My Puzzles/a.pzb\"\n", {"/home/me/My Puzzles/a.pzb"}},
        {"filename = '/it is/b.pzb'\r\n", {"/it is/b.pzb"}},
        {"FileName=\"/unclosed/c d.pzb\n", {"/unclosed/c d.pzb"}},
        {"FileName=\"\"\nFileName=\"x.pzb\"\n", {"x.pzb"}},  // an empty value takes no slot
        {"FileName=\n", {}},
        {"FileName=\"" + tooLong + "\"\nFileName=\"" + longest + "\"\n", {longest}},
        {"FileName=\"/問題/ろじっく.pzb\"\n", {"/問題/ろじっく.pzb"}},
    };
    for (const Case& c : cases) {
        Load(c.text);
        for (int i = 0; i < kRecentFileSlots; ++i) {
            const std::string want = i < int(c.expected.size()) ? c.expected[i] : "";
            // Cutting the message to 60 bytes keeps the rows with very long paths readable.
            EXPECT_EQ(settings.recentFiles[i], want) << c.text.substr(0, 60) << " slot " << i;
        }
    }
}

// Slots fill in file order, so slot 0 holds path 1 and the last slot holds path 8. The ninth is
// dropped and must not push out an earlier one.
TEST_F(SettingsTest, OfNineFileNamesTheFirstEightAreKept) {
    std::string text = "[LastUseFile]\n";
    for (int i = 1; i <= 9; ++i) text += "FileName=\"/p/" + std::to_string(i) + ".pzb\"\n";
    Load(text);
    for (int i = 0; i < kRecentFileSlots; ++i) {
        EXPECT_EQ(settings.recentFiles[i], "/p/" + std::to_string(i + 1) + ".pzb");
    }
}

// The font name limit counts characters, not bytes. Mixing one-byte and three-byte characters
// separates the two: 63 characters here are 32 letters and 31 kanji, 125 bytes in UTF-8.
TEST_F(SettingsTest, FontNameKeepsSixtyThreeCharacters) {
    std::string name;
    for (int i = 0; i < 70; ++i) name += (i % 2) ? "字" : "a";
    Load("EditFontName=\"" + name + "\"\n");
    std::string expected;
    for (int i = 0; i < kFontNameChars; ++i) expected += (i % 2) ? "字" : "a";
    EXPECT_EQ(settings.EditFontName, expected);

    // Spaces within the quotes belong to the name, and an empty quoted name leaves the default in
    // place.
    Load("EditFontName = \"IPAexGothic Bold\"\n");
    EXPECT_EQ(settings.EditFontName, "IPAexGothic Bold");
    Load("EditFontName=\"\"\n");
    EXPECT_EQ(settings.EditFontName, "ＭＳ ゴシック");
}

TEST_F(SettingsTest, LongLinesAreReadInPieces) {
    // The piece after the first 1023 bytes is a line of its own.
    Load(std::string(1023, 'x') + "EditMag=20\n");
    EXPECT_EQ(settings.EditMag, 20);
    // With one x fewer, the first piece also takes the E. The second piece then starts with
    // ditMag=20, which is no known key, so the default stays.
    Load(std::string(1022, 'x') + "EditMag=20\n");
    EXPECT_EQ(settings.EditMag, 15);

    // A character that does not fit in the piece goes whole to the next one.
    const std::string head = "EditFontName=" + std::string(1005, ' ') + "\"ab";
    // Guards the arithmetic of this case: 13 bytes of key, 1005 spaces and 3 bytes of value make
    // 1021. That leaves 2 of the 1023 bytes free, too few for the 3-byte character that follows.
    ASSERT_EQ(head.size(), 1021u);
    Load(head + "あいう\"\n");
    // The first piece ends after ab with its quote unclosed, and that is taken as the whole name.
    // The characters in the next piece do not extend it.
    EXPECT_EQ(settings.EditFontName, "ab");
}

TEST_F(SettingsTest, HostileBytes) {
    // A NUL ends the text of its line.
    const char withNul[] =
        "EditMag=4\0"
        "5\nFileName=\"a\0b\"\nEditX=7\n";
    // The explicit length keeps the embedded NULs, which a plain C string would stop at, and the -
    // 1 drops the array's own terminator. The literal is split after \0 because a 5 directly
    // behind it would join the octal escape.
    Load(std::string(withNul, sizeof withNul - 1));
    // The 5 behind the NUL is not joined on to make 45. Reading goes on with the next line, as the
    // file name and EditX show.
    EXPECT_EQ(settings.EditMag, 4);
    EXPECT_EQ(settings.recentFiles[0], "a");
    EXPECT_EQ(settings.EditX, 7);

    // A UTF-8 byte order mark ahead of the first key must be skipped, or that key would not match.
    // The literal is split because the E of EditMag is a hex digit and would extend the escape
    // before it.
    Load(
        "\xEF\xBB\xBF"
        "EditMag=20\n");
    EXPECT_EQ(settings.EditMag, 20);

    // The fixed seed gives the same texts on each run, so a failing round can be repeated.
    std::mt19937 random(20261218);
    for (int round = 0; round < 50; ++round) {
        std::string junk;
        const int length = static_cast<int>(random() % 6000);
        // Random bytes alone would seldom form a key or a header, so these fragments steer the
        // input into the value parsers. The last one is a UTF-8 character cut short.
        const std::string pieces[] = {
            "EditMag=", "[DrawSize]\n", "FileName=\"", "EditFontName='", "\n", "#",
            "-",        "9999999999",   "\"",          "\xE3\x81"};
        while (int(junk.size()) < length) {
            // About one step in four adds a fragment. A fragment is added whole, so the text may
            // end slightly longer than `length`.
            if (random() % 4 == 0) {
                junk += pieces[random() % std::size(pieces)];
            } else {
                junk += static_cast<char>(random() % 256);
            }
        }
        Load(junk);
        // The result of junk is unknown, so only the invariants are checked: numbers within their
        // ranges, sizes in steps of 5, and recent paths below the byte limit with no NUL inside.
        EXPECT_GE(settings.EditMag, 3);
        EXPECT_LE(settings.EditMag, 50);
        EXPECT_GE(settings.EditX, 0);
        for (const SizePair size : {model.DrawSize, model.NumberSize}) {
            EXPECT_TRUE(size.x >= 5 && size.x <= 320 && size.x % 5 == 0);
            EXPECT_TRUE(size.y >= 5 && size.y <= 320 && size.y % 5 == 0);
        }
        for (const std::string& recent : settings.recentFiles) {
            EXPECT_LT(recent.size(), size_t(kRecentPathBytes));
            EXPECT_EQ(recent.find('\0'), std::string::npos);
        }
    }

    // Three MiB without a line break is taken in pieces like other long lines, and no piece
    // contains a key.
    Load(std::string(3 << 20, 'A'));  // one huge line
    EXPECT_EQ(settings.EditMag, 15);
}

TEST_F(SettingsTest, DefaultsAreWrittenInTheirForms) {
    LoadSettings(settings, model, path, {0xC0C0C0, 0xFFFFFF});
    settings.recentFiles[0] = "/a/b c.pzb";
    settings.recentFiles[1] = "/d.pzb";
    settings.recentFiles[3] = "/after/the/gap.pzb";
    ASSERT_EQ(SaveSettings(settings, model, path), 1);
    EXPECT_EQ(ReadFile(path),
              "[Geometry]\n"
              "EditFontName=\"ＭＳ ゴシック\"\n"
              "EditFontBold=True\nEditFontItalic=False\nEditFontCharSet=False\n"
              "EditX=100\nEditY=100\nEditWidth=540\nEditHeight=480\n"
              "StopWatchX=650\nStopWatchY=100\nToolBoxX=100\nToolBoxY=200\n"
              "calcTurn=32\nToolBoxPopup=False\n"
              "AllViewX=650\nAllViewY=172\nAllViewWidth=150\nAllViewHeight=150\n"
              "AllViewPopup=False\nViewMag=4\nEditMag=15\nPrintMag=300\n"
              "MainSpaceColor=#FFFF80\nEditClearColor=#C0C0C0\nEditSpaceColor=#FFFFFF\n"
              "ColorNumBorder=True\nColorSymbols=False\nFastThreads=0\nRecoverySeconds=30\n"
              "CrossOffNumbers=2\nShowContradictions=False\nHighlightCursorLines=True\n"
              "FullScreen=False\nLanguage=\"\"\nColorScheme=0\n"
              "\n[DrawSize]\n35, 30\n"
              "\n[NumberSize]\n10, 15\n"
              "\n[LastUseFile]\n"
              "FileName=\"/a/b c.pzb\"\nFileName=\"/d.pzb\"\n");
}

TEST_F(SettingsTest, SaveAndLoadRoundTrip) {
    Settings saved;
    saved.EditFontName = "IPA明朝 \"Test\"";
    saved.EditFontBold = false;
    saved.EditFontItalic = true;
    saved.EditFontCharSet = true;
    saved.EditX = 0;
    saved.EditY = 7;
    saved.EditWidth = 1234;
    saved.EditHeight = 987;
    saved.StopWatchX = -20;
    saved.StopWatchY = 32767;
    saved.ToolBoxX = -32768;
    saved.ToolBoxY = 1;
    saved.calcTurn = 1;
    saved.ToolBoxPopup = true;
    saved.AllViewX = 3;
    saved.AllViewY = 4;
    saved.AllViewWidth = 5;
    saved.AllViewHeight = 6;
    saved.AllViewPopup = true;
    saved.ViewMag = 50;
    saved.EditMag = 3;
    saved.PrintMag = 1000;
    saved.MainSpaceColor = 0x010203;
    saved.EditClearColor = 0xFEDCBA;
    saved.EditSpaceColor = 0x000000;
    saved.ColorNumBorder = false;
    saved.ColorSymbols = true;
    saved.FastThreads = 3;
    saved.RecoverySeconds = 120;
    for (int i = 0; i < kRecentFileSlots; ++i) {
        saved.recentFiles[i] = "/パズル/file " + std::to_string(i) + ".pzb";
    }
    saved.recentFiles[2] = "/odd \"name\".pzb";
    model.DrawSize = {320, 5};
    model.NumberSize = {25, 40};
    ASSERT_EQ(SaveSettings(saved, model, path), 1);

    Model loadedModel;
    Settings loaded;
    LoadSettings(loaded, loadedModel, path, kSystem);
    EXPECT_EQ(loaded.EditFontName, saved.EditFontName);
    EXPECT_EQ(loaded.EditFontBold, saved.EditFontBold);
    EXPECT_EQ(loaded.EditFontItalic, saved.EditFontItalic);
    EXPECT_EQ(loaded.EditFontCharSet, saved.EditFontCharSet);
    EXPECT_EQ(loaded.EditX, saved.EditX);
    EXPECT_EQ(loaded.EditY, saved.EditY);
    EXPECT_EQ(loaded.EditWidth, saved.EditWidth);
    EXPECT_EQ(loaded.EditHeight, saved.EditHeight);
    EXPECT_EQ(loaded.StopWatchX, saved.StopWatchX);
    EXPECT_EQ(loaded.StopWatchY, saved.StopWatchY);
    EXPECT_EQ(loaded.ToolBoxX, saved.ToolBoxX);
    EXPECT_EQ(loaded.ToolBoxY, saved.ToolBoxY);
    EXPECT_EQ(loaded.calcTurn, saved.calcTurn);
    EXPECT_EQ(loaded.ToolBoxPopup, saved.ToolBoxPopup);
    EXPECT_EQ(loaded.AllViewX, saved.AllViewX);
    EXPECT_EQ(loaded.AllViewY, saved.AllViewY);
    EXPECT_EQ(loaded.AllViewWidth, saved.AllViewWidth);
    EXPECT_EQ(loaded.AllViewHeight, saved.AllViewHeight);
    EXPECT_EQ(loaded.AllViewPopup, saved.AllViewPopup);
    EXPECT_EQ(loaded.ViewMag, saved.ViewMag);
    EXPECT_EQ(loaded.EditMag, saved.EditMag);
    EXPECT_EQ(loaded.PrintMag, saved.PrintMag);
    EXPECT_EQ(loaded.MainSpaceColor, saved.MainSpaceColor);
    EXPECT_EQ(loaded.EditClearColor, saved.EditClearColor);
    EXPECT_EQ(loaded.EditSpaceColor, saved.EditSpaceColor);
    EXPECT_EQ(loaded.ColorNumBorder, saved.ColorNumBorder);
    EXPECT_EQ(loaded.ColorSymbols, saved.ColorSymbols);
    EXPECT_EQ(loaded.FastThreads, saved.FastThreads);
    EXPECT_EQ(loaded.RecoverySeconds, saved.RecoverySeconds);
    for (int i = 0; i < kRecentFileSlots; ++i) {
        EXPECT_EQ(loaded.recentFiles[i], saved.recentFiles[i]) << i;
    }
    EXPECT_EQ(loadedModel.DrawSize.x, 320);
    EXPECT_EQ(loadedModel.DrawSize.y, 5);
    EXPECT_EQ(loadedModel.NumberSize.x, 25);
    EXPECT_EQ(loadedModel.NumberSize.y, 40);
}

// A line break inside a value would let its remainder be read as a separate setting, here
// EditMag=3. Such values are left out of the file altogether.
TEST_F(SettingsTest, ValuesThatWouldBreakLinesAreNotWritten) {
    settings.EditFontName = "Font\nEditMag=3";
    settings.recentFiles[0] = "/a.pzb";
    // Unlike an empty slot, a path with a line break is skipped without ending the list, so /c.pzb
    // is loaded into slot 1.
    settings.recentFiles[1] = "/evil\nEditWidth=1\n.pzb";
    settings.recentFiles[2] = "/c.pzb";
    ASSERT_EQ(SaveSettings(settings, model, path), 1);
    Settings loaded;
    LoadSettings(loaded, model, path, kSystem);
    EXPECT_EQ(loaded.EditFontName, "ＭＳ ゴシック");
    EXPECT_EQ(loaded.EditMag, 15);
    EXPECT_EQ(loaded.EditWidth, 540);
    EXPECT_EQ(loaded.recentFiles[0], "/a.pzb");
    EXPECT_EQ(loaded.recentFiles[1], "/c.pzb");
}

// Two levels of folders are missing here, so creating just the last one would not be enough.
TEST_F(SettingsTest, SaveCreatesMissingFolders) {
    const fs::path nested = dir / "config" / "deeper" / "KivNemwa.ini";
    ASSERT_EQ(SaveSettings(settings, model, nested.string()), 1);
    EXPECT_TRUE(fs::is_regular_file(nested));
}

TEST_F(SettingsTest, SaveKeepsPermissionsAndFollowsLinks) {
    WriteFile(path, "old\n");
    // Owner read and write plus group read differs from both 0600 and the common 0644, so a
    // replacement file with ordinary default permissions would be noticed.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = dir / "link.ini";
    fs::create_symlink(path, link);
    // Saving goes through the link. The link must stay a link while its target receives the text;
    // renaming a new file over the link itself would break that.
    ASSERT_EQ(SaveSettings(settings, model, link.string()), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    // The section header with its line break is 11 bytes long.
    EXPECT_EQ(ReadFile(path).substr(0, 11), "[Geometry]\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsTest, FailedSaveKeepsTheOldFile) {
    WriteFile(path, "EditMag=20\n");
    // A file-size limit makes the write fail part-way, as a full disk would.
    struct sigaction ignore {};
    struct sigaction old {};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that SaveSettings can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit small = limit;
    // Only the soft limit is lowered, so it can be raised again without privileges. Sixteen bytes
    // let the write begin but are far fewer than the settings need.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = SaveSettings(settings, model, path);
    // The limit and the signal handling apply to the whole process, so both are restored before
    // the checks, which may need to write output of their own.
    setrlimit(RLIMIT_FSIZE, &limit);
    sigaction(SIGXFSZ, &old, nullptr);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFile(path), "EditMag=20\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // A path whose folder cannot be made fails too.
    WriteFile(dir / "plain", "x");
    // The parent of this path is a regular file, so no folder can be created there and the save
    // must return 0.
    EXPECT_EQ(SaveSettings(settings, model, (dir / "plain" / "KivNemwa.ini").string()), 0);
}

// Each block sets only the variables that matter to its case, and they are restored at the closing
// brace before the next block starts.
TEST_F(SettingsTest, PathFollowsWindirThenXdgThenHome) {
    const std::string d = dir.string();
    {
        ScopedEnv windir("windir", (d + "/win").c_str());
        ScopedEnv xdg("XDG_CONFIG_HOME", (d + "/xdg").c_str());
        EXPECT_EQ(SettingsPath(), d + "/win/KivNemwa.ini");
    }
    {
        // A trailing slash in the variable must not lead to a double slash in the path.
        ScopedEnv windir("windir", (d + "/win/").c_str());
        EXPECT_EQ(SettingsPath(), d + "/win/KivNemwa.ini");
    }
    {
        // An empty windir counts as unset, so the search moves on to XDG_CONFIG_HOME.
        ScopedEnv windir("windir", "");
        ScopedEnv xdg("XDG_CONFIG_HOME", (d + "/xdg").c_str());
        EXPECT_EQ(SettingsPath(), d + "/xdg/KivNemwa.ini");
    }
    {
        ScopedEnv windir("windir", nullptr);
        // A relative XDG_CONFIG_HOME is passed over, and the path falls back to .config under
        // HOME.
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative/ignored");
        ScopedEnv home("HOME", d.c_str());
        EXPECT_EQ(SettingsPath(), d + "/.config/KivNemwa.ini");
    }
    {
        // The file found through windir is the one that is read and written.
        ScopedEnv windir("windir", (d + "/win").c_str());
        // 33 differs from the default 15, so the load must really have read the file that was
        // saved.
        settings.EditMag = 33;
        ASSERT_EQ(SaveSettings(settings, model, SettingsPath()), 1);
        Settings loaded;
        LoadSettings(loaded, model, SettingsPath(), kSystem);
        EXPECT_EQ(loaded.EditMag, 33);
        EXPECT_TRUE(fs::is_regular_file(dir / "win" / "KivNemwa.ini"));
    }
}

}  // namespace
}  // namespace vanoria

namespace vanoria {
namespace {

// Texts that the writer must quote so that the reader gives them back whole.
TEST_F(SettingsTest, QuotesOfEveryKindReadBackWhole) {
    const char* const texts[] = {
        "/home/a/it's \"mine\".pzb",
        "'\"",
        "\"'\"",
        "''\"\"''",
        "\"\"\"\"",
        "a \"\" b ''",
        "' leading and trailing \"",
        "Font's \"Name\"",
        "=,\t",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Settings saved;
        saved.EditFontName = text;
        saved.recentFiles[0] = text;
        saved.recentFiles[1] = std::string(text) + "/after.pzb";
        ASSERT_EQ(SaveSettings(saved, model, path), 1);
        Settings loaded;
        LoadSettings(loaded, model, path, kSystem);
        EXPECT_EQ(test::SettingsDifference(loaded, saved), "") << ReadFile(path);
    }
}

// The longest path the reader keeps, of quotes alone, still fits in one of its line pieces.
TEST_F(SettingsTest, LongPathsOfQuotesReadBackWhole) {
    Settings saved;
    std::mt19937 random(7);
    for (std::string& slot : saved.recentFiles) {
        slot.clear();
        while (slot.size() + 1 < std::size_t(kRecentPathBytes)) slot += "'\""[random() % 2];
    }
    ASSERT_EQ(SaveSettings(saved, model, path), 1);
    Settings loaded;
    LoadSettings(loaded, model, path, kSystem);
    EXPECT_EQ(test::SettingsDifference(loaded, saved), "");
}

// Files as written before doubled quotes existed read as they always did.
TEST_F(SettingsTest, OlderQuotingReadsAsBefore) {
    Load(
        "EditFontName='Say \"hi\"'\nFileName=\"a b\"\nFileName=''\nFileName=\"\"x\n"
        "FileName=\"open to the end\nFileName=plain\n");
    EXPECT_EQ(settings.EditFontName, "Say \"hi\"");
    EXPECT_EQ(settings.recentFiles[0], "a b");
    EXPECT_EQ(settings.recentFiles[1], "open to the end");
    EXPECT_EQ(settings.recentFiles[2], "plain");
}

// Random files made of the pieces a settings file is made of, and of hostile bytes: whatever
// is read from them is written so that it reads back the same.
TEST_F(SettingsTest, FuzzedFilesRoundTrip) {
    constexpr int kFiles = 2000;
    constexpr int kMaxPieces = 40;
    const std::string pieces[] = {
        "EditFontName",
        "FileName",
        "editmag",
        "EditX",
        "MainSpaceColor",
        "ToolBoxPopup",
        "[DrawSize]",
        "[NumberSize]",
        "=",
        " ",
        ",",
        "\t",
        "\n",
        "\r\n",
        "\"",
        "'",
        "''",
        "\"\"",
        "#ff8000",
        "True",
        "-12",
        "33, 7",
        "ＭＳ",
        std::string("\0", 1),
        "\xff",
        "\xe3\x81",
        "\xef\xbb\xbf",
        std::string(700, 'x'),
        std::string(1100, '"'),
        std::string(900, '\x81'),
    };
    std::mt19937 random(20270103);
    for (int n = 0; n < kFiles; ++n) {
        std::string file;
        const int count = int(random() % kMaxPieces);
        for (int i = 0; i < count; ++i) {
            if (random() % 4 == 0)
                file += char(random() % 256);
            else
                file += pieces[random() % std::size(pieces)];
        }
        const std::string difference = test::RoundTripDifference(file, path);
        ASSERT_EQ(difference, "") << "file " << n << ": " << ::testing::PrintToString(file);
    }
}

}  // namespace
}  // namespace vanoria
