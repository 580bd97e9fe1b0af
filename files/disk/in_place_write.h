// Rewriting a file in its own place, for when a rename over it would change what it is.
#pragma once

#include <string>
#include <string_view>

namespace vanoria {

// Puts `bytes` into the regular file `target` itself (its other names see them too), so that it
// always holds the whole old or the whole new contents: a record of the old contents goes to
// disk first (in `folder`, the file's own, or else in the cache folder), the signals that would
// end the process wait until the file is whole again, and a process killed or a machine stopped
// half-way leaves the record for the next open to put back (RecoverInterruptedSave). The
// record is removed after success. 1 on success; 0 with errno and the file's old contents.
int WriteInPlace(const std::string& target, const std::string& folder, std::string_view bytes);

// The words for the last failure of WriteInPlace in this thread when the system's reason alone
// would mislead ("no folder for a safe copy: ..."), if it left `error`; else empty text.
std::string InPlaceFailureText(int error);
// Forgets that failure, at the start of another save.
void ForgetInPlaceFailure();

// The name of `file` to record: absolute, through its folder's real path.
std::string RecordedName(const std::string& file);

}  // namespace vanoria
