// Writing, finding and removing recovery copies.
#include "shell/recovery_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include "files/disk/atomic_write.h"
#include "files/pzb_format.h"

namespace vanoria {
namespace {

constexpr char kPrefix[] = "recovery-";
constexpr char kCopySuffix[] = ".pzb";
constexpr char kPathSuffix[] = ".path";
// A stored path longer than this is not one the program wrote.
constexpr std::size_t kMaxStoredPath = 4096;

std::string NamedPath(const std::string& folder, int pid, const char* suffix) {
    return folder + "/" + kPrefix + std::to_string(pid) + suffix;
}

constexpr int kMaxSetAside = 1000;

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

CopyName ParseCopyName(const std::string& name) {
    const std::size_t prefix = sizeof kPrefix - 1, suffix = sizeof kCopySuffix - 1;
    if (name.size() <= prefix + suffix || name.compare(0, prefix, kPrefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kCopySuffix) != 0)
        return {};
    const std::string middle = name.substr(prefix, name.size() - prefix - suffix);
    const std::size_t dash = middle.find('-');
    const std::string digits = middle.substr(0, dash);
    if (!AllDigits(digits) || (dash != std::string::npos && !AllDigits(middle.substr(dash + 1))))
        return {};
    return {std::atoi(digits.c_str()), dash != std::string::npos,
            name.substr(0, name.size() - suffix)};
}

bool ProgramRuns(int pid) {
    return kill(pid, 0) == 0 || errno != ESRCH;
}

std::string ReadStoredPath(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(kMaxStoredPath + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kMaxStoredPath || text.find('\0') != std::string::npos) return {};
    return text;
}

}  // namespace

std::string RecoveryFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/') return std::string(state) + "/vanoria";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/state/vanoria";
    return {};
}

std::string RecoveryCopyPath(const std::string& folder, int pid) {
    return NamedPath(folder, pid, kCopySuffix);
}

int WriteRecoveryCopy(const std::string& folder, int pid, const Model& model,
                      const std::string& originalPath) {
    if (folder.empty()) return 0;
    std::vector<uint8_t> bytes;
    const std::string copy = RecoveryCopyPath(folder, pid);
    // The copies are the user's own work: the folder is the user's alone when made here.
    if (!EnsureFolderOf(folder) || (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) ||
        !PzbWriteBytes(model, bytes))
        return 0;
    // The path goes first: a copy is only offered with it.
    return WriteFileAtomically(NamedPath(folder, pid, kPathSuffix), originalPath) &&
           WriteFileAtomically(
               copy, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void RemoveRecoveryCopy(const std::string& folder, int pid) {
    if (folder.empty()) return;
    unlink(RecoveryCopyPath(folder, pid).c_str());
    unlink(NamedPath(folder, pid, kPathSuffix).c_str());
}

void RemoveRecoveryCopy(const RecoveryCopy& copy) {
    unlink(copy.copyPath.c_str());
    if (!copy.pathFile.empty()) unlink(copy.pathFile.c_str());
}

void SetAsideOwnRecoveryCopy(const std::string& folder, int pid) {
    if (folder.empty()) return;
    const std::string own = RecoveryCopyPath(folder, pid);
    struct stat info;
    if (lstat(own.c_str(), &info) != 0) return;
    for (int n = 1; n <= kMaxSetAside; ++n) {
        const std::string stem =
            folder + "/" + kPrefix + std::to_string(pid) + "-" + std::to_string(n);
        if (lstat((stem + kCopySuffix).c_str(), &info) == 0) continue;
        rename(NamedPath(folder, pid, kPathSuffix).c_str(), (stem + kPathSuffix).c_str());
        rename(own.c_str(), (stem + kCopySuffix).c_str());
        return;
    }
}

std::vector<RecoveryCopy> LeftRecoveryCopies(const std::string& folder) {
    std::vector<RecoveryCopy> copies;
    DIR* dir = folder.empty() ? nullptr : opendir(folder.c_str());
    if (!dir) return copies;
    while (dirent* entry = readdir(dir)) {
        const CopyName name = ParseCopyName(entry->d_name);
        if (name.pid <= 0) continue;
        // A set-aside copy's program has ended, whoever has its id now.
        if (!name.setAside && (name.pid == getpid() || ProgramRuns(name.pid))) continue;
        RecoveryCopy copy;
        copy.pid = name.pid;
        copy.copyPath = folder + "/" + name.stem + kCopySuffix;
        copy.pathFile = folder + "/" + name.stem + kPathSuffix;
        struct stat info;
        if (stat(copy.copyPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        copy.writtenAt = info.st_mtime;
        copy.originalPath = ReadStoredPath(copy.pathFile);
        copies.push_back(std::move(copy));
    }
    closedir(dir);
    std::sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
        return a.writtenAt < b.writtenAt;
    });
    return copies;
}

}  // namespace vanoria
