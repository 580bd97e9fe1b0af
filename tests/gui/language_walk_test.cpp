// The program in the language its locale asks for: every menu and the dialogs the menus open,
// walked as a user would see them. Built twice: under an English locale no text of ours may hold
// a Japanese character; under a Japanese one the texts are those of the table in the fixtures.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>
#include <QtTest>

#include <cstring>

#include "files/pzb_format.h"
#include "modal_driver.h"
#include "model/clues.h"
#include "model/sjis.h"
#include "shell/collection_window.h"
#include "shell/help_viewer.h"
#include "shell/language.h"
#include "shell/menu_ids.h"
#include "shell_fixture.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// Kana, kanji and the full- and half-width forms.
const QRegularExpression kJapanese(
    QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}"
                   "\\x{FF00}-\\x{FFEF}]"));

// The commands whose dialogs the walk opens and closes again, in each mode.
const int kDialogCommands[] = {
    kCmdEditSize,   kCmdComments,     kCmdViewScale,   kCmdSpaceColor,
    kCmdClearColor, kCmdCalcTurn,     kCmdFastThreads, kCmdVersion,
    kCmdPrintScale, kCmdRandomPuzzle, kCmdSwitchMode,  kCmdOpen,
    kCmdCheck,      kCmdPrintAnswer,  kCmdExportPdf,   kCmdExportPicture};
// How often the walk looks for the next dialog to read.
constexpr int kPollMilliseconds = 10;
// The commands that show a window beside the main one, and hide it again.
const int kWindowCommands[] = {kCmdWholeViewPopup, kCmdToolboxPopup};

// Numbers are not the program's words: the machine's core count in "自動 (8)", the time and
// the rates of a count's progress line, which depend on how fast the machine runs.
const QRegularExpression kCount(QStringLiteral("\\d+(\\.\\d+)?"));

void AddText(QStringList& texts, const QString& where, const QString& text) {
    if (text.trimmed().isEmpty()) return;
    // One line of the table each, its line breaks written as "\\n".
    texts << where + QStringLiteral(": ") +
                 QString(text).replace(kCount, QStringLiteral("n")).replace('\n', "\\n");
}

// What a window shows in words: its title, labels, buttons, boxes, lists and tips.
QStringList WidgetTexts(QWidget* window) {
    QStringList texts;
    const QString where = window->objectName().isEmpty()
                              ? QString::fromLatin1(window->metaObject()->className())
                              : window->objectName();
    AddText(texts, where, window->windowTitle());
    if (qobject_cast<QFileDialog*>(window)) {
        if (auto* types = window->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            // The picture types are those of the machine's image plugins.
            for (int i = 0; i < types->count(); ++i)
                AddText(texts, where, types->itemText(i).section(QStringLiteral(" ("), 0, 0));
        return texts;
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) AddText(texts, where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) AddText(texts, where, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) AddText(texts, where, group->title());
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            AddText(texts, where, spin->specialValueText());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) AddText(texts, where, combo->itemText(i));
        AddText(texts, where, w->toolTip());
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int column = 0; column < tree->columnCount(); ++column)
                AddText(texts, where, tree->headerItem()->text(column));
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* pull : bar->actions()) {
                AddText(texts, where, pull->text());
                if (pull->menu())
                    for (QAction* item : pull->menu()->actions())
                        AddText(texts, where, item->text());
            }
    }
    return texts;
}

// Each item as "menu > item"; the recent files are the user's names and stay out.
void MenuTexts(QMenu* menu, const QString& path, QStringList& texts) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const int id = action->data().toInt();
        if (id >= kCmdRecentFirst && id <= kCmdRecentLast) continue;
        texts << path + QStringLiteral(" > ") + action->text();
        if (action->menu()) MenuTexts(action->menu(), path + " > " + action->text(), texts);
    }
}

// The letter after each single "&" of the menu's items, lower case.
QStringList Mnemonics(const QList<QAction*>& actions) {
    QStringList letters;
    for (QAction* action : actions) {
        const QString text = action->text();
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&')) continue;
            if (text[i + 1] != QLatin1Char('&')) letters << text[i + 1].toLower();
            ++i;
        }
    }
    return letters;
}

QString Duplicate(const QStringList& letters) {
    QSet<QString> seen;
    for (const QString& letter : letters) {
        if (seen.contains(letter)) return letter;
        seen.insert(letter);
    }
    return {};
}

}  // namespace

class LanguageWalkTest : public QObject {
    Q_OBJECT
    ShellFixture fixture;
    QStringList seen;

    QString Language() const { return QString::fromLatin1(VANORIA_WALK_LANGUAGE); }

