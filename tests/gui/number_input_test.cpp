// The number input driven with real clicks and keys in the desktop program: a whole puzzle
// typed with Enter, refused values, the walk over the lines, the frame growing, the red line
// highlight and every way the input closes; the typed puzzle saved, reopened and analysed.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "analysis/logic_stat_window.h"
#include "dialogs/dialog_messages.h"
#include "modal_driver.h"
#include "number_typing.h"
#include "play/stopwatch.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/frame_window.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/mode_dialog.h"
#include "views/clue_view.h"
#include "views/number_input.h"
#include "views/picture_view.h"
#include "views/toolbox.h"
#include "views/toolbox_state.h"
#include "views/warning_beep.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

Numbers LineOf(bool isColumn, int index) {
    Model& model = App().model;
    return LineNumbers(isColumn ? model.Column(index) : model.Row(index));
}

QString PositionBox() {
    return Toolbox().positionText;
}

// The line the input is on, as (isColumn, index).
std::pair<bool, int> InputAt() {
    const NumberInputLine at = IsNumberInputOpen();
    return {at.isColumn, at.isColumn ? at.column : at.row};
}

// One typing into the open input: the text goes in as keys (or pasted), then Enter.
struct Typing {
    const char* text;
    Numbers numbers;       // of the line typed into; empty: the text is refused
    const char* box = "";  // what the position box says after a refusal
    int beeps = 0;         // characters the key filter refuses, and a refused text
    bool pasted = false;
};

// A 5 x 5 frame "□" with an empty middle row: every line's clue is typed below.
const std::vector<std::pair<bool, Numbers>> kFrameClues = {
    {true, {2, 2}}, {true, {1, 1}},  {true, {1, 1}}, {true, {1, 1}},  {true, {2, 2}},
    {false, {5}},   {false, {1, 1}}, {false, {0}},   {false, {1, 1}}, {false, {5}},
};
const char* const kFramePicture[] = {"22222", "20002", "00000", "20002", "22222"};

// "セーブ(&S)" on a puzzle without a file: the save dialog is given `path`.
void SaveNew(MainWindow* window, const QString& path) {
    WhenFileDialog(path);
    window->Command(kCmdSave);
}

}  // namespace

class NumberInputTest : public QObject {
    Q_OBJECT

    SmallPuzzleSession session_;

    MainWindow* OpenMainWindow() { return session_.Open(kModeNumberInput); }

    void TypeInto(const Typing& t) { TypeLine(QString::fromUtf8(t.text), t.pasted); }

  private slots:
    void initTestCase() { session_.Begin(this); }
    void init() { session_.Reset(); }
    void cleanup() { session_.End(); }

