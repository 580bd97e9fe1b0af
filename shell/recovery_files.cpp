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

#include "files/pzb_format.h"
#include "shell/atomic_write.h"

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

// The pid of "recovery-<pid>.pzb"; 0 for any other name.
int PidOfCopyName(const std::string& name) {
    const std::size_t prefix = sizeof kPrefix - 1, suffix = sizeof kCopySuffix - 1;
    if (name.size() <= prefix + suffix || name.compare(0, prefix, kPrefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kCopySuffix) != 0)
        return 0;
    const std::string digits = name.substr(prefix, name.size() - prefix - suffix);
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::atoi(digits.c_str());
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

std::vector<RecoveryCopy> LeftRecoveryCopies(const std::string& folder) {
    std::vector<RecoveryCopy> copies;
    DIR* dir = folder.empty() ? nullptr : opendir(folder.c_str());
    if (!dir) return copies;
    while (dirent* entry = readdir(dir)) {
        const int pid = PidOfCopyName(entry->d_name);
        if (pid <= 0 || pid == getpid() || ProgramRuns(pid)) continue;
        RecoveryCopy copy{pid, RecoveryCopyPath(folder, pid), {}, 0};
        struct stat info;
        if (stat(copy.copyPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        copy.writtenAt = info.st_mtime;
        copy.originalPath = ReadStoredPath(NamedPath(folder, pid, kPathSuffix));
        copies.push_back(std::move(copy));
    }
    closedir(dir);
    std::sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
        return a.writtenAt < b.writtenAt;
    });
    return copies;
}

}  // namespace vanoria
