// Print jobs driven through their dialogs with real clicks: the answer question, printing to a
// PDF file, the cut-off warning, cancelling in the abort dialog, and the PDF export.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "../core/test_pictures.h"
#include "modal_driver.h"
#include "print/pdf_export.h"
#include "print/print_job.h"
#include "print/sheet_pdf.h"
#include "sheet_images.h"

namespace vanoria {
namespace {

constexpr int kPrinterDpi = 150;

struct Puzzle {
    Model model;
    explicit Puzzle(const test::Rows& rows) {
        ModelAllocate(model);
        model.NumberSize = {5, 5};
        test::MakePuzzle(model, rows);
    }
    // A width x height picture of diagonal stripes: many lines and numbers to draw.
    Puzzle(int width, int height) {
        ModelAllocate(model);
        model.NumberSize = {5, 5};
        test::Rows rows(height, std::string(width, '0'));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((x + y) % 3 == 0) rows[y][x] = "123"[(x / 3) % 3];
        test::MakePuzzle(model, rows);
    }
    void ForgetPicture() {
        for (int x = 0; x < model.DrawSize.x; ++x)
            for (int y = 0; y < model.DrawSize.y; ++y) model.Cell(x, y).picture = 0;
    }
};

PrintRequest Request(const Model& model, int sheet, int mag = 300) {
    PrintRequest request;
    request.model = &model;
    request.sheet = sheet;
    request.magnification = mag;
    request.style.font = QFont(QStringLiteral("IPAGothic"));
    request.style.font.setBold(true);
    request.documentPath = QStringLiteral("/puzzles/sample.pzb");
    return request;
}

QPushButton* ButtonNamed(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

void ClickButton(QWidget* dialog, const QString& text) {
    QPushButton* button = ButtonNamed(dialog, text);
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickBox(QDialog* dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(box && box->button(which));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

void ClickMessage(QDialog* dialog, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box && box->button(which));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// Counts the drawing calls and hands each to the job's own poll.
class CountingPoll : public PagePoll {
  public:
    explicit CountingPoll(PagePoll& inner) : inner_(inner) {}
    bool Stop() override {
        ++calls;
        return inner_.Stop();
    }
    int calls = 0;

  private:
    PagePoll& inner_;
};

}  // namespace

class PrintJobTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void answerQuestion_data();
    void answerQuestion();
    void printToFileDrawsTheSheet();
    void printDialogCancelled();
    void cutOffSheetAsksFirst_data();
    void cutOffSheetAsksFirst();
    void abortDialog();
    void cancelStopsWithinAHundredCalls();
    void cancelledJobSendsNothing();
    void exportWritesTheChosenSheet();
    void setupWorksOnTheKeptPrinter();
    void printerThatCannotStart();
    void printToFileKeepsWhatTheFileIs_data();
    void printToFileKeepsWhatTheFileIs();
    void printToFifoIsRefused();
    void printDialogRefusesSpecialFiles();
    void headingFollowsTheChoice();

  private:
    QString OutputPath(const QString& name) const { return folder_.filePath(name); }
    // The next print dialog: printing to `path`, then OK.
    void AcceptPrintDialog() {
        test::WhenModal([](QDialog* dialog) { ClickBox(dialog, QDialogButtonBox::Ok); });
    }

    QTemporaryDir folder_;
    QWidget owner_;
};

void PrintJobTest::initTestCase() {
    QVERIFY(folder_.isValid());
    ThePrinter().setResolution(kPrinterDpi);
}

void PrintJobTest::init() {
    ThePrinter().setOutputFileName(OutputPath(QStringLiteral("out.pdf")));
    QFile::remove(OutputPath(QStringLiteral("out.pdf")));
}

void PrintJobTest::answerQuestion_data() {
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("button");  // the answer to the question; 0 when none is asked
    QTest::addColumn<int>("result");
    QTest::newRow("problem sheet: no question") << false << kProblemSheet << 0 << kProblemSheet;
    QTest::newRow("answer with picture: no question") << true << kAnswerSheet << 0 << kAnswerSheet;
    QTest::newRow("answer without picture, Yes: the problem")
        << false << kAnswerSheet << int(QMessageBox::Yes) << kProblemSheet;
    QTest::newRow("answer without picture, No: nothing")
        << false << kAnswerSheet << int(QMessageBox::No) << -1;
}

// Typed numbers never analysed have no answer picture: asked before anything is printed.
void PrintJobTest::answerQuestion() {
    QFETCH(bool, picture);
    QFETCH(int, sheet);
    QFETCH(int, button);
    QFETCH(int, result);
    Puzzle puzzle({"11011"});
    if (!picture) puzzle.ForgetPicture();
    QString asked;
    if (button) {
        test::WhenModal([&](QDialog* dialog) {
            asked = qobject_cast<QMessageBox*>(dialog)->text();
            ClickMessage(dialog, QMessageBox::StandardButton(button));
        });
    }
    QCOMPARE(ConfirmSheet(&owner_, puzzle.model, sheet), result);
    QCOMPARE(asked, button ? QStringLiteral("正しく、解答がされてません。\n解答が一つしかないか確認"
                                            "してください。\n\n問題のみ印刷しますか？")
                           : QString());
}

// The print dialog's file choice gets the page as it is drawn into an image.
void PrintJobTest::printToFileDrawsTheSheet() {
    Puzzle puzzle({"1122000003", "0120000033", "0000444000"});
    AcceptPrintDialog();
    PrintPuzzle(&owner_, Request(puzzle.model, kAnswerSheet, 400));
    const QString out = OutputPath(QStringLiteral("out.pdf"));
    QVERIFY(QFile::exists(out));
    const QImage rendered = test::RenderPdfPage(out.toStdString(), kPrinterDpi,
                                                OutputPath(QStringLiteral("page")).toStdString());
    QVERIFY(!rendered.isNull());
    QImage drawn(rendered.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPrinter& printer = ThePrinter();
    NeverStop poll;
    {
        QPainter painter(&drawn);
        painter.translate(printer.pageLayout().paintRectPixels(kPrinterDpi).topLeft());
        QVERIFY(DrawPuzzlePage(painter, GeometryOf(printer), puzzle.model, 400, kAnswerSheet,
                               Request(puzzle.model, kAnswerSheet).style, poll));
    }
    const int pixels = drawn.width() * drawn.height();
    QVERIFY(test::Unmatched(rendered, drawn) < pixels / 1000);
    QVERIFY(test::Unmatched(drawn, rendered) < pixels / 1000);
    QVERIFY(owner_.isEnabled());
}

void PrintJobTest::printDialogCancelled() {
    Puzzle puzzle({"11011"});
    QString said;
    test::WhenModal([&](QDialog* dialog) {
        test::WhenModal([&](QDialog* box) {
            said = qobject_cast<QMessageBox*>(box)->text();
            ClickMessage(box, QMessageBox::Ok);
        });
        ClickBox(dialog, QDialogButtonBox::Cancel);
    });
    PrintPuzzle(&owner_, Request(puzzle.model, kProblemSheet));
    QCOMPARE(said, QStringLiteral("/puzzles/sample.pzb を印刷できません。"));
    QVERIFY(!QFile::exists(OutputPath(QStringLiteral("out.pdf"))));
}

void PrintJobTest::cutOffSheetAsksFirst_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("printed");
    QTest::newRow("印刷: printed cut off") << QStringLiteral("印刷") << true;
    QTest::newRow("キャンセル: nothing") << QStringLiteral("キャンセル") << false;
}

// 60 cells of 10 mm do not fit any paper the printer offers by default.
void PrintJobTest::cutOffSheetAsksFirst() {
    QFETCH(QString, button);
    QFETCH(bool, printed);
    Puzzle puzzle({std::string(60, '1')});
    QString warned;
    test::WhenModal([&](QDialog* dialog) {
        test::WhenModal([&](QDialog* box) {
            warned = qobject_cast<QMessageBox*>(box)->text();
            ClickButton(box, button);
        });
        ClickBox(dialog, QDialogButtonBox::Ok);
    });
    PrintPuzzle(&owner_, Request(puzzle.model, kProblemSheet, 1000));
    QVERIFY(warned.contains(QStringLiteral("用紙に収まりません")));
    QCOMPARE(QFile::exists(OutputPath(QStringLiteral("out.pdf"))), printed);
}

void PrintJobTest::abortDialog() {
    struct Case {
        QString path;
        QString shown;
    } cases[] = {{QStringLiteral("/puzzles/a.pzb"), QStringLiteral("/puzzles/a.pzb")},
                 {QString(), QStringLiteral("(無題)のロジック")}};
    for (const Case& c : cases) {
        AbortDialog dialog(&owner_, c.path);
        dialog.show();
        QCOMPARE(dialog.objectName(), QStringLiteral("logicAbortDlg"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("印刷中"));
        const auto* name = dialog.findChild<QLabel*>(QStringLiteral("documentName"));
        QCOMPARE(name->text(), c.shown);
        // "現在、", the name and "を印刷中。" read as one line, with no gap after the name.
        QCOMPARE(name->width(), name->sizeHint().width());
        QVERIFY(ButtonNamed(&dialog, QStringLiteral("ｷｬﾝｾﾙ")));
        QVERIFY(!dialog.PrintAborted());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.PrintAborted());
        QVERIFY(dialog.isVisible());  // the job closes it, not the key
    }
}

// A click on cancel is heard at the next pump, which comes within 100 drawing calls; the
// drawing stops at once.
void PrintJobTest::cancelStopsWithinAHundredCalls() {
    Puzzle puzzle(50, 50);
    AbortDialog dialog(&owner_, QString());
    dialog.show();
    PrintPoll poll(&dialog);
    CountingPoll counting(poll);
    int clickedAt = -1;
    QTimer::singleShot(0, &dialog, [&] {
        clickedAt = counting.calls;
        QTest::mouseClick(ButtonNamed(&dialog, QStringLiteral("ｷｬﾝｾﾙ")), Qt::LeftButton);
    });
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    QCOMPARE(DrawPuzzlePage(painter, GeometryOf(image), puzzle.model, 300, kAnswerSheet,
                            Request(puzzle.model, kAnswerSheet).style, counting),
             0);
    QVERIFY(clickedAt > 0);
    QVERIFY(clickedAt <= 100);
    QCOMPARE(counting.calls, clickedAt);
}

// Cancel during the job: the owner was disabled meanwhile, nothing reaches the file, and the
// owner and the dialog are back to normal afterwards.
void PrintJobTest::cancelledJobSendsNothing() {
    Puzzle puzzle(50, 50);
    bool ownerWasEnabled = true, clicked = false;
    auto* watcher = new QTimer(&owner_);
    connect(watcher, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QStringLiteral("logicAbortDlg") || !w->isVisible() || clicked)
                continue;
            ownerWasEnabled = owner_.isEnabled();
            clicked = true;
            QTest::mouseClick(ButtonNamed(w, QStringLiteral("ｷｬﾝｾﾙ")), Qt::LeftButton);
        }
    });
    watcher->start(0);
    AcceptPrintDialog();
    PrintPuzzle(&owner_, Request(puzzle.model, kAnswerSheet, 100));  // fits: no question
    delete watcher;
    QVERIFY(clicked);
    QVERIFY(!ownerWasEnabled);
    QVERIFY(owner_.isEnabled());
    QVERIFY(!QFile::exists(OutputPath(QStringLiteral("out.pdf"))));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(w->objectName() != QStringLiteral("logicAbortDlg"));
}

