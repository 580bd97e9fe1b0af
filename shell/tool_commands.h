// The toolbox's place in the main window, and the file commands' ties to the main window.
#pragma once

namespace vanoria {

class MainWindow;

// Joins the file commands to the program's document (App()) and the main window, and the small
// dialogs' messages to the program's message box; call once at start-up, after the settings
// are read.
void InstallToolCommands();
// Builds the toolbox for the current mode and pop-up setting (docked in the client area, or
// floating) and gives the layout its margin. SetMode calls it; the layout is redone afterwards.
void PlaceToolbox(MainWindow& window);
// "ツールボックスポップアップ(&T)": flips ToolBoxPopup, its check mark, rebuilds the toolbox and
// lays the window out again.
void ToggleToolboxPopup(MainWindow& window);
// After the document was replaced: the views, the layout and the undo commands follow it;
// `newColors` also redraws what shows the colour table.
void RefreshForNewDocument(bool newColors);

}  // namespace vanoria
