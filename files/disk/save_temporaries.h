// The short-lived files of a save: their short names, the one a signal must remove, and the
// stale ones that killed saves left behind.
#pragma once

#include <string>

namespace vanoria {

// What a save leaves beside a file while it runs: the new contents on their way to a rename, or
// a copy of the old contents while the file is rewritten in place.
enum class SaveTemporary { kNewContents, kOldContents };

// Creates an empty private file for a save of `target` in `folder`, named by a short hash of
// the target's absolute path and this process's id, so that a long file name never makes it too
// long and a later save can tell whose it is. Returns the descriptor (and `made` its path) or -1
// with errno.
int CreateSaveTemporary(const std::string& folder, const std::string& target, SaveTemporary kind,
                        std::string& made);

// Removes the temporaries of `kind` for `target` in `folder` whose process is gone.
void RemoveStaleTemporaries(const std::string& folder, const std::string& target,
                            SaveTemporary kind);

// The new-contents file a signal must remove; empty text when there is none. Kept in a static
// buffer so that a signal handler can reach it.
void SetPendingTemporary(const std::string& path);
// Async-signal-safe: unlinks the pending temporary, if any.
void RemovePendingTemporary();

// SIGINT, SIGTERM and SIGHUP remove the pending temporary, then end the process as the signal
// would have.
void RemoveTemporaryOnSignals();

// The folder for copies of old contents when a file's own folder takes no new file; with
// `create` it is made (mode 0700) when missing. Empty when there is no home folder, when it is
// missing and not made, and when it is not this user's alone (owned by another user, writable
// by the group or others): such a folder is not used, and the refusal is reported once.
std::string SaveCacheFolder(bool create);
// ($XDG_CACHE_HOME or ~/.cache)/vanoria, checked or not; empty when neither variable says where.
std::string CacheFolderPath();

}  // namespace vanoria
