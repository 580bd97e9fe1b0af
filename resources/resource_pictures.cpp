// Looks the generated pictures and the help pages up in the program's Qt resources.
#include "resources/resource_pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace vanoria {
namespace {

// The scales the pictures are drawn at besides 1x ("name@2x.png").
constexpr int kLargestScale = 3;
constexpr int kCursorSide = 32;  // logical pixels
// A ratio a hair above a whole number (1.5 * 4 / 3 in doubles) takes that number's drawing.
constexpr double kRatioSlack = 1e-6;

QString PicturePath(const QString& name, int scale = 1) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral(":/pictures/") + name.toLower() + suffix + QStringLiteral(".png");
}

int ScaleFor(double ratio) {
    return std::clamp(int(std::ceil(ratio - kRatioSlack)), 1, kLargestScale);
}

}  // namespace

// A picture with words in it has a drawing for each language; the catalogue names the one for
// the language shown, and a language without one shows the Japanese.
[[maybe_unused]] constexpr const char* kPicturesWithWords[] = {
    QT_TRANSLATE_NOOP("ResourcePictures", "LogicVersion"),
};

QImage LoadBitmapResource(const QString& name, int scale) {
    QImage image;
    if (name.isEmpty()) return image;
    const QByteArray key = name.toUtf8();
    const QString local = QCoreApplication::translate("ResourcePictures", key.constData());
    if (local != name) image.load(PicturePath(local, scale), "PNG");
    if (image.isNull()) image.load(PicturePath(name, scale), "PNG");
    return image;
}

QImage LoadBitmapForRatio(const QString& name, double ratio) {
    const int scale = ScaleFor(ratio);
    QImage image = LoadBitmapResource(name, scale);
    // Its pixels are the screen's: drawn by a painter that works in device pixels, unscaled.
    image.setDevicePixelRatio(1);
    if (image.isNull() || std::abs(ratio - scale) < kRatioSlack) return image;
    const QSize logical = image.size() / scale;
    const QSize device(int(std::lround(logical.width() * ratio)),
                       int(std::lround(logical.height() * ratio)));
    return image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QCursor LoadCursorResource(const QString& name) {
    // A cursor has no screen of its own: it is drawn for the sharpest one.
    const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap = QPixmap::fromImage(LoadBitmapForRatio(name, ratio));
    if (pixmap.isNull() || !name.endsWith(QStringLiteral("Cursor"), Qt::CaseInsensitive)) {
        return QCursor(Qt::ArrowCursor);
    }
    pixmap.setDevicePixelRatio(double(pixmap.width()) / kCursorSide);
    bool bottomLeft = name.compare(QStringLiteral("DrawMagicCursor"), Qt::CaseInsensitive) == 0;
    return QCursor(pixmap, 0, bottomLeft ? kCursorSide - 1 : 0);
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(PicturePath(QStringLiteral("LOGIC_ICON")));
    icon.addFile(PicturePath(QStringLiteral("LOGIC_ICON_256")));
    return icon;
}

QString HelpFilePath(const QString& baseName) {
    QString path = QStringLiteral(":/help/") + baseName + QStringLiteral(".html");
    return QFile::exists(path) ? path : QString();
}

}  // namespace vanoria
