// The fast engine's thread count in the desktop program: its item in the algorithm menu, the
// dialog's spin box, and the count kept in the settings file and handed to the next count.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "analysis/analysis_state.h"
#include "analysis/analysis_window_commands.h"
#include "analysis/fast/fast_engine.h"
#include "analysis/logic_stat_window.h"
#include "modal_driver.h"
#include "program_fixture.h"
#include "shell/menu_ids.h"
#include "tests/core/test_pictures.h"

namespace vanoria::test {
namespace {

// Five rows of five digits that OpenPuzzle writes to a picture file. The typed-count case needs
// this picture to have exactly one solution, because it compares the status text with the one for
// a single answer.
const std::vector<std::string> kUnique = {"11100", "12100", "11133", "00030", "44430"};

// Compares the whole caption, so a caller must pass the mnemonic in brackets and any trailing
// dots. Gives the first match, or null when there is none.
QAction* ActionNamed(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* action : actions)
        if (action->text() == caption) return action;
    return nullptr;
}

// What the dialog showed as it came up.
struct Seen {
    // The numbers start at -1, which is outside the range of the spin box, so a dialog that never
    // came up fails the callers' comparisons.
    QString title, label, text;
    int value = -1, minimum = -1, maximum = -1;
};

QSpinBox* ThreadsBox(QWidget* dialog) {
    return dialog->findChild<QSpinBox*>(QStringLiteral("threads"));
}

// When the dialog is up: notes what it shows, then `act` on its spin box and dialog.
void WhenThreadsDialog(Seen* seen, std::function<void(QSpinBox*, QWidget*)> act) {
    // Must be armed before the command that opens the dialog, as callers read `seen` once that
    // dialog has closed. The handler keeps the bare pointer, so `seen` has to live until then.
    WhenModalNamed(QStringLiteral("FASTTHREADS"), [seen, act](QWidget* dialog) {
        QSpinBox* box = ThreadsBox(dialog);
        if (!box) return;
        seen->title = dialog->windowTitle();
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        seen->label = labels.isEmpty() ? QString() : labels.first()->text();
        seen->text = box->text();
        seen->value = box->value();
        seen->minimum = box->minimum();
        seen->maximum = box->maximum();
        // Runs last because `act` edits the box and closes the dialog, while `seen` has to hold
        // the state at opening.
        act(box, dialog);
    });
}

// The whole text replaced by keys, as the user selects it and types over it.
void TypeOver(QSpinBox* box, const QString& keys) {
    // With the old text selected, the first key replaces it. Without this the digit would join the
    // old one, and 3 typed over 0 would not be tested as a plain 3.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, keys);
}

void ClickButton(QWidget* dialog, const char* text) {
    // Captions are decoded as UTF-8 because one of them is Japanese. A caption that matches no
    // button clicks nothing.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8(text)) QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

// Each case opens the program with a known count in its settings, arms a handler for the dialog,
// opens the dialog and then compares App().settings.FastThreads. The fixture is reset before each
// case and released after it, so a MainWindow pointer is good only until the next Release().
class FastThreadsTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    MainWindow* OpenWithThreads(int threads) {
        return program_.Open(kModePicture,
                             [threads](Settings& s) { s.FastThreads = int16_t(threads); });
    }

    // Opens the puzzle from the recent-file list, as the user would.
    bool OpenPuzzle(MainWindow* window, const char* name, const std::vector<std::string>& rows) {
        // With the changed flag down, opening the file does not stop at the question about saving.
        App().model.documentChanged = 0;
        return OpenFromRecent(window, WritePictureFile(program_.Folder(), name, rows));
    }

    // Clicks through the menu bar, the analysis pull-down and the algorithm menu to the item.
    static bool ClickThreadsItem(MainWindow* window) {
        // Every level has to be on screen before the next click, since the click goes to a
        // position inside the open menu. False means a caption was missing, a menu did not appear
        // or the item was disabled.
        QMenuBar* bar = window->menuBar();
        QAction* top = ActionNamed(bar->actions(), QStringLiteral("自動解析(&A)"));
        if (!top || !top->menu()) return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* analysis = top->menu();
        // Keeps events running while it waits, which the pull-down needs in order to appear.
        if (!QTest::qWaitFor([analysis] { return analysis->isVisible(); })) return false;
        QAction* algorithms = ActionNamed(analysis->actions(), QStringLiteral("アルゴリズム(&M)"));
        if (!algorithms || !algorithms->menu()) return false;
        QTest::mouseClick(analysis, Qt::LeftButton, {},
                          analysis->actionGeometry(algorithms).center());
        QMenu* pull = algorithms->menu();
        if (!QTest::qWaitFor([pull] { return pull->isVisible(); })) return false;
        QAction* item = ActionNamed(pull->actions(), QStringLiteral("高速解析のスレッド数(&T)..."));
        if (!item || !item->isEnabled()) return false;
        QTest::mouseClick(pull, Qt::LeftButton, {}, pull->actionGeometry(item).center());
        return true;
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() {
        // Runs after a failed case as well, so the statistics window may or may not exist here.
        if (QWidget* stat = LogicStatWindow()) stat->close();
        program_.Release();
    }

    // OK takes what was typed; the spin box refuses a key that would leave its range.
    void typedCountIsStoredReadBackAndUsed_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        // The rows need kFastMaxThreads to lie between 5 and 8: 5 must be a valid starting count
        // and 9 must be refused.
        QTest::newRow("3 over automatic") << 0 << "3" << 3;
        QTest::newRow("automatic over 5") << 5 << "0" << 0;
        QTest::newRow("the most") << 2 << QString::number(kFastMaxThreads) << kFastMaxThreads;
        // The 1 replaces the selected 2 and is accepted; the 2 after it would make 12, so it is
        // refused and 1 stays.
        QTest::newRow("a second digit is refused") << 2 << "12" << 1;
        // The very first key is refused, so the selected 2 is never replaced.
        QTest::newRow("beyond the most is refused") << 2 << "9" << 2;
    }
    void typedCountIsStoredReadBackAndUsed() {
        QFETCH(int, before);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        MainWindow* window = OpenWithThreads(before);
        QVERIFY(window);
        Seen seen;
        WhenThreadsDialog(&seen, [typed](QSpinBox* box, QWidget* dialog) {
            TypeOver(box, typed);
            ClickButton(dialog, "OK");
        });
        QVERIFY(ClickThreadsItem(window));
        // Lets events run until no modal dialog is left, so that `seen` and the setting are final
        // when they are compared.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(seen.title, QStringLiteral("高速解析のスレッド数"));
        QCOMPARE(seen.label, QStringLiteral("解析に使うスレッドの数:"));
        QCOMPARE(seen.value, before);
        QCOMPARE(seen.minimum, 0);
        QCOMPARE(seen.maximum, kFastMaxThreads);
        QCOMPARE(int(App().settings.FastThreads), stored);

        // The next fast count is given it.
        QVERIFY(OpenPuzzle(window, "unique.pzb", kUnique));
        window->Action(kCmdAlgorithmFast)->trigger();
        window->Action(kCmdAnalyse)->trigger();
        QCOMPARE(CurrentLogicStatTexts().status, QStringLiteral("答えはひとつだけ"));
        QVERIFY(LastAnalysisState());
        // In the rows that store 0 the analysis state holds 0 as well, not the number of cores it
        // stands for.
        QCOMPARE(LastAnalysisState()->fastThreads, stored);
        window->Action(kCmdAlgorithmAuto)->trigger();

        // Written at exit and read at the next start; the dialog opens on it.
        if (QWidget* stat = LogicStatWindow()) stat->close();
        program_.Release();
        // Opened without a settings callback, unlike the first time, so the count can come only
        // from what Release() left in the settings file.
        window = program_.Open(kModePicture);
        QVERIFY(window);
        QCOMPARE(int(App().settings.FastThreads), stored);
        Seen reopened;
        // OK with nothing typed must store the count unchanged.
        WhenThreadsDialog(&reopened, [](QSpinBox*, QWidget* dialog) { ClickButton(dialog, "OK"); });
        window->Action(kCmdFastThreads)->trigger();
        QCOMPARE(reopened.value, stored);
        QCOMPARE(int(App().settings.FastThreads), stored);
    }

    void cancelKeepsTheCount_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("キャンセル button") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelKeepsTheCount() {
        QFETCH(bool, byKey);
        MainWindow* window = OpenWithThreads(4);
        QVERIFY(window);
        Seen seen;
        WhenThreadsDialog(&seen, [byKey](QSpinBox* box, QWidget* dialog) {
            // Differs from the starting 4, so a cancel that stored the edit would show in the last
            // comparison.
            TypeOver(box, "7");
            if (byKey) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                ClickButton(dialog, "キャンセル");
            }
        });
        window->Action(kCmdFastThreads)->trigger();
        QCOMPARE(seen.value, 4);
        QCOMPARE(int(App().settings.FastThreads), 4);
    }

