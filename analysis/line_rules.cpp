// Range narrowing, run order, cell owners and shared blocks of the line solver.
#include "analysis/line_rules.h"

#include <algorithm>

namespace vanoria {

namespace {

// Colour counts from either end: the run can end no later than n - 1 past the first cell that
// items before it cannot account for, and likewise from the right.
template <bool kX>
void NarrowByCounts(const LineAccess<kX>& a, int n, int before, int after, int& s, int& e) {
    const int colored = a.ColoredCount();
    if (before >= 0 && before < colored) e = std::min(e, a.ColoredAt(before) + n - 1);
    if (after >= 0 && after < colored) s = std::max(s, a.ColoredAt(colored - 1 - after) - n + 1);
}

// A run cannot start right after a cell of its own colour, nor where the crossing line has
// no such colour; the same for its end.
template <bool kX>
void NarrowByNeighbours(const LineAccess<kX>& a, int c, int n, int& s, int& e) {
    const int L = a.length;
    if (s > 0) {
        while (e - s + 1 >= n) {
            if (a.CrossHas(s, c) && a.Cell(s - 1).shown != c) break;
            ++s;
        }
    }
    if (e < L - 1) {
        while (e - s + 1 >= n) {
            if (a.CrossHas(e, c) && a.Cell(e + 1).shown != c) break;
            --e;
        }
    }
}

// Marked cells and cells owned by other items cannot begin or end the run.
template <bool kX>
void NarrowByOwners(const LineAccess<kX>& a, int item, int c, int n, int& s, int& e) {
    const unsigned tag = OwnerTag(item);
    while (e - s + 1 >= n) {
        const DrawCell& cell = a.Cell(s);
        if (cell.mark) {
            ++s;
            continue;
        }
        const unsigned owner = a.Owner(s);
        if (!cell.shown || !owner || owner == tag) break;
        s += cell.shown == c ? 2 : 1;
    }
    while (e - s + 1 >= n) {
        const DrawCell& cell = a.Cell(e);
        if (cell.mark) {
            --e;
            continue;
        }
        const unsigned owner = a.Owner(e);
        if (!cell.shown || !owner || owner == tag) break;
        e -= cell.shown == c ? 2 : 1;
    }
}

template <bool kX>
bool Blocks(const LineAccess<kX>& a, int q, int c) {
    return !a.CrossHas(q, c) || a.Cell(q).mark;
}

// The run's whole window must fit on cells that may take its colour, and must not be followed
// (or preceded) by a cell of that colour.
template <bool kX>
void NarrowByWindow(const LineAccess<kX>& a, int c, int n, int& s, int& e) {
    const int L = a.length;
    for (;;) {
        if (e - s + 1 < n) break;
        bool found = false;
        for (int q = s; q <= s + n - 1; ++q) {
            if (Blocks(a, q, c)) {
                found = true;
                s = q + 1;
                break;
            }
        }
        if (s + n < L && a.Cell(s + n).shown == c) {
            ++s;
            continue;
        }
        if (!found) break;
    }
    while (e - s + 1 >= n) {
        bool found = false;
        for (int q = e; q >= e - n + 1; --q) {
            if (Blocks(a, q, c)) {
                found = true;
                e = q - 1;
                break;
            }
        }
        if (e - n >= 0 && a.Cell(e - n).shown == c) {
            --e;
            continue;
        }
        if (!found) break;
    }
}

}  // namespace

template <bool kX>
int NarrowRange(const LineAccess<kX>& a, int item, int n, int before, int after, int32_t& minStart,
                int32_t& maxEnd) {
    const int L = a.length;
    int s = minStart;
    int e = maxEnd;
    // Bounds stay inside the line (they start there and only move inward), so a range outside
    // it is already empty.
    if (e < s || n < 1 || s < 0 || e >= L) return 0;
    const int c = a.Items()[item].color;
    NarrowByCounts(a, n, before, after, s, e);
    NarrowByNeighbours(a, c, n, s, e);
    NarrowByOwners(a, item, c, n, s, e);
    NarrowByWindow(a, c, n, s, e);
    if (e - s + 1 < n || s < 0 || s >= L || e < 0 || e >= L) return 0;
    minStart = s;
    maxEnd = e;
    return 1;
}

template <bool kX>
int PropagateRunOrder(const LineAccess<kX>& a, AnalysisState& state, int first, int last,
                      int* itemLog) {
    NumItem* items = a.Items();
    const int count = a.Count();
    for (int k = 0; k < count; ++k) items[k].moved = 0;
    for (int k = last + 1; k < count; ++k) {
        const int need =
            items[k - 1].minStart + items[k - 1].number + SameColorGap(items[k], items[k - 1]);
        if (items[k].minStart < need) {
            LogItem(a, state, itemLog, k);
            items[k].minStart = need;
            items[k].moved = 1;
        }
        if (items[k].maxEnd < items[k].minStart) return 0;
    }
    for (int k = first - 1; k >= 0; --k) {
        const int limit =
            items[k + 1].maxEnd - SameColorGap(items[k], items[k + 1]) - items[k + 1].number;
        if (limit < items[k].maxEnd) {
            LogItem(a, state, itemLog, k);
            items[k].maxEnd = limit;
            items[k].moved = 1;
        }
        if (items[k].maxEnd < items[k].minStart) return 0;
    }
    for (int k = 0; k < count; ++k) {
        if (!items[k].moved) continue;
        int32_t s = items[k].minStart;
        int32_t e = items[k].maxEnd;
        // A failure here leaves the range as the order made it.
        if (NarrowRange(a, k, items[k].number, items[k].sumBefore, items[k].sumAfter, s, e) &&
            (s != items[k].minStart || e != items[k].maxEnd)) {
            LogItem(a, state, itemLog, k);
            items[k].minStart = s;
            items[k].maxEnd = e;
        }
    }
    return 1;
}

namespace {

template <bool kX>
int NarrowCopy(const LineAccess<kX>& a, NumItem* copy, int j) {
    return NarrowRange(a, j, copy[j].number, copy[j].sumBefore, copy[j].sumAfter, copy[j].minStart,
                       copy[j].maxEnd);
}

// Whether item k can own the block [lo, hi]: place it there in a copy of the line's items and
// push the order of the others outward.
template <bool kX>
bool OwnerTrialHolds(const LineAccess<kX>& a, NumItem* copy, int k, int lo, int hi) {
    const NumItem* items = a.Items();
    const int count = a.Count();
    const int L = a.length;
    std::copy_n(items, count, copy);
    const int n = items[k].number;
    copy[k].minStart = std::max(0, hi - n + 1);
    copy[k].maxEnd = std::min(L - 1, lo + n - 1);
    if (!NarrowCopy(a, copy, k)) return false;
    if (copy[k].maxEnd - copy[k].minStart + 1 < n) return false;
    for (int j = k + 1; j < count; ++j) {
        const int need =
            copy[j - 1].minStart + copy[j - 1].number + SameColorGap(copy[j], copy[j - 1]);
        if (need >= L) return false;
        if (copy[j].minStart < need) {
            copy[j].minStart = need;
            if (!NarrowCopy(a, copy, j)) return false;
        }
    }
    for (int j = k - 1; j >= 0; --j) {
        const int limit =
            copy[j + 1].maxEnd - SameColorGap(copy[j], copy[j + 1]) - copy[j + 1].number;
        if (limit < 0) return false;
        if (limit < copy[j].maxEnd) {
            copy[j].maxEnd = limit;
            if (!NarrowCopy(a, copy, j)) return false;
        }
    }
    return true;
}

// An owned cell next to the block names its owner; a mark ends the run's reach.
template <bool kX>
int ScanBlock(const LineAccess<kX>& a, int pos, int& lo, int& hi) {
    const NumItem* items = a.Items();
    const int L = a.length;
    const int count = a.Count();
    const int c = a.Cell(pos).shown;
    int found = -1;
    for (int q = pos + 1; q < L; ++q) {
        const DrawCell& cell = a.Cell(q);
        if (cell.mark) {
            if (found >= 0) lo = q - items[found].number;
            break;
        }
        if (cell.shown != c) break;
        hi = std::max(hi, q);
        if (a.Owner(q)) found = int(a.Owner(q)) - 1;
        // A run touching the end of the line is the last item.
        if (q == L - 1) {
            found = count - 1;
            lo = L - items[count - 1].number;
        }
    }
    for (int q = pos - 1; q >= 0; --q) {
        const DrawCell& cell = a.Cell(q);
        if (cell.mark) {
            if (found >= 0) hi = q + items[found].number;
            break;
        }
        if (cell.shown != c) break;
        lo = std::min(lo, q);
        if (a.Owner(q)) found = int(a.Owner(q)) - 1;
        if (q == 0) {
            found = 0;
            hi = items[0].number - 1;
        }
    }
    return found;
}

}  // namespace

template <bool kX>
int FindOwner(const LineAccess<kX>& a, NumItem* scratch, int pos, int& lo, int& hi, int& first,
              int& last) {
    const NumItem* items = a.Items();
    const int L = a.length;
    const int count = a.Count();
    const int c = a.Cell(pos).shown;
    lo = hi = pos;
    first = last = -1;
    const int found = ScanBlock(a, pos, lo, hi);
    if (found >= 0) {
        if (lo > pos || hi < pos || lo < 0 || hi > L - 1) return kOwnerNone;
        first = last = found;
        return kOwnerSingle;
    }
    const int blockLen = hi - lo + 1;
    int accepted = 0;
    for (int k = 0; k < count; ++k) {
        const NumItem& it = items[k];
        if (it.fixed || it.color != c || it.number < blockLen || it.minStart > lo || hi > it.maxEnd)
            continue;
        if (!OwnerTrialHolds(a, scratch, k, lo, hi)) continue;
        if (accepted++ == 0) first = k;
        last = k;
    }
    if (accepted == 0) {
        first = last = -1;
        return kOwnerNone;
    }
    return accepted == 1 ? kOwnerSingle : kOwnerShared;
}

namespace {

template <bool kX>
bool EndFixed(const LineAccess<kX>& a, int p, int c) {
    if (p < 0 || p >= a.length) return true;
    const DrawCell& cell = a.Cell(p);
    return cell.mark || (cell.shown && cell.shown != c);
}

template <bool kX>
int ColorUncolored(const LineAccess<kX>& a, AnalysisState& state, int* cellLog, int from, int to,
                   int c) {
    int changed = 0;
    for (int q = std::max(from, 0); q <= std::min(to, a.length - 1); ++q) {
        if (a.Cell(q).shown) continue;
        ColorCell(a, state, cellLog, q, c);
        changed = 1;
    }
    return changed;
}

// A blank may follow (precede) the block only when every item that may own it is followed
// (preceded) by an item of the same colour, or by none.
template <bool kX>
bool NeighboursShareColor(const LineAccess<kX>& a, int first, int last, int c, int step) {
    const NumItem* items = a.Items();
    for (int k = first; k <= last; ++k) {
        const int next = k + step;
        if (next < 0 || next >= a.Count()) continue;
        if (items[next].color != c) return false;
    }
    return true;
}

template <bool kX>
int MarkIfOpen(const LineAccess<kX>& a, AnalysisState& state, int* cellLog, int p) {
    if (p < 0 || p >= a.length) return 0;
    const DrawCell& cell = a.Cell(p);
    if (cell.mark || cell.shown) return 0;
    MarkCell(a, state, cellLog, p);
    return 1;
}

}  // namespace

template <bool kX>
int FillShared(const LineAccess<kX>& a, AnalysisState& state, int lo, int hi, int first, int last,
               int* cellLog) {
    const NumItem* items = a.Items();
    const int L = a.length;
    const int c = a.Cell(lo).shown;
    const int blockLen = hi - lo + 1;
    int minNum = items[first].number;
    int maxNum = minNum;
    for (int k = first; k <= last; ++k) {
        minNum = std::min<int>(minNum, items[k].number);
        maxNum = std::max<int>(maxNum, items[k].number);
    }
    const bool leftFixed = EndFixed(a, lo - 1, c);
    const bool rightFixed = EndFixed(a, hi + 1, c);
    if (minNum != maxNum) {
        if (leftFixed) return ColorUncolored(a, state, cellLog, hi + 1, lo + minNum - 1, c);
        if (hi < L - 1) {
            const DrawCell& next = a.Cell(hi + 1);
            if (!next.mark && (!next.shown || next.shown == c)) return 0;
        }
        if (hi - minNum + 1 >= lo) return 0;
        return ColorUncolored(a, state, cellLog, hi - minNum + 1, lo - 1, c);
    }
    const int n = minNum;
    int changed = 0;
    if ((leftFixed || n == blockLen) && NeighboursShareColor(a, first, last, c, +1))
        changed |= MarkIfOpen(a, state, cellLog, lo + n);
    if ((rightFixed || n == blockLen) && NeighboursShareColor(a, first, last, c, -1))
        changed |= MarkIfOpen(a, state, cellLog, hi - n);
    return changed;
}

#define VANORIA_LINE_RULES(kX)                                                                   \
    template int NarrowRange<kX>(const LineAccess<kX>&, int, int, int, int, int32_t&, int32_t&); \
    template int PropagateRunOrder<kX>(const LineAccess<kX>&, AnalysisState&, int, int, int*);   \
    template int FindOwner<kX>(const LineAccess<kX>&, NumItem*, int, int&, int&, int&, int&);    \
    template int FillShared<kX>(const LineAccess<kX>&, AnalysisState&, int, int, int, int, int*);
VANORIA_LINE_RULES(true)
VANORIA_LINE_RULES(false)
#undef VANORIA_LINE_RULES

}  // namespace vanoria
