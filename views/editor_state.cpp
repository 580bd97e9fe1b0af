// The process's one editor state.
#include "views/editor_state.h"

#include <algorithm>
#include <cmath>

namespace vanoria {

int EditorState::DeviceMagFor(int mag) const {
    if (pixelRatio == 1.0) return mag;
    return std::max(int(std::lround(mag * pixelRatio)), kMinEditMag);
}

EditorState& Editor() {
    static EditorState state;
    return state;
}

}  // namespace vanoria
