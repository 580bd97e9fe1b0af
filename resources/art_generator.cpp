// Draws the program's pictures, cursors and icon as PNG files into the folder given on the
// command line (run by the build, so that every picture can be read as code). Each picture but
// the icon is drawn again at 2x and 3x for sharp screens ("name@2x.png"): the same drawing in
// the same coordinates on a canvas with more pixels to each of them.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>
#include <functional>

namespace {

// Button pictures are drawn on silver, which the button routines turn into the face colour.
const QColor kSilver(192, 192, 192);
const QColor kInk(32, 32, 48);
// DrawGrid picks from these by digit, '1' for the first to '4' for the last, so their order
// decides the colours of the pictures.
const QColor kPaint[] = {QColor(220, 40, 40), QColor(40, 110, 220), QColor(40, 170, 70),
                         QColor(250, 190, 30)};

// The canvas has `scale` pixels to each unit the drawing uses; a painter on it scales by itself.
QImage Canvas(int w, int h, QColor fill, int scale = 1) {
    QImage image(w * scale, h * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

// Hands the same painter back so that a draw call can follow directly. Smoothing stays on for
// everything drawn later until it is switched off.
QPainter& Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    return p;
}

// A small grid of n x n cells at (x, y) with the given cells painted.
void DrawGrid(QPainter& p, int x, int y, int n, int cell, const char* const* rows) {
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // Without rows the grid stays blank. Otherwise there must be n strings of at least n
            // characters, since nothing checks their length.
            char ch = rows ? rows[r][c] : '0';
            // '0' is white, '1' gives index 0 and '4' index 3; '5' would wrap round to index 0.
            QColor fill = ch == '0' ? QColor(255, 255, 255) : kPaint[(ch - '1') % 4];
            p.fillRect(x + c * cell, y + r * cell, cell, cell, fill);
        }
    }
    p.setPen(QPen(QColor(90, 90, 110), 1));
    // n cells need n + 1 lines, drawn after the fills so that these don't cover them. Three cells
    // of 9 pixels starting at 18 have lines at 18, 27, 36 and 45.
    for (int i = 0; i <= n; ++i) {
        p.drawLine(x + i * cell, y, x + i * cell, y + n * cell);
        p.drawLine(x, y + i * cell, x + n * cell, y + i * cell);
    }
}

// Sizes are in pixels, not points, so the text fits its boxes whatever resolution the platform
// reports.
QFont Font(int pixels, bool bold = true) {
    QFont font("IPAGothic");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QImage NumberButton(int scale) {
    QImage image = Canvas(50, 50, kSilver, scale);
    QPainter p(&image);
    DrawGrid(p, 18, 18, 3, 9, nullptr);
    p.setPen(kInk);
    p.setFont(Font(9));
    const char* columns[] = {"1", "3", "2"};
    const char* rows[] = {"2", "1 1", "3"};
    for (int i = 0; i < 3; ++i) {
        p.drawText(QRect(18 + 9 * i, 6, 9, 11), Qt::AlignCenter, columns[i]);
        p.drawText(QRect(2, 18 + 9 * i, 15, 9), Qt::AlignRight | Qt::AlignVCenter, rows[i]);
    }
    return image;
}

// Builds the pencil along the x axis with its tip at the origin, then moves and turns it into
// place. Its whole length is 2 * width + length: 30 for the picture button, about 21 pixels across
// and 21 up. Smoothing is set before the save, so it stays on for the caller, while pen, brush and
// transform are restored.
void Pencil(QPainter& p, QPointF tip, double length, double width) {
    Smooth(p);
    p.save();
    p.translate(tip);
    // Qt turns clockwise for positive angles, so -45 makes the body rise to the upper right of the
    // tip.
    p.rotate(-45);
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(width * 1.2, -width / 2);
    point.lineTo(width * 1.2, width / 2);
    point.closeSubpath();
    p.fillPath(point, QColor(240, 210, 160));
    p.fillRect(QRectF(0, -width / 6, width * 0.45, width / 3), kInk);
    p.fillRect(QRectF(width * 1.2, -width / 2, length, width), QColor(250, 200, 40));
    p.fillRect(QRectF(width * 1.2 + length, -width / 2, width * 0.8, width), QColor(230, 120, 140));
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(point);
    // One frame around shaft and rubber together; the point has its own outline.
    p.drawRect(QRectF(width * 1.2, -width / 2, length + width * 0.8, width));
    p.restore();
}

QImage PictureButton(int scale) {
    QImage image = Canvas(50, 50, kSilver, scale);
    QPainter p(&image);
    const char* heart[] = {"11011", "11111", "01110", "00100", "00000"};
    DrawGrid(p, 5, 5, 5, 7, heart);
    Pencil(p, QPointF(26, 38), 16, 7);
    return image;
}

QImage AnswerButton(int scale) {
    QImage image = Canvas(50, 50, kSilver, scale);
    QPainter p(&image);
    const char* cells[] = {"0220", "2222", "0330", "0330"};
    DrawGrid(p, 6, 6, 4, 8, cells);
    Smooth(p);
    p.setPen(QPen(QColor(30, 150, 60), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(22, 33), QPointF(30, 42), QPointF(45, 20)}));
    return image;
}

