// What the model tells the user interface: scroll ranges, repaints, messages, colour sums.
#pragma once

#include <cstdint>

namespace vanoria {

// Every call has a do-nothing default so that the core runs headless.
struct ModelHost {
    virtual ~ModelHost() = default;

    // The picture view recomputes its scroll ranges; with resetScroll the picture view and
    // both clue views scroll back to 0 first.
    virtual void RecomputeScrollRanges(int resetScroll) { (void)resetScroll; }
    virtual void InvalidateWholeView() {}
    virtual void InvalidateMainWindow() {}
    // A modal message (UTF-8), such as the memory message.
    virtual void ShowMessage(const char* text) { (void)text; }
    // ComputeTotals hands over its sums; element 0 of the colour arrays is not used.
    virtual void FeedColorSums(int32_t columnTotal, int32_t rowTotal, const int32_t* columnSums,
                               const int32_t* rowSums) {
        (void)columnTotal, (void)rowTotal, (void)columnSums, (void)rowSums;
    }
    // The analysis status line ("未計算" after an invert).
    virtual void SetStatusText(const char* text) { (void)text; }

    static ModelHost& None() {
        static ModelHost none;
        return none;
    }
};

constexpr const char* kOutOfMemoryText = "メモリーが足りません！";

}  // namespace vanoria