// The sheet asked for, the name typed into the save dialog; a second export onto the same
// name asks before replacing and No keeps the first file.
void PrintJobTest::exportWritesTheChosenSheet() {
    Puzzle puzzle({"1122000003", "0120000033"});
    const QString path = OutputPath(QStringLiteral("sheet.pdf"));
    // The dialog opens in the folder.
    auto typeName = [](QDialog* dialog) { return test::ChooseFile(dialog, "sheet.pdf"); };
    test::WhenModal([&](QDialog* choice) {
        test::WhenModal([&](QDialog* save) { QVERIFY(typeName(save)); });
        ClickButton(choice, QStringLiteral("解答"));
    });
    QCOMPARE(ExportPdf(&owner_, Request(puzzle.model, kProblemSheet), folder_.path()), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    file.close();
    QVERIFY(first.startsWith("%PDF-"));
    // The answer sheet: a painted cell is there.
    const QImage page = test::RenderPdfPage(path.toStdString(), 100,
                                            OutputPath(QStringLiteral("export")).toStdString());
    bool red = false;
    for (int y = 0; y < page.height() && !red; ++y)
        for (int x = 0; x < page.width() && !red; ++x) red = page.pixel(x, y) == 0xFFFF0000;
    QVERIFY(red);  // colour 2

    bool askedToReplace = false;
    test::WhenModal([&](QDialog* choice) {
        test::WhenModal([&](QDialog* save) {
            test::WhenModal([&](QDialog* replace) {
                askedToReplace = true;
                ClickMessage(replace, QMessageBox::No);
            });
            // No keeps the save dialog open; then the user gives up.
            QVERIFY(!typeName(save));
            QVERIFY(save->isVisible());
            save->reject();
        });
        ClickButton(choice, QStringLiteral("問題"));
    });
    QCOMPARE(ExportPdf(&owner_, Request(puzzle.model, kProblemSheet), folder_.path()), 0);
    QVERIFY(askedToReplace);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), first);
}

