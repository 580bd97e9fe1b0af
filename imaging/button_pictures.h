// Raised and pressed push-button faces drawn from one button picture.
#pragma once

#include <QImage>
#include <QRgb>

class QPalette;

namespace vanoria {

struct ButtonColors {
    QRgb face = qRgb(192, 192, 192);
    QRgb highlight = qRgb(255, 255, 255);
    QRgb shadow = qRgb(128, 128, 128);
};

// Button face, light and dark roles of the palette.
ButtonColors ButtonColorsFrom(const QPalette& palette);

// A face darker than the middle grey (a dark palette's).
bool IsDarkFace(const ButtonColors& colors);
// A new picture drawn for a light face made to read on a dark one: its greys (the black lines,
// the white highlights) turn over, its colours and exact silver stay.
QImage InkForDarkFace(const QImage& picture);

// Both return a new 24-bit picture (a null image for a null picture). Exact silver
// (192, 192, 192) becomes the face colour; the one-pixel border gives the raised look.
QImage MakeButtonUp(const QImage& picture, const ButtonColors& colors);
// The picture moved one pixel down and right inside a sunken border.
QImage MakeButtonDown(const QImage& picture, const ButtonColors& colors);

}  // namespace vanoria
