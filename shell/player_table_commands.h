// The player's table: crossing off numbers, red lines, the lines under the mouse (view menu),
// the pause (edit menu).
#pragma once

namespace vanoria {

class MainWindow;

// Runs the command when it is one of these; false otherwise.
bool RunPlayerTableCommand(MainWindow& window, int id);
// The check marks from the settings.
void ShowPlayerTableChecks(const MainWindow& window);
// Paused, the board is hidden and the stopwatch stands still until resumed.
void SetPaused(MainWindow& window, bool paused);
// Full screen or not, as the settings remember it.
void ApplyFullScreen(MainWindow& window);

}  // namespace vanoria
