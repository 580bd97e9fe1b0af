// The question before a picture edit replaces clues that the picture does not give.
#pragma once

class QWidget;

namespace vanoria {

// Asks whether to draw from a known answer (when one fits the clues), to derive the clues from
// the picture as it is, or to leave everything (Cancel, also Esc). True when the edit may go
// on; drawing from the answer has put it into the working layer and the picture.
bool AskClueReplacement(QWidget* owner);

}  // namespace vanoria
