// The clue views driven with the mouse: number boxes and their styles, recolouring, done marks,
// colour picking, line insert and delete, the number input's request, scrolling on their bars.
#include <QScrollBar>
#include <QTest>

#include "files/pzb_format.h"
#include "views/clue_line_edit.h"
#include "views/number_box.h"
#include "views/raster_ops.h"
#include "views/view_colors.h"
#include "views_fixture.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// Drives the column and row clue views with mouse drags and checks the result in the model, in the
// pixels and in the shared Editor() state, whose mode, current colour and pending command decide
// what a button does. SetLine writes clues straight into the model, so a test that reads pixels
// afterwards must repaint first. BoxBackground and BoxHas read the view's back buffer, while Grab
// takes the viewport; a grab before and after a forced redraw must match, which exposes leftover
// or misplaced drawing.
void SetLine(NumLine& line, std::initializer_list<std::pair<int, int>> numbers) {
    line.count = int16_t(numbers.size());
    int i = 0;
    for (auto [number, color] : numbers) {
        // A fresh item also clears a done mark that an earlier clue may have left in this place.
        line.items[i] = NumItem{};
        line.items[i].number = int16_t(number);
        line.items[i].color = color;
        ++i;
    }
}

// The colour of a box's corner pixel (inside the box, clear of any digit).
QRgb BoxBackground(ClueView* view, QPoint centre, int m) {
    // For m = 15, m / 2 is 7, so the sample lies 5 pixels left of and above the centre.
    return view->BackBuffer().pixel(centre.x() - m / 2 + 2, centre.y() - m / 2 + 2);
}

// Whether any pixel of the box has `colour`.
bool BoxHas(ClueView* view, QPoint centre, int m, QRgb colour) {
    // The scan keeps off the edges of the box: for m = 15 it covers offsets -5 to +6 from the
    // centre both ways.
    const QImage& b = view->BackBuffer();
    for (int x = centre.x() - m / 2 + 2; x < centre.x() + m / 2; ++x)
        for (int y = centre.y() - m / 2 + 2; y < centre.y() + m / 2; ++y)
            if (b.pixel(x, y) == colour) return true;
    return false;
}

// QImage::pixel reports opaque pixels with alpha 0xFF, so the constant needs it too in order to
// compare equal.
constexpr QRgb kWhite = 0xFFFFFFFF;

}  // namespace

class ClueViewTest : public QObject {
    Q_OBJECT

  private slots:
    void textContrast_data() {
        // Colours are written with red in the lowest byte: 0x00FFFF is yellow and 0x800000 is dark
        // blue.
        QTest::addColumn<uint>("colour");
        QTest::addColumn<uint>("onBox");
        QTest::newRow("black") << 0x000000u << 0xFFFFFFu;
        QTest::newRow("yellow") << 0x00FFFFu << 0x000000u;
        QTest::newRow("dark blue") << 0x800000u << 0xFFFFFFu;
        // Grey still gets white text and silver gets black, so the switch lies between these two
        // rows.
        QTest::newRow("grey") << 0x808080u << 0xFFFFFFu;
        QTest::newRow("silver") << 0xC0C0C0u << 0x000000u;
        QTest::newRow("red") << 0x0000FFu << 0xFFFFFFu;
    }
    void textContrast() {
        QFETCH(uint, colour);
        QFETCH(uint, onBox);
        QCOMPARE(NumberTextColor(colour, true), onBox);
        // Off a coloured box the number is drawn in its own colour, whatever the contrast.
        QCOMPARE(NumberTextColor(colour, false), colour);
    }

