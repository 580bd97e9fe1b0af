// A part of a painted widget (a button, a swatch, a text box) as screen readers see it: its
// texts and place come from functions, and pressing it clicks its middle.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

#include "views/accessible_children.h"

namespace vanoria {

struct PaintedPart {
    QAccessible::Role role = QAccessible::PushButton;
    std::function<QString()> name;
    std::function<QString()> description;
    std::function<QString()> value;  // may be empty
    std::function<QRect()> rect;     // in the widget
    std::function<bool()> checked;   // empty for a part that cannot be checked
    std::function<bool()> shown;     // empty for a part always there
    std::function<bool()> focused;   // empty for a part the keyboard never stands on
    bool pressable = true;
};

class PaintedPartAccessible : public LeafAccessible, public QAccessibleActionInterface {
  public:
    PaintedPartAccessible(QWidget* owner, PaintedPart part);

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return part_.role; }
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleActionInterface: a press is a click in the middle of the part, delivered once
    // the caller is done (it may open a question).
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QWidget> owner_;
    PaintedPart part_;
};

}  // namespace vanoria
