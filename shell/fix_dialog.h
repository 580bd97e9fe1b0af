// "答えをひとつにする": the fix search with a progress bar and a stop button, its proposals
// shown on the picture one by one and applied with one click as an ordinary edit.
#pragma once

class QWidget;

namespace vanoria {

// Opens the window over `owner` and runs the search in it, pumping events; the window stays
// open with the list when the search ends.
void RunFixDialog(QWidget* owner);

}  // namespace vanoria
