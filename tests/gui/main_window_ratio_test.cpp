// The main window moved to a screen of another pixel ratio: the clue frames and the picture make
// room for the cells' new logical size, so the numbers are shown whole as before the move.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "program_fixture.h"
#include "shell/help_viewer.h"
#include "views/clue_view.h"
#include "views/device_pixels.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

QScreen* ScreenOfRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

// Five numbers in every line.
const std::vector<std::string> kStripes = {
    "1010101010", "0101010101", "1010101010", "0101010101", "1010101010",
    "0101010101", "1010101010", "0101010101", "1010101010", "0101010101",
};

// The clue view's device pixels across its depth hold every slot of the frame.
bool FrameWhole(const ClueView* view, int depth) {
    const EditorState& e = Editor();
    const QSize device = DeviceSize(view->viewport()->size(), e.pixelRatio);
    const int across = view->isColumn() ? device.height() : device.width();
    const int offset = view->isColumn() ? e.columnClueScroll : e.rowClueScroll;
    return offset == 0 && across >= depth * e.DeviceMag() + 2;
}

}  // namespace

class MainWindowRatioTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() { program_.Release(); }

    void framesStayWholeOnAScreenOfAnotherRatio_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }
    void framesStayWholeOnAScreenOfAnotherRatio() {
        QFETCH(double, ratio);
        MainWindow* window = program_.Open(kModePicture);
        QVERIFY(window);
        QVERIFY(OpenFromRecent(window, WritePictureFile(program_.Folder(), "s.pzb", kStripes)));
        const SizePair depth = App().model.NumberSize;
        QVERIFY(depth.x >= 5 && depth.y >= 5);
        QTRY_VERIFY(FrameWhole(window->ColumnClues(), depth.x));
        QTRY_VERIFY(FrameWhole(window->RowClues(), depth.y));
        QWidget* top = window->window();
        QScreen* screen = ScreenOfRatio(ratio);
        QVERIFY(screen);
        top->windowHandle()->setScreen(screen);
        top->move(screen->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(Editor().pixelRatio, ratio);
        QTRY_VERIFY(FrameWhole(window->ColumnClues(), depth.x));
        QTRY_VERIFY(FrameWhole(window->RowClues(), depth.y));
        top->windowHandle()->setScreen(ScreenOfRatio(1.0));
        top->move(ScreenOfRatio(1.0)->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(Editor().pixelRatio, 1.0);
    }

    // The help's section on high-resolution screens shows its picture of the window at 200 %.
    void helpShowsThePictureAt200Percent() {
        MainWindow* window = program_.Open(kModePicture);
        QVERIFY(window);
        QVERIFY(ShowHelpFile(window, QStringLiteral("KivNemwa")));
        auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
        QVERIFY(browser);
        QVERIFY(browser->toHtml().contains(QStringLiteral("高解像度の画面")));
        const QVariant picture =
            browser->loadResource(QTextDocument::ImageResource, QUrl("high_dpi.png"));
        QVERIFY(!qvariant_cast<QImage>(picture).isNull() ||
                !QImage::fromData(picture.toByteArray()).isNull());
        browser->window()->close();
    }
};

QTEST_MAIN(MainWindowRatioTest)
#include "main_window_ratio_test.moc"
