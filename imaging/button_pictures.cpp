// Raised and pressed push-button faces: silver becomes the face colour, a one-pixel bevel frames
// it.
#include "imaging/button_pictures.h"

#include <QPalette>
#include <algorithm>

namespace vanoria {
namespace {

constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr int kMiddleGrey = 128;
// A pixel whose parts differ by at most this much is a grey.
constexpr int kGreyChroma = 40;

bool IsGrey(QRgb p) {
    const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
    return high - low <= kGreyChroma;
}

void SilverToFace(QImage& image, QRgb face) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kSilver) image.setPixel(x, y, face);
        }
    }
}

// Rows first, then columns, so that both right corners take the bottom-right colour and both
// left corners the top-left one.
void OnePixelBorder(QImage& image, QRgb topLeft, QRgb bottomRight) {
    int w = image.width(), h = image.height();
    for (int x = 0; x < w; ++x) image.setPixel(x, 0, topLeft);
    for (int x = 0; x < w; ++x) image.setPixel(x, h - 1, bottomRight);
    for (int y = 0; y < h; ++y) {
        image.setPixel(0, y, topLeft);
        image.setPixel(w - 1, y, bottomRight);
    }
}

QImage As24Bit(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_RGB888);  // always a new picture
}

}  // namespace

ButtonColors ButtonColorsFrom(const QPalette& palette) {
    return {palette.color(QPalette::Button).rgb(), palette.color(QPalette::Light).rgb(),
            palette.color(QPalette::Dark).rgb()};
}

bool IsDarkFace(const ButtonColors& colors) {
    return qGray(colors.face) < kMiddleGrey;
}

QImage InkForDarkFace(const QImage& picture) {
    if (picture.isNull()) return {};
    QImage image = As24Bit(picture);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != kSilver && IsGrey(p))
                image.setPixel(x, y, qRgb(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p)));
        }
    }
    return image;
}

QImage MakeButtonUp(const QImage& picture, const ButtonColors& colors) {
    if (picture.isNull()) return {};
    QImage image = As24Bit(picture);
    SilverToFace(image, colors.face);
    OnePixelBorder(image, colors.highlight, colors.shadow);
    return image;
}

QImage MakeButtonDown(const QImage& picture, const ButtonColors& colors) {
    if (picture.isNull()) return {};
    QImage image = As24Bit(picture);
    int w = image.width(), h = image.height();
    // From the second-lowest row upwards, so that each row is moved before it is overwritten.
    for (int y = h - 2; y >= 0; --y) {
        for (int x = w - 2; x >= 0; --x) image.setPixel(x + 1, y + 1, image.pixel(x, y));
    }
    SilverToFace(image, colors.face);
    OnePixelBorder(image, colors.shadow, colors.highlight);
    return image;
}

}  // namespace vanoria
