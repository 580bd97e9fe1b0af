// Mouse buttons as the views see them: Ctrl with the left button acts as the right button.
#pragma once

#include <QMouseEvent>

namespace vanoria {

struct MouseButtons {
    Qt::MouseButton button = Qt::NoButton;  // the button that went down or up
    bool leftHeld = false;
    bool rightHeld = false;
};

// Lets a one-button mouse erase and mark: a left press, release or drag with Ctrl held is
// reported as the right button.
MouseButtons NormalizeMouseButtons(const QMouseEvent& event);

}  // namespace vanoria
