// Putting back what an interrupted in-place save destroyed, from the record it left.
#include "files/disk/interrupted_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "files/disk/deferred_signals.h"
#include "files/disk/in_place_write.h"
#include "files/disk/link_target.h"
#include "files/disk/save_record.h"
#include "files/disk/save_temporaries.h"
#include "files/disk/whole_io.h"

namespace vanoria {
namespace {

using Outcome = SaveRecovery::Outcome;

// The file as it is now, open for writing when it can be.
struct OpenFile {
    int fd = -1;
    int writeError = 0;  // why it is open for reading only
    struct stat st {};
};

bool Opened(const std::string& target, OpenFile& file) {
    constexpr int kFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    file.fd = open(target.c_str(), O_RDWR | kFlags);
    if (file.fd < 0) {
        file.writeError = errno;
        file.fd = open(target.c_str(), O_RDONLY | kFlags);
    }
    if (file.fd < 0) return false;
    if (fstat(file.fd, &file.st) == 0 && S_ISREG(file.st.st_mode)) return true;
    close(file.fd);
    return false;
}

bool Matches(const SaveRecord& record, const OpenFile& file, const std::string& target) {
    if (record.inode != static_cast<uint64_t>(file.st.st_ino)) return false;
    return record.device == static_cast<uint64_t>(file.st.st_dev) ||
           record.path == RecordedName(target);
}

// Neither the old nor the new contents whole, and no larger than the save could make it: a
// file that another program wrote since is not the save's to undo.
bool Damaged(const SaveRecord& record, const std::string& now) {
    const auto Is = [&now](uint64_t size, uint64_t hash) {
        return now.size() == size && ContentHash(now) == hash;
    };
    if (Is(record.oldBytes.size(), ContentHash(record.oldBytes))) return false;
    if (Is(record.newSize, record.newHash)) return false;
    return now.size() <= std::max<uint64_t>(record.oldBytes.size(), record.newSize);
}

SaveRecovery Restore(const OpenFile& file, const SaveRecord& record, const std::string& copy) {
    if (file.writeError) return {Outcome::kCannotRestore, file.writeError, copy};
    const DeferredSignals deferred;
    if (!Rewrite(file.fd, record.oldBytes)) return {Outcome::kCannotRestore, errno, copy};
    unlink(copy.c_str());
    return {Outcome::kRestored, 0, {}};
}

// What the record `copy` says about the open file, and what is done about it.
SaveRecovery Settle(const OpenFile& file, const std::string& target, const std::string& copy) {
    SaveRecord record;
    const RecordRead read = ReadSaveRecord(copy, file.st.st_uid, record);
    // A record cut short was written before its save touched the file.
    if (read == RecordRead::kTorn) unlink(copy.c_str());
    if (read != RecordRead::kValid || !Matches(record, file, target)) return {};
    std::string now;
    if (!ReadAll(file.fd, now)) return {};
    if (Damaged(record, now)) return Restore(file, record, copy);
    unlink(copy.c_str());
    return {};
}

std::vector<std::string> RecordsOf(const std::string& target, const struct stat& st) {
    std::vector<std::string> records = SaveRecordsIn(FolderOfFile(target), st.st_ino);
    const std::string cache = SaveCacheFolder(false);
    if (cache.empty()) return records;
    for (std::string& record : SaveRecordsIn(cache, st.st_ino)) records.push_back(record);
    return records;
}

}  // namespace

SaveRecovery RecoverInterruptedSave(const std::string& path) {
    std::string target;
    struct stat st;
    if (!ResolveWriteTarget(path, target) || stat(target.c_str(), &st) != 0) return {};
    const std::vector<std::string> records =
        S_ISREG(st.st_mode) ? RecordsOf(target, st) : std::vector<std::string>();
    OpenFile file;
    if (records.empty() || !Opened(target, file)) return {};
    SaveRecovery result;
    // A save that holds the file is running, not interrupted.
    if (flock(file.fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        for (const std::string& copy : records)
            if (const SaveRecovery r = Settle(file, target, copy); r.outcome != Outcome::kNothing)
                result = r;
    close(file.fd);
    return result;
}

std::string SaveRecoveryText(const SaveRecovery& recovery) {
    switch (recovery.outcome) {
        case Outcome::kNothing:
            return {};
        case Outcome::kRestored:
            return "an interrupted save had left the file damaged; its contents from before "
                   "that save are restored";
        case Outcome::kCannotRestore:
            return std::string(
                       "an interrupted save left the file damaged, and its contents "
                       "from before cannot be put back (") +
                   std::strerror(recovery.error) + "); they are kept in " + recovery.copy;
    }
    return {};
}

}  // namespace vanoria
