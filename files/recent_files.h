// The eight most recently used puzzle files, most recent first, and their File-menu items.
#pragma once

#include <QString>
#include <string>

#include "shell/settings.h"

class QMenu;

namespace vanoria {

constexpr int kRecentFirstId = 1120;  // menu ids 1120..1127

// Entries before the first empty one (at most eight).
int RecentCount(const Settings& settings);
// Puts `path` first; surrounding double quotes are dropped. Its older entry (compared without
// case) or, in a full list, the oldest entry gives way. An empty path changes nothing.
void RecentPutFirst(Settings& settings, const std::string& path);
// Takes the first entry equal to `path` (without case) out of the list; the later ones move up.
void RecentRemove(Settings& settings, const std::string& path);
// The folder part of a path: up to and including its last separator, the whole path without one.
std::string FolderOf(const std::string& path);
// currentPath := entry i, currentFolder := its folder part.
void TakeCurrentFromRecent(const Settings& settings, int i, std::string& currentPath,
                           std::string& currentFolder);
// "&k entry" for item k (0-based); an empty entry leaves the number part alone.
QString RecentItemText(int k, const std::string& entry);
// Gives the eight items of the pull-down (actions whose data are the ids 1120..1127) their texts;
// they are enabled only while they name a file.
void RecentRebuildMenu(QMenu* fileMenu, const Settings& settings);

}  // namespace vanoria
