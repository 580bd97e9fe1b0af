// Recovery copies on disk: which are offered, what is read beside them, and the folder's mode.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/pzb_format.h"
#include "shell/recovery_files.h"

namespace vanoria {
namespace {

constexpr int kGonePid = 999999999;  // beyond any pid the system gives

// Gives each test a fresh root and an allocated model. The recovery folder itself is not made
// here: WriteRecoveryCopy has to create it, so a test calls that before it uses Put.
class RecoveryFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X characters in place.
        char base[] = "/tmp/vanoria-recovery-test-XXXXXX";
        ASSERT_NE(mkdtemp(base), nullptr);
        root = base;
        folder = root + "/state/vanoria";
        ASSERT_EQ(ModelAllocate(model), 1);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Writes count copies as if set aside earlier under this process's id.
    int PutSetAsideCopies(int count) {
        // Counts the copies whose model could be turned into bytes, so a result below count tells
        // the caller that the setup failed.
        int made = 0;
        for (int n = 1; n <= count; ++n) {
            const std::string stem =
                folder + "/recovery-" + std::to_string(getpid()) + "-" + std::to_string(n);
            // Put adds the folder again, so the folder and its slash are cut off here, leaving a
            // name such as recovery-4242-1.path for process 4242.
            Put(stem.substr(folder.size() + 1) + ".path", "/set-" + std::to_string(n) + ".pzb");
            std::vector<uint8_t> bytes;
            if (!PzbWriteBytes(model, bytes)) continue;
            Put(stem.substr(folder.size() + 1) + ".pzb", std::string(bytes.begin(), bytes.end()));
            ++made;
        }
        return made;
    }

    void Put(const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes can be read as
        // soon as Put returns. It does not create a missing folder.
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }

    std::string root, folder;
    Model model;
};

TEST_F(RecoveryFilesTest, OnlyCopiesOfEndedProgramsAreOfferedWithTheirPaths) {
    model.Cell(1, 2).shown = model.Cell(1, 2).picture = 3;
    ASSERT_EQ(WriteRecoveryCopy(folder, kGonePid, model, "/home/u/own.pzb"), 1);
    ASSERT_EQ(WriteRecoveryCopy(folder, getpid(), model, "/mine.pzb"), 1);
    // The parent is still running while the test does, so its copy must be left out just like the
    // test's own.
    ASSERT_EQ(WriteRecoveryCopy(folder, getppid(), model, "/running.pzb"), 1);
    Put("recovery-12x.pzb", "not a copy");
    Put("other.pzb", "not a copy");
    // A missing path file does not hide the copy; it is offered with an empty original path.
    Put("recovery-999999998.pzb", "no path beside it");
    Put("recovery-999999997.pzb", "a path with a NUL");
    // The explicit length 4 keeps the NUL and the b behind it. The expected path is empty, not the
    // "/a" in front of the NUL.
    Put("recovery-999999997.path", std::string("/a\0b", 4));

    const std::vector<RecoveryCopy> left = LeftRecoveryCopies(folder);
    std::vector<std::pair<int, std::string>> seen;
    for (const RecoveryCopy& copy : left) seen.push_back({copy.pid, copy.originalPath});
    // Sorting by pid makes the comparison independent of the order in which the copies were found.
    std::sort(seen.begin(), seen.end());
    const std::vector<std::pair<int, std::string>> expected = {
        {999999997, ""}, {999999998, ""}, {kGonePid, "/home/u/own.pzb"}};
    EXPECT_EQ(seen, expected);

    Model back;
    ASSERT_EQ(ModelAllocate(back), 1);
    ASSERT_EQ(PzbLoad(RecoveryCopyPath(folder, kGonePid), back), 1);
    EXPECT_EQ(back.Cell(1, 2).picture, 3);

    RemoveRecoveryCopy(folder, kGonePid);
    EXPECT_FALSE(std::filesystem::exists(RecoveryCopyPath(folder, kGonePid)));
    EXPECT_FALSE(std::filesystem::exists(folder + "/recovery-999999999.path"));
}

// A program that gets the id of one that ended with a copy kept must neither hide that copy nor
// write over it.
TEST_F(RecoveryFilesTest, ACopyLeftUnderThisProgramsIdIsSetAsideAndOffered) {
    // The value 2 marks the earlier copy and 5 the later one, so loading a file tells which of
    // them it is.
    model.Cell(0, 0).shown = model.Cell(0, 0).picture = 2;
    ASSERT_EQ(WriteRecoveryCopy(folder, getpid(), model, "/earlier.pzb"), 1);
    ASSERT_EQ(WriteRecoveryCopy(folder, kGonePid, model, "/gone.pzb"), 1);
    // The numbers 1 and 2 are now taken, so setting aside must find another name or it would
    // overwrite one of these.
    ASSERT_EQ(PutSetAsideCopies(2), 2);  // two set aside earlier under this id already

    // Has to come before the next write under this id, which would otherwise replace the earlier
    // copy.
    SetAsideOwnRecoveryCopy(folder, getpid());
    model.Cell(0, 0).shown = model.Cell(0, 0).picture = 5;
    ASSERT_EQ(WriteRecoveryCopy(folder, getpid(), model, "/mine.pzb"), 1);

    std::vector<std::string> paths;
    for (const RecoveryCopy& copy : LeftRecoveryCopies(folder)) {
        paths.push_back(copy.originalPath);
        // The other copies just have their paths collected. If the earlier one were not offered,
        // the checks below would not run, but the comparison of paths after the loop would fail.
        if (copy.originalPath != "/earlier.pzb") continue;
        EXPECT_EQ(copy.pid, int(getpid()));
        Model back;
        ASSERT_EQ(ModelAllocate(back), 1);
        ASSERT_EQ(PzbLoad(copy.copyPath, back), 1);
        EXPECT_EQ(back.Cell(0, 0).picture, 2);
        RemoveRecoveryCopy(copy);
        EXPECT_FALSE(std::filesystem::exists(copy.copyPath));
        EXPECT_FALSE(std::filesystem::exists(copy.pathFile));
    }
    std::sort(paths.begin(), paths.end());
    // The program's own new copy, /mine.pzb, is missing here although its file exists, as the next
    // check shows.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/earlier.pzb", "/gone.pzb", "/set-1.pzb", "/set-2.pzb"}));
    EXPECT_TRUE(std::filesystem::exists(RecoveryCopyPath(folder, getpid())));
}

TEST_F(RecoveryFilesTest, TheFolderIsMadeForTheUserAlone) {
    ASSERT_EQ(WriteRecoveryCopy(folder, kGonePid, model, ""), 1);
    struct stat info;
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 gives the owner full
    // access and others none.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(RecoveryFilesTest, TheFolderFollowsTheStateVariables) {
    const char* oldState = std::getenv("XDG_STATE_HOME");
    // Copied before setenv runs, since the pointer from getenv may not survive a change of the
    // environment.
    const std::string keep = oldState ? oldState : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_STATE_HOME", "/x/state", 1);
    EXPECT_EQ(RecoveryFolder(), "/x/state/vanoria");
    setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(RecoveryFolder(), "/home/u/.local/state/vanoria");
    setenv("HOME", home.c_str(), 1);
    // An empty keep could mean unset or set to nothing; the pointer, tested for null, tells the
    // two apart.
    if (oldState)
        setenv("XDG_STATE_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace vanoria
