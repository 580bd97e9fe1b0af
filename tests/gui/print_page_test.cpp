// The sheet drawn into images at known resolutions: grid geometry, line weights, number
// placement and colours, the cut at the page's edge, answer cells and stopping.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstring>

#include "../core/test_pictures.h"
#include "ink_masks.h"
#include "model/sjis.h"
#include "print/color_symbols.h"
#include "print/print_numbers.h"
#include "print/print_page.h"

namespace vanoria {
namespace {

constexpr double kPpm600Dpi = 23.62;
constexpr double kPpm300Dpi = 11.811;
constexpr double kPpm96Dpi = 3.7795;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

class CountingPoll : public PagePoll {
  public:
    explicit CountingPoll(int stopAt = 0) : stopAt_(stopAt) {}
    bool Stop() override { return ++calls == stopAt_; }
    int calls = 0;

  private:
    int stopAt_;
};

// An image of `width` x `height` pixels at `ppm` pixels per millimetre, white.
QImage Page(int width, int height, double ppm) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(ppm * 1000));
    image.setDotsPerMeterY(qRound(ppm * 1000));
    image.fill(Qt::white);
    return image;
}

SheetStyle TestStyle(bool frames, uint32_t background = 0xFFFFFF) {
    SheetStyle style;
    style.font = QFont(QStringLiteral("IPAGothic"));
    style.font.setBold(true);
    style.colorNumBorder = frames;
    style.background = background;
    // The grid 10 mm from the page's corner, nothing above it: the geometry of the cases.
    style.heading = false;
    style.centred = false;
    return style;
}

int Draw(QImage& image, const PageGeometry& page, const Model& model, int mag, int sheet,
         const SheetStyle& style) {
    QPainter painter(&image);
    CountingPoll poll;
    return DrawPuzzlePage(painter, page, model, mag, sheet, style, poll);
}

// The run of black pixels along a row (or column) from `start`.
int BlackRun(const QImage& image, int x, int y, bool horizontal) {
    int n = 0;
    while (x < image.width() && y < image.height() && image.pixel(x, y) == kBlack) {
        ++n;
        (horizontal ? x : y) += 1;
    }
    return n;
}

// Whether `area` holds the green of a number's background, maybe blended with its black text.
bool GreenIn(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p.green() > 100 && p.red() == 0 && p.blue() == 0) return true;
        }
    return false;
}

bool Contains(const QImage& image, const QRect& area, QRgb color) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color) return true;
    return false;
}

QRgb Opaque(uint32_t colorRef) {
    return qRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

struct PuzzleFixture {
    Model model;
    explicit PuzzleFixture(const test::Rows& rows, int frames = 5) {
        ModelAllocate(model);
        model.NumberSize = {int16_t(frames), int16_t(frames)};
        test::MakePuzzle(model, rows);
    }
};

}  // namespace

class PrintPageTest : public QObject {
    Q_OBJECT
  private slots:
    void layoutAt600Dpi();
    void linesAt600Dpi();
    void numberPlacement_data();
    void numberPlacement();
    void thinBoldFace();
    void numberColours_data();
    void numberColours();
    void cutOffPage();
    void answerCells();
    void answerQuestion();
    void stopsAtOnce();
    void headingAboveACentredSheet_data();
    void headingAboveACentredSheet();
    void colorSymbols_data();
    void colorSymbols();
};

// The worked example: 23.62 pixels per millimetre both ways, magnification 500.
void PrintPageTest::layoutAt600Dpi() {
    PuzzleFixture f({"1000000000"}, 5);
    const PageGeometry page{4960, 7016, kPpm600Dpi, kPpm600Dpi};
    const SheetLayout layout = MakeSheetLayout(page, f.model, 500);
    QCOMPARE(layout.leftMargin, 236);
    QCOMPARE(layout.topMargin, 236);
    for (int c = -f.model.NumberSize.y; c <= f.model.DrawSize.x; ++c)
        QCOMPARE(PrintColumnX(layout, c), int((f.model.NumberSize.y + c) * 118.1 + 0.5) + 236);
    QCOMPARE(PrintColumnX(layout, -f.model.NumberSize.y), 236);
    QCOMPARE(PrintRowY(layout, 3), int((f.model.NumberSize.x + 3) * 118.1 + 0.5) + 236);
    QCOMPARE(LineThickness(kPpm600Dpi, 0.1), 2);
    QCOMPARE(LineThickness(kPpm600Dpi, 0.3), 7);
    QVERIFY(SheetFits(layout));
}

