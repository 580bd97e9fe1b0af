// The modes of the main window, shared by the views, the shell and the analysis.
#pragma once

#include <cstdint>

namespace vanoria {

enum EditMode : int16_t {
    kModeNone = 0,  // the mode dialog was cancelled, or there is no main window
    kModeNumberInput = 1,
    kModePicture = 2,
    kModeSolving = 3,
};

}  // namespace vanoria
