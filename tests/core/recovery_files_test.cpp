// Recovery copies on disk: which are offered, what is read beside them, and the folder: the
// user's alone, or not used at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "files/disk/private_folder.h"
#include "files/pzb_format.h"
#include "folder_refusals.h"
#include "other_user.h"
#include "shell/recovery_files.h"

namespace vanoria {
namespace {

constexpr int kGonePid = 999999999;  // beyond any pid the system gives
// A FIFO that is waited on fails the test instead of holding up the whole run.
constexpr unsigned kHangSeconds = 20;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The recovery files of `folder` (a link followed), as the program names them.
std::vector<std::string> RecoveryNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().starts_with("recovery-"))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RecoveryFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char base[] = "/tmp/vanoria-recovery-test-XXXXXX";
        ASSERT_NE(mkdtemp(base), nullptr);
        root = base;
        folder = root + "/state/vanoria";
        ASSERT_EQ(ModelAllocate(model), 1);
        reporter = SetFolderRefusalReporter(test::NoteRefusal);
        test::Refusals().clear();
        alarm(kHangSeconds);
    }
    void TearDown() override {
        alarm(0);
        SetFolderRefusalReporter(reporter);
        std::filesystem::remove_all(root);
    }

    // A copy of the model under `pid` in `in`, with `original` as its path, as another
    // program (or another user) could leave it.
    void Plant(const std::string& in, int pid, const std::string& original) {
        std::vector<uint8_t> bytes;
        ASSERT_EQ(PzbWriteBytes(model, bytes), 1);
        const std::string stem = in + "/recovery-" + std::to_string(pid);
        std::ofstream(stem + ".pzb", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        std::ofstream(stem + ".path", std::ios::binary) << original;
    }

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
    FolderRefusalReporter reporter = nullptr;
};

