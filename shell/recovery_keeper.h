// The desktop's recovery copy: written while the puzzle has unsaved changes, removed once it has
// none, and the copies of programs that ended without saving offered at start-up.
#pragma once

class QWidget;

namespace vanoria {

// After every change of the puzzle or of documentChanged: the first change is written at once,
// later ones at most once per RecoverySeconds; a saved or discarded puzzle has no copy.
void RecoveryNoteState();
// Before the first change of a program run.
void RecoveryStart();
// The program ends: its copy goes, unless `keepChanges` and the puzzle has unsaved changes
// (nobody was asked to save them), which are then written once more. Nothing is written after.
void RecoveryEnd(bool keepChanges);
// Asks about each copy left by a program no longer running: restore, discard, or keep it for
// a later start.
void OfferLeftRecoveryCopies(QWidget* owner);

}  // namespace vanoria
