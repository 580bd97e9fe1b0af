// The eight most recently used puzzle files, most recent first, and their File-menu items.
#include "files/recent_files.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

namespace vanoria {
namespace {

// Keeps the recent paths packed at the front of settings.recentFiles, so the first empty slot ends
// the list and no count is stored. Adding and removing both look the path up without regard to
// case, then shift the neighbours by one so that no gap appears. The menu functions only read the
// slots, so RecentRebuildMenu has to run after a change for the items to show it.
bool SamePath(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

int FindEntry(const Settings& settings, const std::string& path) {
    const int n = RecentCount(settings);
    for (int i = 0; i < n; ++i)
        if (SamePath(settings.recentFiles[i], path)) return i;
    return -1;
}

std::string Unquoted(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        return path.substr(1, path.size() - 2);
    return path;
}

}  // namespace

int RecentCount(const Settings& settings) {
    int n = 0;
    while (n < kRecentFileSlots && !settings.recentFiles[n].empty()) ++n;
    return n;
}

void RecentPutFirst(Settings& settings, const std::string& rawPath) {
    // This copy also lets a caller pass one of the entries itself, which the shift below
    // overwrites.
    const std::string path = Unquoted(rawPath);
    // A path the settings file could not hold again is not kept.
    if (path.empty() || path.size() >= std::size_t(kRecentPathBytes)) return;
    int j = FindEntry(settings, path);
    // Slot j is the one given up: with A B C, putting B gives j = 1 and B A C, while putting D
    // gives j = 3 and D A B C. In a full list j is 7 and the last entry drops out.
    if (j < 0) j = std::min(RecentCount(settings), kRecentFileSlots - 1);
    for (int i = j; i > 0; --i) settings.recentFiles[i] = settings.recentFiles[i - 1];
    settings.recentFiles[0] = path;
}

void RecentRemove(Settings& settings, const std::string& path) {
    const int n = RecentCount(settings);
    const int j = FindEntry(settings, path);
    if (j < 0) return;
    for (int i = j; i < n - 1; ++i) settings.recentFiles[i] = settings.recentFiles[i + 1];
    // Without this, the last entry would stand twice after a shift.
    settings.recentFiles[n - 1].clear();
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

void TakeCurrentFromRecent(const Settings& settings, int i, std::string& currentPath,
                           std::string& currentFolder) {
    if (i < 0 || i >= kRecentFileSlots) return;
    currentPath = settings.recentFiles[i];
    currentFolder = FolderOf(currentPath);
}

QString RecentItemText(int k, const std::string& entry) {
    // An '&' of the path is text, not the item's shortcut.
    QString path = QString::fromStdString(entry);
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(k + 1).arg(path);
}

void RecentRebuildMenu(QMenu* fileMenu, const Settings& settings) {
    if (!fileMenu) return;
    for (QAction* action : fileMenu->actions()) {
        // An action whose data is no number reads as 0, so k is negative and it is skipped.
        const int k = action->data().toInt() - kRecentFirstId;
        if (k < 0 || k >= kRecentFileSlots) continue;
        action->setText(RecentItemText(k, settings.recentFiles[k]));
        action->setEnabled(!settings.recentFiles[k].empty());
    }
}

}  // namespace vanoria
