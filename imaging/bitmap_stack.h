// Named stores of small pictures (button faces) addressed by 1-based stack and item numbers.
#pragma once

#include <QImage>
#include <QSize>

namespace vanoria {

// A stack and an item are numbered from 1; 0 means none.
// Returns the number of the stack called `name` (compared without case), creating it with the
// largest picture size it keeps; 0 for an empty name, a size below 1 or lack of memory.
int StackCreate(const char* name, int maxWidth, int maxHeight);
// Releases the stack and everything in it; unknown numbers are ignored.
void StackDelete(int stack);
// Stores a copy of `bitmap` shrunk to fit the stack (never enlarged); 32-bit pictures are kept
// as 24-bit. Returns the item number (0 on failure) and the stored size in `stored`.
int StackAddBitmap(int stack, const QImage& bitmap, QSize* stored = nullptr);
// Stores `picture` and an optional mask (both resampled to the fitted size).
int StackAddPicture(int stack, const QImage& picture, const QImage* mask = nullptr,
                    QSize* stored = nullptr);
// 1 when the item exists; its picture, mask (null when none) and the stack's largest size.
int StackGet(int stack, int item, QImage* picture, QImage* mask = nullptr,
             QSize* maxSize = nullptr);
void StackRemove(int stack, int item);

// What a stack holds, for checks of its bookkeeping.
struct StackCounts {
    int itemCount = 0;  // item places used so far, freed ones included
    int liveItems = 0;
    int freeCount = 0;
    int slotsInUse = 0;  // of the whole store
};
StackCounts StackInspect(int stack);

}  // namespace vanoria
