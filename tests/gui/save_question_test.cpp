// The question about unsaved changes on every road that would let them go, and a puzzle made
// from a picture, which is a change to save until it has a puzzle file of its own.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

#include "analysis/logic_stat_window.h"
#include "dialogs/dialog_messages.h"
#include "files/pzb_format.h"
#include "modal_driver.h"
#include "model/clues.h"
#include "model/document_image.h"
#include "model/edit_history.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/mode_dialog.h"
#include "shell/recovery_files.h"
#include "shell_fixture.h"
#include "views/picture_view.h"
#include "views_fixture.h"

using namespace vanoria;
using vanoria::test::AnswerImportDialogs;
using vanoria::test::Drag;
using vanoria::test::WhenModal;
using vanoria::test::WhenModalNamed;

namespace {

enum class Road { kNew, kOpen, kRecent, kDrop, kImport, kModeSwitch, kQuit };

QPoint Cell(int x, int y) {
    const int m = Editor().EditMag();
    return {x * m + m / 2 - Editor().scrollX, y * m + m / 2 - Editor().scrollY};
}

// A shortcut reaches the window that is active, as after a dialog it must be.
void Key(MainWindow* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, key, mods);
}

// What a desktop drag and drop delivers: the drag entering the window, then the drop.
void DropFile(QWidget* window, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &drop);
}

// The mode dialog answered from the keyboard: the arrows move to the mode's button, Enter.
void ChooseModeByKeys(int mode) {
    WhenModalNamed("EDITMODEDLG", [mode](QWidget* dialog) {
        auto* modes = qobject_cast<ModeDialog*>(dialog);
        QVERIFY(modes);
        while (ModeDialog::ButtonResult(modes->FocusedButton()) != mode)
            QTest::keyClick(modes, Qt::Key_Right);
        QTest::keyClick(modes, Qt::Key_Return);
    });
}

// What the question showed, and how it was answered.
struct Asked {
    bool seen = false;
    QString text;
    QStringList buttons;  // はい, いいえ, キャンセル as the box shows them
};

