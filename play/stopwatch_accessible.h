// The stopwatch as screen readers see it: a clock whose value is the time, with its STOP button.
#pragma once

namespace vanoria {

// Registers the stopwatch's accessible interface with Qt; once per process.
void InstallStopwatchAccessible();

}  // namespace vanoria
