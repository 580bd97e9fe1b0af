// Flat boxes and bevels given in logical pixels, drawn on a back buffer of device pixels: each
// edge falls on a whole device pixel, so boxes that meet at ratio 1 meet at every ratio and no
// pixel is a mix of two colours, and a bevel's frames stay one device pixel wide.
#pragma once

#include <QImage>
#include <QSize>

namespace vanoria {

// An RGB32 buffer holding the device pixels of a logical size.
QImage DeviceBuffer(QSize logical, double ratio);
// The device column or row where a logical edge falls.
int DeviceEdge(int logical, double ratio);
// FillBox and DrawBevel (views/raster_ops.h) with logical coordinates.
void FillLogicalBox(QImage& image, double ratio, QRgb color, int left, int top, int right,
                    int bottom);
void DrawLogicalBevel(QImage& image, double ratio, int left, int top, int width, int height, int n,
                      QRgb topLeft, QRgb bottomRight);

}  // namespace vanoria
