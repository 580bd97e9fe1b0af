// The scale dialog's preview, always resampled plainly, whatever the smart zoom box says.
#include "imaging/resize_preview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "imaging/image_file.h"
#include "imaging/ras_memory.h"
#include "imaging/resample.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Paints the import picture as it looks at the size the two bars give, inside a sunken frame
// kFrame pixels wide. Each paint resamples twice: first to the chosen size, so that lost detail
// shows, then to the size that fits the window. paintEvent works out the fitted size, DrawPicture
// draws it, and white fills the rest or stands in for a picture that could not be made.
constexpr int kFrame = 2;

}  // namespace

ResizePreview::ResizePreview(QWidget* parent, const Bmif* picture, const QScrollBar* widthBar,
                             const QScrollBar* heightBar)
    : QWidget(parent),
      picture_(picture),
      widthBar_(widthBar),
      heightBar_(heightBar),
      previewBuffer_(RasCreateClearBMIFStruct(1, 24, kGridExtent, kGridExtent)) {
    setObjectName(QStringLiteral("1011"));
    // Every paint covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only the buffer is owned; the picture and the bars are borrowed.
ResizePreview::~ResizePreview() {
    RasFree(previewBuffer_);
}

bool ResizePreview::DrawPicture(QPainter& painter, int dw, int dh) {
    const int w = widthBar_->value(), h = heightBar_->value();
    Bmif* sized = RasConvOneDataMagSize(const_cast<Bmif*>(picture_), w, h, MagModePlain, 0);
    if (!sized) return false;
    // The buffer holds any picture of up to 320 x 320 at 24 bits.
    const std::size_t bytes = RasGetBMIFSize(sized);
    const bool fits = previewBuffer_ && bytes <= RasMemSize(previewBuffer_);
    if (fits) RasMemcpy(previewBuffer_, sized, bytes);
    if (sized != picture_) RasFree(sized);
    if (!fits) return false;
    // Resampled for the screen's device pixels, so that a high-resolution screen shows the
    // detail it has room for instead of pixels made larger.
    const double ratio = devicePixelRatioF();
    const int deviceWidth = std::max(int(std::lround(dw * ratio)), 1);
    const int deviceHeight = std::max(int(std::lround(dh * ratio)), 1);
    Bmif* shown = RasConvOneDataMagSize(previewBuffer_, deviceWidth, deviceHeight, MagModePlain, 0);
    if (!shown) return false;
    QImage image = QImageFromBmif(shown);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(kFrame, kFrame), image);
    if (shown != previewBuffer_) RasFree(shown);
    return true;
}

void ResizePreview::paintEvent(QPaintEvent* event) {
    if (event->region().isEmpty()) return;
    QPainter painter(this);
    const int aw = std::max(1, width() - 2 * kFrame), ah = std::max(1, height() - 2 * kFrame);
    const double W = widthBar_->value(), H = heightBar_->value();
    int dw = aw, dh = int(H / W * aw + 0.5);
    if (dh > ah) {
        dh = ah;
        dw = int(W / H * ah + 0.5);
    }
    dw = std::clamp(dw, 1, aw);
    dh = std::clamp(dh, 1, ah);
    // Around the picture the palette's base, white in a light palette.
    const QColor base = palette().color(QPalette::Base);
    if (!DrawPicture(painter, dw, dh)) painter.fillRect(kFrame, kFrame, dw, dh, base);
    if (dw < aw)
        painter.fillRect(
            QRect(QPoint(dw + kFrame, kFrame), QPoint(width() - kFrame - 1, height() - kFrame - 1)),
            base);
    else
        painter.fillRect(
            QRect(QPoint(kFrame, dh + kFrame), QPoint(width() - kFrame - 1, height() - kFrame - 1)),
            base);
    // A sunken frame: shadow left and top, highlight right and bottom.
    const QColor shadow = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    painter.fillRect(0, 0, width(), kFrame, shadow);
    painter.fillRect(0, 0, kFrame, height(), shadow);
    painter.fillRect(kFrame, height() - kFrame, width() - kFrame, kFrame, light);
    painter.fillRect(width() - kFrame, kFrame, kFrame, height() - kFrame, light);
}

}  // namespace vanoria