// Answers the next save question: Escape, or a click on キャンセル.
void CancelTheQuestion(std::shared_ptr<Asked> asked, bool byEscape) {
    WhenModalNamed("Question", [asked, byEscape](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        asked->seen = true;
        asked->text = box->text();
        for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            asked->buttons << (box->button(which) ? box->button(which)->text() : QString());
        if (byEscape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
}

}  // namespace

class SaveQuestionTest : public QObject {
    Q_OBJECT

    test::ShellFixture shell_;

    std::string InFolder(const char* name) { return shell_.dir.filePath(name).toStdString(); }

    // A 10 x 10 puzzle, unchanged, named after its own file.
    MainWindow* OpenPuzzle() {
        MainWindow* window = shell_.OpenMainWindow(kModePicture);
        if (!window) return nullptr;
        Model& model = App().model;
        ModelResize(model, 5, 5, 10, 10, 1, 0);
        model.Cell(3, 3).picture = model.Cell(3, 3).shown = 2;
        DeriveClues(model, 0);
        ComputeTotals(model);
        model.documentChanged = 0;
        App().currentPath = InFolder("mine.pzb");
        window->ComputeLayout(true);
        window->PlaceChildWindows();
        UpdatePictureScrollRanges(1);
        RepaintPictureCells();
        HistoryClear(App().history, 1);
        window->HistoryChanged();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return nullptr;
        return window;
    }

    // Another puzzle and a picture to open instead of the changed one.
    std::string OtherPuzzle() {
        Model other;
        other.DrawSize = {5, 5};
        if (!ModelAllocate(other)) return {};
        const std::string path = InFolder("other.pzb");
        return PzbSave(path, other) ? path : std::string();
    }
    std::string Picture() {
        QImage image(6, 3, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(2, 0, qRgb(0, 160, 0));
        image.setPixel(5, 2, qRgb(255, 0, 0));
        const std::string path = InFolder("picture.png");
        return image.save(QString::fromStdString(path), "PNG") ? path : std::string();
    }

    // Starts the road; the save question comes on it.
    void Take(Road road, MainWindow* w) {
        switch (road) {
            case Road::kNew:
                return Key(w, Qt::Key_N, Qt::ControlModifier);
            case Road::kOpen: {
                test::WhenFileDialog(QString::fromStdString(OtherPuzzle()));
                return Key(w, Qt::Key_O, Qt::ControlModifier);
            }
            case Road::kRecent:
                App().settings.recentFiles[0] = OtherPuzzle();
                w->RebuildRecentMenu();
                return w->Action(kCmdRecentFirst)->trigger();
            case Road::kDrop:
                return DropFile(w, QString::fromStdString(OtherPuzzle()));
            case Road::kImport:
                return DropFile(w, QString::fromStdString(Picture()));
            case Road::kModeSwitch:
                ChooseModeByKeys(kModeSolving);
                return w->Action(kCmdSwitchMode)->trigger();
            case Road::kQuit:
                return Key(w, Qt::Key_Q, Qt::ControlModifier);
        }
    }

  private slots:
    void initTestCase() { QVERIFY(shell_.Start(this)); }
    void init() { test::ShellFixture::Reset(); }
    void cleanup() {
        if (App().model.DrawGrid) {
            App().model.documentChanged = 0;
            ReleaseDocument();
        }
    }

    // キャンセル, or Escape, on any road: the changes, the step to undo them, the name, the mode
    // and the recovery copy are all still there.
    void cancelKeepsEverything_data() {
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("byEscape");
        const std::pair<const char*, Road> roads[] = {
            {"new", Road::kNew},   {"open", Road::kOpen},     {"recent", Road::kRecent},
            {"drop", Road::kDrop}, {"import", Road::kImport}, {"mode switch", Road::kModeSwitch},
            {"quit", Road::kQuit},
        };
        for (const auto& [name, road] : roads) {
            QTest::newRow(qPrintable(QString("%1, Escape").arg(name))) << int(road) << true;
            QTest::newRow(qPrintable(QString("%1, キャンセル").arg(name))) << int(road) << false;
        }
    }
    void cancelKeepsEverything() {
        QFETCH(int, road);
        QFETCH(bool, byEscape);
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        Model& model = App().model;
        DocumentImage opened, edited;
        QVERIFY(CaptureDocument(model, opened));
        Drag(window->Picture()->viewport(), Qt::LeftButton, {Cell(0, 4), Cell(1, 4)});
        QCOMPARE(model.documentChanged, 1);
        QVERIFY(CaptureDocument(model, edited));
        const QString copy =
            QString::fromStdString(RecoveryCopyPath(RecoveryFolder(), int(getpid())));
        QFile copyFile(copy);
        QVERIFY(copyFile.open(QIODevice::ReadOnly));
        const QByteArray copyBytes = copyFile.readAll();
        copyFile.close();

        auto asked = std::make_shared<Asked>();
        CancelTheQuestion(asked, byEscape);
        Take(Road(road), window);
        QTRY_VERIFY(asked->seen);
        QVERIFY2(asked->text.startsWith("セーブしますか？"), qPrintable(asked->text));
        QCOMPARE(asked->buttons, (QStringList{"はい", "いいえ", "キャンセル"}));

        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(TheMainWindow(), window);
        QCOMPARE(window->Mode(), kModePicture);
        QVERIFY(SameDocument(model, edited));
        QCOMPARE(model.documentChanged, 1);
        QVERIFY(window->isWindowModified());
        QCOMPARE(App().currentPath, InFolder("mine.pzb"));
        QVERIFY(!QFile::exists(QString::fromStdString(InFolder("mine.pzb"))));
        QVERIFY(copyFile.open(QIODevice::ReadOnly));
        QCOMPARE(copyFile.readAll(), copyBytes);
        copyFile.close();
        QCOMPARE(App().history.undo.size(), std::size_t{1});
        Key(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(SameDocument(model, opened));
        QCOMPARE(model.documentChanged, 0);
    }

    // A mode switch with nothing that could be undone loses nothing, and so asks nothing.
    void aModeSwitchWithNothingToUndoDoesNotAsk() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        App().model.documentChanged = 1;  // as a restored copy is: changed, no steps
        window->HistoryChanged();
        int asked = 0;
        SetQuestionHandler([&asked](QWidget*, const QString&, const QString&, bool) {
            ++asked;
            return kAnswerCancel;
        });
        ChooseModeByKeys(kModeSolving);
        window->Action(kCmdSwitchMode)->trigger();
        SetQuestionHandler({});
        QCOMPARE(window->Mode(), kModeSolving);
        QCOMPARE(asked, 0);
        QCOMPARE(App().model.documentChanged, 1);
    }

    // An analysed puzzle that nobody solved by hand has no progress to lose as .non: the save
    // asks nothing.
    void anAnalysedPuzzleSavedAsNonAsksNothingAboutProgress() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        Drag(window->Picture()->viewport(), Qt::LeftButton, {Cell(0, 4), Cell(1, 4)});
        window->Action(kCmdAnalyse)->trigger();
        QTRY_VERIFY(!window->AnalysisBusy());
        CloseLogicStat();
        auto asked = std::make_shared<QString>();
        const QString target = QString::fromStdString(InFolder("analysed.non"));
        WhenModal([asked, target](QDialog* dialog) {
            WhenModalNamed("Question", [asked](QWidget* box) {
                *asked = qobject_cast<QMessageBox*>(box)->text();
                QTest::keyClick(box, Qt::Key_Escape);
            });
            QVERIFY(test::ChooseFile(dialog, target));
        });
        Key(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(*asked, QString());
        QVERIFY(QFile::exists(target));
        QCOMPARE(App().model.documentChanged, 0);
    }

    // A picture made into a puzzle is unsaved: the title says so, the end asks, and Ctrl+S asks
    // for a puzzle name rather than refusing to write over the picture.
    void anImportedPictureIsUnsavedUntilSavedAsAPuzzle() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        Model& model = App().model;
        const std::string picture = Picture();
        int importDialogs = 0;
        AnswerImportDialogs(&importDialogs);
        DropFile(window, QString::fromStdString(picture));
        QCOMPARE(importDialogs, 2);
        QCOMPARE(App().currentPath, picture);
        QCOMPARE(model.documentChanged, 1);
        QVERIFY(window->isWindowModified());
        QVERIFY(window->windowTitle().contains("picture.png"));

        auto asked = std::make_shared<Asked>();
        CancelTheQuestion(asked, true);
        Key(window, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(asked->seen);
        QCOMPARE(TheMainWindow(), window);

        const QString made = QString::fromStdString(InFolder("made.pzb"));
        bool saveDialog = false;
        WhenModal([&saveDialog, made](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            saveDialog = files && files->acceptMode() == QFileDialog::AcceptSave;
            QVERIFY(test::ChooseFile(dialog, made));
        });
        Key(window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(saveDialog);
        QCOMPARE(App().currentPath, made.toStdString());
        QCOMPARE(model.documentChanged, 0);
        QVERIFY(!window->isWindowModified());
        QVERIFY(QFile::exists(made));
        Model back;
        QVERIFY(ModelAllocate(back));
        QCOMPARE(PzbLoad(made.toStdString(), back), 1);
        QCOMPARE(int(back.DrawSize.x), int(model.DrawSize.x));
    }
};

QTEST_MAIN(SaveQuestionTest)
#include "save_question_test.moc"
