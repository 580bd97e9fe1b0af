// The ellipse and line tools: their XOR previews and release edits run the same rasterisers.
#pragma once

namespace vanoria {

// Puts Circle, CircleFill and Line into the picture view's tool table (Rect and RectFill are
// built into the view). Calling it again changes nothing.
void InstallShapeTools();

}  // namespace vanoria
