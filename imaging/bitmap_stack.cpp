// Named stores of small pictures: slotArray of stacks, items reused through a free list.
#include "imaging/bitmap_stack.h"

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

namespace vanoria {
namespace {

// Keeps named stacks of pictures in one process-wide store and hands out 1-based numbers for
// stacks and items. StackCreate finds or opens a slot, and the add functions shrink a picture to
// the slot's limits before StoreItem files it. SlotOf and ItemOf turn numbers back into pointers
// and yield null for places that are out of range or freed. An empty name marks a free slot and a
// null picture a free item, so neither may be stored as live content.
struct StackItem {
    QImage picture;
    QImage mask;
};

// itemCount equals liveItems plus the size of freeItems, and nextItem moves in step with
// itemCount. freeItems holds 0-based indexes, not item numbers.
struct StackSlot {
    std::vector<StackItem> stackItems;
    int itemCount = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    int nextItem = 0;
    int liveItems = 0;
    std::vector<int> freeItems;
    QString stackName;  // empty: the slot is free
};

// slotsInUse may be smaller than slotArray, which is never shrunk; slots below it can still be
// free.
struct StackStore {
    std::vector<StackSlot> slotArray;
    int slotsInUse = 0;
};

StackStore& Store() {
    static StackStore store;
    return store;
}

// The pointer lasts only until StackCreate enlarges slotArray, which may move the slots.
StackSlot* SlotOf(int stack) {
    StackStore& store = Store();
    if (stack < 1 || stack > store.slotsInUse) return nullptr;
    StackSlot& slot = store.slotArray[stack - 1];
    return slot.stackName.isEmpty() ? nullptr : &slot;
}

StackItem* ItemOf(StackSlot& slot, int item) {
    if (item < 1 || item > slot.itemCount) return nullptr;
    StackItem& it = slot.stackItems[item - 1];
    return it.picture.isNull() ? nullptr : &it;
}

// Pictures are shrunk to the stack's size, never enlarged; each side keeps at least a pixel.
QSize FitSize(const StackSlot& slot, QSize size) {
    // One factor for both sides keeps the proportions: 64 x 48 in a 32 x 32 stack gives 0.5 and so
    // 32 x 24. The 1.0 prevents enlarging.
    double factor = std::min(
        {double(slot.maxWidth) / size.width(), double(slot.maxHeight) / size.height(), 1.0});
    return {std::max(1, int(factor * size.width())), std::max(1, int(factor * size.height()))};
}

QImage Resampled(const QImage& image, QSize size) {
    // copy() detaches the pixels, so the stored picture does not depend on the caller's buffer.
    if (image.size() == size) return image.copy();
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int StoreItem(StackSlot& slot, QImage picture, QImage mask) {
    int index;
    // The place freed last is reused first: after adding three items and removing item 2, the next
    // one becomes item 2 again.
    if (!slot.freeItems.empty()) {
        index = slot.freeItems.back();
        slot.freeItems.pop_back();
    } else {
        index = slot.nextItem++;
        slot.itemCount++;
        slot.stackItems.resize(slot.itemCount);
    }
    slot.stackItems[index] = {std::move(picture), std::move(mask)};
    slot.liveItems++;
    return index + 1;
}

}  // namespace

int StackCreate(const char* name, int maxWidth, int maxHeight) {
    if (!name || !*name || maxWidth < 1 || maxHeight < 1) return 0;
    QString wanted = QString::fromUtf8(name);
    StackStore& store = Store();
    int freeSlot = -1;
    // Counting down leaves the lowest free slot in freeSlot, while the search for the name still
    // covers the whole range.
    for (int i = store.slotsInUse - 1; i >= 0; --i) {
        const QString& slotName = store.slotArray[i].stackName;
        if (slotName.isEmpty()) {
            freeSlot = i;
        } else if (slotName.compare(wanted, Qt::CaseInsensitive) == 0) {
            // An existing stack keeps its own limits; the sizes passed in are ignored.
            return i + 1;
        }
    }
    if (freeSlot < 0) {
        freeSlot = store.slotsInUse++;
        if (int(store.slotArray.size()) < store.slotsInUse)
            store.slotArray.resize(store.slotsInUse);
    }
    StackSlot& slot = store.slotArray[freeSlot];
    slot = StackSlot{};
    slot.maxWidth = maxWidth;
    slot.maxHeight = maxHeight;
    slot.stackName = wanted;
    return freeSlot + 1;
}

void StackDelete(int stack) {
    StackSlot* slot = SlotOf(stack);
    if (!slot) return;
    *slot = StackSlot{};
    StackStore& store = Store();
    // Only free slots at the end are dropped, as the others must keep their numbers. With stacks 1
    // to 3, deleting 2 leaves slotsInUse at 3, and deleting 3 then brings it down to 1.
    while (store.slotsInUse > 0 && store.slotArray[store.slotsInUse - 1].stackName.isEmpty()) {
        store.slotsInUse--;
    }
}

int StackAddBitmap(int stack, const QImage& bitmap, QSize* stored) {
    StackSlot* slot = SlotOf(stack);
    if (!slot || bitmap.isNull()) return 0;
    QSize size = FitSize(*slot, bitmap.size());
    QImage picture = Resampled(bitmap, size);
    if (picture.depth() == 32) picture = picture.convertToFormat(QImage::Format_RGB888);
    if (picture.isNull()) return 0;
    if (stored) *stored = size;
    return StoreItem(*slot, std::move(picture), QImage());
}

int StackAddPicture(int stack, const QImage& picture, const QImage* mask, QSize* stored) {
    StackSlot* slot = SlotOf(stack);
    if (!slot || picture.isNull()) return 0;
    QSize size = FitSize(*slot, picture.size());
    QImage ownPicture = Resampled(picture, size);
    // The mask takes the picture's fitted size, whatever its own proportions, so that both match
    // pixel for pixel.
    QImage ownMask = mask && !mask->isNull() ? Resampled(*mask, size) : QImage();
    if (ownPicture.isNull()) return 0;
    if (stored) *stored = size;
    return StoreItem(*slot, std::move(ownPicture), std::move(ownMask));
}

int StackGet(int stack, int item, QImage* picture, QImage* mask, QSize* maxSize) {
    StackSlot* slot = SlotOf(stack);
    StackItem* it = slot ? ItemOf(*slot, item) : nullptr;
    if (!it) return 0;
    if (picture) *picture = it->picture;
    if (mask) *mask = it->mask;
    if (maxSize) *maxSize = QSize(slot->maxWidth, slot->maxHeight);
    return 1;
}

void StackRemove(int stack, int item) {
    StackSlot* slot = SlotOf(stack);
    StackItem* it = slot ? ItemOf(*slot, item) : nullptr;
    if (!it) return;
    *it = StackItem{};
    // ItemOf rejects an item already freed, so an index cannot enter this list twice.
    slot->freeItems.push_back(item - 1);
    if (--slot->liveItems == 0) {
        // An emptied stack keeps its name and size, so that StackCreate finds it again.
        StackSlot emptied;
        emptied.stackName = slot->stackName;
        emptied.maxWidth = slot->maxWidth;
        emptied.maxHeight = slot->maxHeight;
        *slot = std::move(emptied);
    }
}

StackCounts StackInspect(int stack) {
    // For an unknown stack only slotsInUse is filled in; the other counts stay 0.
    StackCounts counts;
    counts.slotsInUse = Store().slotsInUse;
    if (StackSlot* slot = SlotOf(stack)) {
        counts.itemCount = slot->itemCount;
        counts.liveItems = slot->liveItems;
        counts.freeCount = int(slot->freeItems.size());
    }
    return counts;
}

}  // namespace vanoria
