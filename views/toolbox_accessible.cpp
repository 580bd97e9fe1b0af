// The toolbox strip's parts for screen readers; pressing one clicks its area.
#include "views/toolbox_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "views/accessible_children.h"
#include "views/accessible_events.h"
#include "views/editor_state.h"
#include "views/painted_part_accessible.h"
#include "views/spoken_texts.h"
#include "views/toolbox.h"

namespace vanoria {
namespace {

constexpr int64_t kPartKey = 256;  // an area's parts are told apart by their index below it

const char* const kToolWords[kToolCount] = {
    QT_TRANSLATE_NOOP("ToolboxAccessible", "鉛筆"),
    QT_TRANSLATE_NOOP("ToolboxAccessible", "四角"),
    QT_TRANSLATE_NOOP("ToolboxAccessible", "塗りつぶした四角"),
    QT_TRANSLATE_NOOP("ToolboxAccessible", "円"),
    QT_TRANSLATE_NOOP("ToolboxAccessible", "塗りつぶした円"),
    QT_TRANSLATE_NOOP("ToolboxAccessible", "直線"),
};

enum class Area { ColorBox, Swatch, Tool, Position };

struct Part {
    Area area;
    int index = 0;  // the colour 1..15 or the tool
};

bool ShowsTools() {
    return Editor().mode == kModePicture;
}

// The parts in order: colour box, palette, tools (drawing mode only), position box.
int PartCount() {
    return 1 + kToolboxSwatches + (ShowsTools() ? kToolCount : 0) + 1;
}

Part PartAt(int index) {
    if (index == 0) return {Area::ColorBox};
    if (index <= kToolboxSwatches) return {Area::Swatch, index};
    const int tool = index - kToolboxSwatches - 1;
    if (ShowsTools() && tool < kToolCount) return {Area::Tool, tool};
    return {Area::Position};
}

int IndexOfPart(Part part) {
    switch (part.area) {
        case Area::ColorBox:
            return 0;
        case Area::Swatch:
            return part.index >= 1 && part.index <= kToolboxSwatches ? part.index : -1;
        case Area::Tool:
            if (!ShowsTools() || part.index < 0 || part.index >= kToolCount) return -1;
            return kToolboxSwatches + 1 + part.index;
        case Area::Position:
            return PartCount() - 1;
    }
    return -1;
}

QRect PartRect(Part part) {
    switch (part.area) {
        case Area::ColorBox:
            return ToolboxStrip::ColorBoxRect();
        case Area::Swatch:
            return ToolboxStrip::SwatchRect(part.index);
        case Area::Tool:
            return ToolboxStrip::ToolRect(part.index);
        case Area::Position:
            return ToolboxStrip::PositionBoxRect();
    }
    return {};
}

QString PartName(Part part) {
    switch (part.area) {
        case Area::ColorBox:
            return QCoreApplication::translate("ToolboxAccessible", "現在の色: %1")
                .arg(ColorWords(ToolboxColors(), Editor().currentColor));
        case Area::Swatch:
            return ColorWords(ToolboxColors(), part.index);
        case Area::Tool:
            return QCoreApplication::translate("ToolboxAccessible", kToolWords[part.index]);
        case Area::Position: {
            const QString text = ToolboxPositionText().simplified();
            return text.isEmpty()
                       ? QCoreApplication::translate("ToolboxAccessible", "位置")
                       : QCoreApplication::translate("ToolboxAccessible", "位置: %1").arg(text);
        }
    }
    return {};
}

QString PartDescription(Part part) {
    switch (part.area) {
        case Area::ColorBox:
            return QCoreApplication::translate("ToolboxAccessible", "押すと現在の色を変えます");
        case Area::Swatch:
            return QCoreApplication::translate("ToolboxAccessible", "押すと塗る色に選びます");
        case Area::Tool:
            return QCoreApplication::translate("ToolboxAccessible", "押すと絵を描く道具に選びます");
        case Area::Position:
            return QCoreApplication::translate(
                "ToolboxAccessible",
                "マウスかキーのカーソルの下のマス、または数字を入力している線");
    }
    return {};
}

PaintedPart Describe(Part part) {
    PaintedPart painted;
    painted.name = [part] { return PartName(part); };
    painted.description = [part] { return PartDescription(part); };
    painted.rect = [part] { return PartRect(part); };
    painted.shown = [part] { return IndexOfPart(part) >= 0; };
    switch (part.area) {
        case Area::ColorBox:
            painted.role = QAccessible::PushButton;
            break;
        case Area::Swatch:
            painted.role = QAccessible::RadioButton;
            painted.checked = [part] { return Editor().currentColor == part.index; };
            break;
        case Area::Tool:
            painted.role = QAccessible::RadioButton;
            painted.checked = [part] { return Editor().currentTool == part.index; };
            break;
        case Area::Position:
            painted.role = QAccessible::StaticText;
            painted.value = [] { return ToolboxPositionText(); };
            painted.pressable = false;
            break;
    }
    return painted;
}

// The strip: its painted parts first, then the widgets on it (the number input).
class ToolboxAccessible : public QAccessibleWidget {
  public:
    explicit ToolboxAccessible(ToolboxStrip* strip)
        : QAccessibleWidget(strip, QAccessible::ToolBar,
                            QCoreApplication::translate("ToolboxAccessible", "ツールボックス")) {}

