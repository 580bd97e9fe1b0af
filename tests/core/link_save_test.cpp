// Saving through symbolic links of every kind: the link stays, the file it leads to is written
// (made when it is missing), and links that go round in a loop are refused with the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "files/disk/atomic_write.h"
#include "files/pzb_format.h"
#include "interrupted_save_support.h"
#include "shell/settings.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

class LinkSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("link_save_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(LinkSaveTest, SavesGoThroughLinksOfEveryKind) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;  // makes "link" in the folder
        const char* written;  // where the bytes must land, relative to the folder; null: refused
        int error;
    } cases[] = {
        {"a link to a file",
         [](const fs::path& f) {
             std::ofstream(f / "file") << "old";
             fs::create_symlink("file", f / "link");
         },
         "file", 0},
        {"a dangling link", [](const fs::path& f) { fs::create_symlink("missing", f / "link"); },
         "missing", 0},
        {"a dangling absolute link",
         [](const fs::path& f) { fs::create_symlink(f / "sub" / "made", f / "link"); }, "sub/made",
         0},
        {"a dangling link through a folder",
         [](const fs::path& f) { fs::create_symlink("sub/../sub/new", f / "link"); }, "sub/new", 0},
        {"a chain ending in a dangling link",
         [](const fs::path& f) {
             fs::create_symlink("missing", f / "sub" / "second");
             fs::create_symlink("sub/second", f / "link");
         },
         "sub/missing", 0},
        {"a chain ending in a file",
         [](const fs::path& f) {
             std::ofstream(f / "file") << "old";
             fs::create_symlink("file", f / "second");
             fs::create_symlink("second", f / "link");
         },
         "file", 0},
        {"a link to itself", [](const fs::path& f) { fs::create_symlink("link", f / "link"); },
         nullptr, ELOOP},
        {"two links to each other",
         [](const fs::path& f) {
             fs::create_symlink("other", f / "link");
             fs::create_symlink("link", f / "other");
         },
         nullptr, ELOOP},
        {"a link into a missing folder",
         [](const fs::path& f) { fs::create_symlink("nowhere/file", f / "link"); }, nullptr,
         ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
        c.make(folder);
        const fs::path link = folder / "link";
        errno = 0;
        EXPECT_EQ(WriteFileAtomically(link, "new"), c.written ? 1 : 0);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        if (c.written) {
            EXPECT_EQ(test::FileText(folder / c.written), "new");
            continue;
        }
        EXPECT_EQ(errno, c.error);
        if (c.error == ELOOP) {
            EXPECT_EQ(WriteFailureText(link, errno),
                      "cannot write the file: its symbolic links go round in a loop (Too many "
                      "levels of symbolic links)");
        }
    }
}

// The settings written at exit and a puzzle saved from the desktop go the same way.
TEST_F(LinkSaveTest, SettingsAndPuzzlesGoThroughADanglingLink) {
    fs::create_symlink("sub/settings.ini", folder / "settings.ini");
    Settings settings;
    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    ASSERT_EQ(SaveSettings(settings, model, folder / "settings.ini"), 1);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "settings.ini")));
    EXPECT_TRUE(fs::is_regular_file(folder / "sub" / "settings.ini"));

    fs::create_symlink("sub/a.pzb", folder / "a.pzb");
    ASSERT_EQ(PzbSave(folder / "a.pzb", model), 1);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "a.pzb")));
    EXPECT_EQ(PzbLoad(folder / "sub" / "a.pzb", model), 1);

    fs::create_symlink("loop.pzb", folder / "loop.pzb");
    EXPECT_EQ(PzbSave(folder / "loop.pzb", model), 0);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "loop.pzb")));
}

}  // namespace
}  // namespace vanoria
