// Replacing a file whole: the new bytes go to a temporary file that is renamed over the old one.
#pragma once

#include <string>
#include <string_view>

namespace vanoria {

// Writes `bytes` to a temporary file in the folder of `path`, flushes it
// to disk and renames it over `path`; through a symbolic link the file it points to is replaced,
// and a replaced file keeps its permissions. 1 on success; on failure the old file is untouched,
// the temporary file is removed and errno tells the first failure.
int WriteFileAtomically(const std::string& path, std::string_view bytes);
// Creates the folder of `path` and its parents when missing; 1 when it is there afterwards.
int EnsureFolderOf(const std::string& path);

}  // namespace vanoria
