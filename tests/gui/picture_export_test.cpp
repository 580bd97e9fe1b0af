// Pictures out: the problem and answer drawing, PNG and SVG files, and the export command's
// dialog driven as the user would.
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <fstream>

#include "dialogs/dialog_messages.h"
#include "files/file_commands.h"
#include "files/picture_export.h"
#include "modal_driver.h"
#include "print/print_page.h"
#include "tests/core/test_pictures.h"

namespace vanoria {
namespace {

// Draws a small puzzle into images and files and checks the sizes, pixels and text that come out,
// then runs the export command with a scripted dialog. NamingHost takes the place of the file name
// dialog: it returns a preset name and keeps the filter it was asked with. The model is allocated
// once; before every test the puzzle, the host and the collected messages are set afresh, so a
// test may resize the model or leave a name behind without touching the next one.
struct NamingHost : FileCommandHost {
    QString saveName;
    QString lastFilter;
    QString ChooseSaveName(QWidget*, const QString&, const QString& filter) override {
        lastFilter = filter;
        return saveName;
    }
};

QImage Drawn(const Model& model, SheetContent content, int cell,
             const SheetStyle& style = SheetStyle{}) {
    QImage image(PuzzleSheetSize(model, content, cell), QImage::Format_RGB32);
    // Black is a colour the sheet must cover itself: a margin or background left unpainted stays
    // black and fails the comparisons with white pixels.
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawPuzzleSheet(painter, model, content, cell, style);
    return image;
}

// The run of pixels darker than mid-grey from (x, y) rightwards or downwards.
int DarkRun(const QImage& image, int x, int y, bool horizontal) {
    int n = 0;
    while (x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128) {
        ++n;
        (horizontal ? x : y) += 1;
    }
    return n;
}

// The smallest rectangle holding every dark pixel of `area`; empty when there is none.
QRect InkIn(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    return ink;
}

SheetStyle PlainBlackNumbers() {
    SheetStyle style;
    style.font = QFont(QStringLiteral("IPAGothic"));
    style.colorNumBorder = false;
    return style;
}

// The centre of cell (x, y) of the grid, whose top left corner is `origin`.
QPoint CellCentre(QPoint origin, int x, int y, int cell) {
    return origin + QPoint(x * cell + cell / 2, y * cell + cell / 2);
}

}  // namespace

class PictureExportTest : public QObject {
    Q_OBJECT
    Model model;
    // The folder and the files in it go away with the test object, so the tests need no clean-up
    // of their own.
    QTemporaryDir dir;
    NamingHost host;
    std::string currentPath, currentFolder;
    QStringList messages;

    std::string Path(const char* name) { return dir.filePath(name).toStdString(); }

  private slots:
    void initTestCase() {
        QVERIFY(ModelAllocate(model));
        SetMessageHandler([this](QWidget*, const QString& text) { messages << text; });
    }
    void init() {
        // Red in the middle of a 5 x 5 picture, a yellow run in row 4.
        test::MakePuzzle(model, {"00000", "02000", "00000", "00000", "55000"});
        // A fresh host has an empty lastFilter, which lets cancelWritesNothing read an empty
        // filter as "the name was never asked for".
        host = NamingHost{};
        messages.clear();
        SetFileContext({&model, nullptr, &currentPath, &currentFolder, &host});
    }

