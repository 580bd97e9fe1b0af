// Looks the generated pictures and the help pages up in the program's Qt resources.
#include "resources/resource_pictures.h"

#include <QFile>
#include <QPixmap>

namespace vanoria {
namespace {

// Turns resource names into Qt resource paths and loads pictures, cursors, the icon and help pages
// from them. Picture names are lower-cased here, so callers may use any case; help names are taken
// as they are.
QString PicturePath(const QString& name) {
    return QStringLiteral(":/pictures/") + name.toLower() + QStringLiteral(".png");
}

}  // namespace

QImage LoadBitmapResource(const QString& name) {
    QImage image;
    if (!name.isEmpty()) image.load(PicturePath(name), "PNG");
    return image;
}

QCursor LoadCursorResource(const QString& name) {
    QPixmap pixmap(PicturePath(name));
    // A picture whose name doesn't end in "Cursor" gives the arrow too.
    if (pixmap.isNull() || !name.endsWith(QStringLiteral("Cursor"), Qt::CaseInsensitive)) {
        return QCursor(Qt::ArrowCursor);
    }
    bool bottomLeft = name.compare(QStringLiteral("DrawMagicCursor"), Qt::CaseInsensitive) == 0;
    // A picture 32 pixels high gets its hot spot in row 31.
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
