// The small windows that belong to the main window (stopwatch, whole-picture view, toolbox,
// results, colour sums): tool windows that every window manager keeps above it.
#pragma once

#include <QRect>
#include <QWidgetList>

class QWidget;

namespace vanoria {

// The window flags of a tool window; `hints` adds title and button hints.
void MakeToolWindow(QWidget* window, Qt::WindowFlags hints = {});

// Shows a tool window once its owner is on screen: a window manager takes a tool window mapped
// before its owner for one of its own, and the owner then covers it.
void ShowToolWindow(QWidget* window);
// Tool windows still waiting for their owner to come on screen.
int PendingToolWindows();

// Where a window of `size` (outer) goes beside `owner` (outer) inside `area`: right of it, left
// of it, below or above, clear of `taken` (the owner's other windows) where there is room;
// else where it covers the least of the owner.
QRect PlaceBeside(QSize size, const QRect& owner, const QRect& area, const QList<QRect>& taken);

// Moves a result window beside its owner's top-level window, on the owner's screen.
void MoveBesideOwner(QWidget* window);

}  // namespace vanoria
