// The mode dialog as screen readers see it: its four picture buttons as buttons.
#pragma once

namespace vanoria {

// Registers the mode dialog's accessible interface with Qt; once per process.
void InstallModeDialogAccessible();

}  // namespace vanoria
