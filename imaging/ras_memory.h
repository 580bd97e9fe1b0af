// The imaging library's memory calls: the allocator every model, solver and answer block comes
// from.
#pragma once

#include <cstddef>

namespace vanoria {

// Returns a block of `size` bytes, or nullptr when memory is exhausted (or a test said it is).
void* RasMalloc(std::size_t size);
// The same, every byte zero; large blocks come from the system already zeroed, and their pages
// are only mapped once used.
void* RasCalloc(std::size_t size);
void RasFree(void* block);
void RasMemcpy(void* destination, const void* source, std::size_t count);
void RasMemset(void* destination, int value, std::size_t count);
// The byte count the block was allocated with; 0 for nullptr.
std::size_t RasMemSize(const void* block);

// Test hook: the next `allowed` allocations succeed, every later one fails. A negative value
// lifts the limit.
void RasSetAllocationBudget(long allowed);

}  // namespace vanoria
