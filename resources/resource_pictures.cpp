// Looks the generated pictures and the help pages up in the program's Qt resources.
#include "resources/resource_pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QPixmap>

namespace vanoria {
namespace {

QString PicturePath(const QString& name) {
    return QStringLiteral(":/pictures/") + name.toLower() + QStringLiteral(".png");
}

}  // namespace

// A picture with words in it has a drawing for each language; the catalogue names the one for
// the language shown, and a language without one shows the Japanese.
[[maybe_unused]] constexpr const char* kPicturesWithWords[] = {
    QT_TRANSLATE_NOOP("ResourcePictures", "LogicVersion"),
};

QImage LoadBitmapResource(const QString& name) {
    QImage image;
    if (name.isEmpty()) return image;
    const QByteArray key = name.toUtf8();
    const QString local = QCoreApplication::translate("ResourcePictures", key.constData());
    if (local != name) image.load(PicturePath(local), "PNG");
    if (image.isNull()) image.load(PicturePath(name), "PNG");
    return image;
}

QCursor LoadCursorResource(const QString& name) {
    QPixmap pixmap(PicturePath(name));
    if (pixmap.isNull() || !name.endsWith(QStringLiteral("Cursor"), Qt::CaseInsensitive)) {
        return QCursor(Qt::ArrowCursor);
    }
    bool bottomLeft = name.compare(QStringLiteral("DrawMagicCursor"), Qt::CaseInsensitive) == 0;
    return QCursor(pixmap, 0, bottomLeft ? pixmap.height() - 1 : 0);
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