    void boxesStackTowardsThePicture() {
        ViewsFixture f(5, 5, 5, 5, 15, {100, 100}, kModeNumberInput);
        // Slot s shows item count - 1 - s. With three items, slot 0 shows the 2 in colour 4 and
        // slot 2 shows the 3 in colour 2.
        SetLine(f.model.Column(0), {{3, 2}, {1, 3}, {2, 4}});
        RepaintColumnClues();
        const int m = f.m();
        // Slot 0 (next to the picture) holds the last number; slots 3 and 4 are empty.
        QCOMPARE(BoxBackground(f.columns, f.ColumnBox(0, 0), m), RgbFromColorRef(0xFF0000));
        QCOMPARE(BoxBackground(f.columns, f.ColumnBox(0, 1), m), RgbFromColorRef(0x00FF00));
        QCOMPARE(BoxBackground(f.columns, f.ColumnBox(0, 2), m), RgbFromColorRef(0x0000FF));
        QCOMPARE(BoxBackground(f.columns, f.ColumnBox(0, 3), m), kWhite);
        // An unused slot must be blank, unlike slot 0 of an empty line, which has a black box.
        QVERIFY(!BoxHas(f.columns, f.ColumnBox(0, 3), m, 0xFF000000));
        // An empty line shows one box with 0 in black, with white text on it.
        QCOMPARE(BoxBackground(f.columns, f.ColumnBox(1, 0), m), 0xFF000000u);
        QVERIFY(BoxHas(f.columns, f.ColumnBox(1, 0), m, kWhite));
        // Without coloured boxes the numbers are coloured on white.
        ToggleColorBoxes();
        QCOMPARE(BoxBackground(f.columns, f.ColumnBox(0, 0), m), kWhite);
        QVERIFY(BoxHas(f.columns, f.ColumnBox(0, 0), m, RgbFromColorRef(0xFF0000)));
    }

    void fontsFollowTheCellSize() {
        ViewsFixture f(5, 5, 5, 5, 12, {100, 100}, kModeNumberInput);
        // A 12-pixel cell leaves a 10-pixel box. By whole division two digits get 11 / 2 = 5
        // pixels each, 10 in all, and three get 12 / 3 = 4 each, 12 in all, hence the two
        // different limits below.
        QVERIFY(QFontMetrics(NumberFont(2)).height() <= 10);
        // d digits share (d + 9) / d pixels each: 3 digits fit a 10-pixel box.
        QVERIFY(QFontMetrics(NumberFont(3)).horizontalAdvance("320") <= 12);
        QVERIFY(QFontMetrics(NumberFont(2)).horizontalAdvance("32") <= 10);
        QVERIFY(QFontMetrics(NumberFont(3)).horizontalAdvance("320") <
                QFontMetrics(NumberFont(1)).horizontalAdvance("320"));
        ApplyNumberFont(QFont("IPAMincho"));
        // Applying a font also records its name in the settings.
        QCOMPARE(f.settings.EditFontName, std::string("IPAMincho"));
    }

    void rightDragRecoloursTheSelection() {
        ViewsFixture f(5, 5, 5, 5, 15, {100, 100}, kModeNumberInput);
        // Columns 0, 1 and 3 each get a single number, which sits in slot 0. The drag therefore
        // also covers empty slots, which must do no harm.
        f.SetPicture({"11011", "10000", "00000", "00000", "00000"});
        Editor().currentColor = 5;
        // Slots 0..1 of columns 0..1.
        Drag(f.columns->viewport(), Qt::RightButton,
             {f.ColumnBox(0, 0), f.ColumnBox(1, 1), f.ColumnBox(1, 1)});
        QCOMPARE(int(f.model.Column(0).items[0].color), 5);
        QCOMPARE(int(f.model.Column(1).items[0].color), 5);
        // Column 3 lies outside the dragged rectangle and keeps colour 1.
        QCOMPARE(int(f.model.Column(3).items[0].color), 1);
        QCOMPARE(f.model.documentChanged, 1);
        QCOMPARE(BoxBackground(f.columns, f.ColumnBox(0, 0), f.m()), RgbFromColorRef(0x00FFFF));
        // The selection rectangle is gone.
        const QImage after = Grab(f.columns->viewport());
        // A redraw must give the same pixels. An outline left behind by the drag would make the
        // two grabs differ.
        InvalidateColumnClueView(0, 0);
        QCOMPARE(Grab(f.columns->viewport()), after);
        // Rows too: row 0 has 2, 2; slot 1 is its first number.
        Drag(f.rows->viewport(), Qt::RightButton, {f.RowBox(0, 1)});
        // With two numbers, slot 1 is item 2 - 1 - 1 = 0, so only the first takes the new colour.
        QCOMPARE(int(f.model.Row(0).items[0].color), 5);
        QCOMPARE(int(f.model.Row(0).items[1].color), 1);
    }

