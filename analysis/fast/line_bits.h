// Bit sets over the positions of one line, a fixed number of 64-bit words wide, with the shifts
// and fills the line solver builds on. Bit p stands for position p; "up" is toward the line's end.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace vanoria {

constexpr int kLineBitsPerWord = 64;

// Left uninitialised by default: a solve makes many and zeroes only those it uses.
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
LineBits<W> operator&(LineBits<W> a, const LineBits<W>& b) {
    return a &= b;
}

template <int W>
LineBits<W> operator|(LineBits<W> a, const LineBits<W>& b) {
    return a |= b;
}

// Every position moves k up; what passes the last word is lost.
template <int W>
LineBits<W> ShiftUp(const LineBits<W>& a, int k) {
    LineBits<W> r = LineBits<W>::Zero();
    const int words = k / kLineBitsPerWord;
    const int bits = k % kLineBitsPerWord;
    for (int i = W - 1; i >= words; --i) {
        uint64_t v = a.w[i - words] << bits;
        if (bits && i - words > 0) v |= a.w[i - words - 1] >> (kLineBitsPerWord - bits);
        r.w[i] = v;
    }
    return r;
}

// Every position moves k down; what passes position 0 is lost.
template <int W>
LineBits<W> ShiftDown(const LineBits<W>& a, int k) {
    LineBits<W> r = LineBits<W>::Zero();
    const int words = k / kLineBitsPerWord;
    const int bits = k % kLineBitsPerWord;
    for (int i = 0; i + words < W; ++i) {
        uint64_t v = a.w[i + words] >> bits;
        if (bits && i + words + 1 < W) v |= a.w[i + words + 1] << (kLineBitsPerWord - bits);
        r.w[i] = v;
    }
    return r;
}

// The seeds and every position reached from one by steps up, each step leaving a position of
// through. A carry runs through a block of ones exactly as far as such steps go, so the whole
// fill is one long addition.
template <int W>
LineBits<W> FillUp(const LineBits<W>& seeds, const LineBits<W>& through) {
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
LineBits<W> FillDown(const LineBits<W>& seeds, const LineBits<W>& through) {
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
LineBits<W> RunFits(const LineBits<W>& a, int length) {
    LineBits<W> acc = a;
    int span = 1;
    for (; span * 2 <= length; span *= 2) acc &= ShiftDown(acc, span);
    if (span < length) acc &= ShiftDown(acc, length - span);
    return acc;
}

// The positions covered by a run of the given length starting at some position of starts.
template <int W>
LineBits<W> RunCovers(const LineBits<W>& starts, int length) {
    LineBits<W> acc = starts;
    int span = 1;
    for (; span * 2 <= length; span *= 2) acc |= ShiftUp(acc, span);
    if (span < length) acc |= ShiftUp(acc, length - span);
    return acc;
}

}  // namespace vanoria
