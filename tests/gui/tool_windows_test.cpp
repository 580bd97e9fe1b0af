// The main window's small windows in the desktop program: tool windows it owns, mapped only
// once it is on screen, and the result windows opened beside the puzzle.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "dialogs/tool_window.h"
#include "play/color_sum_window.h"
#include "play/stopwatch.h"
#include "program_fixture.h"
#include "shell/menu_ids.h"
#include "views/toolbox.h"
#include "views/whole_picture_view.h"

namespace vanoria::test {
namespace {

enum Small { kStopwatch, kWholeView, kToolbox, kResult, kColorSums, kFixProposals };

QWidget* TopLevelNamed(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible()) return widget;
    return nullptr;
}

// The settings a small window needs at start; the mode it needs.
void PrepareFor(int which, Settings& s) {
    s.AllViewPopup = which == kWholeView;
    s.ToolBoxPopup = which == kToolbox;
}

int ModeFor(int which) {
    return which == kStopwatch ? kModeSolving : kModePicture;
}

// Opens the small window in an open main window; null when it did not open.
QWidget* OpenSmall(MainWindow* window, int which) {
    switch (which) {
        case kStopwatch:
            return TheStopwatch();
        case kWholeView:
            return TheWholePictureView();
        case kToolbox:
            return ToolboxWindow() ? ToolboxWindow()->window() : nullptr;
        case kResult:
            window->Action(kCmdAnalysisResult)->trigger();
            return TopLevelNamed("LogicStat");
        case kColorSums:
            window->Action(kCmdCheck)->trigger();
            return ColorSumWindow();
        default:
            window->Action(kCmdMakeUnique)->trigger();
            return TopLevelNamed("FIXSEARCH");
    }
}

// Records, for each small window shown, whether the main window was on screen by then.
struct ShowOrder : QObject {
    QStringList shownEarly, shownLate;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || !widget || !widget->isWindow()) return false;
        const QString name = widget->objectName();
        if (name != "STOPWATCH" && name != "ALLVIEW" && name != "LOGICTOOLBOX") return false;
        MainWindow* window = TheMainWindow();
        const bool exposed =
            window && window->windowHandle() && window->windowHandle()->isExposed();
        (exposed ? shownLate : shownEarly).append(name);
        return false;
    }
};

}  // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() {
        if (QWidget* fix = TopLevelNamed("FIXSEARCH")) fix->close();
        CloseColorSumWindow();
        program_.Release();
    }

    void smallWindows_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("stopwatch") << int(kStopwatch);
        QTest::newRow("whole picture") << int(kWholeView);
        QTest::newRow("toolbox") << int(kToolbox);
        QTest::newRow("analysis result") << int(kResult);
        QTest::newRow("colour sums") << int(kColorSums);
        QTest::newRow("fix proposals") << int(kFixProposals);
    }

    // Each is a tool window of the main window, whose window is its transient parent: so every
    // window manager keeps it above the main window.
    void smallWindowsAreToolWindowsOfTheMainWindow_data() { smallWindows_data(); }
    void smallWindowsAreToolWindowsOfTheMainWindow() {
        QFETCH(int, which);
        MainWindow* window =
            program_.Open(ModeFor(which), [&](Settings& s) { PrepareFor(which, s); });
        QVERIFY(window);
        QWidget* small = OpenSmall(window, which);
        QVERIFY(small);
        QTRY_VERIFY(small->isVisible());
        QVERIFY(small->isWindow());
        QCOMPARE(small->windowType(), Qt::Tool);
        QCOMPARE(small->parentWidget()->window(), static_cast<QWidget*>(window));
        QVERIFY(small->windowHandle());
        QCOMPARE(small->windowHandle()->transientParent(), window->windowHandle());
    }

    // A start in solving mode, or with the whole-picture view or the floating toolbox open,
    // maps those windows only once the main window is on screen: mapped before it, they went
    // under it and STOP could not be reached.
    void toolWindowsAreShownAfterTheMainWindow() {
        ShowOrder order;
        qApp->installEventFilter(&order);
        MainWindow* window = program_.Open(kModeSolving, [](Settings& s) {
            s.AllViewPopup = 1;
            s.ToolBoxPopup = 1;
        });
        QVERIFY(window);
        QTRY_COMPARE(order.shownLate.size(), 3);
        qApp->removeEventFilter(&order);
        QCOMPARE(order.shownEarly, QStringList{});
        QVERIFY(TheStopwatch()->isVisible());
    }

    // With room on the screen, the result windows open beside the main window, not over it, and
    // not over each other (the test screen has room for two beside a narrow main window).
    void resultWindowsOpenBesideThePuzzle() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        MainWindow* window = program_.Open(kModePicture, [&](Settings& s) {
            s.EditX = int16_t(area.x());
            s.EditY = int16_t(area.y());
            s.EditWidth = int16_t(area.width() / 3);
            s.EditHeight = int16_t(area.height() / 2);
        });
        QVERIFY(window);
        QList<QRect> placed;
        for (int which : {int(kResult), int(kColorSums), int(kFixProposals)}) {
            QWidget* small = OpenSmall(window, which);
            QVERIFY(small);
            QTRY_VERIFY(small->isVisible());
            const QRect frame = small->frameGeometry();
            QVERIFY2(!frame.intersects(window->frameGeometry()), qPrintable(small->objectName()));
            if (which != kFixProposals)
                for (const QRect& other : placed) QVERIFY(!frame.intersects(other));
            placed.append(frame);
            if (which == kFixProposals) small->close();
        }
    }

    // Where a window goes: right of the owner, then below the windows already there, then left,
    // below, above; with no room, over as little of the owner as it can.
    void placeBesideFindsRoom_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QList<QRect>>("taken");
        QTest::addColumn<QRect>("expected");
        const QList<QRect> none;
        QTest::newRow("right") << QRect(0, 0, 500, 400) << none << QRect(500, 0, 200, 100);
        QTest::newRow("under another") << QRect(0, 0, 500, 400) << QList<QRect>{{500, 0, 200, 150}}
                                       << QRect(500, 150, 200, 100);
        QTest::newRow("left") << QRect(300, 0, 600, 400) << none << QRect(100, 0, 200, 100);
        QTest::newRow("below") << QRect(100, 0, 800, 400) << none << QRect(100, 400, 200, 100);
        QTest::newRow("above") << QRect(100, 500, 800, 500) << none << QRect(100, 400, 200, 100);
        QTest::newRow("no room") << QRect(0, 0, 1000, 1000) << none << QRect(800, 0, 200, 100);
        QTest::newRow("no room beside, least over the others")
            << QRect(0, 0, 800, 1000) << QList<QRect>{{800, 0, 200, 950}}
            << QRect(800, 900, 200, 100);
    }
    void placeBesideFindsRoom() {
        QFETCH(QRect, owner);
        QFETCH(QList<QRect>, taken);
        QFETCH(QRect, expected);
        QCOMPARE(PlaceBeside({200, 100}, owner, QRect(0, 0, 1000, 1000), taken), expected);
    }
};

}  // namespace vanoria::test

QTEST_MAIN(vanoria::test::ToolWindowsTest)
#include "tool_windows_test.moc"
