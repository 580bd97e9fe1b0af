// Mouse buttons as the views see them: Ctrl with the left button acts as the right button.
#include "views/mouse_buttons.h"

namespace vanoria {

MouseButtons NormalizeMouseButtons(const QMouseEvent& event) {
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    MouseButtons out;
    out.button = event.button();
    out.leftHeld = event.buttons() & Qt::LeftButton;
    out.rightHeld = event.buttons() & Qt::RightButton;
    if (ctrl && out.button == Qt::LeftButton) out.button = Qt::RightButton;
    if (ctrl && out.leftHeld) {
        out.leftHeld = false;
        out.rightHeld = true;
    }
    return out;
}

}  // namespace vanoria
