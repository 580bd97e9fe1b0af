// A size-prefixed malloc wrapper standing in for the imaging library's allocator.
#include "imaging/ras_memory.h"

#include <cstdlib>
#include <cstring>

namespace vanoria {
namespace {

// The prefix keeps the payload aligned for any type the model stores.
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t) > sizeof(std::size_t)
                                         ? alignof(std::max_align_t)
                                         : sizeof(std::size_t);
// Negative means no limit, zero refuses every request, and a positive count falls by one with each
// call of Allocate.
long allocationBudget = -1;

void* Allocate(std::size_t size, bool zeroed) {
    if (allocationBudget == 0) return nullptr;
    if (allocationBudget > 0) --allocationBudget;
    // Adding the header to a size this large would wrap round to a tiny block, so it is refused.
    if (size > static_cast<std::size_t>(-1) - kHeaderBytes) return nullptr;
    void* block = zeroed ? std::calloc(1, size + kHeaderBytes) : std::malloc(size + kHeaderBytes);
    auto* raw = static_cast<unsigned char*>(block);
    if (!raw) return nullptr;
    // The size sits at the start of the block and the caller gets the address behind the header:
    // with a 16-byte header, 100 bytes take 116.
    std::memcpy(raw, &size, sizeof size);
    return raw + kHeaderBytes;
}

}  // namespace

void* RasMalloc(std::size_t size) {
    return Allocate(size, false);
}

void* RasCalloc(std::size_t size) {
    return Allocate(size, true);
}

// Takes only pointers that RasMalloc or RasCalloc gave, since it steps back over the header to the
// address malloc returned.
void RasFree(void* block) {
    if (block) std::free(static_cast<unsigned char*>(block) - kHeaderBytes);
}

void RasMemcpy(void* destination, const void* source, std::size_t count) {
    // memmove allows the two ranges to overlap; with a zero count neither pointer is used.
    if (count) std::memmove(destination, source, count);
}

void RasMemset(void* destination, int value, std::size_t count) {
    if (count) std::memset(destination, value, count);
}

std::size_t RasMemSize(const void* block) {
    if (!block) return 0;
    std::size_t size;
    std::memcpy(&size, static_cast<const unsigned char*>(block) - kHeaderBytes, sizeof size);
    return size;
}

void RasSetAllocationBudget(long allowed) {
    allocationBudget = allowed;
}

}  // namespace vanoria
