// Writes so that a failed or killed save never leaves a damaged file, and the file stays what it
// was: its owner, mode, ACL, attributes and hard links.
#include "files/disk/atomic_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/disk/file_metadata.h"
#include "files/disk/regular_file.h"
#include "files/disk/save_temporaries.h"

namespace vanoria {

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask

enum class Replaced { kDone, kFailed, kCannotKeep };

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 1;
}

int WriteAllAt(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t n = pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return 1;
}

int ReadAll(int fd, std::string& out) {
    char block[8192];
    out.clear();
    for (off_t at = 0;;) {
        const ssize_t n = pread(fd, block, sizeof block, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return 0;
        if (n == 0) return 1;
        out.append(block, static_cast<std::size_t>(n));
        at += n;
    }
}

// A write through a symbolic link replaces the file it points to, not the link.
std::string ResolveLink(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& target) {
    const std::string folder = std::filesystem::path(target).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

// mkstemp makes a private file; a new file gets the usual permissions instead.
void SetNewFileMode(int fd) {
    const mode_t mask = umask(0);
    umask(mask);
    (void)fchmod(fd, kNewFileMode & ~mask);
}

// Makes a rename or a new name survive a crash; a folder that cannot be synced is no failure.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)fsync(fd);
    close(fd);
}

int Fail(int error) {
    errno = error;
    return 0;
}

int CopyMetadataFrom(const std::string& target, int to, const struct stat& old) {
    const int from = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (from < 0) return 0;
    const int kept = KeepFileMetadata(from, to, old);
    close(from);
    return kept;
}

// `old` is the status of the file being replaced, null for a new file.
Replaced ReplaceByRename(const std::string& target, const std::string& folder,
                         std::string_view bytes, const struct stat* old) {
    std::string temp;
    const int fd = CreateSaveTemporary(folder, target, SaveTemporary::kNewContents, temp);
    if (fd < 0) {
        // A folder that takes no new file may still hold a file that can be written.
        const bool denied = errno == EACCES || errno == EPERM;
        return old && denied ? Replaced::kCannotKeep : Replaced::kFailed;
    }
    SetPendingTemporary(temp);
    int ok = WriteAll(fd, bytes);
    int error = ok ? 0 : errno;
    bool kept = true;
    if (ok && old) kept = CopyMetadataFrom(target, fd, *old);
    if (!old) SetNewFileMode(fd);
    if (ok && kept && fsync(fd) != 0) ok = 0, error = errno;
    if (close(fd) != 0 && ok && kept) ok = 0, error = errno;
    if (ok && kept && std::rename(temp.c_str(), target.c_str()) != 0) ok = 0, error = errno;
    if (!ok || !kept) unlink(temp.c_str());
    SetPendingTemporary({});
    if (!kept) return Replaced::kCannotKeep;
    if (!ok) {
        errno = error;
        return Replaced::kFailed;
    }
    SyncFolder(folder);
    return Replaced::kDone;
}

// The copy of the old contents goes beside the file, or to the cache folder when the file's
// folder takes no new file. 1 when it is safely on disk.
int SaveOldContents(const std::string& target, const std::string& folder, std::string_view old,
                    std::string& copy) {
    std::string copyFolder = folder;
    int fd = CreateSaveTemporary(folder, target, SaveTemporary::kOldContents, copy);
    if (fd < 0) fd = CreateCacheTemporary(target, SaveTemporary::kOldContents, copy, copyFolder);
    if (fd < 0) return 0;
    int ok = WriteAll(fd, old) && fsync(fd) == 0;
    const int error = errno;
    if (close(fd) != 0) ok = 0;
    if (!ok) {
        unlink(copy.c_str());
        return Fail(error);
    }
    SyncFolder(copyFolder);
    return 1;
}

int Rewrite(int fd, std::string_view bytes) {
    return WriteAllAt(fd, bytes, 0) && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
           fsync(fd) == 0;
}

int WriteInPlace(const std::string& target, const std::string& folder, std::string_view bytes) {
    const int fd = open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st {};
    if (fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) errno = EINVAL;
    std::string old, copy;
    if (!S_ISREG(st.st_mode) || !ReadAll(fd, old) || !SaveOldContents(target, folder, old, copy)) {
        const int error = errno;
        close(fd);
        return Fail(error);
    }
    if (!Rewrite(fd, bytes)) {
        const int error = errno;
        // The copy stays where the old contents could not be put back.
        if (Rewrite(fd, old)) unlink(copy.c_str());
        close(fd);
        return Fail(error);
    }
    close(fd);
    unlink(copy.c_str());
    return 1;
}

void RemoveStaleCopies(const std::string& target, const std::string& folder) {
    RemoveStaleTemporaries(folder, target, SaveTemporary::kOldContents);
    const std::string cache = SaveCacheFolder(false);
    if (!cache.empty()) RemoveStaleTemporaries(cache, target, SaveTemporary::kOldContents);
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

std::string WriteFailureText(const std::string& path, int error) {
    if (IsSpecialFile(path)) return "not a regular file";
    return std::string("cannot write the file (") + std::strerror(error) + ")";
}

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return Fail(ENOENT);
    const std::string target = ResolveLink(path);
    const std::string folder = FolderOf(target);
    struct stat st;
    const bool exists = stat(target.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
    // A rename over a device or a FIFO would put a plain file in its place.
    if (exists && !S_ISREG(st.st_mode)) return Fail(EINVAL);
    RemoveStaleTemporaries(folder, target, SaveTemporary::kNewContents);
    // A rename would leave the other names of the file with the old contents.
    Replaced result = exists && st.st_nlink > 1
                          ? Replaced::kCannotKeep
                          : ReplaceByRename(target, folder, bytes, exists ? &st : nullptr);
    if (result == Replaced::kCannotKeep)
        result = WriteInPlace(target, folder, bytes) ? Replaced::kDone : Replaced::kFailed;
    if (result != Replaced::kDone) return 0;
    RemoveStaleCopies(target, folder);
    return 1;
}

}  // namespace vanoria
