// The views' gestures as steps of the undo history: a gesture begins before its first change
// and is committed after its last, so a whole drag is one step.
#pragma once

namespace vanoria {

// Both do nothing without a history (views in a test without the program).
void BeginEdit();
// Ends the open gesture and tells the listener that the history moved. A gesture that is a
// change to save sets documentChanged before this.
void CommitEdit();

}  // namespace vanoria
