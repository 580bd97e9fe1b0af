// The players' collection behind its window: the progress index of the user's data folder, the
// puzzle opened from the collection, and what the player does with it.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "collection/collection_entry.h"
#include "collection/collection_index.h"

class QWidget;

namespace vanoria {

// The starter collection, installed beside the program or in the build folder; empty when
// neither is there.
QString ShippedCollectionFolder();

// The index, read on first use; a damaged or unreadable one is read as empty and the user is
// told once, with `owner`.
CollectionIndex& TheCollectionIndex(QWidget* owner);
// Writes the index; a failure is told once per run. 1 when written.
int SaveCollectionIndex(QWidget* owner);
// Reads the index again at the next use (a test's fresh data folder).
void ForgetCollectionIndex();

// The file can keep the player's progress itself (a PZB file the user may write); otherwise the
// index keeps it.
bool FileKeepsProgress(const CollectionEntry& entry);

// The progress the row shows: the document's while it is the row's file, else what the file
// held when last read or saved, or what the index keeps.
std::string CollectionProgress(const CollectionEntry& entry, const CollectionRecord* record);

// Opens the row's puzzle, asking about unsaved changes first, and starts solving it with the
// progress the file or the index holds. 1 when it is the document.
int PlayCollectionPuzzle(QWidget* owner, const CollectionEntry& entry);

// The document is replaced (new, open, a random puzzle): it is no longer the one the
// collection opened.
void EndCollectionPuzzle();
// After each edit and undo: the progress of a puzzle opened from the collection goes into the
// index when its file cannot keep it.
void CollectionPuzzleEdited();
// The document was written to its file: a puzzle opened from the collection keeps its
// progress there now.
void CollectionPuzzleSaved();
// A correct answer at STOP: the puzzle is solved, and the time is its best when it is.
void CollectionPuzzleSolved(int32_t seconds);

// Told the key of a record that changed (the collection window shows it anew).
void SetCollectionRecordListener(std::function<void(const std::string& key)> listener);

}  // namespace vanoria
