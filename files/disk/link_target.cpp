// Following symbolic links by hand, so that a dangling one still names the file to create.
#include "files/disk/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "files/disk/whole_io.h"

namespace vanoria {
namespace {

// As many links as the kernel follows in one name before it says ELOOP.
constexpr int kMaxLinks = 40;

// The text of the link `link`; empty when it cannot be read.
std::string LinkText(const std::string& link) {
    char text[PATH_MAX];
    const ssize_t n = readlink(link.c_str(), text, sizeof text);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof text) return {};
    return std::string(text, static_cast<std::size_t>(n));
}

}  // namespace

int ResolveWriteTarget(const std::string& path, std::string& target) {
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st;
        // A name that is missing or cannot be looked at is written as it stands: the write
        // itself then says why it fails. A loop among its folders is a loop already.
        if (lstat(current.c_str(), &st) != 0) {
            if (errno == ELOOP) return 0;
            target = current;
            return 1;
        }
        const std::string text = S_ISLNK(st.st_mode) ? LinkText(current) : std::string();
        if (text.empty()) {
            target = current;
            return 1;
        }
        current = text.front() == '/' ? text : FolderOfFile(current) + "/" + text;
    }
    errno = ELOOP;
    return 0;
}

}  // namespace vanoria
