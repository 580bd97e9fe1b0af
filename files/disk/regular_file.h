// Opening input that must be a plain file: a FIFO or a device is refused, never waited on.
#pragma once

#include <cstdio>
#include <string>

namespace vanoria {

enum class InputOpen { kOpened, kCannotOpen, kSpecialFile };

// Opens `path` for binary reading. A FIFO, a device or a socket (after following symbolic
// links) is refused without blocking and `file` stays null; on kCannotOpen errno says why. A
// folder opens (reading it fails with EISDIR).
InputOpen OpenRegularFile(const std::string& path, std::FILE*& file);

// 1 when `path`, after following symbolic links, names a FIFO, a device or a socket; 0 for a
// regular file, a folder or nothing at all.
int IsSpecialFile(const std::string& path);

}  // namespace vanoria
