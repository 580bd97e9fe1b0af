// The in-place rewrite: lock, read, record the old contents, rewrite, forget the record.
#include "files/disk/in_place_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "files/disk/deferred_signals.h"
#include "files/disk/private_folder.h"
#include "files/disk/save_record.h"
#include "files/disk/save_temporaries.h"
#include "files/disk/whole_io.h"

namespace vanoria {
namespace {

struct Explained {
    int error = 0;
    std::string text;
};

thread_local Explained lastFailure;

int Explain(int error, std::string text) {
    lastFailure = {error, std::move(text)};
    errno = error;
    return 0;
}

int Fail(int error) {
    errno = error;
    return 0;
}

std::string Reason(int error) {
    return std::string(" (") + std::strerror(error) + ")";
}

// Why the cache folder took no record: `cache` is the folder's path, empty when there is none.
std::string CacheFailure(const std::string& cache, const PrivateFolder* folder, int error) {
    if (cache.empty()) return "no cache folder (HOME is not set)";
    if (folder && folder->Refusal() != FolderRefusal::kNone)
        return "not in the cache folder " + cache + " (" + FolderRefusalText(folder->Refusal()) +
               ")";
    // The cache folder is made when missing: missing still, it could not be made.
    if (!folder || !folder->Usable() || error == ENOENT)
        return "not in the cache folder " + cache + " (it is missing and cannot be made)";
    return "not in the cache folder " + cache + Reason(error);
}

// Beside the file first, where it shares the file's fate; else in the cache folder.
int PlaceRecordSomewhere(const std::string& folder, const SaveRecord& record, std::string& made) {
    if (PlaceSaveRecord(folder, record, made)) return 1;
    const int besideError = errno;
    const std::string cachePath = CacheFolderPath();
    int cacheError = ENOENT;
    std::string failure = CacheFailure(cachePath, nullptr, cacheError);
    if (!cachePath.empty()) {
        const PrivateFolder cache(cachePath, true);
        if (cache.Usable() && PlaceSaveRecord(cache.Path(), record, made)) return 1;
        if (cache.Usable()) cacheError = errno;
        failure = CacheFailure(cachePath, &cache, cacheError);
    }
    return Explain(cacheError, "no folder for a safe copy: not beside the file in " + folder +
                                   Reason(besideError) + ", " + failure);
}

int RewriteOpenFile(int fd, const std::string& target, const std::string& folder,
                    std::string_view bytes) {
    struct stat st;
    if (fstat(fd, &st) != 0) return 0;
    if (!S_ISREG(st.st_mode)) return Fail(EINVAL);
    // Two saves of one file must not mix, and an open must not take a running save for an
    // interrupted one. A filesystem without locks has no one to keep out.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Explain(errno, "the file is being saved by another process");
    SaveRecord record{static_cast<uint64_t>(st.st_dev),
                      static_cast<uint64_t>(st.st_ino),
                      RecordedName(target),
                      {},
                      bytes.size(),
                      ContentHash(bytes)};
    if (!ReadAll(fd, record.oldBytes)) return 0;
    const DeferredSignals deferred;
    std::string made;
    if (!PlaceRecordSomewhere(folder, record, made)) return 0;
    if (Rewrite(fd, bytes)) {
        unlink(made.c_str());
        return 1;
    }
    const int error = errno;
    // Where the old contents cannot be put back now, the record stays for the next open.
    if (Rewrite(fd, record.oldBytes)) unlink(made.c_str());
    return Fail(error);
}

}  // namespace

int WriteInPlace(const std::string& target, const std::string& folder, std::string_view bytes) {
    const int fd = open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return 0;
    const int ok = RewriteOpenFile(fd, target, folder, bytes);
    const int error = errno;
    close(fd);
    errno = error;
    return ok;
}

std::string InPlaceFailureText(int error) {
    return lastFailure.error == error ? lastFailure.text : std::string();
}

void ForgetInPlaceFailure() {
    lastFailure = {};
}

std::string RecordedName(const std::string& file) {
    char folder[PATH_MAX];
    const std::filesystem::path name = std::filesystem::path(file).filename();
    if (!realpath(FolderOfFile(file).c_str(), folder)) return file;
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace vanoria
