// Flat boxes and bevels given in logical pixels, drawn on a back buffer of device pixels.
#include "views/device_raster.h"

#include "views/device_pixels.h"
#include "views/raster_ops.h"

namespace vanoria {

QImage DeviceBuffer(QSize logical, double ratio) {
    return QImage(DeviceSize(logical, ratio), QImage::Format_RGB32);
}

int DeviceEdge(int logical, double ratio) {
    return DevicePoint(QPointF(logical, 0), ratio).x();
}

void FillLogicalBox(QImage& image, double ratio, QRgb color, int left, int top, int right,
                    int bottom) {
    FillBox(image, color, DeviceEdge(left, ratio), DeviceEdge(top, ratio), DeviceEdge(right, ratio),
            DeviceEdge(bottom, ratio));
}

void DrawLogicalBevel(QImage& image, double ratio, int left, int top, int width, int height, int n,
                      QRgb topLeft, QRgb bottomRight) {
    const int l = DeviceEdge(left, ratio), t = DeviceEdge(top, ratio);
    DrawBevel(image, l, t, DeviceEdge(left + width, ratio) - l, DeviceEdge(top + height, ratio) - t,
              n, topLeft, bottomRight);
}

}  // namespace vanoria