    void answerShowsThePicture() {
        const int cell = 10;
        const QImage image = Drawn(model, SheetContent::kAnswer, cell);
        // For a cell of 10 the margin is 10 / 2 + 1 = 6, so the image is 2 * 6 + 5 * 10 = 62
        // pixels each way.
        const int margin = cell / 2 + 1;
        QCOMPARE(image.size(), QSize(2 * margin + 5 * cell, 2 * margin + 5 * cell));
        const QPoint origin(margin, margin);
        QCOMPARE(image.pixelColor(CellCentre(origin, 1, 1, cell)), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(CellCentre(origin, 0, 0, cell)), QColor(255, 255, 255));
        // Cell (1, 4) is the second cell of the run "55": its centre is at 6 + 15 = 21 across and
        // 6 + 45 = 51 down.
        QCOMPARE(image.pixelColor(CellCentre(origin, 1, 4, cell)), QColor(255, 255, 0));
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 255, 255));  // the margin is painted
    }

    // The problem is the printed problem sheet, cut to the sheet with a small margin.
    void problemIsThePrintedSheet() {
        const int cell = 12;
        const QImage image = Drawn(model, SheetContent::kProblem, cell);
        const QRect sheet = ProblemSheetRect(model, cell);
        QCOMPARE(image.size(), sheet.size());
        const QSizeF mm = FitPageSizeMm(model, kMinPrintMag);  // one millimetre per cell
        QImage page(int(std::ceil(mm.width() * cell)), int(std::ceil(mm.height() * cell)),
                    QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        NeverStop never;
        SheetStyle pixelLines;
        pixelLines.pixelLines = PixelLines{};
        pixelLines.heading = false;
        pixelLines.centred = false;
        QVERIFY(DrawPuzzlePage(painter, {page.width(), page.height(), double(cell), double(cell)},
                               model, kMinPrintMag, kProblemSheet, pixelLines, never));
        painter.end();
        QVERIFY(QRect(QPoint(0, 0), page.size()).contains(sheet));
        QCOMPARE(image, page.copy(sheet));
        // Not a blank page cut in the wrong place: the grid's lines and the numbers are there.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        QVERIFY(dark > 2 * image.width());
        // The number style the program gives is the one drawn.
        SheetStyle plain;
        plain.colorNumBorder = false;
        QVERIFY(Drawn(model, SheetContent::kProblem, cell, plain) != image);
    }

    void problemIsLegibleAtEveryCellSize_data() {
        QTest::addColumn<int>("cell");
        QTest::newRow("smallest") << kSheetMinCell;
        QTest::newRow("default") << kSheetDefaultCell;
        QTest::newRow("40 pixels") << 40;
        QTest::newRow("largest") << kSheetMaxCell;
    }

    // Lines of one pixel and every fifth of two, at any cell size; a clue's digits as tall as
    // half the box between the lines at least.
    void problemIsLegibleAtEveryCellSize() {
        QFETCH(int, cell);
        test::MakePuzzle(model,
                         {"1111111000", "0000000000", "0000000000", "0000000000", "0000000000",
                          "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"});
        model.ColorTable[1] = 0x000000;
        const QImage image = Drawn(model, SheetContent::kProblem, cell, PlainBlackNumbers());
        const QPoint shift = ProblemSheetRect(model, cell).topLeft();
        const SheetLayout layout =
            MakeSheetLayout({10000, 10000, double(cell), double(cell)}, model, kMinPrintMag);
        auto X = [&](int c) { return PrintColumnX(layout, c) - shift.x(); };
        auto Y = [&](int r) { return PrintRowY(layout, r) - shift.y(); };
        const int midRow = Y(1) + cell / 2, midColumn = X(8) + cell / 2;
        for (int c = 0; c <= 10; ++c) {
            QVERIFY(qGray(image.pixel(X(c) - 1, midRow)) >= 128);
            QCOMPARE(DarkRun(image, X(c), midRow, true), c % 5 == 0 ? 2 : 1);
        }
        for (int r = 0; r <= 10; ++r) {
            QVERIFY(qGray(image.pixel(midColumn, Y(r) - 1)) >= 128);
            QCOMPARE(DarkRun(image, midColumn, Y(r), false), r % 5 == 0 ? 2 : 1);
        }
        // Row 0's one clue, 7, in the row band's last box.
        const QRect box(QPoint(X(-1) + 1, Y(0) + 2), QPoint(X(0) - 1, Y(1) - 1));
        const QRect ink = InkIn(image, box);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(2 * ink.height() >= box.height(), qPrintable(QString::number(ink.height())));
    }

    void pngAndSvgFiles() {
        QString error;
        const ExportChoice answer{SheetContent::kAnswer, 8, {}};
        QVERIFY2(WritePuzzleSheet(Path("a.png"), model, answer, error), qPrintable(error));
        const QImage png(QString::fromStdString(Path("a.png")));
        QCOMPARE(png.size(), PuzzleSheetSize(model, SheetContent::kAnswer, 8));
        // The suffix is in capitals: the format must be picked without regard to case.
        QVERIFY(WritePuzzleSheet(Path("p.SVG"), model, {SheetContent::kProblem, 8, {}}, error));
        std::ifstream svg(Path("p.SVG"));
        const std::string text((std::istreambuf_iterator<char>(svg)), {});
        QVERIFY(text.find("<svg") != std::string::npos);
        // The 2 is the clue of the yellow run in row 4; the other runs are one cell long. Either
        // way of writing the text element is accepted.
        QVERIFY(text.find(">2<") != std::string::npos ||
                text.find("2</text>") != std::string::npos);
        // An unknown suffix returns 0, names a format that would work and leaves no file behind.
        QCOMPARE(WritePuzzleSheet(Path("a.bmp"), model, answer, error), 0);
        QVERIFY(error.contains("PNG"));
        QVERIFY(!QFile::exists(QString::fromStdString(Path("a.bmp"))));
    }

    void oversizedPngIsRefused() {
        // 320 cells of 64 pixels make 20480 pixels a side before the margins.
        ModelResize(model, 10, 10, 320, 320, 0, 0);
        QString error;
        QCOMPARE(WritePuzzleSheet(Path("huge.png"), model, {SheetContent::kAnswer, 64, {}}, error),
                 0);
        QVERIFY(error.contains("大きすぎます"));
        QVERIFY(!QFile::exists(QString::fromStdString(Path("huge.png"))));
    }

    // The user picks the answer and a cell size of 12, then a name: the file follows the choice.
    void commandDrivenByTheUser() {
        host.saveName = QString::fromStdString(Path("chosen.png"));
        test::WhenModal([](QDialog* dialog) {
            auto* answer = dialog->findChild<QRadioButton*>("answer");
            QTest::mouseClick(answer, Qt::LeftButton, {}, QPoint(4, answer->height() / 2));
            auto* cell = dialog->findChild<QSpinBox*>("cell");
            cell->setFocus();
            QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(cell, "12");
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
        });
        ExportPictureCommand(nullptr);
        QCOMPARE(host.lastFilter, QString("PNG 画像 (*.png);;SVG 画像 (*.svg)"));
        const QImage png(host.saveName);
        QCOMPARE(png.size(), PuzzleSheetSize(model, SheetContent::kAnswer, 12));
        QVERIFY(messages.isEmpty());
    }

    void cancelWritesNothing() {
        host.saveName = QString::fromStdString(Path("never.png"));
        test::WhenModal([](QDialog* dialog) { dialog->reject(); });
        ExportPictureCommand(nullptr);
        // The dialog comes before the file name, so rejecting it must end the command before the
        // host is asked.
        QVERIFY(host.lastFilter.isEmpty());
        QVERIFY(!QFile::exists(host.saveName));
    }
};

}  // namespace vanoria

QTEST_MAIN(vanoria::PictureExportTest)
#include "picture_export_test.moc"
