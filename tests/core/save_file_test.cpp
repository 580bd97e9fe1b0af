// Saving and reading files that are not plain, that carry metadata or other names, that sit in
// folders taking no new file, and saves that are killed on the way.
#include <acl/libacl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "files/disk/atomic_write.h"
#include "files/disk/regular_file.h"
#include "files/disk/save_temporaries.h"
#include "files/pzb_format.h"
#include "other_user.h"
#include "shell/settings.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;
using test::RunAs;

constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 23456;
using test::kNobody;
using test::RunAs;
// A hung read fails the test instead of holding up the whole run.
constexpr unsigned kHangSeconds = 20;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An existing file is truncated and keeps its inode and mode. The stream closes at the end of the
// statement, so the text is on disk for the next call.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A process id that belonged to a process that has ended.
pid_t DeadProcessId() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    // Waiting also reaps the child. Until then it would remain as a zombie and its id would still
    // count as in use.
    waitpid(child, &status, 0);
    return child;
}

class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("save_file_test_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
        cache = folder / "cache";
        // Points the cache into the test folder, so that copies kept there during a save can be
        // looked for under cache/vanoria. The folder is not created here.
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        // SIGALRM ends the test program by default. The alarm is set anew for each test and is not
        // inherited by forked children.
        alarm(kHangSeconds);
    }
    void TearDown() override {
        alarm(0);
        // Gives the owner full rights again, so that the folder can be emptied.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    // Every name in the folder but the cache folder, sorted.
    std::vector<std::string> Names(const fs::path& in) const {
        std::vector<std::string> names;
        // A folder that does not exist counts as empty, so the checks on cache/vanoria also hold
        // when a save had no need to create it.
        if (!fs::is_directory(in)) return names;
        for (const auto& entry : fs::directory_iterator(in))
            if (entry.path() != cache) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder, cache;
};

TEST_F(SaveFileTest, SpecialFilesAreRefusedAndLeftAsTheyWere) {
    ASSERT_EQ(mkfifo((folder / "fifo.pzb").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", folder / "null.pzb");
    // Here the special file is reached through a link, so looking at the entry itself would not be
    // enough to refuse it.
    fs::create_symlink(folder / "fifo.pzb", folder / "to-fifo.pzb");
    struct stat nullBefore;
    ASSERT_EQ(stat("/dev/null", &nullBefore), 0);
    for (const char* name : {"fifo.pzb", "null.pzb", "to-fifo.pzb"}) {
        const fs::path path = folder / name;
        EXPECT_EQ(IsSpecialFile(path), 1) << name;
        // Cleared so that the EINVAL below must come from this call and not from the name before.
        errno = 0;
        EXPECT_EQ(WriteFileAtomically(path, "new"), 0) << name;
        EXPECT_EQ(errno, EINVAL) << name;
    }
    struct stat nullAfter;
    ASSERT_EQ(stat("/dev/null", &nullAfter), 0);
    EXPECT_TRUE(S_ISCHR(nullAfter.st_mode));
    // The same inode shows that the device node was not replaced by a new file through the link,
    // which root would be able to do.
    EXPECT_EQ(nullAfter.st_ino, nullBefore.st_ino);
    // symlink_status looks at the entry itself without following it, so a link replaced by a plain
    // file would be noticed.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "fifo.pzb")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "null.pzb")));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"fifo.pzb", "null.pzb", "to-fifo.pzb"}));
    WriteText(folder / "plain.pzb", "x");
    EXPECT_EQ(IsSpecialFile(folder / "plain.pzb"), 0);
    // A missing file is not special, as a first save has to be able to create it.
    EXPECT_EQ(IsSpecialFile(folder / "missing.pzb"), 0);
}

// Each of these must be refused at once, not waited on.
TEST_F(SaveFileTest, SpecialFilesAreNotReadAsPuzzlesOrSettings) {
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so an
    // ordinary read of either could hang. The alarm in SetUp would then end the run.
    ASSERT_EQ(mkfifo((folder / "fifo.pzb").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", folder / "null.pzb");
    fs::create_symlink("/dev/zero", folder / "zero.ini");
    ASSERT_EQ(mkfifo((folder / "fifo.ini").c_str(), 0644), 0);
    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    for (const char* name : {"fifo.pzb", "null.pzb"}) {
        PzbReadReport report;
        EXPECT_EQ(PzbLoad(folder / name, model, &report), 0) << name;
        EXPECT_EQ(report.fault, PzbFault::kNotRegularFile) << name;
        EXPECT_EQ(PzbFaultLine(report.fault, 0), "not a regular file");
    }
    for (const char* name : {"fifo.ini", "zero.ini"}) {
        Settings settings;
        // A refused file must bring the defaults back, so this 7 must not survive the load.
        settings.EditMag = 7;
        Model sized;
        LoadSettings(settings, sized, folder / name);
        EXPECT_EQ(settings.EditMag, Settings{}.EditMag) << name;
        EXPECT_EQ(SaveSettings(settings, sized, folder / name), 0) << name;
    }
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.ini"));
}

TEST_F(SaveFileTest, FaultLinesCarryTheSystemsReason) {
    // The error number is ignored here, since the system's reason is added for a failed open, and
    // there just when the number is not 0.
    EXPECT_EQ(PzbFaultLine(PzbFault::kTruncated, ENOENT), "the file is truncated");
    EXPECT_EQ(PzbFaultLine(PzbFault::kCannotOpen, ENOENT),
              "cannot open the file (No such file or directory)");
    EXPECT_EQ(PzbFaultLine(PzbFault::kCannotOpen, 0), "cannot open the file");
}

TEST_F(SaveFileTest, AReplacedFileKeepsModeOwnerAclAndAttributes) {
    const fs::path path = folder / "kept.pzb";
    WriteText(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    // Giving a file to another user takes root's rights; otherwise the owner is not tested.
    if (root) {
        ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherGroup), 0);
    }
    // An ACL with a named user needs a mask entry as well, here m::r--.
    acl_t acl = acl_from_text("u::rw-,u:4242:r--,g::r--,m::r--,o::---");
    ASSERT_NE(acl, nullptr);
    const bool aclSet = acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl) == 0;
    acl_free(acl);
    const bool xattrSet = setxattr(path.c_str(), "user.vanoria.note", "kept", 4, 0) == 0;
    // Some file systems support just one of the two. The test goes on with what could be set and
    // skips when neither could.
    if (!aclSet && !xattrSet) GTEST_SKIP() << "no ACLs or extended attributes here";

    ASSERT_EQ(WriteFileAtomically(path, "new"), 1);
    EXPECT_EQ(ReadText(path), "new");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask of the ACL, not the group's write bit, stands in the group bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, kOtherUser);
        EXPECT_EQ(st.st_gid, kOtherGroup);
    }
    if (aclSet) {
        acl_t back = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
        ASSERT_NE(back, nullptr);
        char* text = acl_to_any_text(back, nullptr, ',', 0);
        // The text comes back with long tag names, so u:4242 reads user:4242. The number stays a
        // number as long as no account has that id.
        EXPECT_STREQ(text, "user::rw-,user:4242:r--,group::r--,mask::r--,other::---");
        acl_free(text);
        acl_free(back);
    }
    if (xattrSet) {
        // The attribute was stored as 4 bytes without a terminator; the zeroed buffer supplies one
        // for the string comparison.
        char value[16] = {};
        EXPECT_EQ(getxattr(path.c_str(), "user.vanoria.note", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }
    EXPECT_EQ(Names(folder), std::vector<std::string>{"kept.pzb"});
}

TEST_F(SaveFileTest, AFileWithOtherNamesIsRewrittenInPlace) {
    const fs::path path = folder / "linked.pzb";
    WriteText(path, "old contents");
    // Replacing the file by a rename would split the pair: linked.pzb would be a new inode and
    // other-name.pzb would keep the old contents. Both must read the new text.
    fs::create_hard_link(path, folder / "other-name.pzb");
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    ASSERT_EQ(WriteFileAtomically(path, "new"), 1);
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(ReadText(folder / "other-name.pzb"), "new");
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // The same inode and a link count of 2 show that the file was rewritten and not replaced.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    // The copy of the old contents is gone after the save.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"linked.pzb", "other-name.pzb"}));
    EXPECT_TRUE(Names(cache / "vanoria").empty());
}

// Cases that need a process without root's rights: another user's writable file in a shared
// folder, and a writable file in a folder that takes no new file.
TEST_F(SaveFileTest, FilesTheProcessCannotReplaceAreRewrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to set up the other users";
    fs::create_directories(cache);
    // The save runs as kNobody, which must be able to create its folder in the cache. chmod sets
    // the mode regardless of the umask.
    ASSERT_EQ(chmod(cache.c_str(), 0777), 0);
    // In the first case the folder takes new files, but one made by kNobody could not be given to
    // kOtherUser. In the second, mode 0555 lets kNobody create nothing there, although the file
    // itself is writable.
    struct Case {
        const char* name;
        uid_t fileOwner;
        mode_t folderMode;
    } cases[] = {
        {"another user's file", kOtherUser, 0777},
        {"a read-only folder", 0, 0555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path shared = folder / "shared";
        fs::remove_all(shared);
        fs::create_directories(shared);
        const fs::path path = shared / "a.pzb";
        WriteText(path, "old");
        ASSERT_EQ(chown(path.c_str(), c.fileOwner, c.fileOwner), 0);
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
        EXPECT_TRUE(RunAs(kNobody, [&] { return WriteFileAtomically(path, "new") == 1; }));
        EXPECT_EQ(ReadText(path), "new");
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        // A file created by kNobody would belong to it, so the old owner shows that the existing
        // file was written to.
        EXPECT_EQ(st.st_uid, c.fileOwner);
        EXPECT_EQ(st.st_mode & 07777, 0666u);
        EXPECT_EQ(Names(shared), std::vector<std::string>{"a.pzb"});
        EXPECT_TRUE(Names(cache / "vanoria").empty());
    }
}

TEST_F(SaveFileTest, TemporaryNamesAreShortAndStaleOnesAreRemoved) {
    // File names on Linux usually end at 255 bytes. At 254, a temporary named after the full file
    // name plus a suffix of two or more characters would not fit.
    const std::string longName = std::string(250, 'n') + ".pzb";  // 254 characters: legal
    const fs::path path = folder / longName;
    const fs::path other = folder / "other.pzb";
    // What killed saves left: of this file by a gone process, of this file by a live one, and
    // of another file.
    std::string made;
    // Creates a temporary and closes it without finishing the save, which is what a killed save
    // leaves. made receives the full path; the bare name is returned.
    auto leave = [&](const fs::path& target) {
        const int fd = CreateSaveTemporary(folder, target, SaveTemporary::kNewContents, made);
        EXPECT_GE(fd, 0);
        close(fd);
        return fs::path(made).filename().string();
    };
    const std::string live = leave(path);
    const std::string otherFiles = leave(other);
    std::string stale = live;
    const std::string ownPid = std::to_string(getpid());
    // The search includes both dashes, so it does not match the same digits inside a longer
    // number. Adding 1 steps over the first dash, and just the id is replaced: -4242- becomes -
    // followed by the dead id and -.
    stale.replace(stale.find("-" + ownPid + "-") + 1, ownPid.size(),
                  std::to_string(DeadProcessId()));
    fs::rename(folder / live, folder / stale);
    // Made after the rename, so the folder now holds one temporary of the same file from a dead
    // process and one from a live process.
    const std::string liveAgain = leave(path);
    EXPECT_LT(liveAgain.size(), 32u);

    ASSERT_EQ(WriteFileAtomically(path, "new"), 1);
    EXPECT_EQ(ReadText(path), "new");
    // The stale name is absent and the temporary of this save is gone as well. Those of the live
    // process and of the other file must stay, as they may still be in use.
    std::vector<std::string> expected = {liveAgain, otherFiles, longName};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
}

// The handler a tool installs removes the temporary of a save that a signal ends.
TEST_F(SaveFileTest, ASignalDuringASaveRemovesItsTemporary) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const pid_t child = fork();
        // The signal ends the process that raises it, so each one gets its own child, and the
        // handlers are not installed in the test program.
        if (child == 0) {
            RemoveTemporaryOnSignals();
            std::string made;
            const int fd =
                CreateSaveTemporary(folder, folder / "a.pzb", SaveTemporary::kNewContents, made);
            // Tells the handler which file to remove, so it must come before the signal is raised.
            SetPendingTemporary(made);
            if (fd >= 0) (void)!write(fd, "half", 4);
            raise(signal);
            _exit(0);  // not reached: the signal ends the process
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // After cleaning up, the handler must still let the process end by the same signal, so
        // that whoever waits for it sees the true cause. A normal exit fails here.
        EXPECT_TRUE(WIFSIGNALED(status));
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal);
        }
        // Neither the half-written temporary nor a.pzb may exist. This also leaves the folder
        // empty for the next signal.
        EXPECT_TRUE(Names(folder).empty());
    }
}

}  // namespace
}  // namespace vanoria
