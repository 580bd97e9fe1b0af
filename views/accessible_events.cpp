// Accessibility events of the views, heard by an assistive technology or an update handler.
#include "views/accessible_events.h"

#include <QAccessible>

namespace vanoria {
namespace {

// Qt tells the handler only by swapping it.
QAccessible::UpdateHandler InstalledHandler() {
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    return handler;
}

}  // namespace

bool AccessibleListening() {
    return QAccessible::isActive() || InstalledHandler();
}

void SendAccessibleEvent(QAccessibleEvent* event) {
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(event);
        return;
    }
    if (const QAccessible::UpdateHandler handler = InstalledHandler()) handler(event);
}

void AnnounceFocusedChild(QObject* widget, int index) {
    if (!AccessibleListening() || index < 0) return;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    focus.setChild(index);
    SendAccessibleEvent(&focus);
}

}  // namespace vanoria