QImage CancelButton(int scale) {
    QImage image = Canvas(50, 50, kSilver, scale);
    QPainter p(&image);
    Smooth(p);
    p.setBrush(QColor(250, 250, 250));
    p.setPen(QPen(QColor(200, 40, 40), 3));
    p.drawEllipse(QRectF(8, 8, 34, 34));
    p.setPen(QPen(QColor(200, 40, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(32, 32));
    p.drawLine(QPointF(32, 18), QPointF(18, 32));
    return image;
}

// The six drawing tools, 24 x 24 on silver.
QImage ToolButton(const std::function<void(QPainter&)>& draw, int scale) {
    QImage image = Canvas(24, 24, kSilver, scale);
    QPainter p(&image);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    draw(p);
    return image;
}

// The start-up picture's words, one set per language.
struct VersionWords {
    const char* kind;
    const char* actions;
    const char* what;
};
const VersionWords kJapaneseWords = {"カラーロジック", "作成・解析・プレイ",
                                     "色つきお絵かきロジックのエディタ"};
const VersionWords kEnglishWords = {"Colour Logic", "Make, solve, play",
                                    "An editor for colour picture-logic puzzles"};

QImage LogicVersion(const VersionWords& words, int scale) {
    QImage image = Canvas(320, 230, Qt::white, scale);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 230);
    sky.setColorAt(0, QColor(40, 70, 150));
    sky.setColorAt(1, QColor(120, 170, 230));
    p.fillRect(QRect(0, 0, 320, 230), sky);
    const char* picture[] = {"00111100", "01222210", "12233221", "12333321",
                             "12233221", "01222210", "00111100", "00044000"};
    p.fillRect(QRect(18, 38, 108, 108), QColor(255, 255, 255, 200));
    DrawGrid(p, 24, 44, 8, 12, picture);
    p.setPen(Qt::white);
    p.setFont(Font(40));
    p.drawText(QRect(136, 36, 180, 50), Qt::AlignLeft | Qt::AlignVCenter, "Vanoria");
    p.setFont(Font(15));
    p.drawText(QRect(138, 90, 180, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(words.kind));
    p.drawText(QRect(138, 112, 180, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(words.actions));
    p.setFont(Font(12, false));
    p.drawText(QRect(18, 168, 290, 20), Qt::AlignLeft, "Version " VANORIA_VERSION);
    p.drawText(QRect(18, 190, 290, 20), Qt::AlignLeft, QString::fromUtf8(words.what));
    return image;
}

// A red oval with a grey display window and a STOP button below it.
QImage StopWatch(bool pressed, int scale) {
    QImage image = Canvas(111, 62, QColor(192, 192, 192), scale);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(QColor(120, 20, 20), 2));
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(QRectF(2, 2, 107, 58));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(170, 180, 170));
    // The time is drawn at (30, 25), 12 pixels high; the button covers its press region,
    // x 25..85 and y 40..50.
    p.drawRoundedRect(QRectF(22, 19, 67, 20), 3, 3);
    QRectF button(25, 40, 61, 11);
    if (pressed) button.translate(1, 1);
    p.setBrush(pressed ? QColor(150, 150, 150) : QColor(225, 225, 225));
    p.setPen(QPen(pressed ? QColor(70, 70, 70) : QColor(90, 90, 90), 1));
    p.drawRoundedRect(button, 3, 3);
    p.setPen(kInk);
    p.setFont(Font(9));
    p.drawText(button, Qt::AlignCenter, "STOP");
    return image;
}

QImage Icon(int size) {
    QImage image = Canvas(size, size, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    p.setBrush(QColor(250, 250, 245));
    // The frame grows with the icon: 2 pixels wide at size 64, 8 at 256.
    p.setPen(QPen(QColor(60, 60, 90), size / 32.0));
    p.drawRoundedRect(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92), size / 8.0,
                      size / 8.0);
    // The rounded frame needs smoothing, but the cells should keep sharp edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    const char* cells[] = {"01010", "11311", "13331", "01310", "00100"};
    // Whole-pixel cells, with about one cell left free on each side. Size 64 gives cells of 9 from
    // 9, size 256 cells of 36 from 38. A size below 7 would give cells of no width.
    int cell = size / 7;
    int origin = (size - 5 * cell) / 2;
    DrawGrid(p, origin, origin, 5, cell, cells);
    return image;
}

// Cursors are 32 x 32 with transparency; the hot spots are in resource_pictures.cpp.
QImage ArrowCursor(const QString& badge, QColor badgeColor, int scale) {
    QImage image = Canvas(32, 32, Qt::transparent, scale);
    QPainter p(&image);
    Smooth(p);
    QPolygonF arrow({QPointF(0.5, 0.5), QPointF(0.5, 17), QPointF(4.5, 13), QPointF(7.5, 19.5),
                     QPointF(10, 18.5), QPointF(7, 12), QPointF(12.5, 12)});
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    p.setBrush(badgeColor);
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(QRectF(15, 15, 15, 15));
    p.setPen(Qt::white);
    p.setFont(Font(13));
    p.drawText(QRectF(15, 14, 15, 15), Qt::AlignCenter, badge);
    return image;
}

QImage MagicCursor(int scale) {
    QImage image = Canvas(32, 32, Qt::transparent, scale);
    QPainter p(&image);
    Pencil(p, QPointF(0.5, 31.5), 20, 7);
    return image;
}

// The scales every picture is drawn at; the program picks the one for the screen's ratio.
constexpr int kScales[] = {1, 2, 3};

bool Save(const QString& folder, const QString& name, const QImage& image) {
    QString path = folder + "/" + name.toLower() + ".png";
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    auto pen = [](QPainter& p) { Pencil(p, QPointF(4, 20), 10, 5); };
    auto rect = [](QPainter& p) { p.drawRect(4, 5, 16, 14); };
    auto rectFill = [](QPainter& p) {
        p.setBrush(kPaint[1]);
        p.drawRect(4, 5, 16, 14);
    };
    auto circle = [](QPainter& p) { Smooth(p).drawEllipse(QRectF(4, 4, 16, 16)); };
    auto circleFill = [](QPainter& p) {
        p.setBrush(kPaint[0]);
        Smooth(p).drawEllipse(QRectF(4, 4, 16, 16));
    };
    auto line = [](QPainter& p) { Smooth(p).drawLine(QPointF(4, 20), QPointF(20, 4)); };

    using Draw = std::function<QImage(int)>;
    auto tool = [](std::function<void(QPainter&)> draw) {
        return [draw](int scale) { return ToolButton(draw, scale); };
    };
    auto cursor = [](QString badge, QColor color) {
        return [badge, color](int scale) { return ArrowCursor(badge, color, scale); };
    };
    const struct Picture {
        const char* name;
        Draw draw;
    } pictures[] = {
        {"NumUpBmp", NumberButton},
        {"PicUpBmp", PictureButton},
        {"AnsUpBmp", AnswerButton},
        {"CanUpBmp", CancelButton},
        {"PencilUpBmp", tool(pen)},
        {"RectUpBmp", tool(rect)},
        {"RectFillUpBmp", tool(rectFill)},
        {"CircleUpBmp", tool(circle)},
        {"CircleFillUpBmp", tool(circleFill)},
        {"LineUpBmp", tool(line)},
        {"LogicVersion", [](int scale) { return LogicVersion(kJapaneseWords, scale); }},
        {"LogicVersion_en", [](int scale) { return LogicVersion(kEnglishWords, scale); }},
        {"LogicStopWatchUp", [](int scale) { return StopWatch(false, scale); }},
        {"LogicStopWatchDown", [](int scale) { return StopWatch(true, scale); }},
        {"NumInsertCursor", cursor("+", QColor(30, 140, 60))},
        {"NumDeleteCursor", cursor(QString::fromUtf8("−"), QColor(200, 40, 40))},
        {"NumEditCursor", cursor("#", QColor(40, 90, 200))},
        {"DrawMagicCursor", MagicCursor},
    };
    bool ok = Save(folder, "LOGIC_ICON", Icon(64)) && Save(folder, "LOGIC_ICON_256", Icon(256));
    for (const Picture& picture : pictures) {
        for (int scale : kScales) {
            const QString name = scale == 1 ? QString::fromUtf8(picture.name)
                                            : QStringLiteral("%1@%2x").arg(picture.name).arg(scale);
            ok = Save(folder, name, picture.draw(scale)) && ok;
        }
    }
    return ok ? 0 : 1;
}
