// Owner, mode, ACL and extended attributes copied from one open file to another.
#include "files/disk/file_metadata.h"

#include <sys/acl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace vanoria {
namespace {

constexpr char kAclAttributePrefix[] = "system.posix_acl_";

// A filesystem without attributes has none to lose.
bool Unsupported(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP;
}

int KeepOwner(int to, const struct stat& old) {
    if (fchown(to, old.st_uid, old.st_gid) == 0) return 1;
    struct stat now;
    return fstat(to, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
}

int KeepAcl(int from, int to) {
    acl_t acl = acl_get_fd(from);
    if (!acl) return Unsupported(errno) ? 1 : 0;
    const int ok = acl_set_fd(to, acl) == 0;
    acl_free(acl);
    return ok;
}

// Reads a list or a value whose size may change between the size query and the read.
template <typename Query>
int ReadSized(std::vector<char>& out, Query query) {
    for (;;) {
        const ssize_t size = query(nullptr, 0);
        if (size < 0) return 0;
        out.resize(static_cast<std::size_t>(size));
        const ssize_t got = query(out.data(), out.size());
        if (got >= 0) {
            out.resize(static_cast<std::size_t>(got));
            return 1;
        }
        if (errno != ERANGE) return 0;
    }
}

// The ACL travels through its own calls; every other attribute is copied as it stands.
int KeepAttributes(int from, int to) {
    std::vector<char> names;
    if (!ReadSized(names, [from](char* b, std::size_t n) { return flistxattr(from, b, n); }))
        return Unsupported(errno) ? 1 : 0;
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        if (std::strncmp(name, kAclAttributePrefix, sizeof kAclAttributePrefix - 1) == 0) continue;
        if (!ReadSized(value, [from, name](char* b, std::size_t n) {
                return fgetxattr(from, name, b, n);
            }))
            return 0;
        if (fsetxattr(to, name, value.data(), value.size(), 0) != 0) return 0;
    }
    return 1;
}

}  // namespace

int KeepFileMetadata(int from, int to, const struct stat& old) {
    // The owner first: a change of owner clears the set-id bits that the mode then restores.
    if (!KeepOwner(to, old)) return 0;
    if (fchmod(to, old.st_mode & 07777) != 0) return 0;
    return KeepAcl(from, to) && KeepAttributes(from, to);
}

}  // namespace vanoria
