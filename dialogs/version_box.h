// The version box: the program's picture in a small modal window.
#pragma once

class QWidget;

namespace vanoria {

// Modal. If the box is somehow already open, it is raised and a beep sounds instead.
void ShowVersionBox(QWidget* owner);
// 1 while the box is open (for checks).
int IsVersionBoxOpen();

}  // namespace vanoria
