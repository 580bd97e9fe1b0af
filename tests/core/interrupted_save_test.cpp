// What an in-place save that is cut off leaves, and how the next open or save puts it right:
// records of every state a save can stop in, records that must not be trusted, random kills of
// a process that saves, and the reason given when there is nowhere for the record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "files/disk/atomic_write.h"
#include "files/disk/interrupted_save.h"
#include "interrupted_save_support.h"
#include "other_user.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;
using Outcome = SaveRecovery::Outcome;
using test::FileText;
using test::LeaveInterruptedSave;
using test::kNobody;
using test::RunAs;

constexpr uid_t kOtherUser = 12345;
constexpr unsigned kHangSeconds = 60;
constexpr int kKillRounds = 40;
constexpr int kTimedSaves = 2;

class InterruptedSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("interrupted_save_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all);  // reachable for the other users of the tests
        cache = folder / "cache";
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        alarm(kHangSeconds);
    }
    void TearDown() override {
        alarm(0);
        fs::remove_all(folder);
    }

    // The records standing beside the files and in the cache folder.
    int Records() const { return test::RecordsIn({folder, cache / "vanoria"}); }

    fs::path folder, cache;
};

const std::string kOld = "the old document, which is longer than the new one";
const std::string kNew = "THE NEW DOCUMENT";
const std::string kLongNew = "THE NEW DOCUMENT, WHICH IS LONGER THAN THE OLD ONE BY FAR";

// Every place a save can stop, and a file another program wrote since: what the next open
// finds and what the file holds after it. The record is put beside the file and in the cache.
TEST_F(InterruptedSaveTest, TheNextOpenFindsTheFileWholeOldOrWholeNew) {
    struct Case {
        const char* name;
        std::string newBytes;
        std::size_t cut;  // bytes of the new contents on disk; npos: all, and cut to length
        Outcome outcome;
        bool backToOld;
    } cases[] = {
        {"killed before the truncation", kNew, kNew.size(), Outcome::kRestored, true},
        {"killed half-way through the write", kNew, kNew.size() / 2, Outcome::kRestored, true},
        {"a longer file killed half-way", kLongNew, kLongNew.size() / 2, Outcome::kRestored, true},
        {"killed before the write", kNew, 0, Outcome::kNothing, true},
        {"killed after the sync", kNew, std::string::npos, Outcome::kNothing, false},
        {"a longer file killed after the write", kLongNew, kLongNew.size(), Outcome::kNothing,
         false},
    };
    for (const bool inCache : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inCache ? " (record in the cache)" : ""));
            const fs::path path = folder / "a.xml";
            std::string left;
            LeaveInterruptedSave(path, kOld, c.newBytes, c.cut,
                                 inCache ? cache / "vanoria" : folder, &left);
            if (c.cut == std::string::npos) test::OverwriteFile(path, c.newBytes);
            EXPECT_EQ(Records(), 1);
            EXPECT_EQ(RecoverInterruptedSave(path).outcome, c.outcome);
            EXPECT_EQ(FileText(path), c.backToOld ? kOld : c.newBytes);
            EXPECT_EQ(Records(), 0);
        }
}

TEST_F(InterruptedSaveTest, ARecordServesEveryNameOfTheFile) {
    const fs::path path = folder / "a.xml";
    for (const char* other : {"hard-link.xml", "symlink.xml"}) {
        SCOPED_TRACE(other);
        fs::remove(folder / other);
        LeaveInterruptedSave(path, kOld, kNew, kNew.size(), folder);
        if (std::string(other) == "hard-link.xml")
            fs::create_hard_link(path, folder / other);
        else
            fs::create_symlink("a.xml", folder / other);
        EXPECT_EQ(RecoverInterruptedSave(folder / other).outcome, Outcome::kRestored);
        EXPECT_EQ(FileText(path), kOld);
        EXPECT_EQ(Records(), 0);
    }
}

// After a restart the device number of a filesystem may differ: the saved name still ties the
// record to its file. A record of another name and another device is another file's.
TEST_F(InterruptedSaveTest, ARecordIsTiedToItsFileByInodeAndDeviceOrName) {
    const fs::path path = folder / "a.xml";
    for (const bool sameName : {true, false}) {
        SCOPED_TRACE(sameName ? "same name" : "another name");
        test::OverwriteFile(path, kOld);
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        const SaveRecord record{static_cast<uint64_t>(st.st_dev) + 1,
                                static_cast<uint64_t>(st.st_ino),
                                sameName ? RecordedName(path) : (folder / "b.xml").string(),
                                kOld,
                                kNew.size(),
                                ContentHash(kNew)};
        std::string made;
        ASSERT_EQ(PlaceSaveRecord(folder, record, made), 1);
        test::OverwriteFile(path, kNew + kOld.substr(kNew.size()));
        EXPECT_EQ(RecoverInterruptedSave(path).outcome,
                  sameName ? Outcome::kRestored : Outcome::kNothing);
        EXPECT_EQ(FileText(path) == kOld, sameName);
        fs::remove(made);
    }
}

TEST_F(InterruptedSaveTest, ATornRecordIsDroppedAndTheFileLeftAsItIs) {
    const fs::path path = folder / "a.xml";
    std::string left;
    const std::string record = LeaveInterruptedSave(path, kOld, kNew, kNew.size(), folder, &left);
    fs::resize_file(record, fs::file_size(record) - 3);
    EXPECT_EQ(RecoverInterruptedSave(path).outcome, Outcome::kNothing);
    EXPECT_EQ(FileText(path), left);
    EXPECT_EQ(Records(), 0);
}

