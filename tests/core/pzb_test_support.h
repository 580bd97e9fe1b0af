// Helpers of the PZB tests: a raw file builder, model snapshots and a soundness check.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "files/pzb_format.h"
#include "model/puzzle_model.h"

namespace vanoria::test {

using ByteVector = std::vector<uint8_t>;

// Writes PZB sections field by field, so that a test can say exactly what a file holds.
struct PzbBuilder {
    // Grows in call order: each method appends at the end and returns the builder, so a chain of
    // calls reads like the file. Nothing is checked, which lets a test build a broken file.
    ByteVector bytes;

    PzbBuilder& Raw(const void* data, std::size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
        return *this;
    }
    PzbBuilder& U16(uint16_t v) { return Raw(&v, 2); }  // the test machines are little-endian
    PzbBuilder& U32(uint32_t v) { return Raw(&v, 4); }
    PzbBuilder& Magic(const char field[16]) { return Raw(field, 16); }
    // Writes 14 bytes: five 16-bit fields and the 32-bit time. The ints are narrowed to 16 bits,
    // so a size of -1 lands in the file as 0xFFFF.
    PzbBuilder& Header(int w, int h, int fx, int fy, int flags, int32_t seconds = 0) {
        U16(w).U16(h).U16(fx).U16(fy).U16(flags);
        return U32(static_cast<uint32_t>(seconds));
    }
    PzbBuilder& ColorBlock(uint16_t mask, const uint32_t* colors) {
        U16(mask).U16(0);
        for (int c = 0; c < kColorCount; ++c) U32(colors[c]);
        return *this;
    }
    // The count goes ahead of the entries: List({0x0800}) gives the bytes 01 00 00 08.
    PzbBuilder& List(const std::vector<uint16_t>& entries) {
        U16(static_cast<uint16_t>(entries.size()));
        for (uint16_t e : entries) U16(e);
        return *this;
    }
    // These lists do not have length zero. Each holds a single entry, so three of them take 12
    // bytes.
    PzbBuilder& EmptyLists(int n, uint16_t entry = 0x0800) {
        for (int i = 0; i < n; ++i) List({entry});
        return *this;
    }
    PzbBuilder& Zeros(std::size_t n) {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
};

// Sixteen characters, the closing space included, plus the terminator; Magic copies the first 16
// and leaves the terminator out.
constexpr char kMagicField[17] = "[KivNemwa_V100] ";

// Everything of the model as raw bytes, so that "unchanged" means unchanged to the last bit.
inline std::string Snapshot(const Model& m) {
    std::string s;
    s.reserve(sizeof(DrawCell) * kGridExtent * kGridExtent +
              (m.XLines.lineCount + m.YLines.lineCount) * (sizeof(NumItem) * kMaxItems + 8) + 2048);
    auto add = [&s](const void* p, std::size_t n) { s.append(static_cast<const char*>(p), n); };
    add(&m.DrawSize, sizeof m.DrawSize);
    add(&m.NumberSize, sizeof m.NumberSize);
    add(m.ColorTable, sizeof m.ColorTable);
    add(m.problemComment, sizeof m.problemComment);
    add(m.answerComment, sizeof m.answerComment);
    add(&m.elapsedSeconds, sizeof m.elapsedSeconds);
    add(m.DrawGrid, sizeof(DrawCell) * kGridExtent * kGridExtent);
    for (const LineSet* set : {&m.XLines, &m.YLines}) {
        add(&set->lineCount, sizeof set->lineCount);
        for (int i = 0; i < set->lineCount; ++i) {
            const NumLine& line = set->lines[i];
            // Copies eight bytes starting at total, so the members laid out behind it are covered
            // too. Reordering NumLine changes what is compared.
            add(&line.total, 4 * sizeof(int16_t));
            // The whole array goes in, so a change in a slot past the line's count shows as well.
            add(line.items, sizeof(NumItem) * kMaxItems);
        }
    }
    return s;
}

// The invariants a document read from any file must keep; empty when they hold.
inline std::string SoundnessFault(const Model& m) {
    // The sizes are checked first because the checks below use them as loop bounds and offsets.
    auto size_ok = [](int v) { return v >= kMinSize && v <= kGridExtent && v % kSizeStep == 0; };
    if (!size_ok(m.DrawSize.x) || !size_ok(m.DrawSize.y)) return "draw size";
    if (!size_ok(m.NumberSize.x) || !size_ok(m.NumberSize.y)) return "number size";
    if (!memchr(m.problemComment, 0, kCommentBytes) || !memchr(m.answerComment, 0, kCommentBytes))
        return "comment not terminated";
    const LineSet* sets[2] = {&m.XLines, &m.YLines};
    const int frames[2] = {m.NumberSize.x, m.NumberSize.y};
    const int lines[2] = {m.DrawSize.x, m.DrawSize.y};
    for (int d = 0; d < 2; ++d) {
        if (sets[d]->lineCount != lines[d]) return "line count";
        for (int i = 0; i < lines[d]; ++i) {
            const NumLine& line = sets[d]->lines[i];
            // A sound line holds at least one item, so a count of 0 is a fault too.
            if (line.count < 1 || line.count > frames[d]) return "item count";
            for (int k = 0; k < line.count; ++k)
                if (line.items[k].number < 0 || line.items[k].number > kGridExtent) return "number";
        }
    }
    static const DrawCell kBlankColumn[kGridExtent] = {};
    for (int x = 0; x < kGridExtent; ++x) {
        // In columns of the picture the check starts below its last row, in the others at the top.
        // With a 20 by 15 picture, column 19 is compared from row 15 and column 20 from row 0.
        const int from = x < m.DrawSize.x ? m.DrawSize.y : 0;
        if (memcmp(&m.Cell(x, from), kBlankColumn, sizeof(DrawCell) * (kGridExtent - from)))
            return "cell outside the picture";
    }
    return "";
}

inline ByteVector Written(const Model& m) {
    ByteVector out;
    PzbWriteBytes(m, out);
    return out;
}

}  // namespace vanoria::test
