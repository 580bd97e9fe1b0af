// The accessible part of a painted widget.
#include "views/painted_part_accessible.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace vanoria {

PaintedPartAccessible::PaintedPartAccessible(QWidget* owner, PaintedPart part)
    : owner_(owner), part_(std::move(part)) {}

bool PaintedPartAccessible::isValid() const {
    return owner_ && (!part_.shown || part_.shown());
}

QWindow* PaintedPartAccessible::window() const {
    QAccessibleInterface* owner = parent();
    return owner ? owner->window() : nullptr;
}

QAccessibleInterface* PaintedPartAccessible::parent() const {
    return owner_ ? QAccessible::queryAccessibleInterface(owner_) : nullptr;
}

QString PaintedPartAccessible::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    const std::function<QString()>* source = t == QAccessible::Name          ? &part_.name
                                             : t == QAccessible::Description ? &part_.description
                                             : t == QAccessible::Value       ? &part_.value
                                                                             : nullptr;
    return source && *source ? (*source)() : QString();
}

QAccessible::State PaintedPartAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    if (part_.focused) {
        s.focusable = true;
        s.focused = owner_->hasFocus() && part_.focused();
    }
    if (part_.checked) {
        s.checkable = true;
        s.checked = part_.checked();
    }
    return s;
}

QRect PaintedPartAccessible::rect() const {
    if (!isValid()) return {};
    const QRect r = part_.rect();
    return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
}

void* PaintedPartAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ActionInterface && part_.pressable)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList PaintedPartAccessible::actionNames() const {
    return {pressAction()};
}

void PaintedPartAccessible::doAction(const QString& name) {
    if (name != pressAction() || !isValid() || !part_.pressable) return;
    const QPointF at = part_.rect().center();
    const QPointF global = owner_->mapToGlobal(at);
    QCoreApplication::postEvent(
        owner_, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        owner_, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier));
}

}  // namespace vanoria
