// What the user made reaches the file and the save question: edits after an analysis, size and
// colour changes, and a size dialog that changes nothing; and how the window and Qt's own
// dialogs meet the user at start-up.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "analysis/logic_stat_window.h"
#include "files/pzb_format.h"
#include "modal_driver.h"
#include "model/clues.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/frame_window.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/mode_dialog.h"
#include "shell_fixture.h"
#include "views/number_fonts.h"
#include "views/picture_view.h"
#include "views/toolbox.h"

using namespace vanoria;
using vanoria::test::ClickBarPart;
using vanoria::test::WhenModal;
using vanoria::test::WhenModalNamed;

namespace {

// Gives the cell's middle in unscrolled viewport pixels: with cells of 15 pixels, cell (2, 0)
// becomes (37, 7). Scroll is not subtracted, so the point hits the cell only while the picture is
// scrolled to its origin.
QPoint CellCentre(QPoint cell) {
    const int m = Editor().EditMag();
    return {cell.x() * m + m / 2, cell.y() * m + m / 2};
}

// The click goes to the viewport, because that is the widget of a scroll area that receives the
// mouse events.
void ClickCell(PictureView* view, QPoint cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(view->viewport(), button, {}, CellCentre(cell));
}

// Compares without the "&" of the keyboard shortcut, so "&OK" is found as "OK". The result is null
// when no button has the text, and of several the first found is taken.
QPushButton* ButtonWithText(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().remove('&') == text) return button;
    return nullptr;
}

// Fills the "編集サイズ" fields that are given (in the order 1020, 1021, 1024, 1025; empty
// keeps a field) by keyboard, and presses OK.
void AnswerEditSize(const QStringList& fields) {
    // Must be armed before the action that opens the dialog, since that call blocks while the
    // dialog runs. The fields are captured by value because this function has returned by then.
    WhenModal([fields](QDialog* d) {
        const char* ids[] = {"1020", "1021", "1024", "1025"};
        // A short list leaves the remaining fields as the dialog filled them; a list may hold at
        // most four entries, one for each id.
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].isEmpty()) continue;
            auto* edit = d->findChild<QLineEdit*>(ids[i]);
            // A failed check leaves just this lambda; WhenModal then rejects the dialog, so the
            // test goes on instead of hanging.
            QVERIFY(edit);
            edit->setFocus();
            // Selects the old number so that the typed one replaces it; otherwise the digits would
            // be inserted into the text already there.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, fields[i]);
        }
        QPushButton* ok = ButtonWithText(d, "OK");
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

// Turns one layer, the stored picture or the shown cells, into one string per row with a hex digit
// per cell, so that whole pictures compare with ==. Colours must lie in 0 to 15 to index the
// digits.
std::vector<std::string> PictureRows(const Model& model, bool pictureLayer) {
    std::vector<std::string> rows(model.DrawSize.y, std::string(model.DrawSize.x, '0'));
    for (int y = 0; y < model.DrawSize.y; ++y)
        for (int x = 0; x < model.DrawSize.x; ++x) {
            const DrawCell& cell = model.Cell(x, y);
            rows[y][x] = "0123456789abcdef"[pictureLayer ? cell.picture : cell.shown];
        }
    return rows;
}

// Writes the column lines, then the row lines, as "number:colour " items with a "/" after each
// line. A line of 2 and 1 in colour 1 gives "2:1 1:1 /", and a line without items gives a bare
// "/", so equal texts mean equal clues line by line.
std::string ClueText(const Model& model) {
    std::string text;
    for (const LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i) {
            const NumLine& line = set->lines[i];
            for (int k = 0; k < line.count; ++k)
                text += std::to_string(line.items[k].number) + ":" +
                        std::to_string(line.items[k].color) + " ";
            text += "/";
        }
    return text;
}

}  // namespace

class KeptEditsTest : public QObject {
    Q_OBJECT

    test::ShellFixture shell_;

    MainWindow* OpenMainWindow(int mode, const std::function<void(Settings&)>& adjust = {}) {
        return shell_.OpenMainWindow(mode, adjust);
    }

    // Closing the window with changes asks to save; the question is cancelled, so the window
    // stays. (Without changes the close would go through and end the program.)
    // The question comes once the close reaches the frame window.
    bool CloseAsksToSave(MainWindow* window) {
        // Shared with the lambda because the timer may outlive this call: if no question comes
        // before the wait times out, the lambda can still run later and needs a valid flag.
        auto asked = std::make_shared<bool>(false);
        WhenModal([asked](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            *asked = box && box->text() == QStringLiteral("セーブしますか？");
            if (box) QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        });
        window->close();
        // Both halves matter: the question must have come, and the main window must still exist
        // after the cancel.
        return QTest::qWaitFor([asked] { return *asked; }) && TheMainWindow();
    }

  private slots:
    void initTestCase() { QVERIFY(shell_.Start(this)); }
    void init() { test::ShellFixture::Reset(); }

