// Telling the desktop's user about a file an interrupted save had damaged, as it is opened.
#pragma once

#include <string>

class QWidget;

namespace vanoria {

// Puts back the old contents of `path` when an interrupted save left it damaged (see
// RecoverInterruptedSave) and says so in a message owned by `owner`; silent otherwise.
void RestoreInterruptedSave(QWidget* owner, const std::string& path);

}  // namespace vanoria
