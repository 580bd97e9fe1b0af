// New, open and save of the one puzzle, and the question whether to save a changed one.
#pragma once

#include <string>

class QWidget;

namespace vanoria {

void NewPuzzle(QWidget* owner);
// Reads a PZB file into the model and shows it for the current mode; 1 on success. A file that
// cannot be read leaves the document as the reader left it and returns 0 without a message.
int OpenPuzzle(QWidget* owner, const std::string& path);
int OpenFileDialog(QWidget* owner);
// Saves to currentPath (asking for a name when there is none); 1 when written.
int SaveCommand(QWidget* owner);
int SaveAsDialog(QWidget* owner);
// Asks whether to save a changed puzzle. With `mayCancel` (closing the program) the answer can
// be Cancel, and a save that fails also keeps the program open: 0 means "do not go on".
int SavePrompt(QWidget* owner, bool mayCancel = false);
void TakeCurrentFromRecent(int index);
// A dropped file is opened as a recent-file item is.
void OpenDroppedFile(QWidget* owner, const std::string& path);

}  // namespace vanoria
