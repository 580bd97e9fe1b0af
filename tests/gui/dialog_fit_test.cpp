// The program's dialogs and small windows with the application's font at its usual size and half
// as big again: every label, button, check box and radio button gets the room it asks for, and
// each lies inside its window. Built twice, for the Japanese texts and the longer English ones.
#include <QAccessible>
#include <QAbstractButton>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QtTest>

#include "aid_window_support.h"
#include "analysis/logic_stat_window.h"
#include "modal_driver.h"
#include "play/color_sum_window.h"
#include "play/stopwatch.h"
#include "print/print_job.h"
#include "shell/language.h"
#include "shell/menu_ids.h"
#include "shell/message_dialog.h"
#include "shell/mode_dialog.h"
#include "shell_fixture.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// The commands that open a dialog or a small window of the program's own; the analysis's
// result and the colour sums come last, since they stay open beside the main window.
const int kCommands[] = {kCmdEditSize,   kCmdComments,     kCmdViewScale,      kCmdSpaceColor,
                         kCmdClearColor, kCmdCalcTurn,     kCmdFastThreads,    kCmdVersion,
                         kCmdPrintScale, kCmdRandomPuzzle, kCmdSwitchMode,     kCmdMakeUnique,
                         kCmdRepair,     kCmdAnalyse,      kCmdAnalysisResult, kCmdCheck};
constexpr int kPollMilliseconds = 10;
// The stopwatch's pictures at the usual font.
constexpr QSize kStopwatchPicture(111, 62);
// A message as long as the program's longest, with a line that has nowhere to wrap.
const char kLongMessage[] =
    "/home/someone/パズル/とても長い名前のフォルダ/まだ続くフォルダ/問題.pzb\n"
    "このファイルは読めません。ファイルが壊れているか、別の形式のファイルです。";

QString Name(const QWidget* w) {
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    if (auto* label = qobject_cast<const QLabel*>(w)) return name + " \"" + label->text() + "\"";
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return name + " \"" + button->text() + "\"";
    return name;
}

QString Sizes(QSize has, QSize needs) {
    return QStringLiteral(" is %1x%2, needs %3x%4")
        .arg(has.width())
        .arg(has.height())
        .arg(needs.width())
        .arg(needs.height());
}

// The room a text widget asks for: a wrapping label as high as its text at the width it has.
QSize Needed(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap())
        return {label->minimumSizeHint().width(), label->heightForWidth(label->width())};
    return w->sizeHint();
}

bool ShowsText(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

// What the window cuts: each text widget smaller than it asks for, reaching out of its parent
// or in a font that does not follow the application's, and the window itself when it is
// smaller than its layout needs.
QStringList Cuts(QWidget* window) {
    QStringList cuts;
    const QString where = Name(window) + ": ";
    if (window->width() < window->minimumSizeHint().width() ||
        window->height() < window->minimumSizeHint().height())
        cuts << where + "the window" + Sizes(window->size(), window->minimumSizeHint());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !ShowsText(w)) continue;
        const QSize needs = Needed(w);
        if (w->width() < needs.width() || w->height() < needs.height())
            cuts << where + Name(w) + Sizes(w->size(), needs);
        if (QFontInfo(w->font()).pixelSize() < QFontInfo(QApplication::font()).pixelSize())
            cuts << where + Name(w) + " has a font smaller than the application's";
        for (QWidget* child = w; child != window; child = child->parentWidget())
            if (!child->parentWidget()->rect().contains(child->geometry()))
                cuts << where + Name(child) + " reaches out of " + Name(child->parentWidget());
    }
    return cuts;
}

// Qt's own dialogs are Qt's to lay out.
bool OursToCheck(QWidget* w) {
    return !qobject_cast<QFileDialog*>(w) && !qobject_cast<QPrintDialog*>(w);
}

QPushButton* Button(QWidget* window, const char* context, const char* text) {
    return ButtonCalled(window, QCoreApplication::translate(context, text));
}

