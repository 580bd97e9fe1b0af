// The on-disk form of the copy an in-place rewrite keeps: a fixed header, the saved name, the old
// bytes and a checksum over all of it, so that a record cut short by a crash is told apart.
#include "files/disk/save_record.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/disk/whole_io.h"

namespace vanoria {
namespace {

constexpr char kPrefix[] = ".vnb-";
constexpr char kMagic[] = "VNBSAVE1";
constexpr std::size_t kMagicBytes = sizeof kMagic - 1;
constexpr std::size_t kWordBytes = sizeof(uint64_t);
constexpr std::size_t kHeaderWords = 6;  // device, inode, new size and hash, old size, path size
constexpr std::size_t kHeaderBytes = kMagicBytes + kHeaderWords * kWordBytes;
// Larger records are not ones this program wrote for a file it keeps.
constexpr off_t kMaxRecordBytes = off_t{1} << 30;
constexpr mode_t kRecordMode = 0600;
constexpr uint64_t kHashBasis = 14695981039346656037ull;
constexpr uint64_t kHashPrime = 1099511628211ull;
constexpr int kHashShift = 29;

std::string RecordName(uint64_t device, uint64_t inode) {
    return kPrefix + std::to_string(device) + "-" + std::to_string(inode);
}

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

void PutWord(std::string& out, uint64_t word) {
    out.append(reinterpret_cast<const char*>(&word), kWordBytes);
}

uint64_t TakeWord(std::string_view& in) {
    uint64_t word = 0;
    std::memcpy(&word, in.data(), kWordBytes);
    in.remove_prefix(kWordBytes);
    return word;
}

std::string Encode(const SaveRecord& record) {
    std::string out(kMagic, kMagicBytes);
    for (uint64_t word : {record.device, record.inode, record.newSize, record.newHash,
                          uint64_t{record.oldBytes.size()}, uint64_t{record.path.size()}})
        PutWord(out, word);
    out += record.path;
    out += record.oldBytes;
    PutWord(out, ContentHash(out));
    return out;
}

bool Decode(std::string_view in, SaveRecord& record) {
    if (in.size() < kHeaderBytes + kWordBytes) return false;
    std::string_view tail = in.substr(in.size() - kWordBytes);
    if (TakeWord(tail) != ContentHash(in.substr(0, in.size() - kWordBytes))) return false;
    if (in.substr(0, kMagicBytes) != std::string_view(kMagic, kMagicBytes)) return false;
    in.remove_prefix(kMagicBytes);
    record.device = TakeWord(in);
    record.inode = TakeWord(in);
    record.newSize = TakeWord(in);
    record.newHash = TakeWord(in);
    const uint64_t oldSize = TakeWord(in);
    const uint64_t pathSize = TakeWord(in);
    const uint64_t body = in.size() - kWordBytes;
    if (pathSize > body || oldSize != body - pathSize) return false;
    record.path.assign(in.substr(0, pathSize));
    record.oldBytes.assign(in.substr(pathSize, oldSize));
    return true;
}

// 1 when `name` is a leftover of this user's that may go.
int RemoveOwnLeftover(const std::string& name) {
    struct stat st;
    if (lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) return 0;
    return unlink(name.c_str()) == 0;
}

int CreateRecordFile(const std::string& name) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int fd = open(name.c_str(), kFlags, kRecordMode);
    if (fd >= 0 || errno != EEXIST || !RemoveOwnLeftover(name)) return fd;
    return open(name.c_str(), kFlags, kRecordMode);
}

}  // namespace

uint64_t ContentHash(std::string_view bytes) {
    // A word at a time: a save hashes the old and the new contents whole.
    uint64_t hash = kHashBasis ^ bytes.size();
    for (; bytes.size() >= kWordBytes; bytes.remove_prefix(kWordBytes)) {
        uint64_t word;
        std::memcpy(&word, bytes.data(), kWordBytes);
        hash = (hash ^ word) * kHashPrime;
        hash ^= hash >> kHashShift;
    }
    for (unsigned char c : bytes) hash = (hash ^ c) * kHashPrime;
    return hash;
}

int PlaceSaveRecord(const std::string& folder, const SaveRecord& record, std::string& made) {
    const std::string name = InFolder(folder, RecordName(record.device, record.inode));
    const int fd = CreateRecordFile(name);
    if (fd < 0) return 0;
    int ok = WriteAll(fd, Encode(record)) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && ok) ok = 0, error = errno;
    if (!ok) {
        unlink(name.c_str());
        errno = error;
        return 0;
    }
    SyncFolder(folder);
    made = name;
    return 1;
}

std::vector<std::string> SaveRecordsIn(const std::string& folder, uint64_t inode) {
    std::vector<std::string> found;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return found;
    const std::string ending = "-" + std::to_string(inode);
    while (const dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        const bool room = name.size() > sizeof kPrefix - 1 + ending.size();
        if (!room || !name.starts_with(kPrefix) || !name.ends_with(ending)) continue;
        // ".vnb-DEVICE-INODE", whatever the device: not a copy another version named otherwise.
        name = name.substr(sizeof kPrefix - 1, name.size() - (sizeof kPrefix - 1) - ending.size());
        if (!name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos)
            found.push_back(InFolder(folder, entry->d_name));
    }
    closedir(dir);
    return found;
}

RecordRead ReadSaveRecord(const std::string& path, uid_t fileOwner, SaveRecord& record) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return RecordRead::kForeign;
    struct stat st;
    const bool trusted = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
                         (st.st_uid == geteuid() || st.st_uid == fileOwner);
    std::string bytes;
    const bool read = trusted && st.st_size <= kMaxRecordBytes && ReadAll(fd, bytes);
    close(fd);
    if (!trusted) return RecordRead::kForeign;
    return read && Decode(bytes, record) ? RecordRead::kValid : RecordRead::kTorn;
}

}  // namespace vanoria
