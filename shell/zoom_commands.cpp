// Zoom without a dialog: Ctrl and the wheel over the picture, Ctrl+plus, Ctrl+minus and Ctrl+0,
// one cell size at a time (the scale's own step) around the cell under the mouse.
#include <QCursor>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "views/device_pixels.h"
#include "views/picture_view.h"

namespace vanoria {
namespace {

// The offset, a whole number of cells of logical size `mag`, that puts `cell` under the device
// pixel `pixel` at the device cell size m.
int AnchoredOffset(int cell, int pixel, int m, int mag) {
    return std::max(cell - pixel / m, 0) * mag;
}

}  // namespace

void MainWindow::ZoomAround(int mag, QPoint anchor) {
    EditorState& editor = Editor();
    const int old = editor.EditMag();
    mag = std::clamp(mag, kMinEditMag, kMaxEditMag);
    if (mag == old || !picture_) return;
    // The cell drawn under the anchor, in the device pixels the views draw in.
    const QPoint pixel = DevicePoint(anchor, editor.pixelRatio);
    const int oldDevice = editor.DeviceMag(), newDevice = editor.DeviceMagFor(mag);
    const int cellX = (pixel.x() + editor.DeviceOffset(editor.scrollX)) / oldDevice;
    const int cellY = (pixel.y() + editor.DeviceOffset(editor.scrollY)) / oldDevice;
    ApplyMagnification(mag, AnchoredOffset(cellX, pixel.x(), newDevice, mag),
                       AnchoredOffset(cellY, pixel.y(), newDevice, mag));
}

void MainWindow::ZoomRequested(int steps, int px, int py) {
    ZoomAround(Editor().EditMag() + steps, QPoint(px, py));
}

void MainWindow::ZoomStep(int steps) {
    if (!picture_) return;
    QWidget* viewport = picture_->viewport();
    QPoint anchor = viewport->mapFromGlobal(QCursor::pos());
    const CellPos key = picture_->keyCursor();
    const EditorState& e = Editor();
    const double m = e.ShownMag();
    if (!viewport->rect().contains(anchor)) {
        anchor = key.x != kNoCell ? QPointF((key.x + 0.5) * m - e.ShownOffset(e.scrollX),
                                            (key.y + 0.5) * m - e.ShownOffset(e.scrollY))
                                        .toPoint()
                                  : viewport->rect().center();
    }
    const int mag = steps == 0 ? EditorState::kDefaultEditMag : Editor().EditMag() + steps;
    ZoomAround(mag, anchor);
}

void AddZoomShortcuts(MainWindow& window) {
    struct Keys {
        const char* sequences;  // alternatives separated by "; "
        int steps;
    };
    // Ctrl+= is Ctrl+plus without Shift on keyboards that put + above =.
    for (const Keys& keys : {Keys{"Ctrl++; Ctrl+=", 1}, Keys{"Ctrl+-", -1}, Keys{"Ctrl+0", 0}}) {
        for (const QKeySequence& sequence :
             QKeySequence::listFromString(QString::fromLatin1(keys.sequences))) {
            auto* shortcut = new QShortcut(sequence, &window);
            const int steps = keys.steps;
            QObject::connect(shortcut, &QShortcut::activated, &window,
                             [&window, steps] { window.ZoomStep(steps); });
        }
    }
}

}  // namespace vanoria
