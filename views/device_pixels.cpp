// Between a widget's logical pixels and the device pixels the buffered views draw in.
#include "views/device_pixels.h"

#include <cmath>

namespace vanoria {
namespace {

// A device position comes to the program divided by the ratio; multiplied back it may land a
// hair short of the whole pixel it was (2 / 3 * 1.5 < 1 in doubles).
constexpr double kRoundingSlack = 1e-6;

int Floor(double v) {
    return int(std::floor(v + kRoundingSlack));
}

int Ceil(double v) {
    return int(std::ceil(v - kRoundingSlack));
}

}  // namespace

QPoint DevicePoint(QPointF logical, double ratio) {
    return QPoint(Floor(logical.x() * ratio), Floor(logical.y() * ratio));
}

QSize DeviceSize(QSize logical, double ratio) {
    return QSize(Ceil(logical.width() * ratio), Ceil(logical.height() * ratio));
}

QRect LogicalRect(const QRect& device, double ratio) {
    if (device.isEmpty()) return {};
    const int left = Floor(device.left() / ratio);
    const int top = Floor(device.top() / ratio);
    const int right = Ceil((device.right() + 1) / ratio);
    const int bottom = Ceil((device.bottom() + 1) / ratio);
    return QRect(left, top, right - left, bottom - top);
}

QRect DeviceRect(const QRect& logical, double ratio) {
    return QRect(DevicePoint(logical.topLeft(), ratio),
                 DeviceSize(logical.size(), ratio) + QSize(1, 1));
}

void UseDevicePixels(QPainter& painter, double ratio) {
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

}  // namespace vanoria
