// Capturing, restoring and comparing a whole document.
#include "model/document_image.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vanoria {

// Copies a document out of the model, puts such a copy back and compares the two. Capture and
// comparison both read through HeaderOf and HeadOf, so they cover the same fields, and the Put
// functions go the other way. The grid is copied at its full fixed extent whatever the drawing
// size, while the lines depend on the sizes; a restore therefore resizes before it writes
// anything.
constexpr std::size_t kGridCellCount = std::size_t{kGridExtent} * kGridExtent;

// Padding would count as a difference, so this suits only types in which every byte is set.
bool SameBytes(const void* a, const void* b, std::size_t size) {
    return std::memcmp(a, b, size) == 0;
}

// The comments are copied as whole buffers, so bytes after the end of the text count in a
// comparison too.
DocumentHeader HeaderOf(const Model& model) {
    DocumentHeader header;
    std::copy_n(model.ColorTable, kColorCount, header.colorTable);
    std::copy_n(model.problemComment, kCommentBytes, header.problemComment);
    std::copy_n(model.answerComment, kCommentBytes, header.answerComment);
    header.drawSize = model.DrawSize;
    header.numberSize = model.NumberSize;
    return header;
}

// The sizes must go through ModelResize, which rebuilds the lines to match them.
void PutHeaderFields(Model& model, const DocumentHeader& header) {
    std::copy_n(header.colorTable, kColorCount, model.ColorTable);
    std::copy_n(header.problemComment, kCommentBytes, model.problemComment);
    std::copy_n(header.answerComment, kCommentBytes, model.answerComment);
}

LineHead HeadOf(const NumLine& line) {
    return LineHead{line.total, line.count, line.colorMask, line.lineFlags};
}

void PutHead(NumLine& line, const LineHead& head) {
    line.total = head.total;
    line.count = head.count;
    line.colorMask = head.colorMask;
    line.lineFlags = head.lineFlags;
}

int CaptureDocument(const Model& model, DocumentImage& image) {
    try {
        image.header = HeaderOf(model);
        image.cells.assign(model.DrawGrid, model.DrawGrid + kGridCellCount);
        for (int s = 0; s < 2; ++s) {
            const LineSet& set = LinesOf(model, s);
            LineSetImage& out = image.lines[s];
            out.heads.resize(set.lineCount);
            // The slots of all lines lie in one block, kMaxItems to a line, so unused slots are
            // copied as well.
            out.items.assign(set.itemBlock, set.itemBlock + std::size_t(set.lineCount) * kMaxItems);
            for (int i = 0; i < set.lineCount; ++i) out.heads[i] = HeadOf(set.lines[i]);
        }
        return 1;
    } catch (const std::bad_alloc&) {
        // The vectors may be half filled here; the history takes an empty cell list as the sign of
        // a failed capture.
        image = DocumentImage{};
        return 0;
    }
}

int RestoreDocument(Model& model, const DocumentImage& image) {
    const DocumentHeader& h = image.header;
    // The cell count is tested first, so an empty image is refused before the model is touched.
    if (image.cells.size() != kGridCellCount ||
        !ModelResize(model, h.numberSize.x, h.numberSize.y, h.drawSize.x, h.drawSize.y, 1, 0))
        return 0;
    PutHeaderFields(model, h);
    std::copy(image.cells.begin(), image.cells.end(), model.DrawGrid);
    for (int s = 0; s < 2; ++s) {
        LineSet& set = LinesOf(model, s);
        const LineSetImage& in = image.lines[s];
        const std::size_t lines = std::min<std::size_t>(set.lineCount, in.heads.size());
        for (std::size_t i = 0; i < lines; ++i) PutHead(set.lines[i], in.heads[i]);
        std::copy_n(in.items.begin(), std::min(in.items.size(), lines * kMaxItems), set.itemBlock);
    }
    return 1;
}

int SameDocument(const Model& model, const DocumentImage& image) {
    const DocumentHeader header = HeaderOf(model);
    if (!SameBytes(&header, &image.header, sizeof header) || image.cells.size() != kGridCellCount ||
        !SameBytes(model.DrawGrid, image.cells.data(), kGridCellCount * sizeof(DrawCell)))
        return 0;
    for (int s = 0; s < 2; ++s) {
        const LineSet& set = LinesOf(model, s);
        const LineSetImage& in = image.lines[s];
        // The line counts are compared first, since the reads of the item block and of the heads
        // below rely on them.
        if (in.heads.size() != std::size_t(set.lineCount) ||
            !SameBytes(set.itemBlock, in.items.data(), in.items.size() * sizeof(NumItem)))
            return 0;
        for (int i = 0; i < set.lineCount; ++i) {
            const LineHead head = HeadOf(set.lines[i]);
            if (!SameBytes(&head, &in.heads[i], sizeof head)) return 0;
        }
    }
    return 1;
}

}  // namespace vanoria
