// Undo and redo from the keyboard after every kind of change a user makes, the saved state,
// and the undo items of the edit menu.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include <unistd.h>

#include "analysis/logic_stat_window.h"
#include "modal_driver.h"
#include "model/clues.h"
#include "model/document_image.h"
#include "model/edit_history.h"
#include "number_typing.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/recovery_files.h"
#include "shell_fixture.h"
#include "views/clue_view.h"
#include "views/picture_view.h"
#include "views/player_marks.h"
#include "views/toolbox.h"
#include "views/whole_picture_view.h"
#include "views_fixture.h"

using namespace vanoria;
using vanoria::test::AnswerImportDialogs;
using vanoria::test::Drag;
using vanoria::test::WhenModal;
using vanoria::test::WhenModalNamed;

namespace {

const char* const kPicture[] = {"1100000011", "1100000011", "0002222000", "0002222000",
                                "0000110000", "0000110000", "3300000033", "3300000033",
                                "0000440000", "0000440000"};

QPoint Cell(int x, int y) {
    const int m = Editor().EditMag();
    return {x * m + m / 2 - Editor().scrollX, y * m + m / 2 - Editor().scrollY};
}

QPoint ColumnBox(int column, int slot) {
    const int m = Editor().EditMag();
    return {column * m + m / 2 - Editor().scrollX,
            (App().model.NumberSize.x - 1 - slot) * m + m / 2 - Editor().columnClueScroll};
}

QPoint RowBox(int row, int slot) {
    const int m = Editor().EditMag();
    return {(App().model.NumberSize.y - 1 - slot) * m + m / 2 - Editor().rowClueScroll,
            row * m + m / 2 - Editor().scrollY};
}

void Click(QWidget* w, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    Drag(w, button, {p});
}

QPushButton* ButtonWithText(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().remove('&') == text) return button;
    return nullptr;
}

