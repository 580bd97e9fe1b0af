// The title and comment printed above a sheet's grid.
#pragma once

#include <QFont>
#include <QString>

#include "model/puzzle_model.h"

class QPainter;

namespace vanoria {

struct SheetLayout;

struct SheetHeading {
    QString title;    // the problem comment
    QString comment;  // the answer comment, on the answer sheet only: it may name the picture
    bool Empty() const { return title.isEmpty() && comment.isEmpty(); }
};

// What the sheet prints above its grid; empty when `wanted` is false or there is nothing.
SheetHeading HeadingOf(const Model& model, int sheet, bool wanted);
// The height the heading takes above the grid, its gap included; 0 for an empty one.
double HeadingMm(const SheetHeading& heading);
// Draws the heading's lines centred across the printable width, each cut short with an
// ellipsis when it is wider, ending `HeadingMm` above the grid.
void DrawHeading(QPainter& painter, const SheetLayout& layout, const SheetHeading& heading,
                 const QFont& face);

}  // namespace vanoria