    void leftDragMarksDoneInSolvingMode() {
        ViewsFixture f(5, 5, 5, 5, 15, {100, 100}, kModeSolving);
        // The working layer holds the whole picture here: its lines would all be crossed off.
        f.settings.CrossOffNumbers = kCrossOffNone;
        f.SetPicture({"22000"});
        const QPoint box = f.ColumnBox(0, 0);
        QCOMPARE(BoxBackground(f.columns, box, f.m()), RgbFromColorRef(0x0000FF));
        Drag(f.columns->viewport(), Qt::LeftButton, {box, f.ColumnBox(1, 0)});
        QCOMPARE(int(f.model.Column(0).items[0].shownFixed), 1);
        QCOMPARE(int(f.model.Column(1).items[0].shownFixed), 1);
        // A done number shows the other style: a white box with red text.
        QCOMPARE(BoxBackground(f.columns, box, f.m()), kWhite);
        QVERIFY(BoxHas(f.columns, box, f.m(), RgbFromColorRef(0x0000FF)));
        // With white boxes as the normal style, a done number shows its coloured box.
        ToggleColorBoxes();
        QCOMPARE(BoxBackground(f.columns, box, f.m()), RgbFromColorRef(0x0000FF));
        QCOMPARE(BoxBackground(f.columns, f.ColumnBox(2, 0), f.m()), kWhite);
        ToggleColorBoxes();
        Drag(f.columns->viewport(), Qt::LeftButton, {box});
        QCOMPARE(int(f.model.Column(0).items[0].shownFixed), 0);
        QCOMPARE(BoxBackground(f.columns, box, f.m()), RgbFromColorRef(0x0000FF));
    }

    void rightClickPicksAColourInSolvingMode() {
        ViewsFixture f(5, 5, 5, 5, 15, {100, 100}, kModeSolving);
        // Column 0 reads 1 in colour 3, then 1 in colour 4. The last one is in slot 0, so the
        // click below picks 4.
        f.SetPicture({"30000", "40000"});
        Editor().currentColor = 1;
        Drag(f.columns->viewport(), Qt::RightButton, {f.ColumnBox(0, 0)});
        QCOMPARE(int(Editor().currentColor), 4);
        QCOMPARE(f.listener.colorPicks, 1);
        // An empty box picks nothing.
        Drag(f.columns->viewport(), Qt::RightButton, {f.ColumnBox(0, 3)});
        // Slot 3 is beyond the two numbers, so the colour picked before stays.
        QCOMPARE(int(Editor().currentColor), 4);
        // Picking a colour changes only the editor and must not mark the document as changed.
        QCOMPARE(f.model.documentChanged, 0);
    }

    // Colour 0 is blank: no number may take it, or the file saved next would not open again.
    void noNumberGetsTheBlankColour() {
        ViewsFixture f(5, 5, 5, 5, 15, {100, 100}, kModeSolving);
        f.SetPicture({"30000", "40000"});
        // The picture widens from 5 to 10 columns, so columns 5 to 9 are new and hold no drawn
        // clue.
        QVERIFY(ModelResize(f.model, 5, 5, 10, 5, 1, 1));
        RepaintColumnClues();
        QCOMPARE(int(f.model.Column(5).items[0].color), 0);  // a line the resize added
        Editor().currentColor = 4;
        Drag(f.columns->viewport(), Qt::RightButton, {f.ColumnBox(5, 0)});
        // The new line's number has colour 0; picking it would make blank the current colour, so
        // the click is ignored.
        QCOMPARE(int(Editor().currentColor), 4);
        QCOMPARE(f.listener.colorPicks, 0);
        Editor().mode = kModeNumberInput;
        // The other way round: in number input a right drag writes the current colour, and with
        // blank chosen it must leave both numbers as they are.
        Editor().currentColor = 0;
        Drag(f.columns->viewport(), Qt::RightButton, {f.ColumnBox(0, 0), f.ColumnBox(0, 1)});
        QCOMPARE(int(f.model.Column(0).items[0].color), 3);
        QCOMPARE(int(f.model.Column(0).items[1].color), 4);
        std::vector<uint8_t> bytes;
        QVERIFY(PzbWriteBytes(f.model, bytes));
        // Reading into a second model makes the result depend on the written bytes alone.
        Model back;
        QVERIFY(ModelAllocate(back));
        QCOMPARE(PzbReadBytes(bytes, back), 1);
    }

    void leftReleaseAsksForTheNumberInput() {
        ViewsFixture f(5, 5, 5, 5, 15, {100, 100}, kModeNumberInput);
        Drag(f.rows->viewport(), Qt::LeftButton, {f.RowBox(3, 2)});
        QCOMPARE(f.listener.opened.size(), size_t(1));
        QCOMPARE(f.listener.opened[0], std::make_pair(false, 3));
    }