// Types into the named fields of the next dialog and presses OK.
void AnswerFields(std::vector<std::pair<const char*, QString>> fields) {
    WhenModal([fields](QDialog* d) {
        for (const auto& [id, text] : fields) {
            auto* edit = d->findChild<QLineEdit*>(id);
            QVERIFY(edit);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(ButtonWithText(d, "OK"), Qt::LeftButton);
    });
}

struct UndoCase {
    const char* name;
    int mode;
    std::function<void(MainWindow*)> act;
    // Runs before the state the undo must bring back is taken.
    std::function<void(MainWindow*)> prepare = {};
    bool marksChanged = true;  // the change is one to save
};

// Some of the player's work, as a finished game leaves it.
void SomeProgress(MainWindow* w) {
    Drag(w->Picture()->viewport(), Qt::LeftButton, {Cell(0, 0), Cell(1, 1)});
    Click(w->Picture()->viewport(), Cell(5, 5), Qt::RightButton);
    Drag(w->ColumnClues()->viewport(), Qt::LeftButton, {ColumnBox(0, 0), ColumnBox(1, 0)});
}

// An analysis has run and left its answer; its window is closed again.
void AnalysedOnce(MainWindow* w) {
    w->Action(kCmdAnalyse)->trigger();
    QTRY_VERIFY(!w->AnalysisBusy());
    CloseLogicStat();
}

const QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

std::string InFolder(const char* name) {
    return Folder().filePath(name).toStdString();
}

// A 6 x 3 picture: a green pair over a red corner, on white.
std::string WritePicture(const char* name) {
    QImage image(6, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(2, 0, qRgb(0, 160, 0));
    image.setPixel(3, 0, qRgb(0, 160, 0));
    image.setPixel(5, 2, qRgb(255, 0, 0));
    const std::string path = InFolder(name);
    return image.save(QString::fromStdString(path), "PNG") ? path : std::string();
}

// Opens the file from the first place of the recent list, as its menu item does.
void OpenFromRecent(MainWindow* w, const std::string& path) {
    App().settings.recentFiles[0] = path;
    w->RebuildRecentMenu();
    w->Action(kCmdRecentFirst)->trigger();
}

void ImportPicture(MainWindow* w) {
    int seen = 0;
    AnswerImportDialogs(&seen);
    OpenFromRecent(w, WritePicture("imported.png"));
    QCOMPARE(seen, 2);
}

// The document is the one saved in its own file.
void NamedAndSaved(MainWindow*) {
    App().currentPath = InFolder("mine.pzb");
}

// `next` waits for the dialog that follows the answer.
void AnswerSaveQuestion(QMessageBox::StandardButton answer,
                        std::function<void(QDialog*)> next = {}) {
    WhenModalNamed({}, [answer, next](QWidget* box) {
        auto* question = qobject_cast<QMessageBox*>(box);
        QVERIFY(question);
        if (next) WhenModal(next);
        QTest::mouseClick(question->button(answer), Qt::LeftButton);
    });
}

const UndoCase kCases[] = {
    {"pencil stroke", kModePicture,
     [](MainWindow* w) {
         Drag(w->Picture()->viewport(), Qt::LeftButton, {Cell(0, 4), Cell(1, 4), Cell(2, 5)});
     }},
    {"pencil erase", kModePicture,
     [](MainWindow* w) {
         Drag(w->Picture()->viewport(), Qt::RightButton, {Cell(0, 0), Cell(1, 1), Cell(3, 2)});
     }},
    {"filled rectangle", kModePicture,
     [](MainWindow* w) {
         Editor().currentTool = kToolRectFill;
         Drag(w->Picture()->viewport(), Qt::LeftButton, {Cell(1, 1), Cell(5, 3), Cell(6, 4)});
     }},
    {"clue recolour", kModeNumberInput,
     [](MainWindow* w) {
         Editor().currentColor = 5;
         Drag(w->ColumnClues()->viewport(), Qt::RightButton, {ColumnBox(0, 0), ColumnBox(4, 0)});
     }},
    {"line insert", kModeNumberInput,
     [](MainWindow* w) {
         w->Command(kCmdInsertLine);
         Click(w->ColumnClues()->viewport(), ColumnBox(1, 0));
     }},
    {"line delete", kModeNumberInput,
     [](MainWindow* w) {
         w->Command(kCmdDeleteLine);
         Click(w->RowClues()->viewport(), RowBox(2, 0));
     }},
    {"solving rectangle", kModeSolving,
     [](MainWindow* w) {
         Drag(w->Picture()->viewport(), Qt::LeftButton, {Cell(0, 0), Cell(2, 1), Cell(3, 2)});
     }},
    {"solving mark", kModeSolving,
     [](MainWindow* w) { Click(w->Picture()->viewport(), Cell(5, 5), Qt::RightButton); }},
    {"done mark", kModeSolving,
     [](MainWindow* w) {
         Drag(w->ColumnClues()->viewport(), Qt::LeftButton, {ColumnBox(0, 0), ColumnBox(1, 0)});
     }},
    {"typed line", kModeNumberInput,
     [](MainWindow* w) {
         test::ClickLine(w->ColumnClues(), 2);
         QTest::keyClicks(test::InputEdit(), "3 1 2");
         test::PressInputButton(kInputFinish);  // "終": the input closes on this line
     }},
    {"hand-solving reset", kModeSolving,
     [](MainWindow* w) { w->Action(kCmdTimerReset)->trigger(); }, SomeProgress, false},
    {"picture before the analysis", kModePicture,
     [](MainWindow* w) {
         OpenWholePictureView(w, {});
         TheWholePictureView()->Action(kWholeViewBeforeCalc)->trigger();
     },
     AnalysedOnce},
    {"invert", kModePicture, [](MainWindow* w) { w->Action(kCmdInvert)->trigger(); }},
    {"sizes", kModePicture,
     [](MainWindow* w) {
         AnswerFields({{"1020", "15"}, {"1021", "5"}, {"1024", "10"}});
         w->Action(kCmdEditSize)->trigger();
     }},
    {"comments", kModePicture,
     [](MainWindow* w) {
         AnswerFields({{"1039", "hatena"}, {"1040", "kotae"}});
         w->Action(kCmdComments)->trigger();
     }},
    {"colour", kModePicture,
     [](MainWindow*) {
         WhenModal([](QDialog* d) {
             QTest::keyClick(d->findChild<QScrollBar*>("1035"), Qt::Key_End);
             QTest::mouseClick(ButtonWithText(d, "OK"), Qt::LeftButton);
         });
         QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, QPoint(37, 15));
     }},
    // The imported picture counts as saved in its file, as an opened puzzle does.
    // A picture made into a puzzle is a change to save until it has a puzzle file.
    {"picture import", kModePicture, ImportPicture, NamedAndSaved},
    {"picture import while solving", kModeSolving, ImportPicture, NamedAndSaved},
};

// A shortcut reaches the window that is active, as after a dialog or another window it must be.
void Key(MainWindow* w, Qt::Key key, Qt::KeyboardModifiers mods) {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, key, mods);
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

    test::ShellFixture shell_;

    // A 10 x 10 puzzle with clue frames of 5; the solving mode starts from blank cells.
    MainWindow* OpenPuzzle(int mode) {
        // A slanted face whose digits reach past their boxes: what a repaint draws over them
        // shows.
        MainWindow* window = shell_.OpenMainWindow(mode, [](Settings& s) {
            s.EditFontName = "IPAMincho";
            s.EditFontItalic = true;
        });
        if (!window) return nullptr;
        Model& model = App().model;
        ModelResize(model, 5, 5, 10, 10, 1, 0);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) model.Cell(x, y).picture = kPicture[y][x] - '0';
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) model.Cell(x, y).shown = model.Cell(x, y).picture;
        DeriveClues(model, 0);
        if (mode == kModeSolving) ClearCells(model, ClearVariant::ClearWorking);
        ComputeTotals(model);
        model.documentChanged = 0;
        window->ComputeLayout(true);
        window->PlaceChildWindows();
        UpdatePictureScrollRanges(1);
        RepaintColumnClues();
        RepaintRowClues();
        RepaintPictureCells();
        HistoryClear(App().history, 1);
        window->HistoryChanged();
        // The looks compared are the puzzle's; the tint of the lines under the mouse moves on.
        App().settings.HighlightCursorLines = false;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return nullptr;
        return window;
    }

    // The three views as they are drawn (the markers beside them follow the mouse).
    static std::vector<QImage> Views(MainWindow* w) {
        return {test::Grab(w->Picture()), test::Grab(w->ColumnClues()), test::Grab(w->RowClues())};
    }
    // The views drawn again from nothing: what they must show for the state they show now.
    static std::vector<QImage> RepaintedViews(MainWindow* w) {
        for (BufferedView* view : {static_cast<BufferedView*>(w->Picture()),
                                   static_cast<BufferedView*>(w->ColumnClues()),
                                   static_cast<BufferedView*>(w->RowClues())})
            view->Invalidate(0, 0);
        return Views(w);
    }
    // What the views show after a change is what a full repaint of the same state shows.
    // The clue lines whose crossed-off numbers changed are drawn at the next pass of the event
    // loop; the views are compared once that has come.
    static bool ViewsAreCurrent(MainWindow* w, std::vector<QImage>* look) {
        if (!QTest::qWaitFor([] { return !PlayerMarksPending(); })) return false;
        const std::vector<QImage> shown = Views(w);
        *look = RepaintedViews(w);
        return shown == *look;
    }

  private slots:
    void initTestCase() { QVERIFY(shell_.Start(this)); }
    void init() { test::ShellFixture::Reset(); }
    void cleanup() {
        Editor().currentTool = kToolPencil;
        Editor().currentColor = 1;
        CloseLogicStat();
        CloseWholePictureView();
        if (App().model.DrawGrid) {
            App().model.documentChanged = 0;
            ReleaseDocument();
        }
    }

    // Each change: Ctrl+Z brings the puzzle's memory and its look back, Ctrl+Y and
    // Ctrl+Shift+Z bring the change back again.
    void everyChangeUndoesAndRedoesFromTheKeyboard_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(kCases); ++i) QTest::newRow(kCases[i].name) << int(i);
    }
    void everyChangeUndoesAndRedoesFromTheKeyboard() {
        QFETCH(int, row);
        const UndoCase& c = kCases[row];
        MainWindow* window = OpenPuzzle(c.mode);
        QVERIFY(window);
        Model& model = App().model;
        if (c.prepare) {
            c.prepare(window);
            model.documentChanged = 0;
            HistoryClear(App().history, 1);
            window->HistoryChanged();
        }
        DocumentImage before, after;
        QVERIFY(CaptureDocument(model, before));
        const std::vector<QImage> lookBefore = RepaintedViews(window);
        const std::string fileBefore = App().currentPath;
        const QString titleBefore = window->windowTitle();
        QVERIFY(!window->Action(kCmdUndo)->isEnabled());
        QVERIFY(!window->Action(kCmdRedo)->isEnabled());

        c.act(window);
        QVERIFY(!SameDocument(model, before));
        QCOMPARE(model.documentChanged, c.marksChanged ? 1 : 0);
        QCOMPARE(window->isWindowModified(), c.marksChanged);
        QVERIFY(CaptureDocument(model, after));
        std::vector<QImage> lookAfter, look;
        QVERIFY(ViewsAreCurrent(window, &lookAfter));
        const std::string fileAfter = App().currentPath;
        const QString titleAfter = window->windowTitle();
        QVERIFY(window->Action(kCmdUndo)->isEnabled());
        QCOMPARE(App().history.undo.size(), std::size_t{1});  // one gesture, one step

        Key(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(SameDocument(model, before));
        QCOMPARE(model.documentChanged, 0);
        QVERIFY(!window->isWindowModified());
        QVERIFY(ViewsAreCurrent(window, &look));
        QVERIFY(look == lookBefore);
        QCOMPARE(App().currentPath, fileBefore);
        QCOMPARE(window->windowTitle(), titleBefore);
        QVERIFY(!window->Action(kCmdUndo)->isEnabled());
        QVERIFY(window->Action(kCmdRedo)->isEnabled());

        Key(window, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(SameDocument(model, after));
        QCOMPARE(model.documentChanged, c.marksChanged ? 1 : 0);
        QVERIFY(ViewsAreCurrent(window, &look));
        QVERIFY(look == lookAfter);
        QCOMPARE(App().currentPath, fileAfter);
        QCOMPARE(window->windowTitle(), titleAfter);

        Key(window, Qt::Key_Z, Qt::ControlModifier);
        Key(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(SameDocument(model, after));
    }

    // What an analysis writes is a step of its own, and not a change to save.
    void theAnswerOfAnAnalysisUndoes() {
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        Model& model = App().model;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) model.Cell(x, y).shown = 0;
        RepaintPictureCells();
        DocumentImage before;
        QVERIFY(CaptureDocument(model, before));
        window->Action(kCmdAnalyse)->trigger();
        QTRY_VERIFY(!window->AnalysisBusy());
        QCOMPARE(int(model.Cell(0, 0).shown), 1);
        QCOMPARE(model.documentChanged, 0);
        CloseLogicStat();  // the keys go to the window the user works in
        Key(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(SameDocument(model, before));
        QCOMPARE(model.documentChanged, 0);
    }

    // Undoing to the saved state clears the unsaved mark; undoing past it sets it again.
    void theSavedStateIsRemembered() {
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        Model& model = App().model;
        QWidget* cells = window->Picture()->viewport();
        Click(cells, Cell(0, 4));
        const QString path = shell_.dir.filePath("saved.pzb");
        App().currentPath = path.toStdString();
        window->Action(kCmdSave)->trigger();
        QCOMPARE(model.documentChanged, 0);
        QVERIFY(!window->isWindowModified());
        Click(cells, Cell(1, 4));
        QCOMPARE(model.documentChanged, 1);
        Key(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model.documentChanged, 0);
        Key(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model.documentChanged, 1);
        QVERIFY(window->isWindowModified());
        Key(window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(model.documentChanged, 0);
    }

    // The copy is there while changes are unsaved, gone when undo reaches the saved state,
    // and never written with the interval 0.
    void theRecoveryCopyFollowsTheUnsavedChanges() {
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        const QString copy =
            QString::fromStdString(RecoveryCopyPath(RecoveryFolder(), int(getpid())));
        QVERIFY(!QFile::exists(copy));
        Click(window->Picture()->viewport(), Cell(0, 4));
        QVERIFY(QFile::exists(copy));
        Key(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!QFile::exists(copy));
        App().settings.RecoverySeconds = 0;
        Click(window->Picture()->viewport(), Cell(1, 4));
        QCOMPARE(App().model.documentChanged, 1);
        QVERIFY(!QFile::exists(copy));
    }

    // Undoing an import brings back the document's own file: the save goes there, never over
    // the picture, and each of the two files keeps its own saved state.
    void anUndoneImportIsSavedWhereItCameFrom() {
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        Model& model = App().model;
        const std::string mine = InFolder("own.pzb");
        App().currentPath = mine;
        Click(window->Picture()->viewport(), Cell(0, 4));
        DocumentImage edited;
        QVERIFY(CaptureDocument(model, edited));
        const std::string picture = WritePicture("kept.png");
        QFile pictureFile(QString::fromStdString(picture));
        QVERIFY(pictureFile.open(QIODevice::ReadOnly));
        const QByteArray pictureBytes = pictureFile.readAll();
        pictureFile.close();

        AnswerSaveQuestion(QMessageBox::No);
        int seen = 0;
        AnswerImportDialogs(&seen);
        OpenFromRecent(window, picture);
        QCOMPARE(seen, 2);
        QCOMPARE(App().currentPath, picture);
        QCOMPARE(model.documentChanged, 1);  // a picture is no puzzle file

        Key(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(SameDocument(model, edited));
        QCOMPARE(App().currentPath, mine);
        QCOMPARE(model.documentChanged, 1);  // the stroke was never saved
        QVERIFY(window->isWindowModified());
        QVERIFY(window->windowTitle().contains("own.pzb"));
        window->Action(kCmdSave)->trigger();
        QVERIFY(QFile::exists(QString::fromStdString(mine)));
        QCOMPARE(model.documentChanged, 0);
        QVERIFY(pictureFile.open(QIODevice::ReadOnly));
        QCOMPARE(pictureFile.readAll(), pictureBytes);

        Key(window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(App().currentPath, picture);
        QCOMPARE(model.documentChanged, 1);
        Key(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(App().currentPath, mine);
        QCOMPARE(model.documentChanged, 0);
        Key(window, Qt::Key_Z, Qt::ControlModifier);  // the stroke, past the save
        QCOMPARE(model.documentChanged, 1);
    }

    // An import that fails, or that a cancelled save question stops, leaves the document and
    // its history as they were.
    void anImportThatDoesNotHappenAddsNoStep_data() {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<int>("answer");
        QTest::newRow("damaged picture") << true << int(QMessageBox::No);
        QTest::newRow("save question cancelled") << false << int(QMessageBox::Yes);
    }
    void anImportThatDoesNotHappenAddsNoStep() {
        QFETCH(bool, damaged);
        QFETCH(int, answer);
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        Model& model = App().model;
        DocumentImage opened, edited;
        QVERIFY(CaptureDocument(model, opened));
        Click(window->Picture()->viewport(), Cell(0, 4));
        QVERIFY(CaptureDocument(model, edited));
        std::string picture = WritePicture("stopped.png");
        if (damaged) {
            QFile file(QString::fromStdString(picture));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(40));
        }

        // No file name yet: Yes asks for one, and the name dialog is cancelled; after No the
        // message says the file was not read.
        AnswerSaveQuestion(QMessageBox::StandardButton(answer), [](QDialog* dialog) {
            if (qobject_cast<QFileDialog*>(dialog)) return dialog->reject();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        OpenFromRecent(window, picture);
        QVERIFY(SameDocument(model, edited));
        QVERIFY(App().currentPath.empty());
        QCOMPARE(model.documentChanged, 1);
        QCOMPARE(App().history.undo.size(), std::size_t{1});
        Key(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(SameDocument(model, opened));
        QCOMPARE(model.documentChanged, 0);
    }

    // A new puzzle starts with nothing to undo.
    void newAndOpenStartAnEmptyHistory() {
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        Click(window->Picture()->viewport(), Cell(0, 4));
        QVERIFY(window->Action(kCmdUndo)->isEnabled());
        App().model.documentChanged = 0;  // no save question
        window->Action(kCmdNew)->trigger();
        QVERIFY(!window->Action(kCmdUndo)->isEnabled());
        QVERIFY(!HistoryCanUndo(App().history));
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