    // 0 names the cores it stands for; the arrows stop at the two ends of the range.
    void zeroShowsTheAutomaticCount_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("stored");
        // With no presses the key is never sent, so Key_unknown just fills the column.
        QTest::newRow("shown at 0") << 0 << int(Qt::Key_unknown) << 0 << 0;
        QTest::newRow("down from 1") << 1 << int(Qt::Key_Down) << 1 << 0;
        // From 2 the presses give 1, then 0, and the other three change nothing; the box must not
        // wrap round to the top.
        QTest::newRow("down past 0") << 2 << int(Qt::Key_Down) << 5 << 0;
        QTest::newRow("up past the most")
            << 0 << int(Qt::Key_Up) << kFastMaxThreads + 3 << kFastMaxThreads;
    }
    void zeroShowsTheAutomaticCount() {
        QFETCH(int, before);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, stored);
        MainWindow* window = OpenWithThreads(before);
        QVERIFY(window);
        Seen seen;
        QString shownAtOk;
        WhenThreadsDialog(&seen, [&](QSpinBox* box, QWidget* dialog) {
            for (int i = 0; i < presses; ++i) QTest::keyClick(box, Qt::Key(key));
            // Read before Return, which closes the dialog.
            shownAtOk = box->text();
            QTest::keyClick(box, Qt::Key_Return);
            // Return in the box has to press OK. If the dialog is still up, this text replaces the
            // one read above and fails the comparison.
            if (dialog->isVisible()) shownAtOk = QStringLiteral("still open");
        });
        window->Action(kCmdFastThreads)->trigger();
        const QString automatic = QStringLiteral("自動 (%1)").arg(FastDefaultThreads());
        QCOMPARE(seen.text, before == 0 ? automatic : QString::number(before));
        QCOMPARE(shownAtOk, stored == 0 ? automatic : QString::number(stored));
        QCOMPARE(int(App().settings.FastThreads), stored);
    }

    void itemIsGreyedWhileAnAnalysisRuns() {
        MainWindow* window = OpenWithThreads(2);
        QVERIFY(window);
        QVERIFY(OpenPuzzle(window, "many.pzb", DiagonalPairs()));
        App().settings.calcTurn = 30000;
        QVERIFY(window->Action(kCmdFastThreads)->isEnabled());
        bool greyed = false;
        // Shared with a check that may come after this case has ended.
        auto dialogDuringRun = std::make_shared<bool>(false);
        auto* during = new QTimer(this);
        connect(during, &QTimer::timeout, [&, during, dialogDuringRun] {
            // The timer starts before the analysis does, so ticks that come too early are passed
            // over.
            if (!App().model.analysisRunning) return;
            // Stopped first, because the calls below can handle events and a second tick would run
            // this block again.
            during->stop();
            greyed = !window->Action(kCmdFastThreads)->isEnabled();
            // The command itself is held off too, should it come by another way: a dialog it
            // opened would be up when the next events are handled.
            QTimer::singleShot(0, [dialogDuringRun] {
                // Queued before the command is sent, so a dialog that did open would be noticed
                // from inside its own event loop and rejected, letting the command return.
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || modal->objectName() != QStringLiteral("FASTTHREADS")) return;
                *dialogDuringRun = true;
                static_cast<QDialog*>(modal)->reject();
            });
            // Goes to the window directly, since triggering the disabled action would do nothing
            // and prove nothing.
            window->Command(kCmdFastThreads);
            QTest::mouseClick(LogicStatWindow()->findChild<QPushButton*>("1"), Qt::LeftButton);
        });
        during->start(1);
        window->Action(kCmdAnalyse)->trigger();
        // Gives the queued check a chance to run before its result is read.
        QCoreApplication::processEvents();
        QVERIFY(!App().model.analysisRunning);
        QVERIFY(greyed);
        QVERIFY(!*dialogDuringRun);
        QCOMPARE(int(App().settings.FastThreads), 2);
        QVERIFY(window->Action(kCmdFastThreads)->isEnabled());
    }
};

}  // namespace vanoria::test

// Supplies main() with a QApplication. The class is declared in a .cpp file, so its moc output has
// to be included after it.
QTEST_MAIN(vanoria::test::FastThreadsTest)
#include "fast_threads_test.moc"