    void insertAndDeleteLines() {
        ViewsFixture f(5, 5, 5, 5, 15, {100, 100}, kModeNumberInput);
        // Columns start as 1, 2, 3, 4, 5, so each value below tells which column it came from.
        for (int x = 0; x < 5; ++x) SetLine(f.model.Column(x), {{x + 1, 1}});
        Editor().currentColor = 3;
        Editor().pendingLineCommand = kLineCommandInsert;
        Drag(f.columns->viewport(), Qt::LeftButton, {f.ColumnBox(1, 2)});
        // Columns from 1 on move one place right and the old last number, 5, drops off. The new
        // line holds a 0 in the current colour.
        const int afterInsert[] = {1, 0, 2, 3, 4};
        for (int x = 0; x < 5; ++x)
            QCOMPARE(int(f.model.Column(x).items[0].number), afterInsert[x]);
        QCOMPARE(int(f.model.Column(1).items[0].color), 3);
        // A command serves one click. Left pending, it would turn the next click into another
        // insert.
        QCOMPARE(int(Editor().pendingLineCommand), 0);
        // SetLine writes no total, so this 2 comes from the insert.
        QCOMPARE(f.model.Column(2).total, int16_t(2));

        Editor().pendingLineCommand = kLineCommandDelete;
        Drag(f.columns->viewport(), Qt::LeftButton, {f.ColumnBox(0, 0)});
        // Deleting column 0 moves the others one place left, and the freed last column gets a 0.
        const int afterDelete[] = {0, 2, 3, 4, 0};
        for (int x = 0; x < 5; ++x)
            QCOMPARE(int(f.model.Column(x).items[0].number), afterDelete[x]);
        // An empty line is one item with number 0, not a line without items.
        QCOMPARE(int(f.model.Column(4).count), 1);

        // A right release only ends the command.
        Editor().pendingLineCommand = kLineCommandDelete;
        Drag(f.columns->viewport(), Qt::RightButton, {f.ColumnBox(1, 0)});
        // Column 1 still holds 2: the right button cancels the delete without touching the line.
        QCOMPARE(int(f.model.Column(1).items[0].number), 2);
        QCOMPARE(int(Editor().pendingLineCommand), 0);
    }

    void insertOrDeleteAtTheLastLineOnlyEmptiesIt() {
        Model model;
        model.DrawSize = {5, 5};
        ModelAllocate(model);
        for (int x = 0; x < 5; ++x) SetLine(model.Column(x), {{x + 1, 2}, {1, 2}});
        InsertNumberLine(model.XLines, 4, 6);
        QCOMPARE(int(model.Column(4).count), 1);
        QCOMPARE(int(model.Column(4).items[0].number), 0);
        QCOMPARE(int(model.Column(4).items[0].color), 6);
        QCOMPARE(int(model.Column(3).items[0].number), 4);
        SetLine(model.Column(4), {{9, 2}});
        DeleteNumberLine(model.XLines, 4, 6);
        QCOMPARE(int(model.Column(4).items[0].number), 0);
        QCOMPARE(int(model.Column(3).count), 2);
        // Each line keeps its own items.
        QVERIFY(model.Column(2).items != model.Column(3).items);
    }

    void lineHighlightScrollsWithItsLine() {
        // The picture is 40 by 40 so that it is larger than its view and the scroll step below
        // really moves it.
        ViewsFixture f(40, 40, 5, 5, 15, {200, 170}, kModeNumberInput);
        Grab(f.columns->viewport());
        // The number input is open on column 3 and has drawn its highlight.
        Editor().numberInputOpen = true;
        Editor().numberInputColumn = true;
        Editor().numberInputLine = 3;
        XorColumnLine(3);
        const QImage lit = Grab(f.columns->viewport());
        QVERIFY(lit.pixel(f.ColumnBox(3, 0)) != Grab(f.rows->viewport()).pixel(0, 0));
        // Scrolling the picture also moves the column clues, and the highlight has to travel with
        // column 3.
        f.picture->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const QImage moved = Grab(f.columns->viewport());
        // Both the full repaint and the redraw must put the highlight where the scroll carried it.
        RepaintColumnClues();
        QCOMPARE(Grab(f.columns->viewport()), moved);
        InvalidateColumnClueView(0, 0);
        QCOMPARE(Grab(f.columns->viewport()), moved);
        // Taking it off leaves the plain frame.
        XorColumnLine(3);
        // The XOR above has taken the highlight off, as a second XOR restores the pixels. Clearing
        // the flag then keeps the next redraw from drawing it again.
        Editor().numberInputOpen = false;
        const QImage plain = Grab(f.columns->viewport());
        InvalidateColumnClueView(0, 0);
        QCOMPARE(Grab(f.columns->viewport()), plain);
        QVERIFY(plain != moved);
    }

