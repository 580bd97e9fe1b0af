// Scroll bars that move by 1 per line and 10 per page and report only the final thumb position.
#include "views/scroll_bars.h"

#include <QSignalBlocker>

namespace vanoria {

void SetUpCellScrollBar(QScrollBar* bar) {
    bar->setSingleStep(kScrollLineStep);
    bar->setPageStep(kScrollPageStep);
    // Dragging the thumb does not move the view; the release does.
    bar->setTracking(false);
}

void SetScrollBarQuietly(QScrollBar* bar, int maximum, int position) {
    {
        const QSignalBlocker blocker(bar);
        bar->setRange(0, maximum < 0 ? 0 : maximum);
        bar->setValue(position);
    }
    // The scroll area shows or hides a bar when its range changes; the view itself hears
    // nothing (it listens to the value only).
    emit bar->rangeChanged(bar->minimum(), bar->maximum());
}

}  // namespace vanoria
