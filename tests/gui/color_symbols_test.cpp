// "色ごとの記号を表示": a symbol per palette colour in the painted cells, in the clue boxes and
// on the sheet, told apart by its pixels; off, the views are as they were.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <vector>

#include "ink_masks.h"
#include "modal_driver.h"
#include "model/number_colors.h"
#include "print/color_symbols.h"
#include "print/print_page.h"
#include "program_fixture.h"
#include "shell/print_commands.h"
#include "views/cell_tiles.h"
#include "views/clue_view.h"

namespace vanoria {

using test::AllDistinct;
using test::InkCount;
using test::InkMask;
using test::ProgramFixture;

namespace {

// Every colour once along the top row: each column has a 1 of its colour, the row all fifteen.
const std::vector<std::string> kEveryColor = {"123456789ABCDEF"};
constexpr int kColors = 15;
constexpr int kGridLine = 2;  // the picture view's tiles sit inside the grid lines
constexpr double kLeastContrast = 4.5;
constexpr int kColorBox = 37;  // the toolbox's current colour, between its palette and the tools

uint32_t ColorRefOf(QRgb rgb) {
    return uint32_t(qRed(rgb)) | uint32_t(qGreen(rgb)) << 8 | uint32_t(qBlue(rgb)) << 16;
}

double Contrast(QRgb a, QRgb b) {
    return ContrastRatio(ColorRefOf(a), ColorRefOf(b));
}

// Whether each channel of `p` lies between those of `a` and `b`.
bool Between(QRgb p, QRgb a, QRgb b) {
    auto within = [](int v, int x, int y) { return v >= std::min(x, y) && v <= std::max(x, y); };
    return within(qRed(p), qRed(a), qRed(b)) && within(qGreen(p), qGreen(a), qGreen(b)) &&
           within(qBlue(p), qBlue(a), qBlue(b));
}

}  // namespace

class ColorSymbolsTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    static QRgb Fill(int color) {
        const uint32_t c = App().model.ColorTable[color];
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }

    MainWindow* OpenEveryColor(int mag) {
        MainWindow* window = program_.Open(kModePicture, [mag](Settings& s) {
            s.EditFontName = "IPAGothic";
            s.EditFontBold = false;
            s.EditMag = int16_t(mag);
            s.EditWidth = 1200;
            s.EditHeight = 900;
        });
        const std::string path = test::WritePictureFile(program_.Folder(), "all.pzb", kEveryColor);
        if (!window || path.empty() || !test::OpenFromRecent(window, path)) return nullptr;
        return window;
    }

    // The inside of cell (x, 0)'s tile, within its bevel.
    static QRect CellInside(int x) {
        const int m = Editor().EditMag(), side = Tiles().side, bevel = RaisedBevel(side);
        return QRect(x * m + kGridLine + bevel, kGridLine + bevel, side - 2 * bevel,
                     side - 2 * bevel);
    }
    // A clue box between its lines: box `box` of line `line`, boxes counted from the far side.
    static QRect ClueBox(int line, int box, bool isColumn) {
        const int m = Editor().EditMag();
        return isColumn ? QRect(line * m + 2, box * m + 2, m - 2, m - 2)
                        : QRect(box * m + 2, line * m + 2, m - 2, m - 2);
    }
    // The lower right corner of a clue box, where its symbol goes.
    static QRect Corner(const QRect& box) { return QRect(box.center(), box.bottomRight()); }

    struct Views {
        QImage picture, columns, rows;
        bool operator==(const Views& o) const {
            return picture == o.picture && columns == o.columns && rows == o.rows;
        }
    };
    static Views Grab(MainWindow* window) {
        return {window->Picture()->BackBuffer().copy(), window->ColumnClues()->BackBuffer().copy(),
                window->RowClues()->BackBuffer().copy()};
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() { program_.Release(); }

    // On, every colour shows a shape of its own in black or white, in its cells and in its
    // clue boxes; off again, every pixel is as before.
    void eachColorHasASymbolOfItsOwn_data() {
        QTest::addColumn<int>("mag");
        QTest::addColumn<bool>("inClues");
        QTest::newRow("smallest in cells") << 15 << false;
        QTest::newRow("smallest in clues") << 20 << true;
    }
    void eachColorHasASymbolOfItsOwn() {
        QFETCH(int, mag);
        QFETCH(bool, inClues);
        MainWindow* window = OpenEveryColor(mag);
        QVERIFY(window);
        QAction* option = window->Action(kCmdColorSymbols);
        QVERIFY(option && option->isCheckable() && !option->isChecked());
        const Views off = Grab(window);
        for (int x = 0; x < kColors; ++x)
            QCOMPARE(InkCount(InkMask(off.picture, CellInside(x), Fill(x + 1))), 0);
        QVERIFY(!CurrentSheetStyle().colorSymbols);

        option->trigger();
        QVERIFY(App().settings.ColorSymbols);
        QVERIFY(option->isChecked());
        QVERIFY(CurrentSheetStyle().colorSymbols);
        const Views on = Grab(window);
        std::vector<std::vector<bool>> cells, columnBoxes, rowBoxes;
        const int columnBox = App().model.NumberSize.x - 1;
        const int firstRowBox = App().model.NumberSize.y - kColors;
        for (int x = 0; x < kColors; ++x) {
            const QRgb fill = Fill(x + 1);
            const QRect inside = CellInside(x);
            cells.push_back(InkMask(on.picture, inside, fill));
            QVERIFY2(InkCount(cells.back()) > 0, qPrintable(QString("colour %1").arg(x + 1)));
            // The ink is black or white, whichever stands out more; smoothed edges lie
            // between it and the fill.
            const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
            const QRgb ink = Contrast(black, fill) > Contrast(white, fill) ? black : white;
            QVERIFY(Contrast(ink, fill) >= kLeastContrast);
            bool inked = false;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int px = inside.left(); px <= inside.right(); ++px) {
                    const QRgb p = on.picture.pixel(px, y);
                    inked = inked || p == ink;
                    QVERIFY(Between(p, fill, ink));
                }
            QVERIFY(inked);
            const QRect column = Corner(ClueBox(x, columnBox, true));
            const QRect row = Corner(ClueBox(0, firstRowBox + x, false));
            columnBoxes.push_back(InkMask(on.columns, column, fill));
            rowBoxes.push_back(InkMask(on.rows, row, fill));
            QCOMPARE(InkMask(on.columns, column, fill) != InkMask(off.columns, column, fill),
                     inClues);
            QCOMPARE(InkMask(on.rows, row, fill) != InkMask(off.rows, row, fill), inClues);
        }
        QVERIFY(AllDistinct(cells));
        QCOMPARE(AllDistinct(columnBoxes), inClues);
        QCOMPARE(AllDistinct(rowBoxes), inClues);
        // What the option drew equals a full repaint of the same state.
        window->Picture()->Invalidate(0, 0);
        window->ColumnClues()->Invalidate(0, 0);
        window->RowClues()->Invalidate(0, 0);
        QVERIFY(Grab(window) == on);

        option->trigger();
        QVERIFY(!App().settings.ColorSymbols);
        QVERIFY(!option->isChecked());
        QVERIFY(Grab(window) == off);
    }

