// Which file a write to a name goes to when the name is a symbolic link.
#pragma once

#include <string>

namespace vanoria {

// The name a write of `path` must create or replace: `path` itself unless it is a symbolic link;
// a link is followed, link after link, to a file, to something that is not a link, or to a name
// that does not exist yet (a dangling link, whose target the write creates). 0 with errno ELOOP
// when the links lead round in a loop (or nest deeper than the system follows).
int ResolveWriteTarget(const std::string& path, std::string& target);

}  // namespace vanoria
