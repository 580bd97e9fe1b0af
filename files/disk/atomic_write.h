// Replacing a file whole: the new bytes go to a temporary file that is renamed over the old one,
// or, where a rename would change what the file is, into the file itself after a safe copy.
#pragma once

#include <string>
#include <string_view>

namespace vanoria {

// Writes `bytes` to `path` so that a failure leaves the old contents. Through a symbolic link
// the file it points to is written, and a dangling link's target is created; links that go
// round in a loop are refused (ELOOP). A replaced file keeps its owner, group, mode, ACL and
// extended attributes: the new bytes go to a short-named temporary file beside it, renamed over
// it; a file with other hard links, or one whose owner or attributes the process cannot give,
// is rewritten in place (WriteInPlace) after a record of its old contents is on disk. What an
// interrupted save of the same file left is settled first (RecoverInterruptedSave), and stale
// temporaries of killed saves of it are removed. A FIFO, a device or a socket is refused
// (errno EINVAL; see IsSpecialFile). 1 on success; on failure errno tells the first failure.
int WriteFileAtomically(const std::string& path, std::string_view bytes);
// Why a WriteFileAtomically of `path` failed, in a few words for a message, `error` being the
// errno it left: "not a regular file" for a FIFO or a device, what kept an in-place rewrite
// from starting, a loop of links, else the system's reason.
std::string WriteFailureText(const std::string& path, int error);
// Creates the folder of `path` and its parents when missing; 1 when it is there afterwards.
int EnsureFolderOf(const std::string& path);

}  // namespace vanoria
