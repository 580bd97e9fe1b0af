// A direct-mapped table: a line's state hashes to one slot, which holds the latest result there.
#include "analysis/fast/fast_line_memo.h"

#include <cstdlib>
#include <cstring>

namespace vanoria {
namespace {

// Remembers line solver results in a table indexed by a hash of the line number and its planes. A
// caller gets a slot from SlotOf and passes it to Find, then to Store after a miss, which
// overwrites whatever the slot held.
constexpr uint64_t kHashStart = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kHashStep = 0xFF51AFD7ED558CCDull;
constexpr int kHashFold = 29;

}  // namespace

void FastLineMemo::Release::operator()(Slot* slots) const {
    std::free(slots);
}

void FastLineMemo::Reset(size_t slots) {
    slots_.reset(slots == 0 ? nullptr : static_cast<Slot*>(std::calloc(slots, sizeof(Slot))));
    count_ = slots_ ? slots : 0;  // out of memory: nothing is remembered
}

size_t FastLineMemo::SlotOf(int line, const uint64_t* planes, int words) const {
    uint64_t h = kHashStart * uint64_t(line + 1);
    for (int i = 0; i < words; ++i) {
        h = (h ^ planes[i]) * kHashStep;
        h ^= h >> kHashFold;
    }
    // The mask picks a valid slot only because count_ is a power of two: 8 slots give mask 7.
    return size_t(h >> kHashFold) & (count_ - 1);
}

int FastLineMemo::Find(size_t slot, int line, const uint64_t* planes, int words,
                       uint64_t* out) const {
    const Slot& s = slots_[slot];
    // Different states can share a slot, so the full planes are compared; a zeroed slot matches no
    // line, as line + 1 is at least 1.
    if (s.lineAndOne != line + 1 || std::memcmp(s.in, planes, sizeof(uint64_t) * words) != 0)
        return -1;
    if (!s.fits) return 0;
    std::memcpy(out, s.out, sizeof(uint64_t) * words);
    return 1;
}

void FastLineMemo::Store(size_t slot, int line, const uint64_t* planes, int words, bool fits,
                         const uint64_t* out) {
    Slot& s = slots_[slot];
    s.lineAndOne = line + 1;
    s.fits = fits ? 1 : 0;
    std::memcpy(s.in, planes, sizeof(uint64_t) * words);
    if (fits) std::memcpy(s.out, out, sizeof(uint64_t) * words);
}

}  // namespace vanoria