TEST_F(RecoveryFilesTest, OnlyCopiesOfEndedProgramsAreOfferedWithTheirPaths) {
    model.Cell(1, 2).shown = model.Cell(1, 2).picture = 3;
    ASSERT_EQ(WriteRecoveryCopy(folder, kGonePid, model, "/home/u/own.pzb"), 1);
    ASSERT_EQ(WriteRecoveryCopy(folder, getpid(), model, "/mine.pzb"), 1);
    ASSERT_EQ(WriteRecoveryCopy(folder, getppid(), model, "/running.pzb"), 1);
    Put("recovery-12x.pzb", "not a copy");
    Put("other.pzb", "not a copy");
    Put("recovery-999999998.pzb", "no path beside it");
    Put("recovery-999999997.pzb", "a path with a NUL");
    Put("recovery-999999997.path", std::string("/a\0b", 4));

    const std::vector<RecoveryCopy> left = LeftRecoveryCopies(folder);
    std::vector<std::pair<int, std::string>> seen;
    for (const RecoveryCopy& copy : left) seen.push_back({copy.pid, copy.originalPath});
    std::sort(seen.begin(), seen.end());
    const std::vector<std::pair<int, std::string>> expected = {
        {999999997, ""}, {999999998, ""}, {kGonePid, "/home/u/own.pzb"}};
    EXPECT_EQ(seen, expected);

    Model back;
    ASSERT_EQ(ModelAllocate(back), 1);
    ASSERT_EQ(PzbLoad(RecoveryCopyPath(folder, kGonePid), back), 1);
    EXPECT_EQ(back.Cell(1, 2).picture, 3);

    Put("recovery-999999999.pzb.new", "what a killed write left");
    RemoveRecoveryCopy(folder, kGonePid);
    EXPECT_FALSE(std::filesystem::exists(RecoveryCopyPath(folder, kGonePid)));
    EXPECT_FALSE(std::filesystem::exists(folder + "/recovery-999999999.path"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/recovery-999999999.pzb.new"));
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

// Another user who could write in the folder could read the unsaved work, plant links that the
// next write follows, or a copy that a restore and a save would put over the user's own file.
TEST_F(RecoveryFilesTest, AFolderNotTheUsersAloneIsNeitherWrittenNorOffered) {
    const bool asRoot = geteuid() == 0;
    ASSERT_EQ(chmod(root.c_str(), 0755), 0);  // the other user reaches the cases' folders
    const std::string victim = root + "/work.pzb";
    // Without root, what the other user would plant is planted by this one.
    auto asOther = [&](const std::function<bool()>& work) {
        return asRoot ? test::RunAs(test::kNobody, work) : work();
    };
    struct Case {
        const char* name;
        std::function<void(const std::string& base, const std::string& folder)> make;
        FolderRefusal why;
        bool needsRoot;
    } cases[] = {
        {"another user's open folder",
         [&](const std::string&, const std::string& f) {
             ASSERT_TRUE(test::RunAs(test::kNobody, [&] {
                 if (mkdir(f.c_str(), 0777) != 0 || chmod(f.c_str(), 0777) != 0) return false;
                 Plant(f, kGonePid, victim);
                 return true;
             }));
         },
         FolderRefusal::kOtherOwner, true},
        {"a link to another user's open folder",
         [&](const std::string& base, const std::string& f) {
             const std::string elsewhere = base + "/elsewhere";
             ASSERT_TRUE(test::RunAs(test::kNobody, [&] {
                 if (mkdir(elsewhere.c_str(), 0777) != 0 || chmod(elsewhere.c_str(), 0777) != 0)
                     return false;
                 Plant(elsewhere, kGonePid, victim);
                 return true;
             }));
             ASSERT_EQ(symlink(elsewhere.c_str(), f.c_str()), 0);
         },
         FolderRefusal::kOtherOwner, true},
        {"another user's link to this user's folder",
         [&](const std::string& base, const std::string& f) {
             const std::string own = base + "/own";
             ASSERT_EQ(mkdir(own.c_str(), 0700), 0);
             Plant(own, kGonePid, victim);
             ASSERT_TRUE(
                 test::RunAs(test::kNobody, [&] { return symlink(own.c_str(), f.c_str()) == 0; }));
         },
         FolderRefusal::kOtherOwner, true},
        {"this user's folder open to others",
         [&](const std::string&, const std::string& f) {
             ASSERT_EQ(mkdir(f.c_str(), 0700), 0);
             ASSERT_EQ(chmod(f.c_str(), 0777), 0);
             ASSERT_TRUE(asOther([&] {
                 Plant(f, kGonePid, victim);
                 return true;
             }));
         },
         FolderRefusal::kOpenToOthers, false},
        {"a link that leads nowhere",
         [&](const std::string& base, const std::string& f) {
             ASSERT_EQ(symlink((base + "/missing").c_str(), f.c_str()), 0);
         },
         FolderRefusal::kNotAFolder, false},
        {"this user's folder open to the group",
         [&](const std::string&, const std::string& f) {
             ASSERT_EQ(mkdir(f.c_str(), 0700), 0);
             ASSERT_EQ(chmod(f.c_str(), 0770), 0);
             Plant(f, kGonePid, victim);
         },
         FolderRefusal::kOpenToOthers, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = root + "/case-" + std::to_string(++n);
        if (c.needsRoot && !asRoot) continue;
        ASSERT_EQ(mkdir(base.c_str(), 0777), 0);
        ASSERT_EQ(chmod(base.c_str(), 0777), 0);
        const std::string f = base + "/vanoria";
        c.make(base, f);
        const std::vector<std::string> planted = RecoveryNames(f);
        test::Refusals().clear();

        EXPECT_EQ(WriteRecoveryCopy(f, getpid(), model, "/mine.pzb"), 0);
        EXPECT_TRUE(LeftRecoveryCopies(f).empty());
        EXPECT_EQ(WriteRecoveryCopy(f, getpid(), model, "/mine.pzb"), 0);
        EXPECT_EQ(RecoveryNames(f), planted);
        const std::vector<test::Refusal> once = {{f, c.why}};
        EXPECT_EQ(test::Refusals(), once);
    }
}

// Links and FIFOs under the names of this program's own files are replaced, never written
// through or waited on; the copies are the user's alone.
TEST_F(RecoveryFilesTest, TheCopiesReplaceWhatStandsUnderTheirNames) {
    ASSERT_EQ(WriteRecoveryCopy(folder, kGonePid, model, ""), 1);  // the folder is there
    const std::string stem = folder + "/recovery-" + std::to_string(getpid());
    const std::string victim = root + "/work.pzb", notes = root + "/notes.txt";
    std::ofstream(victim) << "victim's puzzle";
    std::ofstream(notes) << "victim's notes";
    ASSERT_EQ(symlink(victim.c_str(), (stem + ".pzb").c_str()), 0);
    ASSERT_EQ(symlink(notes.c_str(), (stem + ".path").c_str()), 0);
    ASSERT_EQ(WriteRecoveryCopy(folder, getpid(), model, "/mine.pzb"), 1);
    ASSERT_EQ(unlink((stem + ".pzb").c_str()), 0);
    ASSERT_EQ(mkfifo((stem + ".pzb").c_str(), 0600), 0);
    ASSERT_EQ(WriteRecoveryCopy(folder, getpid(), model, "/mine.pzb"), 1);

    EXPECT_EQ(ReadText(victim), "victim's puzzle");
    EXPECT_EQ(ReadText(notes), "victim's notes");
    EXPECT_EQ(ReadText(stem + ".path"), "/mine.pzb");
    for (const char* suffix : {".pzb", ".path"}) {
        struct stat info;
        ASSERT_EQ(lstat((stem + suffix).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode)) << suffix;
        EXPECT_EQ(info.st_mode & 07777, 0600u) << suffix;
        EXPECT_EQ(info.st_uid, geteuid()) << suffix;
    }
    EXPECT_TRUE(test::Refusals().empty());
}

// A copy is offered only when it is a regular file of this user's that no one else may write;
// the path beside it is read only from such a file, and never waited on.
TEST_F(RecoveryFilesTest, OnlyCopiesThatAreTheUsersOwnAreOfferedAndNothingIsWaitedOn) {
    const bool root_ = geteuid() == 0;
    ASSERT_EQ(WriteRecoveryCopy(folder, kGonePid, model, "/own/work.pzb"), 1);
    const std::string elsewhere = root + "/elsewhere";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    Plant(elsewhere, 1, "/victim/work.pzb");
    const std::string aPuzzle = elsewhere + "/recovery-1.pzb";
    const std::string aPath = elsewhere + "/recovery-1.path";
    struct Case {
        const char* name;
        std::function<void(const std::string& stem)> make;
        bool offered;
        const char* original;
        bool needsRoot;
    } cases[] = {
        {"a link to a puzzle as the copy",
         [&](const std::string& s) {
             ASSERT_EQ(symlink(aPuzzle.c_str(), (s + ".pzb").c_str()), 0);
             std::ofstream(s + ".path") << "/victim/work.pzb";
         },
         false, "", false},
        {"a FIFO as the copy",
         [&](const std::string& s) {
             ASSERT_EQ(mkfifo((s + ".pzb").c_str(), 0600), 0);
             std::ofstream(s + ".path") << "/victim/work.pzb";
         },
         false, "", false},
        {"a copy others may write",
         [&](const std::string& s) {
             std::filesystem::copy_file(aPuzzle, s + ".pzb");
             ASSERT_EQ(chmod((s + ".pzb").c_str(), 0666), 0);
             std::ofstream(s + ".path") << "/victim/work.pzb";
         },
         false, "", false},
        {"another user's copy",
         [&](const std::string& s) {
             std::filesystem::copy_file(aPuzzle, s + ".pzb");
             ASSERT_EQ(chown((s + ".pzb").c_str(), test::kNobody, test::kNobody), 0);
             std::ofstream(s + ".path") << "/victim/work.pzb";
         },
         false, "", true},
        {"a FIFO beside the copy",
         [&](const std::string& s) {
             std::filesystem::copy_file(aPuzzle, s + ".pzb");
             ASSERT_EQ(mkfifo((s + ".path").c_str(), 0600), 0);
         },
         true, "", false},
        {"a link beside the copy",
         [&](const std::string& s) {
             std::filesystem::copy_file(aPuzzle, s + ".pzb");
             ASSERT_EQ(symlink(aPath.c_str(), (s + ".path").c_str()), 0);
         },
         true, "", false},
        {"another user's path beside the copy",
         [&](const std::string& s) {
             std::filesystem::copy_file(aPuzzle, s + ".pzb");
             std::filesystem::copy_file(aPath, s + ".path");
             ASSERT_EQ(chown((s + ".path").c_str(), test::kNobody, test::kNobody), 0);
         },
         true, "", true},
    };
    std::map<int, std::string> expected = {{kGonePid, "/own/work.pzb"}};
    int pid = kGonePid - 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++pid;
        if (c.needsRoot && !root_) continue;
        c.make(folder + "/recovery-" + std::to_string(pid));
        if (c.offered) expected[pid] = c.original;
    }
    std::map<int, std::string> seen;
    std::vector<RecoveryCopy> left = LeftRecoveryCopies(folder);
    for (const RecoveryCopy& copy : left) seen[copy.pid] = copy.originalPath;
    EXPECT_EQ(seen, expected);

    // A copy made a link after it was offered is not opened.
    for (const RecoveryCopy& copy : left) {
        if (copy.pid != kGonePid) continue;
        EXPECT_EQ(RecoveryCopyIsPrivate(copy), 1);
        ASSERT_EQ(unlink(copy.copyPath.c_str()), 0);
        ASSERT_EQ(symlink(aPuzzle.c_str(), copy.copyPath.c_str()), 0);
        EXPECT_EQ(RecoveryCopyIsPrivate(copy), 0);
    }
}

}  // namespace
}  // namespace vanoria
