// The answers an analysis found, kept so that the count can tell a new answer from an old one
// and show the user's own answer at the end.
#pragma once

#include <cstdint>
#include <vector>

namespace vanoria {

struct Model;
struct AnswerStore;

AnswerStore* AnswerStoreCreate();
void AnswerStoreDestroy(AnswerStore* store);
// Empties the model's store (new puzzle, opened file, every edit of cells or clues).
void AnswerStoreClear(Model& model);

// Takes a picture of shown before the first run of a count, unless one exists or shown is
// empty.
void TakeBeforeSnapshot(Model& model);
// Stores the working layer with its search marks; an answer that cannot be stored is not
// counted.
void AddAnswer(Model& model, int32_t difficulty);
// Writes the answer to leave on screen into shown, searchMark and picture; -1 when the store is
// empty (the snapshot, if any, is brought back then).
int ShowChosenAnswer(Model& model);
// The first answer equal to the snapshot; 0 without a snapshot or a match, -1 when empty.
int FindSnapshotAnswer(const Model& model);

int AnswerCount(const Model& model);
// The colours of stored answer index, row-major over DrawSize; 0 when there is no such answer.
int StoredAnswerColors(const Model& model, int index, std::vector<uint8_t>& colors);
// The colours of the first stored answers, at most limit of them.
std::vector<std::vector<uint8_t>> StoredAnswers(const Model& model, int limit);
int32_t AnswerDifficulty(const Model& model, int index);
// 1 while the store holds an answer: the next run looks for another one.
int AnswerStoreFindOther(const Model& model);

}  // namespace vanoria
