// The maximum-answers dialog "多解答時の最大解答数".
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace vanoria {

// Modal. `accept` gets the typed text on OK and returns 1 to close (the value was taken or the
// text was empty) or 0 to keep the dialog open. A call while it is open is ignored.
void EditCalcTurnDialog(QWidget* owner, int calcTurn,
                        const std::function<int(const std::string&)>& accept);

}  // namespace vanoria