// A window of the picture-making mode, and what is done in it before it is read.
const struct {
    const char* name;
    int command;
    std::function<void(QWidget*)> use;
} kRuns[] = {
    {"repair", kCmdRepair,
     [](QWidget* repair) {
         QTest::mouseClick(Button(repair, "RepairDialog", "開始"), Qt::LeftButton);
         QTRY_VERIFY(Button(repair, "RepairDialog", "開始")->isEnabled());
     }},
    {"one answer", kCmdMakeUnique,
     [](QWidget* fix) { QTRY_VERIFY(!Button(fix, "FixDialog", "中止")->isEnabled()); }},
    {"random puzzle, a seed too large", kCmdRandomPuzzle,
     [](QWidget* random) {
         random->findChild<QLineEdit*>(QStringLiteral("seed"))->setText("9999999999");
         QTest::mouseClick(Button(random, "RandomPuzzleDialog", "作成"), Qt::LeftButton);
     }},
};

}  // namespace

class DialogFitTest : public QObject {
    Q_OBJECT
    ShellFixture fixture;
    QFont usualFont;
    QStringList cuts;

    // Every modal window of ours that comes up while `open` runs is read, then closed as its
    // close box would (`open` may return while a tool window is still up). `use` works the
    // window first, as a user would before reading its last line.
    void CheckWhile(const std::function<void()>& open,
                    const std::function<void(QWidget*)>& use = {}) {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this, use] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || QApplication::activeWindow() != modal) return;
            if (use) {
                use(modal);
                // A changed text asks for room through an event of its own.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
            if (OursToCheck(modal)) cuts << Cuts(modal);
            modal->close();
        });
        closer.start(kPollMilliseconds);
        open();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        closer.stop();
    }

    void SetFontScale(int percent) {
        QFont font = usualFont;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * percent / 100);
        else
            font.setPixelSize(font.pixelSize() * percent / 100);
        QApplication::setFont(font);
    }

    static void AddScales() {
        QTest::addColumn<int>("percent");
        for (int percent : {100, 150}) QTest::addRow("%d %%", percent) << percent;
    }

  private slots:
    void initTestCase() {
        QVERIFY(fixture.Start(this));
        InstallLanguage(*qApp,
                        ChooseLanguage({}, QLocale::system().uiLanguages(), AvailableLanguages()));
        QCOMPARE(ShownLanguage(), QString::fromLatin1(VANORIA_FIT_LANGUAGE));
        usualFont = QApplication::font();
    }

    void init() {
        ShellFixture::Reset();
        cuts.clear();
    }

    void cleanup() {
        CloseColorSumWindow();
        CloseLogicStat();
        QApplication::setFont(usualFont);
    }

    void theMenusDialogsShowWholeTexts_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("percent");
        const struct {
            const char* name;
            int mode;
        } modes[] = {{"clue input", kModeNumberInput},
                     {"picture making", kModePicture},
                     {"solving", kModeSolving}};
        for (const auto& m : modes)
            for (int percent : {100, 150})
                QTest::addRow("%s, %d %%", m.name, percent) << m.mode << percent;
    }
    void theMenusDialogsShowWholeTexts() {
        QFETCH(int, mode);
        QFETCH(int, percent);
        SetFontScale(percent);
        MainWindow* window = fixture.OpenMainWindow(mode);
        QVERIFY(window);
        for (int id : kCommands) {
            QAction* action = window->Action(id);
            if (action && action->isEnabled()) CheckWhile([action] { action->trigger(); });
        }
        // The windows beside the main one: the analysis's result, the colour sums, the
        // stopwatch, the toolbox.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window && top->isVisible()) cuts << Cuts(top);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));
    }

    // The windows whose last line changes once they have worked grow with it.
    void theLinesAfterARunShowWholeTexts_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("percent");
        for (int row = 0; row < int(std::size(kRuns)); ++row)
            for (int percent : {100, 150})
                QTest::addRow("%s, %d %%", kRuns[row].name, percent) << row << percent;
    }
    void theLinesAfterARunShowWholeTexts() {
        QFETCH(int, row);
        QFETCH(int, percent);
        SetFontScale(percent);
        MainWindow* window = fixture.OpenMainWindow(kModePicture);
        QVERIFY(window);
        QAction* action = window->Action(kRuns[row].command);
        CheckWhile([action] { action->trigger(); }, kRuns[row].use);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));
    }

    void theStartingDialogsShowWholeTexts_data() { AddScales(); }
    void theStartingDialogsShowWholeTexts() {
        QFETCH(int, percent);
        SetFontScale(percent);
        CheckWhile([] { ChooseMode(nullptr, 0); });
        CheckWhile([] { ShowMessage(nullptr, QString::fromUtf8(kLongMessage)); });
        AbortDialog printing(nullptr, QString::fromUtf8("/home/someone/パズル/問題.pzb"));
        printing.show();
        QVERIFY(QTest::qWaitForWindowExposed(&printing));
        cuts << Cuts(&printing);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));
    }

    // The stopwatch's pictures, its time and its STOP button grow with the font together.
    void theStopwatchGrowsWithTheFont_data() { AddScales(); }
    void theStopwatchGrowsWithTheFont() {
        QFETCH(int, percent);
        SetFontScale(percent);
        MainWindow* window = fixture.OpenMainWindow(kModeSolving);
        QVERIFY(window);
        StopwatchWindow* watch = TheStopwatch();
        QVERIFY(watch);
        const double grown =
            double(QFontInfo(QApplication::font()).pixelSize()) / QFontInfo(usualFont).pixelSize();
        // A stopwatch already open follows the font once the change has reached it.
        QTRY_VERIFY(watch->Scale() >= grown - 0.01);
        QVERIFY(watch->width() >= int(kStopwatchPicture.width() * watch->Scale()));
        QVERIFY(watch->height() >= int(kStopwatchPicture.height() * watch->Scale()));
        // A screen reader finds STOP where it is drawn.
        QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(watch);
        QVERIFY(clock && clock->childCount() == 1);
        const QRect spoken = clock->child(0)->rect().translated(-watch->mapToGlobal(QPoint()));
        const QRectF drawn(QPointF(StopwatchWindow::kStopButton.topLeft()) * watch->Scale(),
                           QPointF(StopwatchWindow::kStopButton.bottomRight()) * watch->Scale());
        QVERIFY2(spoken.contains(drawn.center().toPoint()) &&
                     spoken.width() >= int(drawn.width()) && spoken.height() >= int(drawn.height()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(spoken.x())
                                .arg(spoken.y())
                                .arg(spoken.width())
                                .arg(spoken.height())));
        QCOMPARE(clock->childAt(watch->mapToGlobal(spoken.center()).x(),
                                watch->mapToGlobal(spoken.center()).y()),
                 clock->child(0));
        // A press and release on the far corner of STOP checks the answer, which says so.
        const QPointF corner = QPointF(StopwatchWindow::kStopButton.bottomRight()) * watch->Scale();
        bool checked = false;
        WhenModal([&checked](QDialog* message) {
            checked = true;
            message->reject();
        });
        QTest::mousePress(watch, Qt::LeftButton, {}, corner.toPoint());
        QVERIFY(watch->StopPressed());
        QTest::mouseRelease(watch, Qt::LeftButton, {}, corner.toPoint());
        QTRY_VERIFY(checked);
    }

    // The captions sit under their pictures and the pictures keep their places in the row.
    void theModeDialogGrowsWithTheFont() {
        ModeDialog usual(nullptr, 0, std::nullopt);
        SetFontScale(150);
        ModeDialog large(nullptr, 0, std::nullopt);
        QVERIFY(large.width() > usual.width());
        QVERIFY(large.height() > usual.height());
        for (const ModeDialog* mode : {&usual, &large}) {
            for (int i = 0; i < kModeButtonCount; ++i) {
                auto* caption = mode->findChild<QLabel*>(QStringLiteral("caption%1").arg(i));
                QVERIFY(caption);
                QVERIFY(caption->geometry().top() > mode->ButtonRect(i).bottom());
                QVERIFY(qAbs(caption->geometry().center().x() - mode->ButtonRect(i).center().x()) <=
                        1);
                if (i > 0) QVERIFY(mode->ButtonRect(i).left() > mode->ButtonRect(i - 1).right());
            }
        }
    }
};

QTEST_MAIN(DialogFitTest)
#include "dialog_fit_test.moc"
