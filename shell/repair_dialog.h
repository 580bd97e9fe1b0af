// "一意になるよう修正...": the repair with its goal, a progress bar and a stop button; the
// repaired picture previewed with its changed cells marked, and applied as one edit.
#pragma once

class QWidget;

namespace vanoria {

// Opens the window over `owner`; with `startNow` the repair to one answer starts at once (the
// last step of a picture import).
void RunRepairDialog(QWidget* owner, bool startNow = false);

}  // namespace vanoria
