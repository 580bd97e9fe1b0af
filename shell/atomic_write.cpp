// Writes through a temporary file so that a failed write never leaves a damaged file behind.
#include "shell/atomic_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vanoria {

namespace {

constexpr char kTempSuffix[] = ".XXXXXX";
constexpr mode_t kNewFileMode = 0666;  // less the umask

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 1;
}

// A write through a symbolic link replaces the file it points to, not the link.
std::string ResolveLink(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// mkstemp makes a private file; a new file gets the usual permissions instead, a replacement
// those of the file it replaces.
void SetMode(int fd, const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        (void)fchmod(fd, st.st_mode & 07777);
        return;
    }
    const mode_t mask = umask(0);
    umask(mask);
    (void)fchmod(fd, kNewFileMode & ~mask);
}

// Makes the rename itself survive a crash; a folder that cannot be synced is no failure.
void SyncFolderOf(const std::string& target) {
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)fsync(fd);
    close(fd);
}

}  // namespace

int EnsureFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return 1;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::filesystem::is_directory(folder, error)) return 1;
    errno = error ? error.value() : ENOTDIR;
    return 0;
}

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        errno = ENOENT;
        return 0;
    }
    const std::string target = ResolveLink(path);
    std::string temp = target + kTempSuffix;
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return 0;
    SetMode(fd, target);
    int ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = 0;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = 0;
        error = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        errno = error;
        return 0;
    }
    SyncFolderOf(target);
    return 1;
}

}  // namespace vanoria
