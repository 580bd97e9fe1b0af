// The answer store.
#include "analysis/answer_store.h"

#include "model/puzzle_model.h"

namespace vanoria {

struct AnswerStore {};

AnswerStore* AnswerStoreCreate() { return new AnswerStore; }

void AnswerStoreDestroy(AnswerStore* store) { delete store; }

void AnswerStoreClear(Model& model) { (void)model; }

}  // namespace vanoria
