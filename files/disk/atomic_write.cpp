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
#include "files/disk/in_place_write.h"
#include "files/disk/interrupted_save.h"
#include "files/disk/link_target.h"
#include "files/disk/regular_file.h"
#include "files/disk/save_temporaries.h"
#include "files/disk/whole_io.h"

namespace vanoria {

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask

enum class Replaced { kDone, kFailed, kCannotKeep };

// mkstemp makes a private file; a new file gets the usual permissions instead.
void SetNewFileMode(int fd) {
    const mode_t mask = umask(0);
    umask(mask);
    (void)fchmod(fd, kNewFileMode & ~mask);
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

// Copies of old contents that earlier versions of the program kept under their process's name.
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
    if (std::string explained = InPlaceFailureText(error); !explained.empty()) return explained;
    const std::string reason = std::string(" (") + std::strerror(error) + ")";
    if (error == ELOOP)
        return "cannot write the file: its symbolic links go round in a loop" + reason;
    return "cannot write the file" + reason;
}

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
    ForgetInPlaceFailure();
    if (path.empty()) return Fail(ENOENT);
    std::string target;
    if (!ResolveWriteTarget(path, target)) return 0;
    const std::string folder = FolderOfFile(target);
    // Old contents that an interrupted save damaged come back first: they are what this save
    // must keep should it be interrupted too.
    (void)RecoverInterruptedSave(target);
    struct stat st;
    const bool found = stat(target.c_str(), &st) == 0;
    // What cannot be looked at is not taken for missing: a rename would cut its other links.
    if (!found && errno != ENOENT) return 0;
    const bool exists = found && !S_ISDIR(st.st_mode);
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