// The page setup edits the one printer every job uses, so its choices stay for the next job.
void PrintJobTest::setupWorksOnTheKeptPrinter() {
    QPrinter* edited = nullptr;
    test::WhenModal([&](QDialog* dialog) {
        auto* setup = qobject_cast<QPageSetupDialog*>(dialog);
        QVERIFY(setup);
        edited = setup->printer();
        ClickBox(dialog, QDialogButtonBox::Ok);
    });
    PrinterSetup(&owner_);
    QCOMPARE(edited, &ThePrinter());
    QCOMPARE(ThePrinter().outputFileName(), OutputPath(QStringLiteral("out.pdf")));
}

// The file chosen in the print dialog can no longer be made when the page is ready: said so,
// and the owner is usable again.
void PrintJobTest::printerThatCannotStart() {
    Puzzle puzzle(50, 50);
    QDir(folder_.path()).mkdir(QStringLiteral("gone"));
    const QString out = OutputPath(QStringLiteral("gone/out.pdf"));
    ThePrinter().setOutputFileName(out);
    QString said;
    test::WhenModal([&](QDialog* dialog) {
        ClickBox(dialog, QDialogButtonBox::Ok);
        // Runs at the drawing's first pump, after the dialog has checked the folder.
        QTimer::singleShot(0, [&] {
            QDir(OutputPath(QStringLiteral("gone"))).removeRecursively();
            test::WhenModal([&](QDialog* box) {
                said = qobject_cast<QMessageBox*>(box)->text();
                ClickMessage(box, QMessageBox::Ok);
            });
        });
    });
    PrintPuzzle(&owner_, Request(puzzle.model, kProblemSheet, 100));
    QCOMPARE(said, QStringLiteral("印刷を開始できません。"));
    QVERIFY(!QFile::exists(out));
    QVERIFY(owner_.isEnabled());
}

