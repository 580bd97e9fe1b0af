// The 表示 menu's colour schemes: the platform's palette, our light one or our dark one.
#pragma once

class QMenu;

namespace vanoria {

// Adds the submenu to `view`; a choice goes into the settings and is applied at once.
void AddColorSchemeMenu(QMenu* view);

}  // namespace vanoria