// A save that still holds the file is running, not interrupted.
TEST_F(InterruptedSaveTest, AFileARunningSaveHoldsIsLeftAlone) {
    const fs::path path = folder / "a.xml";
    std::string left;
    LeaveInterruptedSave(path, kOld, kNew, kNew.size(), folder, &left);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_EQ(RecoverInterruptedSave(path).outcome, Outcome::kNothing);
    EXPECT_EQ(FileText(path), left);
    EXPECT_EQ(Records(), 1);
    close(fd);
    EXPECT_EQ(RecoverInterruptedSave(path).outcome, Outcome::kRestored);
}

// Another user who may write in the folder must not get bytes of theirs into the file. A record
// of one's own whose file one may no longer write is named for the user.
TEST_F(InterruptedSaveTest, RecordsOfOtherUsersAreNotTrusted) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
    const fs::path path = folder / "a.xml";
    std::string left;
    const std::string record = LeaveInterruptedSave(path, kOld, kNew, kNew.size(), folder, &left);
    ASSERT_EQ(chown(record.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(RecoverInterruptedSave(path).outcome, Outcome::kNothing);
    EXPECT_EQ(FileText(path), left);
    EXPECT_TRUE(fs::exists(record));

    ASSERT_EQ(chown(record.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_TRUE(RunAs(kNobody, [&] {
        const SaveRecovery r = RecoverInterruptedSave(path);
        return r.outcome == Outcome::kCannotRestore && r.error == EACCES && r.copy == record &&
               SaveRecoveryText(r).find(record) != std::string::npos;
    }));
    EXPECT_EQ(FileText(path), left);
    ASSERT_EQ(chown(record.c_str(), 0, 0), 0);
    EXPECT_EQ(RecoverInterruptedSave(path).outcome, Outcome::kRestored);
}

// A save over a file an interrupted save damaged first puts its old contents back, and leaves
// no record of either save.
TEST_F(InterruptedSaveTest, ASaveAfterAnInterruptedOneLeavesNoRecord) {
    const fs::path path = folder / "a.xml";
    LeaveInterruptedSave(path, kOld, kNew, kNew.size(), folder);
    fs::create_hard_link(path, folder / "b.xml");
    ASSERT_EQ(WriteFileAtomically(path, "third"), 1);
    EXPECT_EQ(FileText(folder / "b.xml"), "third");
    EXPECT_EQ(Records(), 0);
}

// Random moments of SIGKILL in a process that saves two documents in turn into a file with two
// names: each time at most one record is left, and the next open finds one document whole.
TEST_F(InterruptedSaveTest, RandomKillsOfASavingProcessLeaveAWholeDocument) {
    const fs::path path = folder / "a.pzb";
    const std::string first(1 << 20, 'a');
    const std::string second = std::string(1 << 19, 'b') + "end";
    test::OverwriteFile(path, first);
    fs::create_hard_link(path, folder / "b.pzb");
    std::mt19937 random(20270103);
    for (int round = 0; round < kKillRounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            for (int n = 0;; ++n) {
                (void)!write(ready[1], "s", 1);
                WriteFileAtomically(path, n % 2 ? first : second);
            }
        }
        close(ready[1]);
        // A few saves tell how long one takes here; the kill then lands at a random moment
        // of the next one. Nothing waits for it.
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTimedSaves; ++i) ASSERT_EQ(read(ready[0], &byte, 1), 1);
        const auto perSave = (std::chrono::steady_clock::now() - start) / kTimedSaves;
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(
            perSave * std::uniform_real_distribution<double>(0, 1)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(ready[0]);
        SCOPED_TRACE(round);
        EXPECT_LE(Records(), 1);
        RecoverInterruptedSave(folder / (round % 2 ? "a.pzb" : "b.pzb"));
        const std::string now = FileText(path);
        EXPECT_TRUE(now == first || now == second) << now.size() << " bytes";
        EXPECT_EQ(Records(), 0);
    }
}

// A writable file in a folder that takes no new file, with no usable cache folder either.
TEST_F(InterruptedSaveTest, NoFolderForTheRecordIsTheReasonGiven) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to set up the other user";
    const fs::path shared = folder / "shared";
    fs::create_directories(shared);
    const fs::path path = shared / "a.xml";
    test::OverwriteFile(path, kOld);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(chmod(shared.c_str(), 0555), 0);
    const fs::path closed = folder / "closed";
    fs::create_directories(closed);
    ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
    const std::string cacheFolder = (closed / "cache" / "vanoria").string();
    struct Case {
        const char* name;
        std::string cacheHome;  // empty: neither XDG_CACHE_HOME nor HOME
        std::string expected;
    } cases[] = {
        {"a cache folder that cannot be made", (closed / "cache").string(),
         "no folder for a safe copy: not beside the file in " + shared.string() +
             " (Permission denied), not in the cache folder " + cacheFolder +
             " (it is missing and cannot be made)"},
        {"no home folder", "",
         "no folder for a safe copy: not beside the file in " + shared.string() +
             " (Permission denied), no cache folder (HOME is not set)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(RunAs(kNobody, [&] {
            if (!c.cacheHome.empty()) {
                setenv("XDG_CACHE_HOME", c.cacheHome.c_str(), 1);
            } else {
                unsetenv("XDG_CACHE_HOME");
                unsetenv("HOME");
            }
            if (WriteFileAtomically(path, kNew) != 0) return false;
            const std::string text = WriteFailureText(path, errno);
            if (text == c.expected) return true;
            std::fprintf(stderr, "%s\n", text.c_str());
            return false;
        }));
        EXPECT_EQ(FileText(path), kOld);
    }
    chmod(shared.c_str(), 0755);
    chmod(closed.c_str(), 0755);
}

}  // namespace
}  // namespace vanoria
