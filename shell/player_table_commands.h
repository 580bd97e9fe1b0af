// The view menu's commands for the player's table: crossing off numbers and red lines.
#pragma once

namespace vanoria {

class MainWindow;

// Runs the command when it is one of these; false otherwise.
bool RunPlayerTableCommand(MainWindow& window, int id);
// The check marks from the settings.
void ShowPlayerTableChecks(const MainWindow& window);

}  // namespace vanoria
