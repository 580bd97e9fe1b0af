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
// Writes the model and its own path, each file atomically as a new file of mode 0600 renamed
// over the old, in a folder of this user's alone (made so when missing); a folder that is
// another user's or writable by others is not used. 1 on success (errno otherwise).
int WriteRecoveryCopy(const std::string& folder, int pid, const Model& model,
                      const std::string& originalPath);
// Removes the copy of `pid` and the path beside it.
void RemoveRecoveryCopy(const std::string& folder, int pid);
// Removes a copy found by LeftRecoveryCopies and the path beside it.
void RemoveRecoveryCopy(const RecoveryCopy& copy);
// A copy under this process's id was left by an earlier program that had the same id: it is
// renamed out of the way before this program writes its own. Call once, before the first write.
void SetAsideOwnRecoveryCopy(const std::string& folder, int pid);
// The copies of programs that no longer run, oldest first (this process's own never). Only a
// folder of this user's alone is looked in, and only copies that are regular files of this
// user's that no one else may write are offered; a path beside a copy that is not such a file
// is not read (the copy is offered as a new puzzle). Nothing there is waited on.
std::vector<RecoveryCopy> LeftRecoveryCopies(const std::string& folder);
// 1 while the copy is still a file LeftRecoveryCopies would offer: checked again right before
// it is opened.
int RecoveryCopyIsPrivate(const RecoveryCopy& copy);

}  // namespace vanoria
