// The answers an analysis found, kept so that the search can tell a new answer from an old one.
#pragma once

namespace vanoria {

struct Model;
struct AnswerStore;

AnswerStore* AnswerStoreCreate();
void AnswerStoreDestroy(AnswerStore* store);
// Empties the model's store (new puzzle, opened file, every edit of cells or clues).
void AnswerStoreClear(Model& model);

}  // namespace vanoria