// The same page drawn: heavy lines every fifth line 7 pixels, the others 2, from the margins.
void PrintPageTest::linesAt600Dpi() {
    PuzzleFixture f({"0000000000"}, 5);
    QImage image = Page(2100, 2100, kPpm600Dpi);
    const PageGeometry page = GeometryOf(image);
    QVERIFY(Draw(image, page, f.model, 500, kProblemSheet, TestStyle(false)));
    const SheetLayout layout = MakeSheetLayout(page, f.model, 500);
    const int midRow = PrintRowY(layout, 0) + 59;  // inside the first picture row
    const int midColumn = PrintColumnX(layout, 0) + 59;
    for (int c = 0; c <= 10; ++c) {
        const int x = PrintColumnX(layout, c);
        QCOMPARE(image.pixel(x - 1, midRow), kWhite);
        QCOMPARE(BlackRun(image, x, midRow, true), c % 5 == 0 ? 7 : 2);
    }
    for (int r = 0; r <= 1; ++r) {
        const int y = PrintRowY(layout, r);
        QCOMPARE(image.pixel(midColumn, y - 1), kWhite);
        QCOMPARE(BlackRun(image, midColumn, y, false), r % 5 == 0 ? 7 : 2);
    }
    // The picture's lines reach out over the row-clue band to the left margin, and the
    // columns' lines up over the column-clue band to the top margin.
    const int y0 = PrintRowY(layout, 5);
    QCOMPARE(image.pixel(235, y0 + 1), kWhite);
    QCOMPARE(BlackRun(image, 236, y0 + 1, true), PrintColumnX(layout, 10) + 7 - 236);
    const int x0 = PrintColumnX(layout, 5);
    QCOMPARE(image.pixel(x0 + 1, 235), kWhite);
    QCOMPARE(BlackRun(image, x0 + 1, 236, false), PrintRowY(layout, 5) + 7 - 236);
}

void PrintPageTest::numberPlacement_data() {
    QTest::addColumn<double>("ppm");
    QTest::addColumn<int>("mag");
    QTest::addColumn<int>("clue");  // the run drawn in row 0
    QTest::addColumn<bool>("centred");
    QTest::newRow("one digit, 300 dpi, 5 mm cells") << kPpm300Dpi << 500 << 7 << true;
    QTest::newRow("two digits, 300 dpi, 5 mm cells") << kPpm300Dpi << 500 << 12 << true;
    QTest::newRow("two digits too wide, 96 dpi, 2.5 mm cells") << kPpm96Dpi << 250 << 12 << false;
}

// The number's opaque background shows where it was put: centred in the cell when it leaves 3
// pixels to spare, else at the corner 1 pixel right of the cell's left line.
void PrintPageTest::numberPlacement() {
    QFETCH(double, ppm);
    QFETCH(int, mag);
    QFETCH(int, clue);
    QFETCH(bool, centred);
    PuzzleFixture f({std::string(clue, '1') + std::string(15 - clue, '0')}, 5);
    f.model.ColorTable[1] = 0x000000;
    QImage image = Page(int(60 * ppm), int(60 * ppm), ppm);
    const PageGeometry page = GeometryOf(image);
    const SheetStyle style = TestStyle(false, 0x00FF00);
    QVERIFY(Draw(image, page, f.model, mag, kProblemSheet, style));
    const SheetLayout layout = MakeSheetLayout(page, f.model, mag);
    const QFontMetrics metrics(
        PrintNumberFont(style.font, layout, int(QString::number(clue).size()), &image), &image);
    const int w = metrics.horizontalAdvance(QString::number(clue)), h = metrics.height();
    QCOMPARE(w < layout.cw - 3, centred);
    int x = PrintColumnX(layout, -1) + 1, y = PrintRowY(layout, 0) + 2;
    if (centred) x += (int(layout.cw) - w) / 2;
    if (h < layout.ch - 3) y += (int(layout.ch) - h) / 2;
    QVERIFY(GreenIn(image, QRect(x, y, 1, h)));
    QVERIFY(!GreenIn(image, QRect(x - 1, y, 1, h)));
    QVERIFY(GreenIn(image, QRect(x, y, w, 1)));
    QVERIFY(!GreenIn(image, QRect(x, y - 1, w, 1)));
    QVERIFY(GreenIn(image, QRect(x + w - 1, y, 1, h)));
    QVERIFY(!GreenIn(image, QRect(x + w, y, 1, h)));
}