    MainWindow* Open(int mode) {
        ShellFixture::Reset();
        return fixture.OpenMainWindow(mode);
    }

    // Each dialog the command opens, one after the other (a question may lead to another), is
    // read and cancelled as soon as it is the active modal window.
    void Walk(QAction* action, const QString& mode) {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this, mode] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog) return;
            for (const QString& text : WidgetTexts(dialog)) seen << mode + " " + text;
            dialog->reject();
        });
        closer.start(kPollMilliseconds);
        action->trigger();
        closer.stop();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void WalkDialogs(MainWindow* window, const QString& mode) {
        for (int id : kDialogCommands) {
            QAction* action = window->Action(id);
            if (action && action->isEnabled()) Walk(action, mode);
        }
        // A changed puzzle asks before it is replaced.
        App().model.documentChanged = 1;
        Walk(window->Action(kCmdNew), mode);
        App().model.documentChanged = 0;
    }

    void WalkWindows(MainWindow* window, const QString& mode) {
        for (int id : kWindowCommands) {
            QAction* action = window->Action(id);
            if (!action || !action->isEnabled()) continue;
            action->trigger();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != window && top->isVisible())
                    for (const QString& text : WidgetTexts(top)) seen << mode + " " + text;
            action->trigger();
        }
        // The collection window reads its folder beside it, and is closed rather than hidden.
        if (QAction* action = window->Action(kCmdCollection); action && action->isEnabled()) {
            action->trigger();
            QPointer<CollectionWindow> collection = TheCollectionWindow();
            QVERIFY(collection);
            QTRY_VERIFY(!collection->Reading());
            // The folder and the files' names are the machine's, not the program's words; the
            // other rows say what the first one says in other numbers.
            // The folder as the table writes it, its digits read as counts like every text's.
            QStringList folder;
            AddText(folder, QString(),
                    collection->findChild<QLabel*>(QStringLiteral("folder"))->text());
            for (const QString& text : WidgetTexts(collection))
                if (folder.isEmpty() || !text.endsWith(folder.front())) seen << mode + " " + text;
            QTreeWidgetItem* row = collection->List()->topLevelItem(0);
            for (int column = 0; row && column < row->columnCount(); ++column)
                if (column != CollectionWindow::kName)
                    AddText(seen, mode + " " + collection->objectName(), row->text(column));
            collection->close();
            QTRY_VERIFY(!collection);
        }
        // F1 and the rules: the help pages in the language shown.
        for (int id : {kCmdAbout, kCmdRules}) {
            window->Action(id)->trigger();
            AddText(seen, mode + " help", HelpWindowTitle());
        }
    }

    // The analysis of the empty puzzle and its result window, which is not modal.
    void WalkAnalysis(MainWindow* window, const QString& mode) {
        window->Action(kCmdAnalyse)->trigger();
        window->Action(kCmdAnalysisResult)->trigger();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == window || !top->isVisible()) continue;
            for (const QString& text : WidgetTexts(top)) seen << mode + " " + text;
        }
    }

  private slots:
    void initTestCase() {
        QVERIFY(fixture.Start(this));
        InstallLanguage(*qApp,
                        ChooseLanguage({}, QLocale::system().uiLanguages(), AvailableLanguages()));
        QCOMPARE(ShownLanguage(), Language());
    }

    void init() { ShellFixture::Reset(); }

    void everyModeIsWalked_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("clue input") << int(kModeNumberInput);
        QTest::newRow("picture making") << int(kModePicture);
        QTest::newRow("solving") << int(kModeSolving);
    }
    void everyModeIsWalked() {
        QFETCH(int, mode);
        MainWindow* window = Open(mode);
        QVERIFY(window);
        const QString name = QString::number(mode);
        QStringList menus;
        for (QAction* top : window->menuBar()->actions()) {
            menus << top->text();
            if (top->menu()) MenuTexts(top->menu(), top->text(), menus);
        }
        for (const QString& text : menus) seen << name + " menu: " + text;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window)
                for (const QString& text : WidgetTexts(top)) seen << name + " " + text;
        WalkDialogs(window, name);
        WalkWindows(window, name);
        if (mode != kModeSolving) WalkAnalysis(window, name);
    }

    // What the program saves does not depend on the language it speaks: the file written through
    // the menu and the save dialog is the core's own bytes for the puzzle, its comment included.
    void aSaveIsTheSameInEveryLanguage() {
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        Model& model = App().model;
        for (int i = 0; i < 5; ++i) {
            model.Cell(i, i).picture = uint16_t(1 + i % 3);
            model.Cell(i, i).shown = model.Cell(i, i).picture;
        }
        DeriveClues(model, 0);
        ComputeTotals(model);
        std::string comment;
        QVERIFY(Utf8ToSjis("ななめの線", comment));
        std::memcpy(model.problemComment, comment.c_str(), comment.size() + 1);
        model.documentChanged = 1;
        const QString saved = fixture.dir.filePath(QStringLiteral("saved.pzb"));
        test::WhenFileDialog(saved);
        window->Command(kCmdSaveAs);
        QTRY_COMPARE(model.documentChanged, 0);
        const QString direct = fixture.dir.filePath(QStringLiteral("direct.pzb"));
        QCOMPARE(PzbSave(direct.toStdString(), model), 1);
        QFile a(saved), b(direct);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
    }

    void noTwoItemsOfAMenuShareAMnemonic() {
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        QList<QMenu*> menus;
        for (QAction* top : window->menuBar()->actions())
            if (top->menu()) menus << top->menu();
        for (int i = 0; i < menus.size(); ++i)
            for (QAction* action : menus[i]->actions())
                if (action->menu()) menus << action->menu();
        QCOMPARE(Duplicate(Mnemonics(window->menuBar()->actions())), QString());
        for (QMenu* menu : menus) {
            const QString twice = Duplicate(Mnemonics(menu->actions()));
            if (!twice.isEmpty()) QFAIL(qPrintable(menu->title() + " has &" + twice + " twice"));
        }
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QMenuBar* bar : top->findChildren<QMenuBar*>())
                for (QAction* pull : bar->actions())
                    if (pull->menu())
                        QCOMPARE(Duplicate(Mnemonics(pull->menu()->actions())), QString());
    }

    void theTextsAreInTheLanguage() {
        QVERIFY(!seen.isEmpty());
        if (qEnvironmentVariableIsSet("VANORIA_SHOW_TEXTS")) qInfo().noquote() << seen.join('\n');
        if (Language() == QLatin1String("en")) {
            QStringList japanese;
            // Each language is named in its own words in the language menu.
            QStringList names;
            for (const QString& language : AvailableLanguages()) names << LanguageName(language);
            for (const QString& text : seen)
                if (text.contains(kJapanese) && !names.contains(text.section(" > ", -1)))
                    japanese << text;
            QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join('\n')));
            return;
        }
        // The Japanese program shows today's texts, each of them, unchanged. The windows beside
        // the main one come in no fixed order, so neither do the texts.
        seen.sort();
        QFile table(QStringLiteral(VANORIA_TEXT_TABLE));
        if (qEnvironmentVariableIsSet("VANORIA_WRITE_TEXT_TABLE")) {
            QVERIFY(table.open(QIODevice::WriteOnly));
            table.write((seen.join('\n') + '\n').toUtf8());
            return;
        }
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QStringList expected =
            QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < std::max(expected.size(), seen.size()); ++i)
            QCOMPARE(seen.value(i), expected.value(i));
    }

    // The other language goes into the settings, and the program says when it applies.
    void aLanguageChoiceWaitsForTheNextStart() {
        MainWindow* window = Open(kModeNumberInput);
        QVERIFY(window);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("languageMenu"));
        QVERIFY(menu);
        const QString other = Language() == QLatin1String("en") ? "ja" : "en";
        QAction* choice = nullptr;
        for (QAction* action : menu->actions())
            if (action->data().toString() == other) choice = action;
        QVERIFY(choice);
        QString said;
        WhenModalNamed(QString(), [&said](QWidget* dialog) {
            for (QLabel* label : dialog->findChildren<QLabel*>()) said += label->text();
            qobject_cast<QDialog*>(dialog)->accept();
        });
        choice->trigger();
        QTRY_VERIFY(!said.isEmpty());
        QCOMPARE(QString::fromStdString(App().settings.Language), other);
        QCOMPARE(ShownLanguage(), Language());
        QCOMPARE(said.contains(kJapanese), Language() == QLatin1String("ja"));

        // Back to the language on screen: nothing changes at the next start, nothing is said.
        QAction* shown = nullptr;
        for (QAction* action : menu->actions())
            if (action->data().toString() == Language()) shown = action;
        QVERIFY(shown);
        QString saidAgain;
        WhenModalNamed(QString(), [&saidAgain](QWidget* dialog) {
            for (QLabel* label : dialog->findChildren<QLabel*>()) saidAgain += label->text();
            qobject_cast<QDialog*>(dialog)->accept();
        });
        shown->trigger();  // a message would be modal: answered before trigger returns
        QCOMPARE(QString::fromStdString(App().settings.Language), Language());
        QVERIFY2(saidAgain.isEmpty(), qPrintable(saidAgain));
        App().settings.Language.clear();
    }
};

QTEST_MAIN(LanguageWalkTest)
#include "language_walk_test.moc"
