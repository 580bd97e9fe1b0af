// The player's table in the desktop program: clue numbers crossed off as the cells pin them
// down, lines that contradict their clue in red, drawn alike by a partial and a full repaint.
#include <QAction>
#include <QTest>

#include "program_fixture.h"
#include "shell/menu_ids.h"
#include "views/clue_view.h"
#include "views/player_marks.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// Row 0's clue is 2 (colour 1), 3 (colour 2), 3 (colour 1); the other rows are empty.
const std::vector<std::string> kPuzzle = {"1102220111"};
constexpr int kRow0Numbers = 3;
constexpr QRgb kSlash = 0xFF606060;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The pixels of one box of the row clue view, as left, top, right and bottom (excluded).
QRect RowBox(int row, int box) {
    const EditorState& e = Editor();
    const int m = e.EditMag();
    const int left = box * m - e.rowClueScroll + 2, top = row * m - e.scrollY + 2;
    return QRect(left, top, m - 2, m - 2);
}

// The box of item i of row 0.
QRect Row0Item(int i) {
    return RowBox(0, App().model.NumberSize.y - kRow0Numbers + i);
}

const QImage& RowClues() {
    return Editor().rowClueView->BackBuffer();
}

// '1' where row 0's number shows its slash.
QString CrossedInRow0() {
    QString crossed;
    for (int i = 0; i < kRow0Numbers; ++i) {
        const QRect box = Row0Item(i);
        crossed += RowClues().pixel(box.left(), box.bottom()) == kSlash ? '1' : '0';
    }
    return crossed;
}

// An empty box of row 0 washed grey: the whole line is dimmed.
bool Row0Dimmed() {
    const QRect box = RowBox(0, 0);
    return RowClues().pixel(box.topLeft()) != kWhite;
}

// Pixels of a box that are clearly red.
int RedPixels(const QRect& box) {
    int red = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = RowClues().pixelColor(x, y);
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    return red;
}

// Plays row 0: a colour digit colours the cell with that colour, '0' marks it blank, '.' leaves
// it open.
void PlayRow0(PictureView* view, const char* cells) {
    for (int x = 0; cells[x]; ++x) {
        const QPoint at = CellCentre(x, 0);
        if (cells[x] == '.') continue;
        if (cells[x] == '0') {
            QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
            continue;
        }
        PickColor(cells[x] - '0');
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
}

}  // namespace

class PlayerTableTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    MainWindow* OpenPuzzle() {
        MainWindow* window = program_.Open(kModeSolving, [](Settings& s) {
            s.EditFontName = "IPAGothic";
            s.EditFontBold = false;
        });
        const std::string path = WritePictureFile(program_.Folder(), "row.pzb", kPuzzle);
        if (!window || path.empty() || !OpenFromRecent(window, path)) return nullptr;
        return window;
    }

    // What the clue views hold now equals what a full repaint of the same state draws.
    static bool SameAsFullRepaint(ClueView* view) {
        if (!QTest::qWaitFor([] { return !PlayerMarksPending(); })) return false;
        const QImage partial = view->BackBuffer().copy();
        view->Invalidate(0, 0);
        return view->BackBuffer() == partial;
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() { program_.Release(); }

    void numbersAreCrossedOffAsTheCellsPinThemDown_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("crossed");
        QTest::addColumn<bool>("dimmed");
        QTest::newRow("nothing played") << ".........."
                                        << "000" << false;
        QTest::newRow("pinned at the start edge") << "110......."
                                                  << "100" << false;
        QTest::newRow("a run the next cell may still lengthen") << "11........"
                                                                << "000" << false;
        QTest::newRow("pinned at the end edge") << "......0111"
                                                << "001" << false;
        QTest::newRow("an open cell before the end run") << ".......111"
                                                         << "000" << false;
        QTest::newRow("runs between blanks") << "1102220..."
                                             << "110" << false;
        QTest::newRow("ambiguous middle run") << "...0222..."
                                              << "000" << false;
        QTest::newRow("colours touch") << "1122......"
                                       << "100" << false;
        QTest::newRow("the wrong colour first") << "220......."
                                                << "000" << false;
        QTest::newRow("complete") << "1102220111"
                                  << "111" << true;
    }
    void numbersAreCrossedOffAsTheCellsPinThemDown() {
        QFETCH(QString, cells);
        QFETCH(QString, crossed);
        QFETCH(bool, dimmed);
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        QVERIFY(window->Action(kCmdCrossOffEachNumber)->isChecked());
        PlayRow0(TheMainWindow()->findChild<PictureView*>(), cells.toLatin1().constData());
        QTRY_COMPARE(CrossedInRow0(), crossed);
        QVERIFY(SameAsFullRepaint(Editor().rowClueView));
        QCOMPARE(CrossedInRow0(), crossed);
        QCOMPARE(Row0Dimmed(), dimmed);
        QVERIFY(SameAsFullRepaint(Editor().columnClueView));
    }

    void theMenuChoosesWhatIsCrossedOff() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        PlayRow0(TheMainWindow()->findChild<PictureView*>(), "110......1");
        QTRY_COMPARE(CrossedInRow0(), QString("100"));
        window->Action(kCmdCrossOffNone)->trigger();
        QTRY_COMPARE(CrossedInRow0(), QString("000"));
        QCOMPARE(App().settings.CrossOffNumbers, int16_t(kCrossOffNone));
        QVERIFY(!window->Action(kCmdCrossOffEachNumber)->isChecked());
        // Complete lines only: row 1's empty clue is complete, row 0 not yet.
        window->Action(kCmdCrossOffCompleteLines)->trigger();
        QTRY_VERIFY(RowClues().pixel(RowBox(1, 0).topLeft()) != kWhite);
        QCOMPARE(CrossedInRow0(), QString("000"));
        QVERIFY(!Row0Dimmed());
        PlayRow0(TheMainWindow()->findChild<PictureView*>(), "...2220111");
        QTRY_VERIFY(Row0Dimmed());
        QCOMPARE(CrossedInRow0(), QString("000"));  // dimmed whole, no slashes
        QVERIFY(SameAsFullRepaint(Editor().rowClueView));
    }

    void manualDoneMarksStayAndCombine() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        ClueView* rows = Editor().rowClueView;
        // The first number of row 0 marked done by hand, then pinned by the cells as well.
        const QPoint first = Row0Item(0).center();
        QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, first);
        QVERIFY(App().model.Row(0).items[0].shownFixed);
        PlayRow0(TheMainWindow()->findChild<PictureView*>(), "110.......");
        QTRY_COMPARE(CrossedInRow0(), QString("100"));
        QVERIFY(App().model.Row(0).items[0].shownFixed);
        QVERIFY(SameAsFullRepaint(rows));
    }

    void contradictedLinesShowInRedAndGoWithUndo() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        QVERIFY(!window->Action(kCmdShowContradictions)->isChecked());
        PictureView* picture = TheMainWindow()->findChild<PictureView*>();
        // Three of colour 1 at the start: only the last number is 3 of colour 1, and the two
        // before it cannot fit in front of it.
        PlayRow0(picture, "111.......");
        QTRY_VERIFY(!PlayerMarksPending());
        QCOMPARE(RedPixels(Row0Item(0)), 0);  // off by default
        window->Action(kCmdShowContradictions)->trigger();
        QVERIFY(App().settings.ShowContradictions);
        QTRY_VERIFY(RedPixels(Row0Item(0)) > 0);
        QVERIFY(RedPixels(Row0Item(2)) > 0);
        QCOMPARE(RowClues().pixel(Row0Item(0).topLeft()), kWhite);  // red on white
        QVERIFY(SameAsFullRepaint(Editor().rowClueView));
        // Undo the third cell: the line can match again.
        window->Action(kCmdUndo)->trigger();
        QTRY_COMPARE(RedPixels(Row0Item(0)), 0);
        QVERIFY(SameAsFullRepaint(Editor().rowClueView));
        window->Action(kCmdRedo)->trigger();
        QTRY_VERIFY(RedPixels(Row0Item(0)) > 0);
        window->Action(kCmdShowContradictions)->trigger();
        QTRY_COMPARE(RedPixels(Row0Item(0)), 0);
    }
};

QTEST_MAIN(PlayerTableTest)
#include "player_table_test.moc"
