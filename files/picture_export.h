// "画像として書き出す": the problem or the answer as a PNG or SVG picture file.
#pragma once

#include <string>

#include "files/file_commands.h"
#include "files/puzzle_sheet_drawing.h"

class QWidget;

namespace vanoria {

// PNG pictures larger than this on a side are refused (an SVG has no such limit).
constexpr int kMaxPngSide = 16384;

struct ExportChoice {
    SheetContent content = SheetContent::kProblem;
    int cell = kSheetDefaultCell;
    SheetStyle style;  // how the problem's numbers look
};

// The two filters of the export dialog: PNG and SVG.
const FilterList& PictureExportFilters();

// Writes the drawing in the format of the path's extension (.png or .svg) through a temporary
// file. 1 when written; 0 with a Japanese one-line reason in `error`.
int WritePuzzleSheet(const std::string& path, const Model& model, const ExportChoice& choice,
                     QString& error);

// The small dialog of what to draw and how large; 1 on OK with `choice` filled.
int ChooseExportOptions(QWidget* owner, ExportChoice& choice);

// The menu command: options, then the file name through the file host, then the file; the
// problem's numbers in `style`.
void ExportPictureCommand(QWidget* owner, const SheetStyle& style = SheetStyle{});

}  // namespace vanoria
