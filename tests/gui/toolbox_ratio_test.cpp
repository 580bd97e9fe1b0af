// The toolbox strip, its pop-up, the stopwatch and the mode dialog on screens of pixel ratios
// 1, 1.5 and 2: frames and flat boxes fall on whole device pixels, the button pictures are the
// drawings made for the ratio, ratio 1 looks as it always did, and clicks still choose tools.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <set>

#include "imaging/button_pictures.h"
#include "play/stopwatch.h"
#include "resources/resource_pictures.h"
#include "shell/mode_dialog.h"
#include "views/device_pixels.h"
#include "views/device_raster.h"
#include "views/number_input.h"
#include "views/number_input_box.h"
#include "views/raster_ops.h"
#include "views/toolbox.h"
#include "views/view_colors.h"
#include "views_fixture.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

constexpr int kToolSide = 24;
constexpr QRgb kHandleBlue = RgbFromColorRef(0x800000);
const char* const kToolPictures[kToolCount] = {"PencilUpBmp", "RectUpBmp",       "RectFillUpBmp",
                                               "CircleUpBmp", "CircleFillUpBmp", "LineUpBmp"};

QScreen* ScreenOfRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

QString Fixture(const char* name) {
    return QStringLiteral(VANORIA_FIXTURES "/toolbox/") + name;
}

// The pictures of ratio 1 as they were drawn before the strip drew in device pixels
// (VANORIA_WRITE_TOOLBOX_PICTURES=1 writes the shot in their place).
bool SameAsBefore(const QImage& shot, const char* name) {
    if (qEnvironmentVariableIsSet("VANORIA_WRITE_TOOLBOX_PICTURES")) shot.save(Fixture(name));
    return shot == QImage(Fixture(name)).convertToFormat(QImage::Format_RGB32);
}

// A tool window shows once its owner is up, so the wait starts before it has a window.
bool WaitForRatio(QWidget* w, double ratio) {
    return QTest::qWaitFor([&] {
        const QWindow* window = w->window()->windowHandle();
        return window && window->isExposed() && w->devicePixelRatioF() == ratio;
    });
}

// The strip's device pixels left of `right` (logical) without the tool pictures: only the
// colours of the flat boxes and the frames, none a blend of two.
bool OnlyFlatColours(const QImage& shot, double ratio, int right, bool withTools) {
    const ViewColors c = CurrentViewColors();
    std::set<QRgb> allowed = {c.face, c.highlight, c.shadow};
    for (int i = 0; i < kColorCount; ++i) allowed.insert(RgbFromColorRef(kStartColors[i]));
    const QRect tools = DeviceRect(
        QRect(ToolboxStrip::ToolRect(0).topLeft(), QSize(kToolSide * kToolCount, kToolSide)),
        ratio);
    const QRect words = DeviceRect(ToolboxStrip::PositionBoxRect().adjusted(2, 2, -2, -2), ratio);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < DeviceEdge(right, ratio); ++x) {
            const QPoint p(x, y);
            if ((withTools && tools.contains(p)) || words.contains(p)) continue;
            if (!allowed.count(shot.pixel(p) | 0xFF000000u)) return false;
        }
    return true;
}

// Some 2 x 2 block holds more than one colour: a drawing made at 2x, not 1x pixels doubled.
bool HasMixedBlock(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                image.pixel(x + 1, y + 1) != p)
                return true;
        }
    return false;
}

QImage RaisedFace(const char* name, int scale) {
    const ButtonColors colors = ButtonColorsFrom(QApplication::palette());
    return MakeButtonUp(LoadBitmapResource(name, scale), colors)
        .convertToFormat(QImage::Format_RGB32);
}

// The image outside one rectangle made uniform, so that two drawings compare there only.
QImage Without(QImage image, const QRect& hole) {
    for (int y = hole.top(); y <= hole.bottom(); ++y)
        for (int x = hole.left(); x <= hole.right(); ++x) image.setPixel(x, y, 0xFF000000u);
    return image;
}

}  // namespace

class ToolboxRatioTest : public QObject {
    Q_OBJECT

