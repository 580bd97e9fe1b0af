// The transparent-colour picker.
#include "imaging/color_picker.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "imaging/bmif_convert.h"
#include "imaging/image_file.h"
#include "imaging/ras_memory.h"
#include "imaging/resample.h"

namespace vanoria {
namespace {

// Lets the user click a colour in an enlarged picture. ChooseTransparentColor makes a 24-bit copy,
// magnifies it by a whole factor and runs ColorPicker on the result. Painting and clicking both
// take their geometry from Place, so a click maps back through the same scale that drew the
// picture. The dialog only borrows the magnified picture, which is freed after the dialog is gone.
constexpr int kMaxMagnification = 10;
constexpr int kClientMargin = 41;
constexpr int kLayoutMargin = 39;

QRect WorkArea(QWidget* owner) {
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return QRect(0, 0, 640, 480);
    const QRect area = screen->availableGeometry();
    return area.isEmpty() ? screen->geometry() : area;
}

}  // namespace

void DrawPictureStretched(QPainter& painter, const QRect& target, const Bmif* picture) {
    const int sw = BmifWidth(picture), sh = BmifHeight(picture);
    if (!sw || target.isEmpty()) return;
    // The enlarged picture has exactly the target's size, so it is drawn unscaled. If it cannot be
    // made, the painter stretches the original instead.
    if (2 * sw <= target.width() || 2 * sh <= target.height()) {
        Bmif* big = RasConvOneDataMagSize(const_cast<Bmif*>(picture), target.width(),
                                          target.height(), MagModePlain, 0);
        if (big) {
            painter.drawImage(target.topLeft(), QImageFromBmif(big));
            if (big != picture) RasFree(big);
            return;
        }
    }
    painter.drawImage(target, QImageFromBmif(picture));
}

ColorPicker::ColorPicker(QWidget* owner, const Bmif* magnified, const QRect& workArea)
    : QDialog(owner), magnified_(magnified) {
    setObjectName(QStringLiteral("VersionDlg"));
    setWindowTitle(QCoreApplication::translate("ColorPicker", "透明色の選択"));
    const QSize client(std::min(BmifWidth(magnified) + kClientMargin, workArea.width()),
                       std::min(BmifHeight(magnified) + kClientMargin, workArea.height()));
    resize(client);
    move(workArea.center() - QPoint(client.width() / 2, client.height() / 2));
}

ColorPicker::Layout ColorPicker::Place() const {
    const int mw = BmifWidth(magnified_), mh = BmifHeight(magnified_);
    Layout l;
    // The smaller ratio keeps the whole picture visible. A 400-pixel picture in a 441-pixel window
    // gives s = 402 / 400 = 1.005, dw = 402 and x0 = 20.
    l.s = std::min(double(width() - kLayoutMargin) / mw, double(height() - kLayoutMargin) / mh);
    // A window smaller than the margin would give a zero or negative scale, by which
    // mouseReleaseEvent divides.
    l.s = std::max(l.s, 1e-3);
    l.dw = int(l.s * mw + 0.5);
    l.dh = int(l.s * mh + 0.5);
    l.x0 = (width() - l.dw + 1) / 2;
    l.y0 = (height() - l.dh + 1) / 2;
    return l;
}

void ColorPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Layout l = Place();
    DrawPictureStretched(painter, QRect(l.x0, l.y0, l.dw, l.dh), magnified_);
}

void ColorPicker::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    update();
}

// The nearest magnified pixel: rounding, not flooring.
void ColorPicker::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Layout l = Place();
    const int x = int16_t(event->position().toPoint().x()),
              y = int16_t(event->position().toPoint().y());
    const int column = int((x - l.x0) / l.s + 0.5), row = int((y - l.y0) / l.s + 0.5);
    // A click beside the picture leaves the dialog open.
    if (column < 0 || column >= BmifWidth(magnified_) || row < 0 || row >= BmifHeight(magnified_))
        return;
    color_ = BmifPixelColor(magnified_, column, row);
    picked_ = true;
    accept();
}

int ChooseTransparentColor(QWidget* owner, const Bmif* picture, uint32_t* color) {
    Bmif* direct = RasConvOneDataBitPerPixel(const_cast<Bmif*>(picture), 0, 0, 24);
    if (!direct) return 0;
    const QRect work = WorkArea(owner);
    const int w = BmifWidth(direct), h = BmifHeight(direct);
    // A 300 x 200 picture in a 1920 x 1040 area gives min(6, 5) = 5. One larger than the area
    // gives 0, raised to 1, and Place then shrinks it to the window.
    const int k = std::clamp(std::min(work.width() / w, work.height() / h), 1, kMaxMagnification);
    Bmif* magnified = RasConvOneDataMagSize(direct, w * k, h * k, MagModePlain, 0);
    int picked = 0;
    if (magnified) {
        ColorPicker picker(owner, magnified, work);
        picker.exec();
        picked = picker.Picked() ? 1 : 0;
        if (picked && color) *color = picker.Color();
    }
    // A conversion may hand back its argument; the comparisons prevent a double free and spare the
    // caller's picture.
    if (magnified != direct) RasFree(magnified);
    if (direct != picture) RasFree(direct);
    return picked;
}

}  // namespace vanoria
