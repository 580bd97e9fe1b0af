// The recent-file list: eight slots, an empty slot ends the list.
#include "shell/recent_list.h"

#include <QString>
#include <algorithm>

#include "shell/command_line.h"

namespace vanoria {
namespace {

// Keeps the used slots of the recent list packed at the front, so that the first empty slot marks
// its end. Adding and removing both find an entry by comparison without case and shift its
// neighbours by one place to keep the order without gaps.
bool SamePath(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

int FindEntry(const Settings& settings, const std::string& path, int count) {
    for (int i = 0; i < count; ++i) {
        if (SamePath(settings.recentFiles[i], path)) return i;
    }
    return -1;
}

}  // namespace

int RecentCount(const Settings& settings) {
    int n = 0;
    while (n < kRecentFileSlots && !settings.recentFiles[n].empty()) ++n;
    return n;
}

void RecentPutFirst(Settings& settings, const std::string& rawPath) {
    std::string path = WithoutQuotes(rawPath);
    if (path.empty() || path.size() >= std::size_t(kRecentPathBytes)) return;
    int n = RecentCount(settings);
    int j = FindEntry(settings, path, n);
    // A new path goes in at the end: with 3 entries j is 3, the first free slot; with all 8 used j
    // is 7 and the oldest is overwritten.
    if (j < 0) j = std::min(n, kRecentFileSlots - 1);
    // Runs downwards so that each entry is copied before it is overwritten.
    for (int i = j; i > 0; --i) settings.recentFiles[i] = settings.recentFiles[i - 1];
    settings.recentFiles[0] = path;
}

void RecentRemove(Settings& settings, const std::string& path) {
    int n = RecentCount(settings);
    int j = FindEntry(settings, path, n);
    if (j < 0) return;
    for (int i = j; i < n - 1; ++i) settings.recentFiles[i] = settings.recentFiles[i + 1];
    // After the shift the last entry is there twice, or was itself the one to remove.
    settings.recentFiles[n - 1].clear();
}

}  // namespace vanoria
