// The 表示 menu's language choices: the system's language or one of the catalogues.
#pragma once

class QMenu;

namespace vanoria {

// Adds the submenu to `view`; a choice goes into the settings and takes effect at the next start.
void AddLanguageMenu(QMenu* view);

}  // namespace vanoria
