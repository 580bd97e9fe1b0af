// Bit sets over the positions of one line, a fixed number of 64-bit words wide, with the shifts
// and fills the line solver builds on. Bit p stands for position p; "up" is toward the line's end.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace vanoria {

constexpr int kLineBitsPerWord = 64;

// Left uninitialised by default: a solve makes many and zeroes only those it uses. The helpers
// below are always inlined: a solve is a few hundred of them, and a call costs as much as one.
template <int W>
struct LineBits {
    uint64_t w[W];

    static LineBits Zero() {
        LineBits b;
        for (int i = 0; i < W; ++i) b.w[i] = 0;
        return b;
    }
    static LineBits Single(int p) {
        LineBits b = Zero();
        b.Set(p);
        return b;
    }
    void Set(int p) { w[p / kLineBitsPerWord] |= uint64_t{1} << (p % kLineBitsPerWord); }
    bool Test(int p) const { return (w[p / kLineBitsPerWord] >> (p % kLineBitsPerWord)) & 1; }
    bool Any() const {
        uint64_t any = 0;
        for (int i = 0; i < W; ++i) any |= w[i];
        return any != 0;
    }
    LineBits& operator&=(const LineBits& o) {
        for (int i = 0; i < W; ++i) w[i] &= o.w[i];
        return *this;
    }
    LineBits& operator|=(const LineBits& o) {
        for (int i = 0; i < W; ++i) w[i] |= o.w[i];
        return *this;
    }
    void Load(const uint64_t* from) { std::memcpy(w, from, sizeof w); }
    void Store(uint64_t* to) const { std::memcpy(to, w, sizeof w); }
};

template <int W>
[[gnu::always_inline]] inline LineBits<W> operator&(LineBits<W> a, const LineBits<W>& b) {
    return a &= b;
}

template <int W>
[[gnu::always_inline]] inline LineBits<W> operator|(LineBits<W> a, const LineBits<W>& b) {
    return a |= b;
}

// Whole words move: word i of the result is word i + d (WordsDown) or i - d (WordsUp) of a,
// zero where that word does not exist; d >= 0. A slice of positions moving to a later or an
// earlier first word, mostly by none or one: a word at a time keeps every word in a register
// (an index known only at run time would put them in memory).
template <int W>
[[gnu::always_inline]] inline LineBits<W> WordsDown(LineBits<W> a, int d) {
    for (; d > 0; --d) {
        for (int i = 0; i + 1 < W; ++i) a.w[i] = a.w[i + 1];
        a.w[W - 1] = 0;
    }
    return a;
}

template <int W>
[[gnu::always_inline]] inline LineBits<W> WordsUp(LineBits<W> a, int d) {
    for (; d > 0; --d) {
        for (int i = W - 1; i > 0; --i) a.w[i] = a.w[i - 1];
        a.w[0] = 0;
    }
    return a;
}

// Every position moves b up (b < 64); what passes the last word is lost. The carry between
// words is shifted in two steps, so that b = 0 carries nothing.
template <int W>
[[gnu::always_inline]] inline LineBits<W> ShiftUpBits(const LineBits<W>& a, int b) {
    LineBits<W> r;
    r.w[0] = a.w[0] << b;
    for (int i = 1; i < W; ++i) r.w[i] = (a.w[i] << b) | ((a.w[i - 1] >> 1) >> (63 - b));
    return r;
}

// Every position moves b down (b < 64); what passes position 0 is lost.
template <int W>
[[gnu::always_inline]] inline LineBits<W> ShiftDownBits(const LineBits<W>& a, int b) {
    LineBits<W> r;
    for (int i = 0; i + 1 < W; ++i) r.w[i] = (a.w[i] >> b) | ((a.w[i + 1] << 1) << (63 - b));
    r.w[W - 1] = a.w[W - 1] >> b;
    return r;
}

// Every position moves k up; what passes the last word is lost.
template <int W>
[[gnu::always_inline]] inline LineBits<W> ShiftUp(const LineBits<W>& a, int k) {
    if (k < kLineBitsPerWord) return ShiftUpBits(a, k);
    return ShiftUpBits(WordsUp(a, k / kLineBitsPerWord), k % kLineBitsPerWord);
}

// Every position moves k down; what passes position 0 is lost.
template <int W>
[[gnu::always_inline]] inline LineBits<W> ShiftDown(const LineBits<W>& a, int k) {
    if (k < kLineBitsPerWord) return ShiftDownBits(a, k);
    return ShiftDownBits(WordsDown(a, k / kLineBitsPerWord), k % kLineBitsPerWord);
}

// The seeds and every position reached from one by steps up, each step leaving a position of
// through. A carry runs through a block of ones exactly as far as such steps go, so the whole
// fill is one long addition.
template <int W>
[[gnu::always_inline]] inline LineBits<W> FillUp(const LineBits<W>& seeds,
                                                 const LineBits<W>& through) {
    LineBits<W> r;
    uint64_t carry = 0;
    for (int i = 0; i < W; ++i) {
        const uint64_t m = through.w[i];
        const uint64_t partial = m + carry;
        const uint64_t sum = partial + (seeds.w[i] & m);
        carry = (partial < carry) | (sum < partial);
        r.w[i] = seeds.w[i] | (sum ^ m);
    }
    return r;
}

// The seeds and every position reached from one by steps down, each step landing on a position
// of through. Carries only run up, so each word doubles its reach instead, top word first.
template <int W>
[[gnu::always_inline]] inline LineBits<W> FillDown(const LineBits<W>& seeds,
                                                   const LineBits<W>& through) {
    LineBits<W> r;
    uint64_t entering = 0;  // the top bit of a word, reached from the word above
    for (int i = W - 1; i >= 0; --i) {
        const uint64_t m = through.w[i];
        uint64_t g = seeds.w[i] | (entering & m);
        uint64_t p = m;
        for (int step = 1; step < kLineBitsPerWord; step *= 2) {
            g |= (g >> step) & p;
            p &= p >> step;
        }
        r.w[i] = g;
        entering = (g & 1) ? uint64_t{1} << (kLineBitsPerWord - 1) : 0;
    }
    return r;
}

// The positions p where every position of p .. p + length - 1 is in a.
template <int W>
[[gnu::always_inline]] inline LineBits<W> RunFits(const LineBits<W>& a, int length) {
    LineBits<W> acc = a;
    int span = 1;
    for (; span * 2 <= length; span *= 2) acc &= ShiftDown(acc, span);
    if (span < length) acc &= ShiftDown(acc, length - span);
    return acc;
}

// The positions covered by a run of the given length starting at some position of starts.
template <int W>
[[gnu::always_inline]] inline LineBits<W> RunCovers(const LineBits<W>& starts, int length) {
    LineBits<W> acc = starts;
    int span = 1;
    for (; span * 2 <= length; span *= 2) acc |= ShiftUp(acc, span);
    if (span < length) acc |= ShiftUp(acc, length - span);
    return acc;
}

}  // namespace vanoria
