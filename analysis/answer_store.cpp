// The answer store: the answers of a count, the user's picture before it, the choice at the end.
#include "analysis/answer_store.h"

#include "analysis/answer_bitmap.h"
#include "imaging/ras_memory.h"
#include "model/puzzle_model.h"

namespace vanoria {

// Keeps the answers of a count in a growing array that owns their pictures, along with one picture
// of the grid as it stood before. TakeBeforeSnapshot comes before the runs, AddAnswer follows each
// answer found, and ShowChosenAnswer finally writes one of them back to the model.
// AnswerStoreClear empties everything, snapshot included, so that the next count can take a new
// one.
struct AnswerRecord {
    int32_t difficulty = 0;
    AnswerBitmap* picture = nullptr;
    AnswerBitmap* marks = nullptr;
};

constexpr int kFirstAnswerCapacity = 2;

// Only the first answerCount records hold values; the rest of the capacity is uninitialised
// memory.
struct AnswerStore {
    AnswerRecord* records = nullptr;
    int32_t answerCount = 0;
    int32_t capacity = 0;
    AnswerBitmap* beforeSnapshot = nullptr;
    int findOther = 0;
};

namespace {

void ReleaseAll(AnswerStore& store) {
    for (int i = 0; i < store.answerCount; ++i) {
        RasFree(store.records[i].picture);
        RasFree(store.records[i].marks);
    }
    RasFree(store.records);
    RasFree(store.beforeSnapshot);
    // Resetting the fields drops the freed pointers, so the store can be filled or released again,
    // and findOther returns to 0.
    store = AnswerStore{};
}

bool Grow(AnswerStore& store) {
    const int capacity = store.capacity < 1 ? kFirstAnswerCapacity : store.capacity * 2;
    // The new block is obtained before the old one is touched, so a failure leaves the stored
    // answers intact. Capacity goes 2, 4, 8; the pictures themselves stay put, as only their
    // pointers are copied.
    auto* records = static_cast<AnswerRecord*>(RasMalloc(sizeof(AnswerRecord) * capacity));
    if (!records) return false;
    if (store.records) {
        RasMemcpy(records, store.records, sizeof(AnswerRecord) * store.answerCount);
        RasFree(store.records);
    }
    store.records = records;
    store.capacity = capacity;
    return true;
}

}  // namespace

AnswerStore* AnswerStoreCreate() {
    return new AnswerStore;
}

void AnswerStoreDestroy(AnswerStore* store) {
    if (!store) return;
    ReleaseAll(*store);
    delete store;
}

void AnswerStoreClear(Model& model) {
    if (model.answerStore) ReleaseAll(*model.answerStore);
}

void TakeBeforeSnapshot(Model& model) {
    AnswerStore& store = *model.answerStore;
    // An existing snapshot is kept, so later calls can't replace the user's picture with an answer
    // until the store is cleared.
    if (store.beforeSnapshot) return;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            if (model.Cell(x, y).shown) {
                store.beforeSnapshot = MakeColorBitmap(model);
                return;
            }
}

void AddAnswer(Model& model, int32_t difficulty) {
    AnswerStore& store = *model.answerStore;
    if (store.answerCount >= store.capacity && !Grow(store)) return;
    AnswerRecord record;
    record.picture = MakeColorBitmap(model);
    record.marks = MakeMarkBitmap(model);
    // Missing marks are a normal case, as MakeMarkBitmap returns nullptr when no cell has one.
    // Only a missing picture rejects the answer, and the marks already made must then be freed.
    if (!record.picture) {
        RasFree(record.marks);
        return;
    }
    record.difficulty = difficulty;
    store.records[store.answerCount++] = record;
    store.findOther = 1;
}

int FindSnapshotAnswer(const Model& model) {
    const AnswerStore& store = *model.answerStore;
    if (store.answerCount == 0) return -1;
    if (!store.beforeSnapshot) return 0;
    for (int i = 0; i < store.answerCount; ++i)
        if (SameBitmap(store.records[i].picture, store.beforeSnapshot)) return i;
    return 0;
}

int ShowChosenAnswer(Model& model) {
    AnswerStore& store = *model.answerStore;
    if (store.answerCount == 0) {
        if (!store.beforeSnapshot) return -1;
        ApplyColorBitmap(model, store.beforeSnapshot);
        ApplyMarkBitmap(model, nullptr);
        PictureFromShown(model);
        return -1;
    }
    // With several answers the one matching the user's earlier picture is shown, so a user who had
    // already solved the puzzle sees that same solution. Without a match it is the first answer,
    // index 0.
    const int index = store.answerCount == 1 ? 0 : FindSnapshotAnswer(model);
    ApplyColorBitmap(model, store.records[index].picture);
    ApplyMarkBitmap(model, store.records[index].marks);
    PictureFromShown(model);
    return index;
}

int AnswerCount(const Model& model) {
    return model.answerStore ? model.answerStore->answerCount : 0;
}

int StoredAnswerColors(const Model& model, int index, std::vector<uint8_t>& colors) {
    if (index < 0 || index >= AnswerCount(model)) return 0;
    const AnswerBitmap* picture = model.answerStore->records[index].picture;
    // The model's size must still match the picture's; otherwise the function returns 0 and leaves
    // colors untouched.
    if (!picture || picture->bitCount != kAnswerBitCount || picture->width != model.DrawSize.x ||
        picture->height != model.DrawSize.y)
        return 0;
    colors.resize(size_t(picture->width) * picture->height);
    // Row-major order: at width 5, cell (2, 3) goes to index 17.
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
            colors[size_t(y) * picture->width + x] = uint8_t(BitmapColor(picture, x, y));
    return 1;
}

std::vector<std::vector<uint8_t>> StoredAnswers(const Model& model, int limit) {
    std::vector<std::vector<uint8_t>> answers;
    std::vector<uint8_t> colors;
    // The limit applies to the index, so an answer that can't be read still uses up a place and
    // the result may be shorter.
    for (int i = 0; i < AnswerCount(model) && i < limit; ++i)
        if (StoredAnswerColors(model, i, colors)) answers.push_back(colors);
    return answers;
}

int32_t AnswerDifficulty(const Model& model, int index) {
    const AnswerStore& store = *model.answerStore;
    if (index < 0 || index >= store.answerCount) return 0;
    return store.records[index].difficulty;
}

int AnswerStoreFindOther(const Model& model) {
    return model.answerStore ? model.answerStore->findOther : 0;
}

}  // namespace vanoria