// At 96 dpi and 3.2 mm cells the two-digit font is 10 pixels high and 5 wide: in the one face
// whose bold is unreadable there, that font alone is made regular.
void PrintPageTest::thinBoldFace() {
    PuzzleFixture f({"10000"}, 5);
    QImage image = Page(10, 10, kPpm96Dpi);
    const SheetLayout layout = MakeSheetLayout(GeometryOf(image), f.model, 320);
    struct Case {
        QString face;
        int digits;
        bool bold;
    } cases[] = {{QStringLiteral("ＭＳ ゴシック"), 2, false},
                 {QStringLiteral("ｍｓ ゴシック"), 2, false},
                 {QStringLiteral("ＭＳ ゴシック"), 1, true},
                 {QStringLiteral("ＭＳ ゴシック"), 3, true},
                 {QStringLiteral("IPAGothic"), 2, true}};
    for (const Case& c : cases) {
        QFont description(c.face);
        description.setBold(true);
        const QFont font = PrintNumberFont(description, layout, c.digits, &image);
        QCOMPARE(font.bold(), c.bold);
    }
    // Another size keeps the face bold.
    QFont description(QStringLiteral("ＭＳ ゴシック"));
    description.setBold(true);
    QVERIFY(
        PrintNumberFont(description, MakeSheetLayout(GeometryOf(image), f.model, 400), 2, &image)
            .bold());
}

void PrintPageTest::numberColours_data() {
    QTest::addColumn<bool>("frames");
    QTest::addColumn<uint>("color");  // 0x00BBGGRR
    QTest::addColumn<uint>("fill");   // what lies behind the number
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("notText");
    QTest::newRow("yellow frame, black text")
        << true << 0x00FFFFu << 0xFFFFFF00u << kBlack << kWhite;
    QTest::newRow("dark blue frame, white text")
        << true << 0x800000u << 0xFF000080u << kWhite << kBlack;
    QTest::newRow("dark red frame, white text (128 is not above half)")
        << true << 0x000080u << 0xFF800000u << kWhite << kBlack;
    QTest::newRow("red frame, white text as in the clue views")
        << true << 0x0000FFu << 0xFFFF0000u << kWhite << kBlack;
    QTest::newRow("dark green frame, white text")
        << true << 0x006000u << 0xFF006000u << kWhite << kBlack;
    QTest::newRow("light blue frame, black text")
        << true << 0xFF8080u << 0xFF8080FFu << kBlack << kWhite;
    QTest::newRow("no frames: dark blue text on the background")
        << false << 0x800000u << 0xFFC0C0C0u << 0xFF000080u << kBlack;
}

void PrintPageTest::numberColours() {
    QFETCH(bool, frames);
    QFETCH(uint, color);
    QFETCH(uint, fill);
    QFETCH(uint, text);
    QFETCH(uint, notText);
    PuzzleFixture f({"1111100000"}, 5);
    f.model.ColorTable[1] = color;
    QImage image = Page(700, 700, kPpm300Dpi);
    const PageGeometry page = GeometryOf(image);
    QVERIFY(Draw(image, page, f.model, 800, kProblemSheet, TestStyle(frames, 0xC0C0C0)));
    const SheetLayout layout = MakeSheetLayout(page, f.model, 800);
    // Row 0's one number, "5", right against the picture.
    const int x = PrintColumnX(layout, -1) + 1, y = PrintRowY(layout, 0) + 2;
    const QRect inside(x + 8, y + 4, int(layout.cw) - 16, int(layout.ch) - 12);
    QCOMPARE(image.pixel(inside.topLeft()), QRgb(fill));
    QVERIFY(Contains(image, inside, text));
    QVERIFY(!Contains(image, inside, notText));
}

