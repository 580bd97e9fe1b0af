// A full copy of what the user made in a puzzle: cells, clue lines with every item slot,
// colours, comments and sizes. The undo history keeps one to find what a gesture changed.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle_model.h"

namespace vanoria {

// The fields of a line outside its items (its item pointer belongs to the allocation).
struct LineHead {
    int16_t total = 0;
    int16_t count = 0;
    int16_t colorMask = 0;
    int16_t lineFlags = 0;
};

struct DocumentHeader {
    uint32_t colorTable[kColorCount] = {};
    char problemComment[kCommentBytes] = {};
    char answerComment[kCommentBytes] = {};
    SizePair drawSize;
    SizePair numberSize;
};

struct LineSetImage {
    std::vector<LineHead> heads;  // one per line
    std::vector<NumItem> items;   // kMaxItems per line
};

struct DocumentImage {
    DocumentHeader header;
    std::vector<DrawCell> cells;  // the whole fixed grid, column-major
    LineSetImage lines[2];        // columns, rows
};

// 0 when memory ran out (the image is then left empty).
int CaptureDocument(const Model& model, DocumentImage& image);
// Puts the image back exactly, sizes first; 0 when the model could not take its sizes.
int RestoreDocument(Model& model, const DocumentImage& image);
// 1 when the model holds exactly what the image holds.
int SameDocument(const Model& model, const DocumentImage& image);

DocumentHeader HeaderOf(const Model& model);
void PutHeaderFields(Model& model, const DocumentHeader& header);  // all but the sizes
LineHead HeadOf(const NumLine& line);
void PutHead(NumLine& line, const LineHead& head);
bool SameBytes(const void* a, const void* b, std::size_t size);

// The model's two line sets as the image numbers them.
inline LineSet& LinesOf(Model& model, int set) {
    return set ? model.YLines : model.XLines;
}
inline const LineSet& LinesOf(const Model& model, int set) {
    return set ? model.YLines : model.XLines;
}

}  // namespace vanoria
