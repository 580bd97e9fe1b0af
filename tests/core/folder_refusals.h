// What the folder checks told, kept for a test to compare: install NoteRefusal as the reporter.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "files/disk/private_folder.h"

namespace vanoria::test {

using Refusal = std::pair<std::string, FolderRefusal>;

inline std::vector<Refusal>& Refusals() {
    static std::vector<Refusal> told;
    return told;
}

inline void NoteRefusal(const std::string& path, FolderRefusal why) {
    Refusals().push_back({path, why});
}

}  // namespace vanoria::test
