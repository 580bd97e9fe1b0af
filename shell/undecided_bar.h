// A progress bar for a repair: it runs from the cells line logic first leaves open to none.
#pragma once

#include <QProgressBar>
#include <algorithm>

namespace vanoria {

// `restart` (or a bar still busy, of range 0) takes `undecided` as the new start.
inline void ShowUndecided(QProgressBar* bar, int undecided, bool restart) {
    if (restart || bar->maximum() == 0) bar->setRange(0, std::max(1, undecided));
    bar->setValue(bar->maximum() - std::min(undecided, bar->maximum()));
}

}  // namespace vanoria