// A PDF file chosen in the print dialog is replaced as a saved puzzle is: through a symbolic
// link, keeping the mode of the file it replaces, and a new file gets the umask's mode.
void PrintJobTest::printToFileKeepsWhatTheFileIs_data() {
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("link");
    QTest::addColumn<int>("mode");
    QTest::newRow("new file") << false << false << 0644;
    QTest::newRow("file of mode 0640") << true << false << 0640;
    QTest::newRow("symbolic link to a file") << true << true << 0604;
}

void PrintJobTest::printToFileKeepsWhatTheFileIs() {
    QFETCH(bool, existing);
    QFETCH(bool, link);
    QFETCH(int, mode);
    const mode_t oldMask = umask(022);
    const QString chosen = OutputPath(QStringLiteral("kept.pdf"));
    const QString real = link ? OutputPath(QStringLiteral("real.pdf")) : chosen;
    QFile::remove(chosen);
    QFile::remove(real);
    if (existing) {
        QFile old(real);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), mode_t(mode)), 0);
    }
    if (link) QVERIFY(QFile::link(QStringLiteral("real.pdf"), chosen));
    ThePrinter().setOutputFileName(chosen);
    Puzzle puzzle({"11011"});
    test::WhenModal([&](QDialog* dialog) {
        // Replacing a file that is there is asked first.
        if (existing) test::WhenModal([](QDialog* box) { ClickMessage(box, QMessageBox::Yes); });
        ClickBox(dialog, QDialogButtonBox::Ok);
    });
    PrintPuzzle(&owner_, Request(puzzle.model, kProblemSheet));
    umask(oldMask);
    QCOMPARE(QFileInfo(chosen).isSymLink(), link);
    QFile file(real);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF-"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(real).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), mode);
}

