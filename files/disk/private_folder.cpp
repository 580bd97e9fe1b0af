// Checks a folder and its files the way a program must before it trusts them with the user's
// work: owner, mode and kind, each taken from the open descriptor rather than the name.
#include "files/disk/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include "files/disk/atomic_write.h"
#include "files/disk/whole_io.h"

namespace vanoria {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
// Write rights a folder or file of the user's own must not give away.
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;
constexpr char kNewSuffix[] = ".new";
constexpr std::size_t kReadBlock = 8192;

void ReportToStandardError(const std::string& path, FolderRefusal why) {
    std::fprintf(stderr, "vanoria: %s: folder not used (%s)\n", path.c_str(),
                 FolderRefusalText(why));
}

struct Reporting {
    std::mutex lock;
    FolderRefusalReporter reporter = ReportToStandardError;
    std::set<std::string> told;
};

Reporting& TheReporting() {
    static Reporting reporting;
    return reporting;
}

void Report(const std::string& path, FolderRefusal why) {
    Reporting& r = TheReporting();
    FolderRefusalReporter reporter = nullptr;
    {
        const std::lock_guard<std::mutex> hold(r.lock);
        if (!r.told.insert(path).second) return;
        reporter = r.reporter;
    }
    if (reporter) reporter(path, why);
}

// Root's links are the system's own; any other user's link could lead anywhere.
bool TrustedLink(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    return st.st_uid == geteuid() || st.st_uid == 0;
}

FolderRefusal CheckFolder(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return FolderRefusal::kNotAFolder;
    if (st.st_uid != geteuid()) return FolderRefusal::kOtherOwner;
    if (st.st_mode & kOthersWrite) return FolderRefusal::kOpenToOthers;
    return FolderRefusal::kNone;
}

int CloseFailing(int fd, int error) {
    close(fd);
    errno = error;
    return -1;
}

int ReadUpTo(int fd, std::size_t limit, std::string& out) {
    char block[kReadBlock];
    out.clear();
    for (;;) {
        const ssize_t n = read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return 0;
        if (n == 0) return 1;
        out.append(block, std::size_t(n));
        if (out.size() > limit) return errno = EFBIG, 0;
    }
}

}  // namespace

const char* FolderRefusalText(FolderRefusal why) {
    switch (why) {
        case FolderRefusal::kNone:
            return "usable";
        case FolderRefusal::kNotAFolder:
            return "not a folder";
        case FolderRefusal::kOtherOwner:
            return "owned by another user";
        case FolderRefusal::kOpenToOthers:
            return "writable by other users";
    }
    return "not usable";
}

PrivateFolder::PrivateFolder(const std::string& path, bool create) : path_(path) {
    if (path.empty()) return;
    struct stat st;
    if (create && lstat(path.c_str(), &st) != 0 && errno == ENOENT &&
        (!EnsureFolderOf(path) || (mkdir(path.c_str(), kFolderMode) != 0 && errno != EEXIST)))
        return;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A link that leads nowhere is no folder either, and nothing is made through it.
        if (errno == ENOTDIR || (errno == ENOENT && lstat(path.c_str(), &st) == 0))
            refusal_ = FolderRefusal::kNotAFolder;
    } else {
        refusal_ = TrustedLink(path) ? CheckFolder(fd) : FolderRefusal::kOtherOwner;
        if (refusal_ == FolderRefusal::kNone)
            fd_ = fd;
        else
            close(fd);
    }
    if (refusal_ != FolderRefusal::kNone) Report(path, refusal_);
}

PrivateFolder::~PrivateFolder() {
    if (fd_ >= 0) close(fd_);
}

std::string PrivateFolder::PathOf(const std::string& name) const {
    return path_.ends_with('/') ? path_ + name : path_ + "/" + name;
}

int CreatePrivateFile(const PrivateFolder& folder, const std::string& name) {
    if (!folder.Usable()) {
        errno = EACCES;
        return -1;
    }
    return openat(folder.Descriptor(), name.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
}

int IsPrivateFile(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return 0;
    errno = S_ISREG(st.st_mode) ? EPERM : EINVAL;
    return S_ISREG(st.st_mode) && st.st_uid == geteuid() && !(st.st_mode & kOthersWrite);
}

int OpenPrivateFile(const PrivateFolder& folder, const std::string& name) {
    if (!folder.Usable()) {
        errno = EACCES;
        return -1;
    }
    // Without O_NONBLOCK the open itself waits for a writer on a FIFO.
    const int fd = openat(folder.Descriptor(), name.c_str(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (!IsPrivateFile(fd)) return CloseFailing(fd, errno);
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return CloseFailing(fd, errno);
    return fd;
}

int ReadPrivateFile(const PrivateFolder& folder, const std::string& name, std::size_t limit,
                    std::string& out) {
    out.clear();
    const int fd = OpenPrivateFile(folder, name);
    if (fd < 0) return 0;
    const int ok = ReadUpTo(fd, limit, out);
    close(fd);
    if (!ok) out.clear();
    return ok;
}

std::string ReplacementName(const std::string& name) {
    return name + kNewSuffix;
}

int ReplacePrivateFile(const PrivateFolder& folder, const std::string& name,
                       std::string_view bytes) {
    const std::string temp = ReplacementName(name);
    // Only this user writes in the folder: a file of that name is one a killed write left.
    (void)unlinkat(folder.Descriptor(), temp.c_str(), 0);
    const int fd = CreatePrivateFile(folder, temp);
    if (fd < 0) return 0;
    int ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && ok) ok = 0, error = errno;
    if (ok && renameat(folder.Descriptor(), temp.c_str(), folder.Descriptor(), name.c_str()) != 0)
        ok = 0, error = errno;
    if (!ok) {
        (void)unlinkat(folder.Descriptor(), temp.c_str(), 0);
        errno = error;
        return 0;
    }
    (void)fsync(folder.Descriptor());
    return 1;
}

FolderRefusalReporter SetFolderRefusalReporter(FolderRefusalReporter reporter) {
    Reporting& r = TheReporting();
    const std::lock_guard<std::mutex> hold(r.lock);
    const FolderRefusalReporter before = r.reporter;
    r.reporter = reporter;
    return before;
}

std::string ProgramFolderUnder(const char* variable, const char* underHome) {
    const char* base = std::getenv(variable);
    if (base && *base == '/') return std::string(base) + "/vanoria";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/" + underHome + "/vanoria";
    return {};
}

}  // namespace vanoria
