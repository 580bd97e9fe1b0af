// The start-up picture shown for a moment before the mode dialog.
#pragma once

class QWidget;

namespace vanoria {

constexpr int kSplashMilliseconds = 2000;

// Modal; closes itself after `milliseconds`. With VANORIA_SPLASH_PROBE set in the environment
// it prints "splash-shown <nanoseconds since the epoch>" on its first paint (the start-up
// benchmark reads it).
void ShowSplash(QWidget* owner, int milliseconds = kSplashMilliseconds);

}  // namespace vanoria
