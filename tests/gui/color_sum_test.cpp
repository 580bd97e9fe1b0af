// The colour-sum window in the desktop program: the figures and marks of typed clues, balanced
// and not, the Total line, the second opening, a changed colour and the analysis of a clue
// longer than its line.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/logic_stat_window.h"
#include "modal_driver.h"
#include "number_typing.h"
#include "play/color_sum_window.h"
#include "program_fixture.h"
#include "shell/menu_ids.h"
#include "views/editor_state.h"
#include "views/spoken_texts.h"
#include "views/toolbox.h"
#include "views/warning_beep.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// What line i of the window shows: mark, column sum ("横"), row sum ("縦").
struct SumLine {
    QString mark, columnSum, rowSum;
    friend bool operator==(const SumLine&, const SumLine&) = default;
};

QString TextOf(int id) {
    QWidget* window = ColorSumWindow();
    auto* label = window ? window->findChild<QLabel*>(QString::number(id)) : nullptr;
    return label ? label->text() : QStringLiteral("(none)");
}

SumLine Shown(int i) {
    const ColorSumRow& r = ColorSumTable(i);
    return {TextOf(r.markId), TextOf(r.columnSumId), TextOf(r.rowSumId)};
}

QLabel* LongLabel(int i) {
    QWidget* window = ColorSumWindow();
    const QString id = QString::number(ColorSumTable(i).longMarkId);
    return window ? window->findChild<QLabel*>(id) : nullptr;
}

// The too-long mark of line i and its tip.
QString LongMark(int i) {
    QLabel* label = LongLabel(i);
    return label ? label->text() : QStringLiteral("(none)");
}

QString LongTip(int i) {
    QLabel* label = LongLabel(i);
    return label ? label->toolTip() : QStringLiteral("(none)");
}

SumLine Expect(const char* mark, int columnSum, int rowSum) {
    return {QString::fromUtf8(mark), QString::number(columnSum), QString::number(rowSum)};
}

void TypeClue(MainWindow* window, bool isColumn, int line, int color, const char* text) {
    QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, PaletteSpot(color));
    ClickLine(isColumn ? window->ColumnClues() : window->RowClues(), line);
    TypeLine(QString::fromUtf8(text));
    PressInputButton(kInputFinish);
}

}  // namespace

class ColorSumTest : public QObject {
    Q_OBJECT

    SmallPuzzleSession session_;

  private slots:
    void initTestCase() { session_.Begin(this); }
    void init() { session_.Reset(); }
    void cleanup() { session_.End(); }

    // Empty clues agree everywhere; colour 3 with 12 above and 11 beside the picture is wrong,
    // and so is the Total line although colour 2's difference makes the grand totals equal;
    // mended clues agree again. A clue longer than its line has its own mark and no answer.
    void marksFollowTheTypedClues() {
        MainWindow* window = session_.Open(kModeNumberInput);
        QVERIFY(window);
        QVERIFY(window->Action(kCmdCheck)->isEnabled());
        window->Action(kCmdCheck)->trigger();
        QVERIFY(ColorSumWindow());
        QCOMPARE(ColorSumWindow()->windowTitle(), QStringLiteral("縦横の数字の和"));
        for (int i = 0; i <= 15; ++i) QCOMPARE(Shown(i), Expect("○", 0, 0));

        TypeClue(window, true, 0, 3, "12");
        TypeClue(window, false, 0, 3, "11");
        TypeClue(window, false, 1, 2, "1");
        QCOMPARE(Shown(3), Expect("×", 12, 11));
        QCOMPARE(Shown(2), Expect("×", 0, 1));
        QCOMPARE(Shown(0), Expect("×", 12, 12));
        QCOMPARE(Shown(1), Expect("○", 0, 0));

        QCOMPARE(LongMark(1), QString());
        // Balanced sums, yet 12 cells fit in no line of 5: the sums agree (○), the line's own
        // mark and its tip say the clue is too long, and the analysis finds no answer.
        TypeClue(window, false, 0, 3, "12");
        TypeClue(window, false, 1, 2, "0");
        QCOMPARE(Shown(3), Expect("○", 12, 12));
        QCOMPARE(Shown(2), Expect("○", 0, 0));
        QCOMPARE(Shown(0), Expect("○", 12, 12));
        QCOMPARE(LongMark(3), QStringLiteral("！"));
        QCOMPARE(LongTip(3), QStringLiteral("横 1 の数字が列に入りきりません"));
        QCOMPARE(LongMark(0), QStringLiteral("！"));
        QVERIFY(!LongTip(0).isEmpty());
        QCOMPARE(LongMark(2), QString());
        QCOMPARE(LongTip(2), QString());
        window->Command(kCmdAnalyse);
        QVERIFY(IsLogicStatOpen());
        QCOMPARE(CurrentLogicStatTexts().status, QStringLiteral("答えなし"));
        CloseLogicStat();

        // Clues that fit and agree: ○ everywhere.
        TypeClue(window, true, 0, 3, "1, 1");
        TypeClue(window, false, 0, 3, "1");
        TypeClue(window, false, 2, 3, "1");
        for (int i = 0; i <= 15; ++i) {
            QCOMPARE(Shown(i).mark, QStringLiteral("○"));
            QCOMPARE(LongMark(i), QString());
        }
        QCOMPARE(Shown(3), Expect("○", 2, 2));
        QCOMPARE(Shown(0), Expect("○", 2, 2));

        // OK closes it; the figures wait for the next opening.
        QTest::mouseClick(ColorSumWindow()->findChild<QPushButton*>("1"), Qt::LeftButton);
        QVERIFY(!ColorSumWindow());
        TypeClue(window, true, 1, 4, "2");
        window->Command(kCmdCheck);
        QCOMPARE(Shown(4), Expect("×", 2, 0));
        QCOMPARE(Shown(0), Expect("×", 4, 2));
        // Esc closes it as OK does.
        QTest::keyClick(ColorSumWindow(), Qt::Key_Escape);
        QVERIFY(!ColorSumWindow());
    }

