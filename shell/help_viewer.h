// The program's own help window, showing the HTML help pages.
#pragma once

#include <QString>

class QWidget;

namespace vanoria {

// Opens (or raises) the help window on the page "lgcRule" or "KivNemwa"; 0 when the page is
// missing.
int ShowHelpFile(QWidget* owner, const QString& baseName);
// The open help window's title, empty when it is closed (for checks).
QString HelpWindowTitle();

}  // namespace vanoria
