// Short temporary names that carry their owner's process id, and their removal.
#include "files/disk/save_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/disk/private_folder.h"

namespace vanoria {
namespace {

constexpr char kNewPrefix[] = ".vnw-";
constexpr char kOldPrefix[] = ".vnb-";
constexpr char kUniqueSuffix[] = "XXXXXX";
constexpr uint32_t kHashBasis = 2166136261u;
constexpr uint32_t kHashPrime = 16777619u;
constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP};

char pendingPath[PATH_MAX];
volatile sig_atomic_t pendingSet = 0;

uint32_t NameHash(const std::string& text) {
    uint32_t hash = kHashBasis;
    for (unsigned char c : text) hash = (hash ^ c) * kHashPrime;
    return hash;
}

// The same file named relatively or absolutely gets the same temporaries.
std::string AbsoluteName(const std::string& target) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(target, error);
    return error ? target : absolute.lexically_normal().string();
}

// ".vnw-HASH8-" : the part of a name that ties a temporary to its target.
std::string NameStem(const std::string& target, SaveTemporary kind) {
    char stem[32];
    std::snprintf(stem, sizeof stem, "%s%08x-",
                  kind == SaveTemporary::kNewContents ? kNewPrefix : kOldPrefix,
                  NameHash(AbsoluteName(target)));
    return stem;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The process id of a name "STEM PID - XXXXXX"; 0 when the rest is not of that shape.
pid_t OwnerOf(const char* rest) {
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(rest, &end, 10);
    if (errno || end == rest || *end != '-' || pid <= 0) return 0;
    return static_cast<pid_t>(pid);
}

bool ProcessGone(pid_t pid) {
    return kill(pid, 0) != 0 && errno == ESRCH;
}

void OnFatalSignal(int signal) {
    RemovePendingTemporary();
    ::signal(signal, SIG_DFL);
    raise(signal);
}

}  // namespace

int CreateSaveTemporary(const std::string& folder, const std::string& target, SaveTemporary kind,
                        std::string& made) {
    std::string name =
        InFolder(folder, NameStem(target, kind) + std::to_string(getpid()) + "-" + kUniqueSuffix);
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) made = name;
    return fd;
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& target,
                            SaveTemporary kind) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const std::string stem = NameStem(target, kind);
    while (const dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, stem.c_str(), stem.size()) != 0) continue;
        const pid_t owner = OwnerOf(entry->d_name + stem.size());
        if (owner == 0 || !ProcessGone(owner)) continue;
        const std::string path = InFolder(folder, entry->d_name);
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(path.c_str());
    }
    closedir(dir);
}

void SetPendingTemporary(const std::string& path) {
    pendingSet = 0;
    if (path.empty() || path.size() >= sizeof pendingPath) return;
    // A handler must never see the flag set over a half-copied name.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(pendingPath, path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    pendingSet = 1;
}

void RemovePendingTemporary() {
    if (pendingSet) unlink(pendingPath);
    pendingSet = 0;
}

void RemoveTemporaryOnSignals() {
    for (int signal : kFatalSignals) {
        struct sigaction action {};
        action.sa_handler = OnFatalSignal;
        sigemptyset(&action.sa_mask);
        for (int other : kFatalSignals) sigaddset(&action.sa_mask, other);
        sigaction(signal, &action, nullptr);
    }
}

std::string CacheFolderPath() {
    return ProgramFolderUnder("XDG_CACHE_HOME", ".cache");
}

std::string SaveCacheFolder(bool create) {
    const std::string folder = CacheFolderPath();
    if (folder.empty()) return {};
    const PrivateFolder cache(folder, create);
    return cache.Usable() ? folder : std::string();
}

}  // namespace vanoria
