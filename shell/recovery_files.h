// Recovery copies of unsaved puzzles: one per running program in the XDG state folder, named
// after its process id, with the path of the puzzle's own file beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/puzzle_model.h"

namespace vanoria {

// ($XDG_STATE_HOME or ~/.local/state)/vanoria; empty when neither variable says where.
std::string RecoveryFolder();

struct RecoveryCopy {
    int pid = 0;
    std::string copyPath;      // the PZB file
    std::string originalPath;  // the puzzle's own file; empty for a new puzzle
    int64_t writtenAt = 0;     // seconds since the epoch
    std::string pathFile;      // where the original path is kept
};

std::string RecoveryCopyPath(const std::string& folder, int pid);
// Writes the model and its own path, each file atomically; 1 on success (errno otherwise).
int WriteRecoveryCopy(const std::string& folder, int pid, const Model& model,
                      const std::string& originalPath);
// Removes the copy of `pid` and the path beside it.
void RemoveRecoveryCopy(const std::string& folder, int pid);
// Removes a copy found by LeftRecoveryCopies and the path beside it.
void RemoveRecoveryCopy(const RecoveryCopy& copy);
// A copy under this process's id was left by an earlier program that had the same id: it is
// renamed out of the way before this program writes its own. Call once, before the first write.
void SetAsideOwnRecoveryCopy(const std::string& folder, int pid);
// The copies of programs that no longer run, oldest first (this process's own never).
std::vector<RecoveryCopy> LeftRecoveryCopies(const std::string& folder);

}  // namespace vanoria
