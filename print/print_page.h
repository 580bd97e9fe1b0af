// The problem and answer sheet drawn once on a painter, for a printer, a PDF page or an image.
#pragma once

#include <QFont>
#include <QSizeF>
#include <cstdint>
#include <optional>

#include "model/puzzle_model.h"
#include "print/print_limits.h"

class QImage;
class QPainter;
class QPagedPaintDevice;

namespace vanoria {

constexpr int kProblemSheet = 0;
constexpr int kAnswerSheet = 1;

// The printable area of a page in device pixels and the device's resolution.
struct PageGeometry {
    int width = 0;  // the printable area; its top-left corner is the painter's origin
    int height = 0;
    double pixelsPerMmX = 0;
    double pixelsPerMmY = 0;
};

// A printer's or a PDF writer's printable area (its page layout's paint rectangle) and its
// resolution.
PageGeometry GeometryOf(const QPagedPaintDevice& device);
// The whole image, at the resolution it carries (dots per metre).
PageGeometry GeometryOf(const QImage& image);

// Line weights in device pixels, for pictures shown pixel for pixel: one pixel for the thin
// lines and two for every fifth, as on screen, at any cell size.
struct PixelLines {
    int thin = 1;
    int heavy = 2;
};

// Where the grid lies on a page: the puzzle's sizes, the magnification (hundredths of a
// millimetre per cell) and the page.
struct SheetLayout {
    PageGeometry page;
    int magnification = 0;
    SizePair drawSize;
    SizePair numberSize;
    int leftMargin = 0;
    int topMargin = 0;
    double cw = 0;  // the cell size in pixels
    double ch = 0;
    // The lines' thicknesses: horizontal lines in vertical pixels, vertical ones in horizontal
    // pixels; 0.1 and 0.3 mm on paper.
    int thinX = 0, heavyX = 0;  // vertical lines
    int thinY = 0, heavyY = 0;  // horizontal lines
    // Numbers fill the box between the lines, as on screen (pictures); on paper they keep the
    // printed corner and a 0.3 mm border.
    bool boxNumbers = false;
};

SheetLayout MakeSheetLayout(const PageGeometry& page, const Model& model, int magnification);
// The same with the lines of `lines` (pixel weights) when it is set.
SheetLayout MakeSheetLayout(const PageGeometry& page, const Model& model, int magnification,
                            const std::optional<PixelLines>& lines);
// Column c's left line; the row-clue band holds the columns -NumberSize y .. -1.
int PrintColumnX(const SheetLayout& layout, int c);
// Row r's top line; the column-clue band holds the rows -NumberSize x .. -1.
int PrintRowY(const SheetLayout& layout, int r);
// A line `mm` thick in whole pixels (0.1 mm thin, 0.3 mm heavy).
int LineThickness(double pixelsPerMm, double mm);
// 1 when the grid with both clue bands lies wholly inside the printable area.
int SheetFits(const SheetLayout& layout);
// A page just large enough for the whole sheet with its margins on every side (millimetres),
// and `headingMm` more above the grid for the title and comment.
QSizeF FitPageSizeMm(const Model& model, int magnification, double headingMm = 0);

// 1 when some cell in use has a picture colour: there is an answer to print.
int HasAnswerPicture(const Model& model);

// How the numbers look: the clue font of the views and the colour rule.
struct SheetStyle {
    QFont font;                      // family, weight and slant; the sizes come from the cells
    bool colorNumBorder = true;      // coloured number frames
    uint32_t background = 0xFFFFFF;  // behind numbers without frames (0x00BBGGRR)
    std::optional<PixelLines> pixelLines;  // pictures; unset on paper
    bool heading = true;                   // the puzzle's title and comment above the grid
    bool centred = true;        // the sheet in the middle of the page; off: 10 mm from its corner
    bool colorSymbols = false;  // a shape per colour in painted cells and clue boxes
};

// Where DrawPuzzlePage puts the grid of `sheet` in `style`: the heading above it and the whole
// centred on the page when it fits with its margins, else at the margins.
SheetLayout PlaceSheet(const PageGeometry& page, const Model& model, int magnification, int sheet,
                       const SheetStyle& style);
// The height the title and comment of `sheet` take above the grid in `style`.
double SheetHeadingMm(const Model& model, int sheet, const SheetStyle& style);

// Asked after every line, number and cell drawn; true stops the drawing.
class PagePoll {
  public:
    virtual ~PagePoll() = default;
    virtual bool Stop() = 0;
};

// For drawings nobody waits on: files and images.
class NeverStop : public PagePoll {
  public:
    bool Stop() override { return false; }
};

// Draws the grid, both clue bands and, for the answer sheet, every painted cell; what lies
// beyond the printable area is cut off. 1 when the page was drawn whole, 0 when `poll` stopped
// it.
int DrawPuzzlePage(QPainter& painter, const PageGeometry& page, const Model& model,
                   int magnification, int sheet, const SheetStyle& style, PagePoll& poll);

}  // namespace vanoria
