// The list of recently used puzzle files kept in the settings, most recent first.
#pragma once

#include <string>

#include "shell/settings.h"

namespace vanoria {

// Puts `path` (surrounding quotes dropped) first; an older copy of it, compared without case,
// or the oldest entry of a full list gives way. An empty path changes nothing.
void RecentPutFirst(Settings& settings, const std::string& path);
// Takes the first entry equal to `path` (without case) out of the list.
void RecentRemove(Settings& settings, const std::string& path);
int RecentCount(const Settings& settings);

}  // namespace vanoria