    // A second "チェック(&C)" keeps the one window, focused, with a beep.
    void aSecondOpeningOnlyFocuses() {
        MainWindow* window = session_.Open(kModePicture);
        QVERIFY(window);
        window->Command(kCmdCheck);
        QWidget* first = ColorSumWindow();
        QVERIFY(first);
        QCOMPARE(session_.beeps, 0);
        window->Command(kCmdCheck);
        QCOMPARE(ColorSumWindow(), first);
        QCOMPARE(session_.beeps, 1);
    }

    // A new RGB for a colour shows in its swatch at once, used or not, and no sum moves; a
    // screen reader names the swatch after the new colour.
    void aChangedColourRecoloursItsSwatch() {
        MainWindow* window = session_.Open(kModeNumberInput);
        QVERIFY(window);
        TypeClue(window, true, 0, 4, "2");
        window->Command(kCmdCheck);
        QWidget* sums = ColorSumWindow();
        QVERIFY(QTest::qWaitForWindowExposed(sums));
        for (int color : {4, 6}) {
            const QString startName = ColorSumTable(color).swatchWindow->accessibleName();
            QCOMPARE(startName, ColorWords(Editor().model->ColorTable, color));
            QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, PaletteSpot(color));
            WhenModal([](QDialog* d) {
                d->findChild<QScrollBar*>("1035")->setValue(10);
                d->findChild<QScrollBar*>("1036")->setValue(20);
                d->findChild<QScrollBar*>("1037")->setValue(30);
                d->accept();
            });
            QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, QPoint(37, 15));
            QWidget* swatch = ColorSumTable(color).swatchWindow;
            QVERIFY(swatch);
            const QPoint centre = swatch->mapTo(sums, swatch->rect().center());
            // What the window shows now, not a fresh rendering.
            QTRY_COMPARE(sums->screen()->grabWindow(sums->winId()).toImage().pixel(centre),
                         qRgb(10, 20, 30));
            QCOMPARE(swatch->accessibleName(), ColorWords(Editor().model->ColorTable, color));
            QVERIFY(swatch->accessibleName() != startName);
        }
        QCOMPARE(Shown(4), Expect("×", 2, 0));
    }

    // Another document brings its own colours, and the swatches are named after them.
    void anOpenedDocumentRenamesTheSwatches() {
        MainWindow* window = session_.Open(kModePicture);
        QVERIFY(window);
        window->Command(kCmdCheck);
        QVERIFY(ColorSumWindow());
        const QString startName = ColorSumTable(4).swatchWindow->accessibleName();
        Model model;
        model.DrawSize = {5, 5};
        QVERIFY(ModelAllocate(model));
        model.ColorTable[4] = 0x1E140A;  // red 10, green 20, blue 30
        DeriveClues(model, 0);
        const std::string path = session_.dir.filePath(QStringLiteral("dark.pzb")).toStdString();
        const bool saved = PzbSave(path, model);
        ModelFree(model);
        QVERIFY(saved);
        QVERIFY(OpenFromRecent(window, path));
        QCOMPARE(Editor().model->ColorTable[4], 0x1E140Au);
        QVERIFY(ColorSumWindow());
        QWidget* swatch = ColorSumTable(4).swatchWindow;
        QVERIFY(swatch);
        QCOMPARE(swatch->accessibleName(), ColorWords(Editor().model->ColorTable, 4));
        QVERIFY(swatch->accessibleName() != startName);
    }
};

QTEST_MAIN(ColorSumTest)
#include "color_sum_test.moc"