// A FIFO that takes the place of the chosen file while the page is drawn is not replaced by a
// plain file: the job says it cannot print and the FIFO stays.
void PrintJobTest::printToFifoIsRefused() {
    const QString fifo = OutputPath(QStringLiteral("fifo.pdf"));
    ThePrinter().setOutputFileName(fifo);
    Puzzle puzzle(50, 50);
    QString said;
    test::WhenModal([&](QDialog* dialog) {
        ClickBox(dialog, QDialogButtonBox::Ok);
        // Runs at the drawing's first pump, after the dialog has checked the name.
        QTimer::singleShot(0, [&] {
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
            test::WhenModal([&](QDialog* box) {
                said = qobject_cast<QMessageBox*>(box)->text();
                ClickMessage(box, QMessageBox::Ok);
            });
        });
    });
    PrintPuzzle(&owner_, Request(puzzle.model, kProblemSheet, 100));
    QCOMPARE(said, QStringLiteral("印刷を開始できません。"));
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QVERIFY(owner_.isEnabled());
}

// The print dialog refuses a FIFO as the file to print to and stays open, rather than opening
// it and waiting. A reader is kept on the FIFO, so that a dialog that opens it does not hang.
void PrintJobTest::printDialogRefusesSpecialFiles() {
    const QString fifo = OutputPath(QStringLiteral("chosen.pdf"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    ThePrinter().setOutputFileName(fifo);
    Puzzle puzzle({"11011"});
    QString refusal, ending;
    bool stayedOpen = false;
    test::WhenModal([&](QDialog* dialog) {
        test::WhenModal([&](QDialog* box) {
            refusal = qobject_cast<QMessageBox*>(box)->text();
            box->reject();
        });
        ClickBox(dialog, QDialogButtonBox::Ok);
        stayedOpen = dialog->isVisible();
        test::WhenModal([&](QDialog* last) {
            ending = qobject_cast<QMessageBox*>(last)->text();
            ClickMessage(last, QMessageBox::Ok);
        });
        dialog->reject();
    });
    PrintPuzzle(&owner_, Request(puzzle.model, kProblemSheet));
    ::close(reader);
    QCOMPARE(refusal,
             QStringLiteral("ファイル %1 に書き込めませんでした。\nnot a regular file").arg(fifo));
    QVERIFY(stayedOpen);
    QCOMPARE(ending, QStringLiteral("/puzzles/sample.pzb を印刷できません。"));
}

}  // namespace vanoria

namespace vanoria {

// The page the kept printer would print, drawn into an image as the job draws it.
QImage DrawnPage(const QSize& size, const Model& model, int sheet, int mag, SheetStyle style,
                 bool heading) {
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    style.heading = heading;
    NeverStop poll;
    QPainter painter(&drawn);
    painter.translate(ThePrinter().pageLayout().paintRectPixels(kPrinterDpi).topLeft());
    DrawPuzzlePage(painter, GeometryOf(ThePrinter()), model, mag, sheet, style, poll);
    return drawn;
}

// The title is printed unless the user unticks it in the print dialog's own page; the PDF
// question's tick box shows that choice and can turn it on again.
void PrintJobTest::headingFollowsTheChoice() {
    Puzzle puzzle({"1122000003", "0120000033"});
    std::strcpy(puzzle.model.problemComment, "Stripes");
    QVERIFY(HeadingWanted());
    bool offered = false;
    test::WhenModal([&](QDialog* dialog) {
        auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("printHeading"));
        offered = box && box->isChecked();
        if (box) {
            box->window()->activateWindow();
            box->click();
        }
        ClickBox(dialog, QDialogButtonBox::Ok);
    });
    PrintPuzzle(&owner_, Request(puzzle.model, kProblemSheet));
    QVERIFY(offered);
    QVERIFY(!HeadingWanted());
    const QString out = OutputPath(QStringLiteral("out.pdf"));
    const QImage rendered = test::RenderPdfPage(out.toStdString(), kPrinterDpi,
                                                OutputPath(QStringLiteral("plain")).toStdString());
    QVERIFY(!rendered.isNull());
    const SheetStyle style = Request(puzzle.model, kProblemSheet).style;
    const QImage without =
        DrawnPage(rendered.size(), puzzle.model, kProblemSheet, 300, style, false);
    const QImage with = DrawnPage(rendered.size(), puzzle.model, kProblemSheet, 300, style, true);
    const int pixels = rendered.width() * rendered.height();
    QVERIFY(test::Unmatched(rendered, without) < pixels / 1000);
    QVERIFY(test::Unmatched(with, rendered) > pixels / 1000);

    bool shown = true;
    const QString path = OutputPath(QStringLiteral("titled.pdf"));
    test::WhenModal([&](QDialog* choice) {
        auto* box = choice->findChild<QCheckBox*>(QStringLiteral("printHeading"));
        shown = box && box->isChecked();
        if (box) box->click();
        test::WhenFileDialog(path);
        ClickButton(choice, QStringLiteral("問題"));
    });
    QCOMPARE(ExportPdf(&owner_, Request(puzzle.model, kProblemSheet), folder_.path()), 1);
    QVERIFY(!shown);
    QVERIFY(HeadingWanted());
    // The PDF page is A4 or Letter; its top part, above the grid, now holds the title.
    const QImage page = test::RenderPdfPage(path.toStdString(), 100,
                                            OutputPath(QStringLiteral("titled")).toStdString());
    QVERIFY(!page.isNull());
    PdfSheet sheet;
    sheet.style = style;
    sheet.pageSize = ThePrinter().pageLayout().pageSize();
    const PageGeometry geometry = PdfPageGeometry(puzzle.model, sheet);
    const SheetLayout layout = PlaceSheet(geometry, puzzle.model, 300, kProblemSheet, style);
    const int gridTop =
        PrintRowY(layout, -puzzle.model.NumberSize.x) * page.height() / geometry.height;
    int dark = 0;
    for (int y = 0; y < gridTop - 2; ++y)
        for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
    QVERIFY(dark > 20);
}

}  // namespace vanoria

QTEST_MAIN(vanoria::PrintJobTest)
#include "print_job_test.moc"