    void ratios() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("100%") << 1.0;
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }

  private slots:
    void initTestCase() {
        QVERIFY(ScreenOfRatio(1.5));
        QVERIFY(ScreenOfRatio(2.0));
    }
    void init() { DestroyToolbox(); }
    void cleanup() {
        DestroyToolbox();
        FixtureScreen() = nullptr;
    }

    void stripDrawsInDevicePixels_data() { ratios(); }
    void stripDrawsInDevicePixels() {
        QFETCH(double, ratio);
        FixtureScreen() = ScreenOfRatio(ratio);
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        Editor().currentColor = 3;
        Editor().currentTool = 1;
        CreateToolbox(&f.window);
        QWidget* strip = ToolboxWindow();
        QVERIFY(WaitForRatio(strip, ratio));
        const QImage shot = Grab(strip);
        QCOMPARE(shot.size(), DeviceSize(strip->size(), ratio));
        QVERIFY(OnlyFlatColours(shot, ratio, ToolboxWidth(), true));
        const QRect firstTool = DeviceRect(ToolboxStrip::ToolRect(0), ratio);
        const QImage pencil = shot.copy(firstTool.topLeft().x(), firstTool.top(),
                                        firstTool.width() - 1, firstTool.height() - 1);
        if (ratio == 1.0) {
            QVERIFY(SameAsBefore(shot.copy(0, 0, ToolboxWidth(), kToolboxHeight), "strip_100.png"));
        } else if (ratio == 2.0) {
            QVERIFY(pencil == RaisedFace("PencilUpBmp", 2));
            QVERIFY(HasMixedBlock(pencil));
        }
        QCOMPARE(pencil.size(), DeviceSize(QSize(kToolSide, kToolSide), ratio));
    }

    void popupDrawsInDevicePixels_data() { ratios(); }
    void popupDrawsInDevicePixels() {
        QFETCH(double, ratio);
        QScreen* screen = ScreenOfRatio(ratio);
        FixtureScreen() = screen;
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        f.settings.ToolBoxPopup = true;
        f.settings.ToolBoxX = int16_t(screen->geometry().x() + 40);
        f.settings.ToolBoxY = int16_t(screen->geometry().y() + 300);
        Editor().currentTool = 0;
        CreateToolbox(&f.window);
        QWidget* popup = ToolboxPopupWindow();
        QVERIFY(popup);
        QVERIFY(WaitForRatio(popup, ratio));
        const QImage shot = Grab(popup);
        if (ratio == 1.0) QVERIFY(SameAsBefore(shot, "popup_100.png"));
        // The handle: its blue and the frame's two colours, nothing between.
        const ViewColors c = CurrentViewColors();
        const int handle = DeviceEdge(kToolboxHandle, ratio);
        for (int y = 0; y < handle; ++y)
            for (int x = 0; x < shot.width() - 1; ++x) {
                const QRgb p = shot.pixel(x, y) | 0xFF000000u;
                QVERIFY2(p == kHandleBlue || p == c.highlight || p == c.shadow,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        QCOMPARE(shot.pixel(0, 0), c.highlight);
        QCOMPARE(shot.pixel(2, 2), kHandleBlue);
    }

    void toolClicksChooseAtOneAndAHalf() {
        FixtureScreen() = ScreenOfRatio(1.5);
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        Editor().currentTool = 0;
        CreateToolbox(&f.window);
        QWidget* strip = ToolboxWindow();
        QVERIFY(WaitForRatio(strip, 1.5));
        for (int tool : {3, 1, 5, 2, 4, 0}) {
            QTest::mouseClick(strip, Qt::LeftButton, {}, ToolboxStrip::ToolRect(tool).center());
            QCOMPARE(int(GetCurrentTool()), tool);
        }
        const QImage shot = Grab(strip);
        const QRect chosen = DeviceRect(ToolboxStrip::ToolRect(0), 1.5);
        // The chosen tool is drawn pressed: the frame's top-left is the shadow.
        QCOMPARE(shot.pixel(chosen.topLeft()), CurrentViewColors().shadow);
    }

    void stopwatchShowsThePictureOfTheRatio_data() { ratios(); }
    void stopwatchShowsThePictureOfTheRatio() {
        QFETCH(double, ratio);
        QScreen* screen = ScreenOfRatio(ratio);
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModeSolving);
        f.settings.StopWatchX = int16_t(screen->geometry().x() + 40);
        f.settings.StopWatchY = int16_t(screen->geometry().y() + 40);
        StopwatchWindow watch(nullptr);
        watch.setScreen(screen);
        watch.move(screen->geometry().topLeft() + QPoint(40, 40));
        watch.show();
        QVERIFY(WaitForRatio(&watch, ratio));
        QCOMPARE(watch.Scale(), 1.0);
        const QImage shot = Grab(&watch);
        const QImage picture = LoadBitmapForRatio(QStringLiteral("LogicStopWatchUp"), ratio)
                                   .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), DeviceSize(watch.size(), ratio));
        // Outside the time's window the screen shows the picture as drawn.
        const QRect time = DeviceRect(QRect(22, 19, 68, 21), ratio);
        const QRect common = picture.rect() & shot.rect();
        QVERIFY(Without(shot.copy(common), time) == Without(picture.copy(common), time));
        if (ratio == 2.0) {
            QVERIFY(picture == LoadBitmapResource(QStringLiteral("LogicStopWatchUp"), 2)
                                   .convertToFormat(QImage::Format_RGB32));
            QVERIFY(HasMixedBlock(shot.copy(DeviceRect(StopwatchWindow::kStopButton, 2.0))));
        }
        if (ratio == 1.0)
            QVERIFY(picture == LoadBitmapResource(QStringLiteral("LogicStopWatchUp"))
                                   .convertToFormat(QImage::Format_RGB32));
    }

    void modeDialogShowsThePicturesOfTheRatio() {
        QScreen* screen = ScreenOfRatio(2.0);
        ModeDialog dialog(nullptr, 1, screen->geometry().topLeft() + QPoint(40, 40));
        dialog.setScreen(screen);
        dialog.move(screen->geometry().topLeft() + QPoint(40, 40));
        dialog.show();
        QVERIFY(WaitForRatio(&dialog, 2.0));
        const QImage shot = Grab(&dialog);
        const QRect button = dialog.ButtonRect(1);
        const QImage shown = shot.copy(QRect(button.topLeft() * 2, QSize(100, 100)));
        QVERIFY(shown == RaisedFace("PicUpBmp", 2));
    }

    void cursorsAreDrawnForTheSharpestScreen() {
        const QCursor cursor = LoadCursorResource(QStringLiteral("NumEditCursor"));
        QCOMPARE(cursor.pixmap().devicePixelRatio(), qGuiApp->devicePixelRatio());
        QCOMPARE(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(cursor.pixmap().size(), QSize(64, 64));
    }

    void numberInputButtonsTakeTheirSizeHint_data() {
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("usual") << 12;
        QTest::newRow("large") << 22;
    }
    void numberInputButtonsTakeTheirSizeHint() {
        QFETCH(int, fontPixels);
        const QFont before = QApplication::font();
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(fontPixels);
        QApplication::setFont(font);
        {
            ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModeNumberInput);
            CreateToolbox(&f.window);
            OpenNumberInput(true, 0, 0);
            QWidget* box = NumberInputWindow();
            QVERIFY(box);
            int right = 0;
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                QCOMPARE(button->size(), button->sizeHint());
                const int words = button->fontMetrics().horizontalAdvance(button->text());
                QVERIFY(button->width() > words);
                QVERIFY(button->width() >= kInputButtonWidth);
                right = std::max(right, box->x() + button->geometry().right());
            }
            // The box stays clear of the position box.
            QVERIFY(right < ToolboxStrip::PositionBoxRect().left());
            if (fontPixels == 12) QCOMPARE(box->width(), kInputEditWidth + 3 * kInputButtonWidth);
            CloseNumberInput();
        }
        QApplication::setFont(before);
    }
};

QTEST_MAIN(ToolboxRatioTest)
#include "toolbox_ratio_test.moc"