    void ownScrollBarShiftsPixelsAndIgnoresTop() {
        ViewsFixture f(5, 5, 20, 20, 15, {100, 100}, kModeNumberInput);
        f.columns->setGeometry(f.columns->x(), 10, 100, 100);
        f.rows->setGeometry(10, f.rows->y(), 100, 100);
        for (int x = 0; x < 5; ++x) SetLine(f.model.Column(x), {{1, 2}, {2, 3}, {3, 4}, {4, 5}});
        UpdateClueScrollRange(true);
        UpdateClueScrollRange(false);
        for (ClueView* view : {f.columns, f.rows}) {
            QScrollBar* bar =
                view->isColumn() ? view->verticalScrollBar() : view->horizontalScrollBar();
            QVERIFY(bar->maximum() > 10);
            // A frame deeper than its band shows the slots next to the picture.
            QCOMPARE(bar->value(), bar->maximum());
            Grab(view->viewport());
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            QCOMPARE(bar->value(), bar->maximum() - 1);
            const QImage moved = Grab(view->viewport());
            view->Invalidate(0, 0);
            QCOMPARE(Grab(view->viewport()), moved);
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            QCOMPARE(bar->value(), bar->maximum());
            const QImage bottom = Grab(view->viewport());
            view->Invalidate(0, 0);
            QCOMPARE(Grab(view->viewport()), bottom);
        }
        QCOMPARE(int(Editor().columnClueScroll), f.columns->verticalScrollBar()->maximum() * 15);
    }

    // Numbers drawn again over what is there, all of them or one line's, leave the views as a
    // repaint of everything does, in any face, including those whose glyphs reach past a box.
    void aPartialRepaintEqualsAFullOne_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("mag");
        QTest::addColumn<bool>("colorBoxes");
        for (bool colorBoxes : {true, false}) {
            const char* style = colorBoxes ? ", coloured boxes" : ", white boxes";
            for (int mag : {12, 16, 23}) {
                const QByteArray size = ", " + QByteArray::number(mag) + " px" + style;
                QTest::newRow(QByteArray("IPAGothic" + size).constData())
                    << "IPAGothic" << false << false << mag << colorBoxes;
                QTest::newRow(QByteArray("IPAMincho italic" + size).constData())
                    << "IPAMincho" << false << true << mag << colorBoxes;
                QTest::newRow(QByteArray("DejaVu Sans Mono bold italic" + size).constData())
                    << "DejaVu Sans Mono" << true << true << mag << colorBoxes;
                QTest::newRow(QByteArray("DejaVu Serif bold" + size).constData())
                    << "DejaVu Serif" << true << false << mag << colorBoxes;
            }
        }
    }
    void aPartialRepaintEqualsAFullOne() {
        QFETCH(QString, face);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, mag);
        QFETCH(bool, colorBoxes);
        ViewsFixture f(5, 5, 5, 5, mag, {5 * mag, 5 * mag}, kModeNumberInput);
        f.settings.ColorNumBorder = colorBoxes;
        QFont chosen(face);
        chosen.setBold(bold);
        chosen.setItalic(italic);
        ApplyNumberFont(chosen);
        for (int j = 0; j < 5; ++j) {
            SetLine(f.model.Column(j), {{8, 1 + j}, {44, 2 + j}, {320, 3 + j}});
            SetLine(f.model.Row(j), {{208, 4 + j}, {7, 5 + j}, {99, 6 + j}});
        }
        const auto fullRepaint = [](ClueView* view) {
            view->Invalidate(0, 0);
            return Grab(view->viewport());
        };
        for (ClueView* view : {f.columns, f.rows}) {
            fullRepaint(view);
            view->RepaintClues();
            const QImage drawnAgain = Grab(view->viewport());
            QCOMPARE(drawnAgain, fullRepaint(view));
            // Narrow numbers over wide ones, one line only.
            SetLine(view->isColumn() ? f.model.Column(2) : f.model.Row(2), {{1, 7}, {1, 8}});
            view->DrawLineNumbers(2, 2, false);
            const QImage oneLine = Grab(view->viewport());
            QCOMPARE(oneLine, fullRepaint(view));
        }
    }
};

QTEST_MAIN(ClueViewTest)
#include "clue_view_test.moc"
