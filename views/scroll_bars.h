// Scroll bars that move by 1 per line and 10 per page and report only the final thumb position.
#pragma once

#include <QScrollBar>

namespace vanoria {

constexpr int kScrollLineStep = 1;
constexpr int kScrollPageStep = 10;

void SetUpCellScrollBar(QScrollBar* bar);
// Sets range and position without telling the view (the position is clamped to the range); the
// scroll area still shows the bar or hides it.
void SetScrollBarQuietly(QScrollBar* bar, int maximum, int position);

}  // namespace vanoria
