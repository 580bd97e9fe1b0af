// Whole reads and writes on open descriptors.
#include "files/disk/whole_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vanoria {
namespace {

constexpr std::size_t kReadBlockBytes = 8192;

}  // namespace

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
    char block[kReadBlockBytes];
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

int Rewrite(int fd, std::string_view bytes) {
    return WriteAllAt(fd, bytes, 0) && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
           fsync(fd) == 0;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)fsync(fd);
    close(fd);
}

std::string FolderOfFile(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

}  // namespace vanoria
