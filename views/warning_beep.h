// The exclamation beep of refused input; a test may listen for it instead of the speaker.
#pragma once

#include <functional>

namespace vanoria {

void WarningBeep();
// Replaces the beep (an empty function restores the system's beep).
void SetWarningBeepHook(std::function<void()> hook);

}  // namespace vanoria