// A page narrower than the sheet: the lines run on to the device's edge (the device clips
// them), numbers that would start beyond the printable area are left out.
void PrintPageTest::cutOffPage() {
    PuzzleFixture f({"1010101010101010101010101", "1010101010101010101010101"}, 5);
    f.model.ColorTable[1] = 0x0000FF;
    QImage image = Page(1200, 800, kPpm300Dpi);
    PageGeometry page = GeometryOf(image);
    page.width = 700;
    QVERIFY(Draw(image, page, f.model, 200, kAnswerSheet, TestStyle(true)));
    const SheetLayout layout = MakeSheetLayout(page, f.model, 200);
    QVERIFY(!SheetFits(layout));
    QVERIFY(PrintColumnX(layout, f.model.DrawSize.x) > page.width);
    const int bandY = PrintRowY(layout, -1) + 5;
    const int cellY = PrintRowY(layout, 0) + 5;
    int drawn = 0, skipped = 0;
    for (int c = 0; c < f.model.DrawSize.x; c += 2) {
        const int x = PrintColumnX(layout, c);
        const QRgb frame = image.pixel(x + 5, bandY);
        const QRgb cell = image.pixel(x + 5, cellY);
        if (x + 1 <= page.width) {
            QCOMPARE(frame, QRgb(0xFFFF0000));
            ++drawn;
        } else {
            QCOMPARE(frame, kWhite);
            ++skipped;
        }
        QCOMPARE(cell, x < page.width ? QRgb(0xFFFF0000) : kWhite);
    }
    QVERIFY(drawn > 0 && skipped > 0);
    // The horizontal lines still run to the sheet's right edge.
    QCOMPARE(image.pixel(PrintColumnX(layout, f.model.DrawSize.x) - 1, PrintRowY(layout, 0)),
             kBlack);
}

// An answer cell: its colour inside a one-pixel black outline from its left and top lines to
// the next lines inclusive, and the lines drawn over it.
void PrintPageTest::answerCells() {
    PuzzleFixture f({"02000", "00000"}, 5);
    QImage image = Page(800, 800, kPpm300Dpi);
    const PageGeometry page = GeometryOf(image);
    QVERIFY(Draw(image, page, f.model, 500, kAnswerSheet, TestStyle(true)));
    const SheetLayout layout = MakeSheetLayout(page, f.model, 500);
    const int left = PrintColumnX(layout, 1), right = PrintColumnX(layout, 2);
    const int top = PrintRowY(layout, 0), bottom = PrintRowY(layout, 1);
    const int midY = (top + bottom) / 2, midX = (left + right) / 2;
    QCOMPARE(image.pixel(right, midY), kBlack);
    QCOMPARE(image.pixel(right + 1, midY), kWhite);
    QCOMPARE(image.pixel(midX, bottom), kBlack);
    QCOMPARE(image.pixel(midX, midY), QRgb(0xFFFF0000));  // colour 2 is red
    QCOMPARE(image.pixel(left + 1, top + layout.heavyY), QRgb(0xFFFF0000));
    // A cell against the heavy left line of column 0: the line stays whole over its colour.
    PuzzleFixture edge({"20000"}, 5);
    QImage heavy = Page(800, 800, kPpm300Dpi);
    QVERIFY(Draw(heavy, page, edge.model, 500, kAnswerSheet, TestStyle(true)));
    const int x0 = PrintColumnX(layout, 0);
    for (int t = 0; t < layout.heavyX; ++t) QCOMPARE(heavy.pixel(x0 + t, midY), kBlack);
    QCOMPARE(heavy.pixel(x0 + layout.heavyX, midY), QRgb(0xFFFF0000));
    // The problem sheet leaves the cell white.
    QImage problem = Page(800, 800, kPpm300Dpi);
    QVERIFY(Draw(problem, page, f.model, 500, kProblemSheet, TestStyle(true)));
    QCOMPARE(problem.pixel(midX, midY), kWhite);
}

