// Cells are drawn as whole pixels where the side allows, so a small puzzle stays sharp.
#include "shell/collection_thumbnail.h"

#include <QPainter>
#include <algorithm>

namespace vanoria {
namespace {

constexpr QRgb kBlank = qRgb(255, 255, 255);
constexpr QRgb kHiddenFill = qRgb(214, 214, 214);
constexpr QRgb kHiddenLines = qRgb(180, 180, 180);
constexpr int kHiddenCells = 4;

QRgb CellColor(const CollectionEntry& entry, int color) {
    if (color == 0) return kBlank;
    const uint32_t bgr = entry.colorTable[color & 0xF];
    return qRgb(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

}  // namespace

QImage HiddenThumbnail(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(kHiddenFill);
    QPainter painter(&image);
    painter.setPen(kHiddenLines);
    for (int i = 0; i <= kHiddenCells; ++i) {
        const int at = std::min(side - 1, i * side / kHiddenCells);
        painter.drawLine(at, 0, at, side - 1);
        painter.drawLine(0, at, side - 1, at);
    }
    return image;
}

QImage CollectionThumbnail(const CollectionEntry& entry, bool solved, int side) {
    const int w = entry.width, h = entry.height;
    if (!solved || w <= 0 || h <= 0 || entry.answer.size() != std::size_t(w) * h)
        return HiddenThumbnail(side);
    QImage cells(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cells.setPixel(x, y, CellColor(entry, entry.answer[std::size_t(y) * w + x]));
    const int scale = std::max(1, side / std::max(w, h));
    const QImage shown =
        scale * std::max(w, h) <= side
            ? cells.scaled(w * scale, h * scale)
            : cells.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(kBlank);
    QPainter painter(&image);
    painter.drawImage((side - shown.width()) / 2, (side - shown.height()) / 2, shown);
    return image;
}

}  // namespace vanoria