    int childCount() const override { return PartCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index >= PartCount()) return QAccessibleWidget::child(index - PartCount());
        const Part part = PartAt(index);
        auto* strip = static_cast<ToolboxStrip*>(widget());
        return parts_.Get(int64_t(part.area) * kPartKey + part.index,
                          [&] { return new PaintedPartAccessible(strip, Describe(part)); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < PartCount(); ++i)
            if (this->child(i) == child) return i;
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        return widgetIndex < 0 ? -1 : PartCount() + widgetIndex;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < PartCount(); ++i)
            if (PartRect(PartAt(i)).contains(p)) return child(i);
        return QAccessibleWidget::childAt(x, y);
    }

  private:
    mutable AccessibleChildren parts_;
};

void SendNameChanged(QWidget* strip, Part part) {
    QAccessibleInterface* iface = strip ? QAccessible::queryAccessibleInterface(strip) : nullptr;
    const int index = IndexOfPart(part);
    QAccessibleInterface* child = iface && index >= 0 ? iface->child(index) : nullptr;
    if (!child) return;
    QAccessibleEvent changed(child, QAccessible::NameChanged);
    SendAccessibleEvent(&changed);
}

}  // namespace

QAccessibleInterface* MakeToolboxAccessible(ToolboxStrip* strip) {
    return new ToolboxAccessible(strip);
}

void AnnounceToolboxChoice(QWidget* strip) {
    if (!AccessibleListening()) return;
    QAccessibleInterface* iface = strip ? QAccessible::queryAccessibleInterface(strip) : nullptr;
    if (!iface) return;
    SendNameChanged(strip, {Area::ColorBox});
    // Only the parts that were checked and are checked now have changed.
    static Part shownColor{Area::Swatch, 0}, shownTool{Area::Tool, -1};
    const Part color{Area::Swatch, Editor().currentColor};
    const Part tool{Area::Tool, Editor().currentTool};
    QAccessible::State checked;
    checked.checked = true;
    for (const Part& part : {shownColor, color, shownTool, tool}) {
        const int index = IndexOfPart(part);
        QAccessibleInterface* child = index >= 0 ? iface->child(index) : nullptr;
        if (!child) continue;
        QAccessibleStateChangeEvent change(child, checked);
        SendAccessibleEvent(&change);
    }
    shownColor = color;
    shownTool = tool;
}

void AnnounceToolboxPosition(QWidget* strip) {
    if (!AccessibleListening()) return;
    QAccessibleInterface* iface = strip ? QAccessible::queryAccessibleInterface(strip) : nullptr;
    QAccessibleInterface* box = iface ? iface->child(PartCount() - 1) : nullptr;
    if (!box) return;
    SendNameChanged(strip, {Area::Position});
    QAccessibleValueChangeEvent value(box, ToolboxPositionText());
    SendAccessibleEvent(&value);
}

}  // namespace vanoria