// Typed numbers never analysed leave the picture empty: there is no answer to print.
void PrintPageTest::answerQuestion() {
    PuzzleFixture typed({"00000"}, 5);
    QVERIFY(!HasAnswerPicture(typed.model));
    typed.model.Column(0).items[0].number = 3;
    typed.model.Column(0).items[0].color = 1;
    QVERIFY(!HasAnswerPicture(typed.model));
    typed.model.Cell(4, 0).picture = 1;
    QVERIFY(HasAnswerPicture(typed.model));
    // A picture cell outside the sizes in use does not count.
    PuzzleFixture outside({"00000"}, 5);
    outside.model.Cell(7, 0).picture = 1;
    QVERIFY(!HasAnswerPicture(outside.model));
}

// The drawing asks after every line, number and cell and ends at the first "stop".
void PrintPageTest::stopsAtOnce() {
    PuzzleFixture f({"1111100000"}, 5);
    QImage image = Page(400, 400, kPpm300Dpi);
    const PageGeometry page = GeometryOf(image);
    CountingPoll all;
    {
        QPainter painter(&image);
        QVERIFY(DrawPuzzlePage(painter, page, f.model, 300, kAnswerSheet, TestStyle(true), all));
    }
    const SizePair n = f.model.NumberSize, d = f.model.DrawSize;
    int numbers = 0;
    for (int x = 0; x < f.model.DrawSize.x; ++x) numbers += f.model.Column(x).count;
    for (int y = 0; y < f.model.DrawSize.y; ++y) numbers += f.model.Row(y).count;
    QCOMPARE(all.calls, (n.x + d.y + 1) + (n.y + d.x + 1) + numbers + 5);
    for (int stopAt : {1, 20, 40, all.calls}) {
        CountingPoll poll(stopAt);
        QPainter painter(&image);
        QCOMPARE(DrawPuzzlePage(painter, page, f.model, 300, kAnswerSheet, TestStyle(true), poll),
                 0);
        QCOMPARE(poll.calls, stopAt);
    }
}

void PrintPageTest::headingAboveACentredSheet_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("heading");
    QTest::addColumn<double>("headingMm");  // what it takes above the grid
    QTest::newRow("problem: the title") << kProblemSheet << true << 10.0;
    QTest::newRow("answer: the title and the comment") << kAnswerSheet << true << 15.0;
    QTest::newRow("answer without heading") << kAnswerSheet << false << 0.0;
}

// An A4 page at 300 dpi: the grid with its bands and the heading above it lie in the middle of
// the page, the heading's lines hold text and nothing else lies above the grid.
void PrintPageTest::headingAboveACentredSheet() {
    QFETCH(int, sheet);
    QFETCH(bool, heading);
    QFETCH(double, headingMm);
    PuzzleFixture f({"1111100000", "0000011111"}, 5);
    std::string title, comment;
    QVERIFY(Utf8ToSjis("ねこの絵", title) && Utf8ToSjis("作: テスト", comment));
    std::strcpy(f.model.problemComment, title.c_str());
    std::strcpy(f.model.answerComment, comment.c_str());
    QImage image = Page(2480, 3508, kPpm300Dpi);
    const PageGeometry page = GeometryOf(image);
    SheetStyle style = TestStyle(true);
    style.heading = heading;
    style.centred = true;
    QVERIFY(Draw(image, page, f.model, 500, sheet, style));
    QCOMPARE(SheetHeadingMm(f.model, sheet, style), headingMm);
    const SheetLayout layout = PlaceSheet(page, f.model, 500, sheet, style);
    const int left = PrintColumnX(layout, -f.model.NumberSize.y);
    const int right = PrintColumnX(layout, f.model.DrawSize.x) + layout.heavyX;
    const int headingPx = int(headingMm * kPpm300Dpi + 0.5);
    const int top = PrintRowY(layout, -f.model.NumberSize.x) - headingPx;
    const int bottom = PrintRowY(layout, f.model.DrawSize.y) + layout.heavyY;
    QVERIFY(std::abs(left - (page.width - right)) <= 1);
    QVERIFY(std::abs(top - (page.height - bottom)) <= 1);
    // The grid is where the layout says: its first heavy line.
    QCOMPARE(BlackRun(image, PrintColumnX(layout, 7) + 5, PrintRowY(layout, 0), false),
             layout.heavyY);
    auto darkRows = [&](int from, int to) {
        int rows = 0;
        for (int y = std::max(0, from); y < to; ++y) {
            bool dark = false;
            for (int x = 0; x < page.width && !dark; ++x) dark = qGray(image.pixel(x, y)) < 128;
            rows += dark;
        }
        return rows;
    };
    const int titleLine = int(7.0 * kPpm300Dpi);
    QCOMPARE(darkRows(0, top), 0);
    if (!heading) return;
    QVERIFY(darkRows(top, top + titleLine) > titleLine / 3);
    // The answer comment, on the answer sheet only: it may name the picture.
    QCOMPARE(darkRows(top + titleLine, PrintRowY(layout, -f.model.NumberSize.x) - 1) > 0,
             sheet == kAnswerSheet);
}

