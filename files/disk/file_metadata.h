// Carrying what a file is besides its bytes over to the file that replaces it.
#pragma once

#include <sys/stat.h>

namespace vanoria {

// Gives `to` the owner, group, mode, access ACL and extended attributes of `from` (whose
// status is `old`). 1 when all of it was kept; 0 when some of it cannot be given (another
// user's file, a group the process is not in, attributes only a privileged process may set).
int KeepFileMetadata(int from, int to, const struct stat& old);

}  // namespace vanoria
