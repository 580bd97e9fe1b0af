// The PZB writer: builds the whole file in memory from the model, which it only reads.
#include <algorithm>
#include <cstring>
#include <new>

#include "files/pzb_format.h"
#include "files/pzb_layout.h"

namespace vanoria {
namespace {

using namespace pzb;

class ByteSink {
  public:
    explicit ByteSink(std::vector<uint8_t>& out) : out_(out) {}
    void Bytes(const void* data, std::size_t count) {
        const auto* at = static_cast<const uint8_t*>(data);
        out_.insert(out_.end(), at, at + count);
    }
    void Uint16(uint16_t v) { out_.insert(out_.end(), {uint8_t(v), uint8_t(v >> 8)}); }
    void Int16(int16_t v) { Uint16(static_cast<uint16_t>(v)); }
    void Uint32(uint32_t v) {
        out_.insert(out_.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
    }
    void Zeros(std::size_t count) { out_.insert(out_.end(), count, 0); }

  private:
    std::vector<uint8_t>& out_;
};

int16_t FrameFor(const LineSet& set) {
    return static_cast<int16_t>(Round5(std::max(kMinSize, LongestLine(set))));
}

// A line is written with at least its one item, whatever its count says.
int WrittenCount(const NumLine& line) {
    return std::max<int>(1, line.count);
}

int16_t CellFlags(const Model& model) {
    int16_t flags = 0;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) {
            const DrawCell& cell = model.Cell(x, y);
            if (cell.picture) flags |= kPzbPicturePlanes;
            if (cell.progress) flags |= kPzbProgressPlanes;
            if (cell.progressMark) flags |= kPzbMarkPlanes;
        }
    return flags;
}

uint16_t ColorMask(const Model& model) {
    uint16_t mask = 0;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            mask |= (1u << model.Cell(x, y).picture) | (1u << model.Cell(x, y).progress);
    for (const LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i)
            for (int k = 0; k < WrittenCount(set->lines[i]); ++k)
                mask |= 1u << set->lines[i].items[k].color;
    return mask & ~1u;  // colour 0 is blank and has no planes
}

// The comment's length plus its NUL, rounded up to a multiple of 4; the bytes after the NUL
// are written as zeros.
void WriteComment(ByteSink& out, const char* comment) {
    const std::size_t length = strnlen(comment, kCommentBytes - 1);
    const std::size_t stored = (length + 4) & ~std::size_t{3};
    out.Int16(static_cast<int16_t>(stored));
    out.Bytes(comment, length);
    out.Zeros(stored - length);
}

void WriteLine(ByteSink& out, const NumLine& line) {
    const int count = WrittenCount(line);
    out.Int16(static_cast<int16_t>(count));
    for (int k = 0; k < count; ++k) {
        const NumItem& item = line.items[k];
        out.Uint16(static_cast<uint16_t>((item.number & kEntryNumberMask) |
                                         (item.color << kEntryColorShift) |
                                         (item.shownFixed << kEntryFixedShift)));
    }
}

// A plane of the cells for which `test` holds, top row first, leftmost cell in the top bit.
template <typename Test>
void WritePlane(ByteSink& out, const Model& model, Test test) {
    const int width = model.DrawSize.x, height = model.DrawSize.y;
    const std::size_t rowBytes = PlaneRowBytes(width);
    std::vector<uint8_t> plane(PlaneBytes(width, height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (test(model.Cell(x, y))) plane[rowBytes * y + x / 8] |= 0x80 >> (x % 8);
    out.Bytes(plane.data(), plane.size());
}

void WriteFile(ByteSink& out, const Model& model) {
    int16_t flags = CellFlags(model);
    uint16_t mask = ColorMask(model);
    // Mark planes ride along with the colours of the mask; with no colour at all they would be
    // announced and never written, and the file could not be read again.
    if (mask == 0 && (flags & kPzbMarkPlanes)) mask = kPzbDefaultColorMask;
    if (mask) flags |= kPzbColorBlock;
    if (model.problemComment[0]) flags |= kPzbProblemComment;
    if (model.answerComment[0]) flags |= kPzbAnswerComment;

    out.Bytes(kMagicWritten, sizeof kMagicWritten - 1);
    out.Bytes(" ", kMagicBytes - (sizeof kMagicWritten - 1));
    out.Int16(model.DrawSize.x);
    out.Int16(model.DrawSize.y);
    out.Int16(FrameFor(model.XLines));
    out.Int16(FrameFor(model.YLines));
    out.Int16(flags);
    out.Uint32(static_cast<uint32_t>(model.elapsedSeconds));
    if (mask) {
        out.Uint16(mask);
        out.Zeros(2);
        for (uint32_t color : model.ColorTable) out.Uint32(color);
    }
    if (flags & kPzbProblemComment) WriteComment(out, model.problemComment);
    if (flags & kPzbAnswerComment) WriteComment(out, model.answerComment);
    for (int x = 0; x < model.DrawSize.x; ++x) WriteLine(out, model.Column(x));
    for (int y = 0; y < model.DrawSize.y; ++y) WriteLine(out, model.Row(y));
    for (int c = 0; c < kColorCount; ++c) {
        if (!(mask & (1u << c))) continue;
        if (flags & kPzbPicturePlanes)
            WritePlane(out, model, [c](const DrawCell& cell) { return cell.picture == c; });
        if (flags & kPzbProgressPlanes)
            WritePlane(out, model, [c](const DrawCell& cell) { return cell.progress == c; });
        if (flags & kPzbMarkPlanes)
            WritePlane(out, model, [](const DrawCell& cell) { return cell.progressMark != 0; });
    }
}

}  // namespace

int PzbWriteBytes(const Model& model, std::vector<uint8_t>& out) {
    out.clear();
    try {
        ByteSink sink(out);
        WriteFile(sink, model);
    } catch (const std::bad_alloc&) {
        out.clear();
        return 0;
    }
    return 1;
}

}  // namespace vanoria
