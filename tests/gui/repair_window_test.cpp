// The repair window in the desktop program: its goal, the preview with the changed cells
// marked, 適用 as one step of the history, the stop, and the import's own choices: the repair
// as its last step and the colour count.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <set>
#include <utility>

#include "aid_window_support.h"
#include "analysis/aids/aid_overlay.h"
#include "analysis/aids/difficulty_rating.h"
#include "analysis/aids/logic_only.h"
#include "analysis/fast/fast_engine.h"
#include "modal_driver.h"
#include "program_fixture.h"
#include "shell/menu_ids.h"

namespace vanoria::test {
namespace {

using Cells = std::set<std::pair<int, int>>;

// The diagonal in the corner can flip; the block of colour 2 cannot.
const std::vector<std::string> kTwoAnswers = {"10000", "01000", "00000", "00220", "00220"};

QWidget* RepairWindow() {
    return VisibleWindow("REPAIR");
}

QString StatusOf(QWidget* window) {
    return window->findChild<QLabel*>("status")->text();
}

Cells ShownDiffering(const std::vector<std::string>& rows) {
    const Model& model = App().model;
    Cells cells;
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x)
            if (model.Cell(x, y).shown != rows[y][x] - '0') cells.insert({x, y});
    return cells;
}

Cells OverlayCells() {
    const AidOverlay* overlay = CurrentAidOverlay(App().model);
    Cells cells;
    if (!overlay || overlay->kind != OverlayKind::Changed) return cells;
    for (const FastCell& c : overlay->cells) cells.insert({c.x, c.y});
    return cells;
}

bool LogicAloneSolves() {
    LogicOnlyResult result;
    return LogicOnly(App().model, {}, result) && result.undecided.empty();
}

// A hundred of the corner's diagonals, each free to flip: a repair of many steps, stopped in
// one of them whatever the machine's speed.
std::vector<std::string> ManyDiagonals() {
    std::vector<std::string> rows(30, std::string(30, '0'));
    for (int by = 0; by < 10; ++by)
        for (int bx = 0; bx < 10; ++bx) {
            rows[3 * by][3 * bx] = '1';
            rows[3 * by + 1][3 * bx + 1] = '1';
        }
    return rows;
}

// A 5 x 5 picture whose two black cells on a diagonal could as well be on the other one.
std::string WriteAmbiguousPicture(const QString& folder) {
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    const QString path = folder + "/diagonal.png";
    return image.save(path, "PNG") ? path.toStdString() : std::string();
}

}  // namespace

class RepairWindowTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    MainWindow* OpenRows(const std::vector<std::string>& rows) {
        MainWindow* window = program_.Open(kModePicture);
        if (!window) return nullptr;
        const std::string path = WritePictureFile(program_.Folder(), "drawn.pzb", rows);
        return OpenFromRecent(window, path) ? window : nullptr;
    }

    // The puzzle with the repair window open over it; null if either failed.
    QWidget* RepairRows(MainWindow** window, const std::vector<std::string>& rows = kTwoAnswers) {
        *window = OpenRows(rows);
        if (!*window) return nullptr;
        (*window)->Action(kCmdRepair)->trigger();
        return RepairWindow();
    }

    void Undo(MainWindow* window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() {
        if (QWidget* repair = RepairWindow()) repair->close();
        program_.Release();
    }

    void theRepairIsPreviewedAppliedAndUndone_data() {
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("reached");
        QTest::newRow("unique") << "一意"
                                << "答えがひとつになります";
        QTest::newRow("logic alone") << "論理だけで解ける"
                                     << "論理だけで解けます";
    }
    void theRepairIsPreviewedAppliedAndUndone() {
        QFETCH(QString, goal);
        QFETCH(QString, reached);
        MainWindow* window = nullptr;
        QWidget* repair = RepairRows(&window);
        QVERIFY(repair);
        const std::vector<std::string> before = CellLayers();
        QVERIFY(!ButtonCalled(repair, "適用")->isEnabled());
        for (QRadioButton* radio : repair->findChildren<QRadioButton*>())
            if (radio->text() == goal) ClickBox(radio);
        QTest::mouseClick(ButtonCalled(repair, "開始"), Qt::LeftButton);
        QVERIFY(ButtonCalled(repair, "適用")->isEnabled());

        // The preview is in the working layer only, every changed cell marked and counted.
        const Cells changed = ShownDiffering(kTwoAnswers);
        QVERIFY(!changed.empty());
        QCOMPARE(OverlayCells(), changed);
        QCOMPARE(StatusOf(repair), QStringLiteral("%1 マス変えると").arg(changed.size()) + reached);
        QCOMPARE(App().model.documentChanged, 0);
        QCOMPARE(CountAnswers(), 2);

        QTest::mouseClick(ButtonCalled(repair, "適用"), Qt::LeftButton);
        QVERIFY(!RepairWindow());
        Model& model = App().model;
        QCOMPARE(model.documentChanged, 1);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) QCOMPARE(model.Cell(x, y).picture, model.Cell(x, y).shown);
        QCOMPARE(ShownDiffering(kTwoAnswers), changed);
        QCOMPARE(CountAnswers(), 1);
        if (goal == "論理だけで解ける") QVERIFY(LogicAloneSolves());

        // One undo takes the whole repair back, clues and all.
        Undo(window);
        QCOMPARE(CellLayers(), before);
        QCOMPARE(CountAnswers(), 2);
        QCOMPARE(model.documentChanged, 0);
        QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ShownDiffering(kTwoAnswers), changed);
        QCOMPARE(CountAnswers(), 1);
    }

    // A rating as the goal: reached, the repaired puzzle is rated at most that; out of reach, the
    // window says so and the puzzle stays as it was.
    void aDifficultyGoalIsReachedOrLeavesThePuzzle() {
        for (const int most : {50, 0}) {
            MainWindow* window = nullptr;
            QWidget* repair = RepairRows(&window);
            QVERIFY(repair);
            const std::vector<std::string> before = CellLayers();
            for (QRadioButton* radio : repair->findChildren<QRadioButton*>())
                if (radio->text() == "難易度") ClickBox(radio);
            auto* spin = repair->findChild<QSpinBox*>("maxDifficulty");
            QVERIFY(spin && spin->isEnabled());
            spin->setValue(most);
            QTest::mouseClick(ButtonCalled(repair, "開始"), Qt::LeftButton);
            if (most == 0) {
                QVERIFY(!ButtonCalled(repair, "適用")->isEnabled());
                QVERIFY2(StatusOf(repair).contains("届きません"), qPrintable(StatusOf(repair)));
                QCOMPARE(CellLayers(), before);
                repair->close();
                QTRY_VERIFY(!RepairWindow());
                QCOMPARE(CellLayers(), before);
                program_.Release();
                continue;
            }
            QVERIFY2(StatusOf(repair).contains("難易度"), qPrintable(StatusOf(repair)));
            QTest::mouseClick(ButtonCalled(repair, "適用"), Qt::LeftButton);
            QVERIFY(!RepairWindow());
            QCOMPARE(CountAnswers(), 1);
            const DifficultyRating rating =
                RateDifficulty(App().model, FastDrawingOf(App().model), FastStop{});
            QVERIFY(rating.rated);
            QVERIFY(rating.difficulty <= most);
            program_.Release();
            program_.Reset();
        }
    }

    void closingWithoutApplyingKeepsThePuzzle() {
        MainWindow* window = nullptr;
        QWidget* repair = RepairRows(&window);
        QVERIFY(repair);
        const std::vector<std::string> before = CellLayers();
        QTest::mouseClick(ButtonCalled(repair, "開始"), Qt::LeftButton);
        QVERIFY(CellLayers() != before);
        QTest::mouseClick(ButtonCalled(repair, "閉じる"), Qt::LeftButton);
        QVERIFY(!RepairWindow());
        QCOMPARE(CellLayers(), before);
        QVERIFY(!CurrentAidOverlay(App().model));
        QCOMPARE(App().model.documentChanged, 0);
    }

    // The stop button, pressed once the repair runs and lets the window live.
    void aStoppedRepairChangesNothing() {
        MainWindow* window = nullptr;
        QWidget* repair = RepairRows(&window, ManyDiagonals());
        QVERIFY(repair);
        const std::vector<std::string> before = CellLayers();
        QPushButton* stop = ButtonCalled(repair, "中止");
        QVERIFY(!stop->isEnabled());
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (!stop->isEnabled()) return;
            poll.stop();
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        poll.start(0);
        QTest::mouseClick(ButtonCalled(repair, "開始"), Qt::LeftButton);
        QVERIFY(!poll.isActive());
        QCOMPARE(StatusOf(repair), QStringLiteral("中止しました（何も変えていません）"));
        QVERIFY(!ButtonCalled(repair, "適用")->isEnabled());
        QVERIFY(!stop->isEnabled());
        QCOMPARE(CellLayers(), before);
        QVERIFY(!CurrentAidOverlay(App().model));
        QVERIFY(CountAnswers() > 1);
    }

    // Asked for in the scale dialog, the repair opens once the picture is in and starts at once.
    void theImportEndsWithTheRepairWhenAskedFor() {
        MainWindow* window = program_.Open(kModePicture);
        QVERIFY(window);
        const std::string picture = WriteAmbiguousPicture(program_.Folder());
        QVERIFY(!picture.empty());
        bool offered = false;
        WhenModalNamed("CHGMAGDLG", [&](QWidget* dialog) {
            auto* box = dialog->findChild<QCheckBox*>("makeUnique");
            offered = box && box->isVisible() && box->text() == "取り込んだ絵を一意にする";
            if (box) ClickBox(box);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        WhenModalNamed("VersionDlg",
                       [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QVERIFY(OpenFromRecent(window, picture));
        QVERIFY(offered);
        const std::vector<std::string> imported = CellLayers();
        QCOMPARE(CountAnswers(), 2);
        QTRY_VERIFY(RepairWindow() && ButtonCalled(RepairWindow(), "適用")->isEnabled());
        QWidget* repair = RepairWindow();
        QVERIFY(StatusOf(repair).endsWith("答えがひとつになります"));
        QTest::mouseClick(ButtonCalled(repair, "適用"), Qt::LeftButton);
        QCOMPARE(CountAnswers(), 1);
        // The repair is a step of its own after the import's.
        Undo(window);
        QCOMPARE(CellLayers(), imported);
        QCOMPARE(App().currentPath, picture);
    }

    // The colour count of the scale dialog: red and blue on white become black on white.
    void theScaleDialogsColourCountReachesThePuzzle() {
        MainWindow* window = program_.Open(kModePicture);
        QVERIFY(window);
        QImage image(5, 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(0, 0, qRgb(200, 0, 0));
        image.setPixel(1, 1, qRgb(0, 0, 200));
        const QString path = program_.Folder() + "/two-hues.png";
        QVERIFY(image.save(path, "PNG"));
        WhenModalNamed("CHGMAGDLG", [](QWidget* dialog) {
            auto* count = dialog->findChild<QSpinBox*>("colors");
            count->setFocus();
            QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(count, "2");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        WhenModalNamed("VersionDlg",
                       [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QVERIFY(OpenFromRecent(window, path.toStdString()));
        const Model& model = App().model;
        QCOMPARE(model.ColorTable[0], 0xFFFFFFu);
        QCOMPARE(model.ColorTable[1], 0x000000u);
        QCOMPARE(int(model.Cell(0, 0).picture), 1);
        QCOMPARE(int(model.Cell(1, 1).picture), 1);
        QCOMPARE(int(model.Cell(2, 2).picture), 0);
    }

    void theImportAsksNothingMoreWithoutTheBox() {
        // Windows of earlier cases, closed, are gone before this one looks for its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindow* window = program_.Open(kModePicture);
        QVERIFY(window);
        const std::string picture = WriteAmbiguousPicture(program_.Folder());
        int seen = 0;
        AnswerImportDialogs(&seen);
        QVERIFY(OpenFromRecent(window, picture));
        QCOMPARE(seen, 2);
        // The repair would come from a call queued once the open has ended: every call posted
        // so far is delivered, and no repair window exists, shown or waiting to be shown.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(top->objectName() != QLatin1String("REPAIR"));
    }
};

}  // namespace vanoria::test

QTEST_MAIN(vanoria::test::RepairWindowTest)
#include "repair_window_test.moc"
