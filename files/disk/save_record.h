// The copy of a file's old contents that an in-place rewrite leaves on disk until it is done,
// with what tells, after a crash, which file it belongs to and whether that file was finished.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vanoria {

struct SaveRecord {
    uint64_t device = 0;  // of the file being rewritten
    uint64_t inode = 0;
    std::string path;  // the name it was saved under, absolute
    std::string oldBytes;
    uint64_t newSize = 0;  // what the rewrite puts in, to tell a finished file
    uint64_t newHash = 0;
};

// A short checksum of `bytes`, enough to tell one version of a file from another.
uint64_t ContentHash(std::string_view bytes);

// Creates the record in `folder` under its one name for the file (".vnb-DEVICE-INODE", so a
// file has at most one), whole and synced with its folder before it returns 1. A record of
// this process's user already standing there is replaced; 0 with errno otherwise.
int PlaceSaveRecord(const std::string& folder, const SaveRecord& record, std::string& made);

// The names in `folder` that may be records of a file with this inode (its device number may
// have changed since, as after a restart).
std::vector<std::string> SaveRecordsIn(const std::string& folder, uint64_t inode);

enum class RecordRead { kValid, kTorn, kForeign };

// Reads a record without following a link or waiting on a FIFO. kForeign for what this
// process's user must not trust (another owner than itself or `fileOwner`, not a plain file, a
// second name) and leave alone; kTorn for a record cut short or spoilt, which the save that
// wrote it never went past.
RecordRead ReadSaveRecord(const std::string& path, uid_t fileOwner, SaveRecord& record);

}  // namespace vanoria
