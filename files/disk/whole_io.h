// Whole reads and writes on open descriptors, retried over short counts and interruptions.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace vanoria {

// 1 when every byte went out; 0 with errno.
int WriteAll(int fd, std::string_view bytes);
int WriteAllAt(int fd, std::string_view bytes, off_t at);
// Reads the file from its start to its end; 0 with errno.
int ReadAll(int fd, std::string& out);
// Puts `bytes` over the file's contents from its start, cuts it to their length and syncs it.
int Rewrite(int fd, std::string_view bytes);
// Makes a new or removed name in `folder` survive a crash; a folder that cannot be synced is no
// failure.
void SyncFolder(const std::string& folder);
// The folder a file named `path` lives in: "." for a bare name.
std::string FolderOfFile(const std::string& path);

}  // namespace vanoria
