// The memo of line results answers only for the very line and state it holds.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/fast/fast_line_memo.h"

namespace vanoria {
namespace {

// Reset prepares the memo, SlotOf picks a slot from the line and its planes, Store fills that
// slot, and Find compares line and planes before it answers. Find gives 1 for a stored result,
// copied to the output, 0 for a stored contradiction and -1 for a miss.
constexpr int kWords = 4;  // two planes of a line of two words

struct Case {
    const char* what;
    int line;
    int changedWord;  // -1: the stored planes themselves
    int expected;
};

TEST(FastLineMemoTest, AnswersOnlyForTheLineAndStateItHolds) {
    const std::vector<uint64_t> planes = {0xF0F0, 0x0FFF, 0x0F0F, 0xF000};
    const std::vector<uint64_t> kept = {0xF000, 0x0FFF, 0x0F00, 0xF000};
    const Case cases[] = {
        {"the same line and state", 7, -1, 1},
        {"another line", 8, -1, -1},
        {"the first word changed", 7, 0, -1},
        {"the last word changed", 7, kWords - 1, -1},
    };
    FastLineMemo memo;
    memo.Reset(16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint64_t> look = planes;
        // One flipped bit makes another state: word 0 goes from 0xF0F0 to 0xF0F1, the last word
        // from 0xF000 to 0xF001.
        if (c.changedWord >= 0) look[c.changedWord] ^= 1;
        const size_t slot = memo.SlotOf(7, planes.data(), kWords);
        memo.Store(slot, 7, planes.data(), kWords, true, kept.data());
        std::vector<uint64_t> out(kWords, 0);
        // A changed key may pick another slot, so a miss can come from an empty slot as well as
        // from the comparison.
        const size_t at = memo.SlotOf(c.line, look.data(), kWords);
        EXPECT_EQ(memo.Find(at, c.line, look.data(), kWords, out.data()), c.expected);
        if (c.expected == 1) {
            EXPECT_EQ(out, kept);
        }
    }
}

TEST(FastLineMemoTest, ContradictionsAndOverwrittenSlots) {
    const std::vector<uint64_t> a = {1, 2, 3, 4};
    const std::vector<uint64_t> b = {5, 6, 7, 8};
    FastLineMemo memo;
    memo.Reset(1);  // one slot: every state lands in it
    std::vector<uint64_t> out(kWords);
    EXPECT_EQ(memo.Find(0, 3, a.data(), kWords, out.data()), -1);  // nothing stored yet
    memo.Store(0, 3, a.data(), kWords, false, out.data());
    EXPECT_EQ(memo.Find(0, 3, a.data(), kWords, out.data()), 0);
    // This replaces the contradiction held for a; a now serves as the result, which the hit on b
    // must copy out.
    memo.Store(0, 3, b.data(), kWords, true, a.data());
    EXPECT_EQ(memo.Find(0, 3, a.data(), kWords, out.data()), -1);
    EXPECT_EQ(memo.Find(0, 3, b.data(), kWords, out.data()), 1);
    EXPECT_EQ(out, a);
    // A reset to the same size must still forget b.
    memo.Reset(1);
    EXPECT_EQ(memo.Find(0, 3, b.data(), kWords, out.data()), -1);
}

}  // namespace
}  // namespace vanoria
