// Files left as an in-place save leaves them when it is cut off half-way, made without a kill.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "files/disk/in_place_write.h"
#include "files/disk/save_record.h"

namespace vanoria::test {

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// How many records stand in the folders (".vnb-" names).
inline int RecordsIn(std::initializer_list<std::filesystem::path> folders) {
    int count = 0;
    for (const std::filesystem::path& in : folders)
        if (std::filesystem::is_directory(in))
            for (const auto& entry : std::filesystem::directory_iterator(in))
                count += entry.path().filename().string().starts_with(".vnb-");
    return count;
}

// Rewrites the file's bytes without giving it a new inode.
inline void OverwriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// `path` holding `oldBytes` gets a record of them in `recordFolder`, then the first `cut` bytes
// of `newBytes` over them (no cut at all when `cut` is past the end, as when the process died
// before the truncation); `contents` says what the file holds then. Returns the record's path.
inline std::string LeaveInterruptedSave(const std::filesystem::path& path,
                                        const std::string& oldBytes, const std::string& newBytes,
                                        std::size_t cut, const std::filesystem::path& recordFolder,
                                        std::string* contents = nullptr) {
    OverwriteFile(path, oldBytes);
    struct stat st {};
    stat(path.c_str(), &st);
    const SaveRecord record{static_cast<uint64_t>(st.st_dev),
                            static_cast<uint64_t>(st.st_ino),
                            RecordedName(path),
                            oldBytes,
                            newBytes.size(),
                            ContentHash(newBytes)};
    std::string made;
    std::filesystem::create_directories(recordFolder);
    PlaceSaveRecord(recordFolder, record, made);
    std::string now = newBytes.substr(0, cut);
    if (cut < oldBytes.size()) now += oldBytes.substr(cut);
    OverwriteFile(path, now);
    if (contents) *contents = now;
    return made;
}

}  // namespace vanoria::test
