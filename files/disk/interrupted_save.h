// Finding, when a file is opened, what an interrupted in-place save of it left, and putting the
// file's old contents back.
#pragma once

#include <string>

namespace vanoria {

struct SaveRecovery {
    enum class Outcome {
        kNothing,        // no interrupted save, or one that had finished or not yet begun
        kRestored,       // the file was damaged and holds its old contents again
        kCannotRestore,  // the file is damaged and its old contents stay in `copy`
    };
    Outcome outcome = Outcome::kNothing;
    int error = 0;  // why they could not be put back
    std::string copy;
};

// Looks for the record an interrupted in-place save of `path` (the file, through its links)
// left beside it or in the cache folder. When the file holds neither its whole old nor its
// whole new contents, its old contents are written back and the record removed; a record of a
// save that had finished, or whose file was changed since, is just removed. A record another
// user could have planted is left alone; so is a file a running save holds.
SaveRecovery RecoverInterruptedSave(const std::string& path);

// One line for the user about a restore or a failed one; empty for kNothing.
std::string SaveRecoveryText(const SaveRecovery& recovery);

}  // namespace vanoria
