// Accessibility events sent by the views and the toolbox.
#pragma once

class QAccessibleEvent;
class QObject;

namespace vanoria {

// Someone hears the events: an assistive technology, or an update handler installed in the
// process. Announcements skip their work otherwise.
bool AccessibleListening();
// Qt drops every event while no assistive technology is connected, an installed update handler
// included; that handler hears the views' events all the same.
void SendAccessibleEvent(QAccessibleEvent* event);
// The keyboard's focus is on child `index` of the widget's interface (a cell, a painted button).
void AnnounceFocusedChild(QObject* widget, int index);

}  // namespace vanoria
