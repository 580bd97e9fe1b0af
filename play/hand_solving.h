// Solving by hand: the answer check of the STOP button and the reset of the player's work.
#pragma once

#include <QString>
#include <cstdint>

#include "model/puzzle_model.h"

class QWidget;

namespace vanoria {

// "%02d:%02d:%02d" of hours, minutes and seconds; hours may take more than two places. A
// negative count (a damaged file) shows as 00:00:00.
QString StopwatchText(int32_t seconds);
// The clock's next count; it stays at the largest count instead of wrapping round.
int32_t NextStopwatchCount(int32_t seconds);

// The message of a correct answer: the answer's name when the puzzle has one, then the time.
QString CorrectAnswerText(const Model& model);
// Runs when STOP is released over the button: a correct answer is told with the time and the
// work is cleared; a wrong one is told and nothing changes.
void CheckHandSolvedAnswer();
// Told the time of each correct answer before the message shows it; null tells no one.
void SetCorrectAnswerListener(void (*listener)(int32_t seconds));
// Clears the player's work and the done marks, repaints every view, and sets the clock to 0.
void ResetHandSolving();

}  // namespace vanoria