    // Every line typed with Enter alone, columns first, then rows; the table holds the ways
    // of writing numbers and the texts refused on the way.
    void typesAWholePuzzleWithEnterOnly() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        Model& model = App().model;
        QCOMPARE(model.DrawSize.x, int16_t(5));
        QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, PaletteSpot(2));  // red
        ClickLine(window->ColumnClues(), 0);
        QVERIFY(IsNumberInputOpen().open);
        QCOMPARE(PositionBox(), QStringLiteral("横,   1"));
        QCOMPARE(InputEdit()->text(), QStringLiteral("0"));
        QVERIFY(InputEdit()->hasSelectedText() &&
                InputEdit()->selectedText() == InputEdit()->text());
        QVERIFY(InputEdit()->hasFocus());

        const Typing typings[] = {
            {"2 2", {2, 2}},
            {"1,,  1..", {1, 1}},
            {"321", {}, "320まで", 1},
            {"65537", {}, "320まで", 1},  // would wrap to 1 in 16 bits
            {"1 1 1 1 1 1 1 1 999", {}, "320まで", 1},
            {"-3", {}, "負の数", 1, true},
            {"1..1", {1, 1}},
            {"1x 1", {1, 1}, "", 1},  // the letter beeps and is left out
            {"2 2 0 7", {2, 2}},      // the 0 ends the list
            {"5", {5}},
            {"01. 1", {1, 1}},
            {" , . ", {0}},  // separators only: the empty line
            {"1\t1", {1, 1}, "", 0, true},
            {"5, 4", {5, 4}},
        };
        int line = 0;  // 0..4 the columns, 5..9 the rows
        for (const Typing& t : typings) {
            const bool isColumn = line < 5;
            const int index = line % 5;
            QCOMPARE(InputAt(), std::make_pair(isColumn, index));
            const int beepsBefore = session_.beeps;
            TypeInto(t);
            QCOMPARE(session_.beeps - beepsBefore, t.beeps);
            if (t.numbers.empty()) {
                // Refused: the same line, the text as typed, the reason in the position box.
                QCOMPARE(InputAt(), std::make_pair(isColumn, index));
                QCOMPARE(InputEdit()->text(), QString::fromUtf8(t.text));
                QCOMPARE(PositionBox(), QString::fromUtf8(t.box));
                QCOMPARE(LineOf(isColumn, index), Numbers{0});
                continue;
            }
            QCOMPARE(LineOf(isColumn, index), t.numbers);
            ++line;
        }
        // Past the last row the walk starts again at the first column.
        QCOMPARE(InputAt(), std::make_pair(true, 0));
        QCOMPARE(InputEdit()->text(), QStringLiteral("2, 2"));
        QCOMPARE(PositionBox(), QStringLiteral("横,   1"));

        // The last row was mistyped; "前" twice walks back to it over the first column.
        PressInputButton(kInputPrevious);
        QCOMPARE(InputAt(), std::make_pair(false, 4));
        QCOMPARE(PositionBox(), QStringLiteral("縦,   5"));
        TypeInto({"5", {5}});
        QCOMPARE(LineOf(false, 4), Numbers{5});
        PressInputButton(kInputFinish);
        QVERIFY(!IsNumberInputOpen().open);
        QVERIFY(!NumberInputWindow() || !NumberInputWindow()->isVisible());

        for (int i = 0; i < int(kFrameClues.size()); ++i) {
            const NumLine& l = kFrameClues[i].first ? model.Column(i % 5) : model.Row(i % 5);
            QCOMPARE(LineNumbers(l), kFrameClues[i].second);
            // Numbers take the current colour; the empty line typed as it was kept its own.
            for (int k = 0; k < l.count; ++k) QCOMPARE(int(l.items[k].color), i == 7 ? 1 : 2);
        }
        QCOMPARE(model.documentChanged, 1);
        QCOMPARE(model.columnTotal, 14);
        QCOMPARE(model.rowTotal, 14);

        // Saved, opened again after a new puzzle, and analysed: the same clues, one answer.
        const QString path = session_.dir.filePath("typed.pzb");
        SaveNew(window, path);
        QVERIFY(QFile::exists(path));
        window->Command(kCmdNew);
        QCOMPARE(LineOf(true, 0), Numbers{0});
        window->Command(kCmdRecentFirst);
        for (int i = 0; i < int(kFrameClues.size()); ++i)
            QCOMPARE(LineOf(kFrameClues[i].first, i % 5), kFrameClues[i].second);
        window->Command(kCmdAnalyse);
        QVERIFY(IsLogicStatOpen());
        QCOMPARE(CurrentLogicStatTexts().status, QStringLiteral("答えはひとつだけ"));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(int(model.Cell(x, y).shown), kFramePicture[y][x] - '0');
        CloseLogicStat();
    }

    // The maker's road to a player: clues typed, analysed (the answer on screen), saved; the
    // program switched to "ロジックを解く" and the file opened again. The player starts from an
    // empty grid, and STOP does not call it solved.
    void anAnalysedPuzzleOpensUnsolvedForThePlayer() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        Model& model = App().model;
        ClickLine(window->ColumnClues(), 0);
        for (const auto& [isColumn, numbers] : kFrameClues) {
            QStringList words;
            for (int n : numbers) words << QString::number(n);
            TypeLine(words.join(' '));
        }
        PressInputButton(kInputFinish);
        window->Command(kCmdAnalyse);
        QCOMPARE(CurrentLogicStatTexts().status, QStringLiteral("答えはひとつだけ"));
        QVERIFY(model.Cell(0, 0).shown != 0);  // the answer is on screen
        CloseLogicStat();
        const QString path = session_.dir.filePath("analysed.pzb");
        SaveNew(window, path);
        QCOMPARE(model.documentChanged, 0);

        WhenModalNamed("EDITMODEDLG", [](QWidget* dialog) {
            const QPoint solving =
                qobject_cast<ModeDialog*>(dialog)->ButtonRect(2).center();  // "ロジックを解く"
            QTest::mousePress(dialog, Qt::LeftButton, {}, solving);
            QTest::mouseRelease(dialog, Qt::LeftButton, {}, solving);
        });
        window->Action(kCmdSwitchMode)->trigger();
        QCOMPARE(window->Mode(), int(kModeSolving));
        window->Command(kCmdRecentFirst);
        QCOMPARE(App().currentPath, path.toStdString());
        QCOMPARE(LineOf(true, 0), (Numbers{2, 2}));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                QCOMPARE(int(model.Cell(x, y).shown), 0);
                QCOMPARE(int(model.Cell(x, y).mark), 0);
            }
        // No number is marked done either.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(int(model.Column(i).items[0].shownFixed), 0);
            QCOMPARE(int(model.Row(i).items[0].shownFixed), 0);
        }
        QStringList messages;
        SetMessageHandler([&](QWidget*, const QString& text) { messages << text; });
        const QPoint stop = StopwatchWindow::kStopButton.center();
        QTest::mousePress(TheStopwatch(), Qt::LeftButton, {}, stop);
        QTest::mouseRelease(TheStopwatch(), Qt::LeftButton, {}, stop);
        SetMessageHandler({});
        QCOMPARE(messages, QStringList{QStringLiteral("間違ってます ！")});
    }

    // "後" on the last column goes to row 0, "前" on row 0 to the last column, "前" on column
    // 0 to the last row; the lines pass unchanged, not even their colours.
    void buttonsWalkTheLinesBothWays() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        Model& model = App().model;
        ClickLine(window->ColumnClues(), 4);
        QCOMPARE(InputAt(), std::make_pair(true, 4));
        model.Column(4).items[0].color = 5;
        PressInputButton(kInputNext);
        QCOMPARE(InputAt(), std::make_pair(false, 0));
        PressInputButton(kInputPrevious);
        QCOMPARE(InputAt(), std::make_pair(true, 4));
        QCOMPARE(int(model.Column(4).items[0].color), 5);
        ClickLine(window->ColumnClues(), 0);
        PressInputButton(kInputPrevious);
        QCOMPARE(InputAt(), std::make_pair(false, 4));
        QCOMPARE(model.documentChanged, 0);
        // A leading 0 is the empty line: a run after it would make a clue no picture has.
        TypeLine(QStringLiteral("0 4"));
        QCOMPARE(LineOf(false, 4), Numbers{0});
        PressInputButton(kInputPrevious);
        // An empty text applies nothing, and "終" closes.
        QTest::keyClick(InputEdit(), Qt::Key_Backspace);
        QCOMPARE(InputEdit()->text(), QString());
        PressInputButton(kInputFinish);
        QVERIFY(!IsNumberInputOpen().open);
        QCOMPARE(LineOf(false, 4), Numbers{0});
        QCOMPARE(model.documentChanged, 0);
    }

    // Six numbers in a column frame of 5 make it 10 deep, and the column clue view can scroll
    // over the new boxes at once.
    void aLongLineGrowsTheFrame() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        Model& model = App().model;
        QScrollBar* bar = window->ColumnClues()->verticalScrollBar();
        QCOMPARE(bar->maximum(), 0);
        ClickLine(window->ColumnClues(), 2);
        TypeInto({"1 1 1 1 1 6", {1, 1, 1, 1, 1, 6}});
        QCOMPARE(model.NumberSize.x, int16_t(10));
        QCOMPARE(bar->maximum(), 5);
        QCOMPARE(InputAt(), std::make_pair(true, 3));
        // Scrolled to the end of the frame, the top box row shown is the sixth from the
        // picture: column 2's second number, an empty box in column 0.
        const int m = Editor().EditMag();
        bar->setValue(5);
        const QImage shown = window->ColumnClues()->BackBuffer();
        QVERIFY(shown.pixel(2 * m + 3, 3) != shown.pixel(0 * m + 3, 3));
        QCOMPARE(shown.pixel(0 * m + 3, 3), qRgb(255, 255, 255));
    }

    // A line of 200 numbers is shown whole, far beyond 511 characters, and taken back whole.
    void aLongTextComesBackWhole() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        QStringList numbers;
        for (int i = 0; i < 200; ++i) numbers << QString::number(100 + i);
        ClickLine(window->ColumnClues(), 0);
        TypeLine(numbers.join(' '), true);
        QCOMPARE(int(App().model.NumberSize.x), 200);
        PressInputButton(kInputPrevious);
        QCOMPARE(InputAt(), std::make_pair(true, 0));
        QCOMPARE(InputEdit()->text(), numbers.join(", "));
        App().model.documentChanged = 0;
        QTest::keyClick(InputEdit(), Qt::Key_Return);
        QCOMPARE(int(App().model.Column(0).count), 200);
        QCOMPARE(int(App().model.Column(0).items[199].number), 299);
        QCOMPARE(App().model.documentChanged, 0);
    }

    // The picture made smaller while the input is on one of the lines it lost: the text goes
    // nowhere and the walk goes on from the lines that are left.
    void aLineThePuzzleLostTakesNoNumbers() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        auto setWidth = [&](const char* width) {
            WhenModal([width](QDialog* d) {
                d->findChild<QLineEdit*>("1020")->setText(width);
                d->accept();
            });
            window->Command(kCmdEditSize);
        };
        setWidth("10");
        QCOMPARE(int(App().model.DrawSize.x), 10);
        ClickLine(window->ColumnClues(), 7);
        QCOMPARE(InputAt(), std::make_pair(true, 7));
        setWidth("5");
        QCOMPARE(int(App().model.DrawSize.x), 5);
        TypeLine(QStringLiteral("3"));
        QCOMPARE(InputAt(), std::make_pair(false, 0));
        for (int x = 0; x < 5; ++x) QCOMPARE(LineOf(true, x), Numbers{0});
    }

    // The edited line is marked red in its clue view, and only while the input is on it.
    void theEditedLineIsHighlighted() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        ClueView* rows = window->RowClues();
        const int m = Editor().EditMag();
        auto emptyBoxOfRow = [&](int row) { return rows->BackBuffer().pixel(2, row * m + m / 2); };
        const QRgb plain = emptyBoxOfRow(1);
        ClickLine(rows, 1);
        QVERIFY(emptyBoxOfRow(1) != plain);
        QCOMPARE(emptyBoxOfRow(2), plain);
        QTest::keyClick(InputEdit(), Qt::Key_Return);  // on to row 2, unchanged
        QCOMPARE(emptyBoxOfRow(1), plain);
        QVERIFY(emptyBoxOfRow(2) != plain);
        PressInputButton(kInputFinish);
        QCOMPARE(emptyBoxOfRow(2), plain);
        // A paint the view still owes when the input opens does not take the highlight away.
        rows->Invalidate(0, 0);
        ClickLine(rows, 3);
        QVERIFY(emptyBoxOfRow(3) != plain);
    }

    // A press in a clue view, a new puzzle, Esc, an opened one and a rebuilt toolbox each close
    // the input without applying its text; while an analysis runs the text is refused.
    void everyCloseLeavesTheLineAsItWas() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        Model& model = App().model;
        auto typeWithoutEnter = [](const char* text) {
            QTest::keyClick(InputEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(InputEdit(), QString::fromUtf8(text));
        };
        const std::function<void()> closers[] = {
            [&] {
                // Released outside the frame, where it opens nothing.
                QWidget* rows = window->RowClues()->viewport();
                QTest::mousePress(rows, Qt::LeftButton, {}, {5, 5});
                QTest::mouseRelease(rows, Qt::LeftButton, {}, {-5, 5});
            },
            [&] { window->Command(kCmdNew); },
            [&] { QTest::keyClick(InputEdit(), Qt::Key_Escape); },
            [&] { window->Command(kCmdToolboxPopup); },
            [&] { window->Command(kCmdToolboxPopup); },
            [&] {
                SetMode(session_.frame, kModePicture);
                SetMode(session_.frame, kModeNumberInput);
            },
        };
        for (const auto& close : closers) {
            ClickLine(window->ColumnClues(), 1);
            QVERIFY(IsNumberInputOpen().open);
            typeWithoutEnter("4");
            close();
            QVERIFY(!IsNumberInputOpen().open);
            QVERIFY(!Editor().numberInputOpen);
            QCOMPARE(LineOf(true, 1), Numbers{0});
        }
        QCOMPARE(model.documentChanged, 0);

        // Opening a file closes it too.
        ClickLine(window->ColumnClues(), 1);
        TypeInto({"3", {3}});
        const QString path = session_.dir.filePath("one.pzb");
        WhenFileDialog(path);
        window->Command(kCmdSaveAs);
        QVERIFY(IsNumberInputOpen().open);
        window->Command(kCmdRecentFirst);
        QVERIFY(!IsNumberInputOpen().open);

        ClickLine(window->ColumnClues(), 3);
        model.analysisRunning = 1;
        typeWithoutEnter("2");
        const int beepsBefore = session_.beeps;
        QTest::keyClick(InputEdit(), Qt::Key_Return);
        model.analysisRunning = 0;
        QCOMPARE(session_.beeps - beepsBefore, 1);
        QCOMPARE(InputAt(), std::make_pair(true, 3));
        QCOMPARE(PositionBox(), QStringLiteral("解析中"));
        QCOMPARE(LineOf(true, 3), Numbers{0});
    }
    // A refused text's reason leaves the position box with the input, however it closes.
    void aRefusalGoesWithTheInput() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        const std::function<void()> closers[] = {
            [&] { QTest::keyClick(InputEdit(), Qt::Key_Escape); },
            [&] {
                QTest::keyClick(InputEdit(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(InputEdit(), Qt::Key_Delete);
                PressInputButton(kInputFinish);  // an empty field closes without applying
            },
            [&] {
                QWidget* rows = window->RowClues()->viewport();
                QTest::mousePress(rows, Qt::LeftButton, {}, {5, 5});
                QTest::mouseRelease(rows, Qt::LeftButton, {}, {-5, 5});
            },
            [&] { window->Command(kCmdNew); },
            [&] { window->Command(kCmdToolboxPopup); },
        };
        for (const auto& close : closers) {
            ClickLine(window->ColumnClues(), 2);
            TypeLine(QStringLiteral("321"));
            QCOMPARE(PositionBox(), QStringLiteral("320まで"));
            close();
            QVERIFY(!IsNumberInputOpen().open);
            QTRY_COMPARE(PositionBox(), QStringLiteral("横,   3"));
        }
    }
    // In the window's first size the position box lies beyond its right edge; the reason for a
    // refusal shows beside the field all the same, and goes once the line takes a text.
    void aRefusalIsExplainedAtTheFirstWindowSize() {
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        ClickLine(window->ColumnClues(), 0);
        TypeLine(QStringLiteral("400"));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("320より大きい数は入りません。"));
        QCOMPARE(InputAt(), std::make_pair(true, 0));
        QTest::keyClick(InputEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(InputEdit(), QStringLiteral("3"));
        PressInputButton(kInputFinish);
        QVERIFY(!IsNumberInputOpen().open);
        QCOMPARE(LineOf(true, 0), Numbers{3});
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(PositionBox(), QStringLiteral("横,   1"));
    }
    // Typed with Enter alone, a puzzle wider and taller than the window keeps the edited line
    // in view, its red highlight with it, forwards and backwards over the wrap.
    void theWalkKeepsTheEditedLineInView() {
        App().model.DrawSize = {35, 30};
        MainWindow* window = OpenMainWindow();
        QVERIFY(window);
        const EditorState& e = Editor();
        const int m = e.EditMag();
        QWidget* cells = e.pictureView->viewport();
        auto inView = [&](bool isColumn, int line) {
            const int first = (isColumn ? e.scrollX : e.scrollY) / m;
            const int shown = (isColumn ? cells->width() : cells->height()) / m;
            return first <= line && line < first + shown;
        };
        // The box next to the picture of a line, in the clue view's pixels.
        auto box = [&](bool isColumn, int line) {
            ClueView* view = isColumn ? window->ColumnClues() : window->RowClues();
            const QImage& shown = view->BackBuffer();
            const int along = line * m + m / 2 - (isColumn ? e.scrollX : e.scrollY);
            return isColumn ? shown.pixel(along, 2) : shown.pixel(2, along);
        };
        QVERIFY(!inView(true, 34) && !inView(false, 29));
        const QRgb plain = box(true, 0);
        ClickLine(window->ColumnClues(), 0);
        for (int line = 1; line < 35 + 30; ++line) {
            QTest::keyClick(InputEdit(), Qt::Key_Return);
            const bool isColumn = line < 35;
            const int index = isColumn ? line : line - 35;
            QCOMPARE(InputAt(), std::make_pair(isColumn, index));
            QVERIFY2(inView(isColumn, index), qPrintable(QString::number(line)));
            QVERIFY(box(isColumn, index) != plain);
        }
        QCOMPARE(box(false, 28), plain);
        for (int line = 35 + 30 - 2; line >= 0; --line) PressInputButton(kInputPrevious);
        QCOMPARE(InputAt(), std::make_pair(true, 0));
        QVERIFY(inView(true, 0));
        QVERIFY(box(true, 0) != plain);
        PressInputButton(kInputPrevious);
        QCOMPARE(InputAt(), std::make_pair(false, 29));
        QVERIFY(inView(false, 29));
        QVERIFY(box(false, 29) != plain);
        QCOMPARE(App().model.documentChanged, 0);
    }
};

QTEST_MAIN(NumberInputTest)
#include "number_input_test.moc"
