// What the toolbox keeps between its builds (one toolbox per process).
#pragma once

#include <QPointer>
#include <QString>

#include "imaging/button_pictures.h"
#include "views/toolbox.h"

namespace vanoria {

struct ToolboxState {
    QPointer<ToolboxStrip> strip;
    QPointer<ToolboxPopup> popup;
    bool builtPopup = false;
    int width = 403 + 90;  // picture mode's
    int margin = 40;
    int stack = 0;  // "ToolCommand2Stack"
    int upFace[kToolCount] = {};
    int downFace[kToolCount] = {};
    // What the faces in the stack were made for.
    ButtonColors faceColors;
    double facesRatio = 1.0;
    QString positionText;
};

ToolboxState& Toolbox();

}  // namespace vanoria
