// Opening input that must be a plain file without blocking on FIFOs and devices.
#include "files/disk/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vanoria {
namespace {

bool IsSpecialMode(mode_t mode) {
    return !S_ISREG(mode) && !S_ISDIR(mode);
}

}  // namespace

InputOpen OpenRegularFile(const std::string& path, std::FILE*& file) {
    file = nullptr;
    // Without O_NONBLOCK the open itself waits for a writer on a FIFO.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // A socket cannot be opened at all (ENXIO), nor a device without its driver: they are still
    // no regular files, which says more than the reason of the open.
    if (fd < 0) {
        const int error = errno;
        if (IsSpecialFile(path)) return InputOpen::kSpecialFile;
        errno = error;
        return InputOpen::kCannotOpen;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return InputOpen::kCannotOpen;
    }
    if (IsSpecialMode(st.st_mode)) {
        close(fd);
        return InputOpen::kSpecialFile;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) (void)fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file = fdopen(fd, "rb");
    if (!file) {
        const int error = errno;
        close(fd);
        errno = error;
        return InputOpen::kCannotOpen;
    }
    return InputOpen::kOpened;
}

int IsSpecialFile(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return 0;
    return IsSpecialMode(st.st_mode) ? 1 : 0;
}

}  // namespace vanoria