// With the colours' symbols each answer cell and each clue box carries a shape of its own in
// black or white, whichever stands out on its colour; without them a cell is one flat colour.
void PrintPageTest::colorSymbols_data() {
    QTest::addColumn<bool>("frames");
    QTest::addColumn<bool>("pixelLines");  // a picture's box numbers instead of paper's
    QTest::newRow("paper, frames") << true << false;
    QTest::newRow("paper, no frames") << false << false;
    QTest::newRow("picture, frames") << true << true;
}

void PrintPageTest::colorSymbols() {
    QFETCH(bool, frames);
    QFETCH(bool, pixelLines);
    constexpr int kColors = 15;
    PuzzleFixture f({"123456789ABCDEF"}, kColors);
    SheetStyle style = TestStyle(frames);
    if (pixelLines) style.pixelLines = PixelLines{};
    QImage plain = Page(2000, 1400, kPpm300Dpi), marked = plain.copy();
    const PageGeometry page = GeometryOf(plain);
    QVERIFY(Draw(plain, page, f.model, 500, kAnswerSheet, style));
    style.colorSymbols = true;
    QVERIFY(Draw(marked, page, f.model, 500, kAnswerSheet, style));
    const SheetLayout layout = MakeSheetLayout(page, f.model, 500, style.pixelLines);
    std::vector<std::vector<bool>> cells, columnBoxes, rowBoxes;
    for (int x = 0; x < kColors; ++x) {
        const uint32_t color = f.model.ColorTable[x + 1];
        const QRgb fill = Opaque(color);
        const QRect inside(QPoint(PrintColumnX(layout, x) + layout.heavyX + 1,
                                  PrintRowY(layout, 0) + layout.heavyY + 1),
                           QPoint(PrintColumnX(layout, x + 1) - 2, PrintRowY(layout, 1) - 2));
        QCOMPARE(test::InkCount(test::InkMask(plain, inside, fill)), 0);
        cells.push_back(test::InkMask(marked, inside, fill));
        QVERIFY2(Contains(marked, inside, SymbolInk(color).rgb()),
                 qPrintable(QString("colour %1").arg(x + 1)));
        // The lower right quarter of the column's clue box and of the row's x-th.
        const QRect column(QPoint((PrintColumnX(layout, x) + PrintColumnX(layout, x + 1)) / 2,
                                  (PrintRowY(layout, -1) + PrintRowY(layout, 0)) / 2),
                           QPoint(PrintColumnX(layout, x + 1) - 2, PrintRowY(layout, 0) - 2));
        const int c = x - kColors;
        const QRect row(QPoint((PrintColumnX(layout, c) + PrintColumnX(layout, c + 1)) / 2,
                               (PrintRowY(layout, 0) + PrintRowY(layout, 1)) / 2),
                        QPoint(PrintColumnX(layout, c + 1) - 2, PrintRowY(layout, 1) - 2));
        const QRgb box = frames ? fill : kWhite;
        QVERIFY(test::InkMask(marked, column, box) != test::InkMask(plain, column, box));
        QVERIFY(test::InkMask(marked, row, box) != test::InkMask(plain, row, box));
        columnBoxes.push_back(test::InkMask(marked, column, box));
        rowBoxes.push_back(test::InkMask(marked, row, box));
    }
    QVERIFY(test::AllDistinct(cells));
    QVERIFY(test::AllDistinct(columnBoxes));
    QVERIFY(test::AllDistinct(rowBoxes));
}

}  // namespace vanoria

QTEST_MAIN(vanoria::PrintPageTest)
#include "print_page_test.moc"
