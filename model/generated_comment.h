// The comment a generated puzzle carries: the seed that makes it again.
#pragma once

#include <cstdint>

namespace vanoria {

struct Model;

// Sets the problem comment to "ランダム問題 シード N".
void SetGeneratedComment(Model& model, uint32_t seed);
// True with `seed` set when the problem comment starts as SetGeneratedComment writes it.
bool GeneratedSeed(const Model& model, uint32_t& seed);

}  // namespace vanoria
