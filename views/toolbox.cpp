// Building, rebuilding and destroying the toolbox; the current colour, tool and position text.
#include "views/toolbox.h"
#include "dialogs/tool_window.h"

#include <QGuiApplication>
#include <QPointer>

#include "imaging/bitmap_stack.h"
#include "imaging/button_pictures.h"
#include "resources/resource_pictures.h"
#include "views/device_pixels.h"
#include "views/editor_state.h"
#include "views/number_input.h"
#include "views/number_input_box.h"
#include "views/tool_shapes.h"
#include "views/toolbox_accessible.h"
#include "views/toolbox_state.h"

namespace vanoria {
namespace {

// Manages the one toolbox of the process and the functions the rest of the program reaches it
// through. CreateToolbox fits the width to the editing mode and keeps the standing strip if
// nothing relevant changed; otherwise it tears it down, loads the tool faces and builds the strip
// docked in the client area or inside a pop-up. The shared ToolboxState holds guarded pointers
// that turn null when Qt deletes a widget, so the setters store their value and redraw only if a
// strip exists. The current colour and tool live in Editor().
constexpr int kDockedX = -5;
constexpr int kDockedWidth = 2048;
constexpr int kDockedMargin = 40;
constexpr int kFloatingMargin = 10;
constexpr int kPositionBoxWidth = 90;
constexpr int kToolSide = 24;

const char* const kToolNames[kToolCount] = {"Pencil", "Rect",       "RectFill",
                                            "Circle", "CircleFill", "Line"};

// The gap between the number input window and the position box.
constexpr int kInputGap = 25;

int WidthForMode(int mode) {
    const int input = kInputLeft + NumberInputBoxSize().width() + kInputGap;
    const int left = mode == kModePicture ? 403 : mode == kModeNumberInput ? input : 234;
    return left + kPositionBoxWidth;
}

bool PopupSetting() {
    const Settings* s = Editor().settings;
    return s && s->ToolBoxPopup;
}

// The up and down faces of each tool from its "%sUpBmp" picture, in the device pixels of
// `ratio`; a missing picture leaves the tool without faces, and it can still be chosen by its
// place.
void LoadToolFaces(ToolboxState& t, const ButtonColors& colors, double ratio) {
    if (t.stack) StackDelete(t.stack);
    const QSize side = DeviceSize(QSize(kToolSide, kToolSide), ratio);
    t.stack = StackCreate("ToolCommand2Stack", side.width(), side.height());
    t.faceColors = colors;
    t.facesRatio = ratio;
    for (int i = 0; i < kToolCount; ++i) {
        t.upFace[i] = t.downFace[i] = 0;
        const QImage bitmap =
            LoadBitmapForRatio(QStringLiteral("%1UpBmp").arg(kToolNames[i]), ratio);
        if (!t.stack || bitmap.isNull()) continue;
        const int loaded = StackAddBitmap(t.stack, bitmap);
        QImage picture;
        if (!loaded || !StackGet(t.stack, loaded, &picture)) continue;
        if (IsDarkFace(colors)) picture = InkForDarkFace(picture);
        t.upFace[i] = StackAddPicture(t.stack, MakeButtonUp(picture, colors));
        t.downFace[i] = StackAddPicture(t.stack, MakeButtonDown(picture, colors));
        StackRemove(t.stack, loaded);
    }
}

void BuildDocked(ToolboxState& t, QWidget* client) {
    t.margin = kDockedMargin;
    t.strip = new ToolboxStrip(client);
    t.strip->setGeometry(kDockedX, 0, kDockedWidth, kToolboxHeight);
    t.strip->show();
}

void BuildFloating(ToolboxState& t, QWidget* client) {
    t.margin = kFloatingMargin;
    t.popup = new ToolboxPopup(client->window(), t.width);
    t.strip = new ToolboxStrip(t.popup);
    t.strip->setGeometry(0, kToolboxHandle, t.width, kToolboxHeight);
    ShowToolWindow(t.popup);
}

}  // namespace

ToolboxState& Toolbox() {
    static ToolboxState state;
    return state;
}

ToolboxListener& TheToolboxListener() {
    static ToolboxListener listener;
    return listener;
}

void CreateToolbox(QWidget* client) {
    if (!client) return;
    ToolboxState& t = Toolbox();
    InstallShapeTools();
    const int width = WidthForMode(Editor().mode);
    if (width != t.width) {
        DestroyToolbox();
        t.width = width;
    }
    const bool popup = PopupSetting();
    if (t.strip && t.builtPopup == popup) return;
    DestroyToolbox();
    LoadToolFaces(t, ButtonColorsFrom(client->palette()), client->devicePixelRatioF());
    popup ? BuildFloating(t, client) : BuildDocked(t, client);
    t.builtPopup = popup;
}

// Deleting a widget clears its QPointer, so a second call deletes null and does nothing. Width,
// margin and position text survive for the next build.
void DestroyToolbox() {
    ToolboxState& t = Toolbox();
    if (t.popup)
        delete t.popup.data();  // the strip goes with it
    else
        delete t.strip.data();
    if (t.stack) StackDelete(t.stack);
    t.stack = 0;
}

void RepaintToolbox() {
    if (ToolboxStrip* strip = Toolbox().strip) strip->repaint();
}

void RecolorToolbox() {
    ToolboxState& t = Toolbox();
    if (!t.strip) return;
    // The application's palette: the strip's own may not have taken the new one yet.
    LoadToolFaces(t, ButtonColorsFrom(QGuiApplication::palette()), t.facesRatio);
    if (t.popup) t.popup->update();
    RepaintToolbox();
}

void FollowToolFacesRatio(double ratio) {
    ToolboxState& t = Toolbox();
    if (ratio != t.facesRatio) LoadToolFaces(t, t.faceColors, ratio);
}

int ToolboxMargin() {
    return Toolbox().margin;
}

QWidget* ToolboxWindow() {
    return Toolbox().strip;
}

QWidget* ToolboxPopupWindow() {
    return Toolbox().popup;
}

int ToolboxWidth() {
    return Toolbox().width;
}

const uint32_t* ToolboxColors() {
    return Editor().model ? Editor().model->ColorTable : kStartColors;
}

int16_t GetCurrentColor() {
    return Editor().currentColor;
}

void SetCurrentColor(int16_t color) {
    if (color == Editor().currentColor) return;
    Editor().currentColor = color;
    if (ToolboxStrip* strip = Toolbox().strip) strip->RedrawColorBox();
}

int16_t GetCurrentTool() {
    return Editor().currentTool;
}

QString ToolboxPositionText() {
    return Toolbox().positionText;
}

void SetToolboxPositionText(const QString& text) {
    ToolboxState& t = Toolbox();
    if (text == t.positionText) return;
    t.positionText = text;
    if (t.strip) t.strip->update();
    AnnounceToolboxPosition(t.strip);
}

}  // namespace vanoria
