// PZB reading and writing through open files and paths; saving goes through a temporary file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/pzb_format.h"
#include "files/pzb_layout.h"
#include "imaging/ras_memory.h"

namespace vanoria {
namespace {

// Attempts at finding a free temporary name before a save gives up.
constexpr int kTempNameAttempts = 100;

// Keeps errno as the first failure set it while the clean-up calls run.
class ErrnoKeeper {
  public:
    ErrnoKeeper() : saved_(errno) {}
    ~ErrnoKeeper() { errno = saved_; }

  private:
    int saved_;
};

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A save through a symbolic link replaces the file it points to, not the link.
std::string SaveTarget(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Creates a new file next to `target`; a fresh file gets the usual permissions (0666 less the
// umask), a replacement those of the file it replaces.
int CreateTemporary(const std::string& target, std::string& tempPath) {
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat st;
            if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                (void)::fchmod(fd, st.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// Makes the rename itself survive a crash; a folder that cannot be synced is no failure.
void SyncFolderOf(const std::string& target) {
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

int PzbRead(std::FILE* file, Model& model, PzbReadReport* report) {
    // A puzzle within the limits is never longer than kMaxFileBytes; what follows is not read.
    auto* buffer = static_cast<uint8_t*>(RasMalloc(pzb::kMaxFileBytes));
    if (!buffer) {
        if (report) *report = PzbReadReport{{}, PzbFault::kOutOfMemory};
        return 0;
    }
    const std::size_t length = std::fread(buffer, 1, pzb::kMaxFileBytes, file);
    // A failing device or a folder is not a short file; errno tells the caller why.
    if (std::ferror(file)) {
        RasFree(buffer);
        if (report) *report = PzbReadReport{{}, PzbFault::kReadError};
        return 0;
    }
    const int ok = PzbReadBytes(std::span<const uint8_t>(buffer, length), model, report);
    RasFree(buffer);
    return ok;
}

int PzbWrite(std::FILE* file, const Model& model) {
    std::vector<uint8_t> bytes;
    if (!PzbWriteBytes(model, bytes)) return 0;
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 1 : 0;
}

int PzbLoad(const std::string& path, Model& model, PzbReadReport* report) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (report) *report = PzbReadReport{{}, PzbFault::kCannotOpen};
        return 0;
    }
    const int ok = PzbRead(file, model, report);
    std::fclose(file);
    return ok;
}

int PzbSave(const std::string& path, const Model& model) {
    std::vector<uint8_t> bytes;
    if (!PzbWriteBytes(model, bytes)) {
        errno = ENOMEM;
        return 0;
    }
    const std::string target = SaveTarget(path);
    std::string tempPath;
    const int fd = CreateTemporary(target, tempPath);
    if (fd < 0) return 0;
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) {
        ErrnoKeeper keep;
        ::close(fd);
        ::unlink(tempPath.c_str());
        return 0;
    }
    if (::close(fd) != 0 || ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ErrnoKeeper keep;
        ::unlink(tempPath.c_str());
        return 0;
    }
    SyncFolderOf(target);
    return 1;
}

}  // namespace vanoria