    // Qt Test runs this after each test and data row, also after a failed one, so an early return
    // from a check still releases the document.
    void cleanup() {
        // A null grid means there is no document to release, as in a test that ended without a
        // main window.
        if (App().model.DrawGrid) {
            // Drops the mark that raises the save question, so edits left by the test ask nothing.
            App().model.documentChanged = 0;
            ReleaseDocument();
        }
    }

    // An analysis that used up its runs leaves another answer on screen than the picture
    // layer held; an edit after it saves the picture on screen with the clues it gives.
    void anEditAfterAnAnalysisSavesThePictureOnScreen() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        window->Action(kCmdNew)->trigger();
        AnswerEditSize({"10", "10"});
        window->Action(kCmdEditSize)->trigger();
        Model& model = App().model;
        QCOMPARE(int(model.DrawSize.x), 10);
        PictureView* picture = window->Picture();
        ClickCell(picture, {0, 0});
        ClickCell(picture, {1, 1});
        App().settings.calcTurn = 2;
        window->Action(kCmdAnalyse)->trigger();
        QCOMPARE(CurrentLogicStatTexts().status, QStringLiteral("答えは 2 個以上あり"));
        QVERIFY(PictureRows(model, false) != PictureRows(model, true));  // the other answer
        ClickCell(picture, {2, 0});
        const std::vector<std::string> onScreen = PictureRows(model, false);
        QCOMPARE(PictureRows(model, true), onScreen);

