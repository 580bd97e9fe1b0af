// Writing, finding and removing recovery copies.
#include "shell/recovery_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "files/disk/private_folder.h"
#include "files/pzb_format.h"

namespace vanoria {
namespace {

// Keeps recovery copies as pairs of files named after a process id: the puzzle, and beside it the
// path it came from. WriteRecoveryCopy renews a program's pair, RemoveRecoveryCopy deletes one,
// and SetAsideOwnRecoveryCopy renames it so that later writes under the same id do not replace it.
// LeftRecoveryCopies scans the folder for copies that were set aside or whose program has ended.
// The file names carry all the state between runs, so writing and parsing them must stay in step.
constexpr char kPrefix[] = "recovery-";
constexpr char kCopySuffix[] = ".pzb";
constexpr char kPathSuffix[] = ".path";
// A stored path longer than this is not one the program wrote.
constexpr std::size_t kMaxStoredPath = 4096;

std::string OwnName(int pid, const char* suffix) {
    return kPrefix + std::to_string(pid) + suffix;
}

std::string NamedPath(const std::string& folder, int pid, const char* suffix) {
    return folder + "/" + OwnName(pid, suffix);
}

constexpr int kMaxSetAside = 1000;

// At most nine digits: 999999999 still fits an int, so atoi in ParseCopyName cannot overflow.
bool AllDigits(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What "recovery-<pid>.pzb" (a program's own copy) or "recovery-<pid>-<n>.pzb" (one set aside)
// says; pid 0 for any other name.
struct CopyName {
    int pid = 0;
    bool setAside = false;
    std::string stem;  // the name without its suffix
};

// "recovery-412-3.pzb" has the middle part "412-3" and gives pid 412, set aside, with the stem
// "recovery-412-3". "recovery-412-.pzb" is refused, because nothing follows the dash.
CopyName ParseCopyName(const std::string& name) {
    // sizeof counts the closing zero byte, hence the - 1.
    const std::size_t prefix = sizeof kPrefix - 1, suffix = sizeof kCopySuffix - 1;
    if (name.size() <= prefix + suffix || name.compare(0, prefix, kPrefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kCopySuffix) != 0)
        return {};
    const std::string middle = name.substr(prefix, name.size() - prefix - suffix);
    const std::size_t dash = middle.find('-');
    // Without a dash find() gives npos, and substr then takes the whole middle part.
    const std::string digits = middle.substr(0, dash);
    if (!AllDigits(digits) || (dash != std::string::npos && !AllDigits(middle.substr(dash + 1))))
        return {};
    return {std::atoi(digits.c_str()), dash != std::string::npos,
            name.substr(0, name.size() - suffix)};
}

bool ProgramRuns(int pid) {
    // Signal 0 delivers nothing and only checks that the process exists. A failure other than
    // ESRCH, such as EPERM for another user's process, still means that it runs.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

// The puzzle's own path, or empty text when the file beside the copy is missing, is not one
// this user alone wrote, or holds no path.
std::string ReadStoredPath(const PrivateFolder& folder, const std::string& name) {
    std::string text;
    if (!ReadPrivateFile(folder, name, kMaxStoredPath, text)) return {};
    if (text.find('\0') != std::string::npos) return {};
    return text;
}

// When the copy was written; false unless it is a file this user alone wrote.
bool PrivateCopyTime(const PrivateFolder& folder, const std::string& name, int64_t& time) {
    const int fd = OpenPrivateFile(folder, name);
    if (fd < 0) return false;
    struct stat info;
    const bool known = fstat(fd, &info) == 0;
    if (known) time = info.st_mtime;
    close(fd);
    return known;
}

// The file and what a write killed on its way left of its replacement.
void RemoveNamed(const PrivateFolder& folder, const std::string& name) {
    (void)unlinkat(folder.Descriptor(), name.c_str(), 0);
    (void)unlinkat(folder.Descriptor(), ReplacementName(name).c_str(), 0);
}

}  // namespace

std::string RecoveryFolder() {
    return ProgramFolderUnder("XDG_STATE_HOME", ".local/state");
}

std::string RecoveryCopyPath(const std::string& folder, int pid) {
    return NamedPath(folder, pid, kCopySuffix);
}

int WriteRecoveryCopy(const std::string& folder, int pid, const Model& model,
                      const std::string& originalPath) {
    if (folder.empty()) return 0;
    std::vector<uint8_t> bytes;
    // The copies are the user's own work: the folder is the user's alone or not used at all.
    const PrivateFolder own(folder, true);
    if (!own.Usable() || !PzbWriteBytes(model, bytes)) return 0;
    // The path goes first: a copy is only offered with it.
    return ReplacePrivateFile(own, OwnName(pid, kPathSuffix), originalPath) &&
           ReplacePrivateFile(
               own, OwnName(pid, kCopySuffix),
               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void RemoveRecoveryCopy(const std::string& folder, int pid) {
    if (folder.empty()) return;
    const PrivateFolder own(folder, false);
    if (!own.Usable()) return;
    RemoveNamed(own, OwnName(pid, kCopySuffix));
    RemoveNamed(own, OwnName(pid, kPathSuffix));
}

void RemoveRecoveryCopy(const RecoveryCopy& copy) {
    // What a write killed on its way left beside the copy goes with it.
    for (const std::string& path : {copy.copyPath, copy.pathFile}) {
        if (path.empty()) continue;
        unlink(path.c_str());
        unlink(ReplacementName(path).c_str());
    }
}

void SetAsideOwnRecoveryCopy(const std::string& folder, int pid) {
    if (folder.empty()) return;
    const PrivateFolder own(folder, false);
    const int fd = own.Descriptor();
    struct stat info;
    if (!own.Usable() ||
        fstatat(fd, OwnName(pid, kCopySuffix).c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    for (int n = 1; n <= kMaxSetAside; ++n) {
        const std::string stem = kPrefix + std::to_string(pid) + "-" + std::to_string(n);
        if (fstatat(fd, (stem + kCopySuffix).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) continue;
        renameat(fd, OwnName(pid, kPathSuffix).c_str(), fd, (stem + kPathSuffix).c_str());
        renameat(fd, OwnName(pid, kCopySuffix).c_str(), fd, (stem + kCopySuffix).c_str());
        return;
    }
}

std::vector<RecoveryCopy> LeftRecoveryCopies(const std::string& folder) {
    std::vector<RecoveryCopy> copies;
    if (folder.empty()) return copies;
    const PrivateFolder own(folder, false);
    const int listing = own.Usable() ? dup(own.Descriptor()) : -1;
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0) close(listing);
        return copies;
    }
    while (dirent* entry = readdir(dir)) {
        const CopyName name = ParseCopyName(entry->d_name);
        if (name.pid <= 0) continue;
        // A set-aside copy's program has ended, whoever has its id now.
        if (!name.setAside && (name.pid == getpid() || ProgramRuns(name.pid))) continue;
        RecoveryCopy copy;
        copy.pid = name.pid;
        copy.copyPath = own.PathOf(name.stem + kCopySuffix);
        copy.pathFile = own.PathOf(name.stem + kPathSuffix);
        // A link, a FIFO or another user's file is no copy of this user's work.
        if (!PrivateCopyTime(own, name.stem + kCopySuffix, copy.writtenAt)) continue;
        copy.originalPath = ReadStoredPath(own, name.stem + kPathSuffix);
        copies.push_back(std::move(copy));
    }
    closedir(dir);
    std::sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
        return a.writtenAt < b.writtenAt;
    });
    return copies;
}

int RecoveryCopyIsPrivate(const RecoveryCopy& copy) {
    const std::size_t slash = copy.copyPath.rfind('/');
    if (slash == std::string::npos) return 0;
    const PrivateFolder own(copy.copyPath.substr(0, slash), false);
    const int fd = OpenPrivateFile(own, copy.copyPath.substr(slash + 1));
    if (fd < 0) return 0;
    close(fd);
    return 1;
}

}  // namespace vanoria