    // The current colour's dialog, opened from the toolbox, names the palette colour it runs
    // together with and the form of vision.
    void theToolboxColourDialogNamesTheLookAlike() {
        MainWindow* window = OpenEveryColor(20);
        QVERIFY(window);
        App().model.ColorTable[1] = 0x2828C8;  // red 200, 40, 40
        App().model.ColorTable[9] = 0x14786E;  // a green of the same lightness
        test::PickColor(1);
        QTRY_COMPARE(Editor().currentColor, int16_t(1));
        QString warning;
        test::WhenModal([&](QDialog* dialog) {
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("confusableWarning")))
                warning = label->isVisible() ? label->text() : QString();
            dialog->reject();
        });
        QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, {kColorBox, 15});
        QTRY_VERIFY(warning.contains(QStringLiteral("色 1 と色 9")));
        QVERIFY(warning.contains(QStringLiteral("2型色覚")));
        QCOMPARE(App().model.ColorTable[1], uint32_t(0x2828C8));
    }

    // The ink is the one of black and white that stands out more, also from a colour whose
    // luminance lies a hair either side of where they stand out alike.
    void theInkIsWhicheverContrastsMore_data() {
        QTest::addColumn<uint>("fill");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("white") << 0xFFFFFFu << QColor(Qt::black);
        QTest::newRow("black") << 0x000000u << QColor(Qt::white);
        QTest::newRow("yellow") << 0x00FFFFu << QColor(Qt::black);
        QTest::newRow("dark blue") << 0x800000u << QColor(Qt::white);
        QTest::newRow("green just darker") << 0x4F8703u << QColor(Qt::white);
        QTest::newRow("green just lighter") << 0x618600u << QColor(Qt::black);
    }
    void theInkIsWhicheverContrastsMore() {
        QFETCH(uint, fill);
        QFETCH(QColor, ink);
        QCOMPARE(SymbolInk(fill), ink);
        const uint32_t other = ink == QColor(Qt::black) ? 0xFFFFFFu : 0x000000u;
        QVERIFY(ContrastRatio(fill, ColorRefOf(ink.rgb())) > ContrastRatio(fill, other));
    }

    // Symbols too small to read are left out: cells from 表示倍率 15, clue boxes from 20.
    void smallCellsLeaveTheSymbolsOut_data() {
        QTest::addColumn<int>("mag");
        QTest::addColumn<bool>("inCells");
        QTest::addColumn<bool>("inClues");
        QTest::newRow("14") << 14 << false << false;
        QTest::newRow("15") << 15 << true << false;
        QTest::newRow("19") << 19 << true << false;
        QTest::newRow("20") << 20 << true << true;
    }
    void smallCellsLeaveTheSymbolsOut() {
        QFETCH(int, mag);
        QFETCH(bool, inCells);
        QFETCH(bool, inClues);
        MainWindow* window = OpenEveryColor(mag);
        QVERIFY(window);
        const Views off = Grab(window);
        window->Action(kCmdColorSymbols)->trigger();
        const Views on = Grab(window);
        QCOMPARE(on.picture != off.picture, inCells);
        QCOMPARE(on.columns != off.columns, inClues);
        QCOMPARE(on.rows != off.rows, inClues);
        window->Action(kCmdColorSymbols)->trigger();
    }
};

}  // namespace vanoria

QTEST_MAIN(vanoria::ColorSymbolsTest)
#include "color_symbols_test.moc"