        const QString path = shell_.dir.filePath("edited.pzb");
        vanoria::test::WhenFileDialog(path);
        window->Action(kCmdSaveAs)->trigger();
        Model saved;
        QVERIFY(ModelAllocate(saved));
        QCOMPARE(PzbLoad(path.toStdString(), saved), 1);
        QCOMPARE(PictureRows(saved, true), onScreen);
        const std::string clues = ClueText(saved);
        for (int x = 0; x < saved.DrawSize.x; ++x)
            for (int y = 0; y < saved.DrawSize.y; ++y)
                saved.Cell(x, y).shown = saved.Cell(x, y).picture;
        DeriveClues(saved, 0);
        QCOMPARE(ClueText(saved), clues);
        ModelFree(saved);
    }

    // Every change the file would keep raises the save question when the window closes.
    void sizeAndColourChangesAskToSave_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("changes");
        QTest::newRow("smaller picture") << QStringList{"10", "5"} << true;
        QTest::newRow("larger picture") << QStringList{"40"} << true;
        // The empty entries keep width and height, so the clue frames alone change.
        QTest::newRow("smaller clue frames") << QStringList{"", "", "5", "5"} << true;
        // These are the sizes the window opens with, typed again: a field that was edited but ends
        // at its old value is no change.
        QTest::newRow("the same sizes") << QStringList{"35", "30", "10", "15"} << false;
        QTest::newRow("nothing typed") << QStringList{} << false;
    }
    void sizeAndColourChangesAskToSave() {
        QFETCH(QStringList, fields);
        QFETCH(bool, changes);
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        Model& model = App().model;
        // Starting from 0, a 1 further down can come only from the size dialog.
        QCOMPARE(model.documentChanged, 0);
        AnswerEditSize(fields);
        window->Action(kCmdEditSize)->trigger();
        QCOMPARE(model.documentChanged, changes ? 1 : 0);
        if (changes) QVERIFY(CloseAsksToSave(window));
    }

    void aColourChangeAsksToSave() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        WhenModal([](QDialog* d) {
            // End moves this bar to its maximum, which sets the low byte of the colour; the check
            // below expects 0x0000FF, with the other bytes at 0.
            QTest::keyClick(d->findChild<QScrollBar*>("1035"), Qt::Key_End);
            QTest::mouseClick(ButtonWithText(d, "OK"), Qt::LeftButton);
        });
        // The colour box of the docked toolbox, beside the palette.
        QWidget* toolbox = ToolboxWindow();
        QVERIFY(toolbox);
        // The point is fixed in toolbox pixels and has to follow the colour box if that moves.
        QTest::mouseClick(toolbox, Qt::LeftButton, {}, QPoint(37, 15));
        QCOMPARE(App().model.ColorTable[1], uint32_t(0x0000FF));
        QVERIFY(CloseAsksToSave(window));
    }

    // OK with nothing changed leaves the views where the user scrolled them.
    void anUnchangedSizeKeepsTheScrollPositions() {
        // A window this small cannot show the 35 x 30 picture whole, which gives both bars a range
        // to scroll.
        MainWindow* window = OpenMainWindow(kModePicture, [](Settings& s) {
            s.EditWidth = 400;
            s.EditHeight = 360;
        });
        QVERIFY(window);
        QScrollBar* across = window->Picture()->horizontalScrollBar();
        QScrollBar* down = window->Picture()->verticalScrollBar();
        QVERIFY(across->maximum() > 0 && down->maximum() > 0);
        ClickBarPart(across, QStyle::SC_ScrollBarAddPage);
        ClickBarPart(down, QStyle::SC_ScrollBarAddPage);
        // A copy, not a reference, so it keeps the old positions while the editor's state goes on
        // changing.
        const EditorState before = Editor();
        const int acrossBefore = across->value(), downBefore = down->value();
        // From position 0 a reset to the origin would look the same as a kept position.
        QVERIFY(before.scrollX > 0 && before.scrollY > 0);
        for (const QStringList& fields : {QStringList{}, QStringList{"35", "30", "10", "15"}}) {
            AnswerEditSize(fields);
            window->Action(kCmdEditSize)->trigger();
            QCOMPARE(Editor().scrollX, before.scrollX);
            QCOMPARE(Editor().scrollY, before.scrollY);
            QCOMPARE(Editor().columnClueScroll, before.columnClueScroll);
            QCOMPARE(Editor().rowClueScroll, before.rowClueScroll);
            // The bars hold their own values beside the editor's scroll fields, so both are
            // compared.
            QCOMPARE(across->value(), acrossBefore);
            QCOMPARE(down->value(), downBefore);
        }
    }

    // The face the clues are drawn with, which may stand in for a stored name not installed.
    void theFontDialogStartsFromTheClueFont_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // The null name leaves the stored face at its default; the styles are set in each row.
        QTest::newRow("the stored default") << QString() << true << false;
        QTest::newRow("installed, regular") << "IPAMincho" << false << false;
        QTest::newRow("installed, bold") << "DejaVu Sans Mono" << true << false;
        QTest::newRow("installed, italic") << "DejaVu Sans Mono" << false << true;
    }
    void theFontDialogStartsFromTheClueFont() {
        QFETCH(QString, face);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        MainWindow* window = OpenMainWindow(kModePicture, [&](Settings& s) {
            if (!face.isEmpty()) s.EditFontName = face.toStdString();
            s.EditFontBold = bold;
            s.EditFontItalic = italic;
        });
        QVERIFY(window);
        // QFontInfo tells the font really used, whereas a QFont would repeat the requested name
        // even when it is not installed.
        const QFontInfo used(NumberFont(1));
        QFont shown;
        WhenModal([&](QDialog* d) {
            auto* dialog = qobject_cast<QFontDialog*>(d);
            QVERIFY(dialog);
            shown = dialog->currentFont();
            // Closed without a choice, so the clue font stays as it was.
            d->reject();
        });
        window->Action(kCmdNumberFont)->trigger();
        QCOMPARE(shown.family(), used.family());
        QCOMPARE(shown.bold(), used.bold());
        QCOMPARE(shown.italic(), used.italic());
    }

    // A stored window larger than the screen, or off it, is brought onto its available area.
    void aStoredWindowIsFittedToTheScreen_data() {
        QTest::addColumn<QRect>("stored");
        QTest::newRow("too large") << QRect(100, 100, 3000, 1824);
        QTest::newRow("off to the right and below") << QRect(5000, 4000, 540, 480);
        QTest::newRow("off to the left and above") << QRect(-3000, -2000, 540, 480);
    }
    void aStoredWindowIsFittedToTheScreen() {
        QFETCH(QRect, stored);
        MainWindow* window = OpenMainWindow(kModePicture, [&](Settings& s) {
            // The settings hold 16-bit values, so the stored rectangles in the table must stay
            // within -32768 to 32767.
            s.EditX = int16_t(stored.x());
            s.EditY = int16_t(stored.y());
            s.EditWidth = int16_t(stored.width());
            s.EditHeight = int16_t(stored.height());
        });
        QVERIFY(window);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Retried, because the window system may settle the frame's place and size only after the
        // window is shown.
        QTRY_VERIFY(area.contains(window->frameGeometry()));
        // A window that fits is moved but not resized: 540 x 480 stays so. The 3000 wide one has
        // to shrink on a narrower screen and is left out here.
        if (stored.width() <= area.width()) {
            QCOMPARE(window->frameGeometry().size(), stored.size());
        }
    }

    // Qt's own buttons speak the program's language once it has started.
    void qtsOwnButtonsSpeakJapanese() {
        QString yes, no, cancel;
        WhenModalNamed("EDITMODEDLG", [&](QWidget* modeDialog) {
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            yes = box.button(QMessageBox::Yes)->text();
            no = box.button(QMessageBox::No)->text();
            cancel = box.button(QMessageBox::Cancel)->text();
            const QPoint end = qobject_cast<ModeDialog*>(modeDialog)
                                   ->ButtonRect(3)
                                   .center();  // "終了": no main window
            QTest::mousePress(modeDialog, Qt::LeftButton, {}, end);
            QTest::mouseRelease(modeDialog, Qt::LeftButton, {}, end);
        });
        QCOMPARE(RunVanoria(*qApp, {10, std::vector<std::string>{"vanoria"}}), 0);
        QVERIFY2(yes.contains(QStringLiteral("はい")), qPrintable(yes));
        QVERIFY2(no.contains(QStringLiteral("いいえ")), qPrintable(no));
        QVERIFY2(cancel.contains(QStringLiteral("キャンセル")), qPrintable(cancel));
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(KeptEditsTest)
#include "kept_edits_test.moc"
