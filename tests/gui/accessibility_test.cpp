// What a screen reader finds in the main window: named controls, the picture and clue tables,
// and the events that read out the keyboard's cursor and the position box.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <vector>

#include "modal_driver.h"
#include "number_typing.h"
#include "program_fixture.h"
#include "shell/mode_dialog.h"
#include "views/clue_view.h"
#include "views/picture_view.h"
#include "views/spoken_texts.h"
#include "views/toolbox.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// Row 0 holds two black, one red; the rest of the 5 x 5 picture is blank.
const std::vector<std::string> kPuzzle = {"11200", "00000", "00000", "00000", "00001"};

// Roles a user acts on: each of them needs a name to be found by ear.
bool Interactive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::ScrollBar:
        case QAccessible::Table:
        case QAccessible::Cell:
        case QAccessible::ToolBar:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::PageTab:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
            return true;
        default:
            return false;
    }
}

// A window, a widget that takes the keyboard, or a part a user acts on.
bool NeedsName(QAccessibleInterface* iface) {
    if (Interactive(iface->role())) return true;
    const auto* widget = qobject_cast<const QWidget*>(iface->object());
    return widget && (widget->isWindow() || (widget->focusPolicy() & Qt::TabFocus));
}

struct Walk {
    std::vector<QAccessibleInterface*> found;
    QStringList unnamed;
};

void WalkTree(QAccessibleInterface* iface, Walk& walk, const QString& path) {
    if (!iface || !iface->isValid() || iface->state().invisible) return;
    walk.found.push_back(iface);
    const QString name = iface->text(QAccessible::Name);
    const QString here =
        path + QLatin1Char('/') + QString::number(iface->role(), 16) + QLatin1Char(':') + name;
    if (NeedsName(iface) && name.trimmed().isEmpty()) walk.unnamed << here;
    for (int i = 0; i < iface->childCount(); ++i) WalkTree(iface->child(i), walk, here);
}

QAccessibleInterface* Named(const Walk& walk, QAccessible::Role role, const QString& name) {
    for (QAccessibleInterface* iface : walk.found)
        if (iface->role() == role && iface->text(QAccessible::Name).startsWith(name)) return iface;
    return nullptr;
}

QAccessibleInterface* Interface(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

QString CellText(QWidget* view, int row, int column) {
    QAccessibleTableInterface* table = Interface(view)->tableInterface();
    QAccessibleInterface* cell = table ? table->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// The events the program sent, as type and the name of what they are about.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QString value;
};
std::vector<Heard>& Events() {
    static std::vector<Heard> events;
    return events;
}

void Listen(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    Heard heard{event->type(), iface ? iface->role() : QAccessible::NoRole,
                iface ? iface->text(QAccessible::Name) : QString(), QString()};
    if (event->type() == QAccessible::ValueChanged)
        heard.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    Events().push_back(heard);
}

bool HeardEvent(QAccessible::Event type, QAccessible::Role role, const QString& name) {
    for (const Heard& heard : Events())
        if (heard.type == type && heard.role == role && heard.name == name) return true;
    return false;
}

// A new value of a part of `role`, with its spaces run together.
bool HeardValue(QAccessible::Role role, const QString& value) {
    for (const Heard& heard : Events())
        if (heard.type == QAccessible::ValueChanged && heard.role == role &&
            heard.value.simplified() == value)
            return true;
    return false;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    MainWindow* OpenPuzzle(int mode) { return program_.OpenPuzzle(mode, "five.pzb", kPuzzle); }

    static void WalkWindows(Walk& walk) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) WalkTree(Interface(top), walk, top->objectName());
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() {
        program_.Reset();
        Events().clear();
    }
    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        program_.Release();
    }

    void everyControlHasAName_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("drawing") << int(kModePicture);
        QTest::newRow("solving") << int(kModeSolving);
        QTest::newRow("typing clues") << int(kModeNumberInput);
    }
    void everyControlHasAName() {
        QFETCH(int, mode);
        MainWindow* window = OpenPuzzle(mode);
        QVERIFY(window);
        if (mode == kModeNumberInput) {
            ClickLine(window->RowClues(), 0);
            QTRY_VERIFY(Editor().numberInputOpen);
        }
        Walk walk;
        WalkWindows(walk);
        QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(QLatin1Char('\n'))));
        QAccessibleInterface* picture = Named(walk, QAccessible::Table, QStringLiteral("絵のマス"));
        QVERIFY(picture);
        QCOMPARE(picture->object(), window->Picture());
        QCOMPARE(picture->tableInterface()->rowCount(), 5);
        QCOMPARE(picture->tableInterface()->columnCount(), 5);
        QCOMPARE(picture->childCount(), 25);
        QVERIFY(Named(walk, QAccessible::Table, QStringLiteral("列の数字")));
        QVERIFY(Named(walk, QAccessible::Table, QStringLiteral("行の数字")));
        QVERIFY(Named(walk, QAccessible::ToolBar, QStringLiteral("ツールボックス")));
        QVERIFY(Named(walk, QAccessible::StaticText, QStringLiteral("位置")));
        QVERIFY(Named(walk, QAccessible::PushButton, QStringLiteral("現在の色: 色1（黒）")));
        QAccessibleInterface* red =
            Named(walk, QAccessible::RadioButton, QStringLiteral("色2（赤）"));
        QVERIFY(red);
        QVERIFY(!red->text(QAccessible::Description).isEmpty());
        QCOMPARE(bool(Named(walk, QAccessible::RadioButton, QStringLiteral("鉛筆"))),
                 mode == kModePicture);
        if (mode == kModeSolving) {
            QVERIFY(Named(walk, QAccessible::Clock, QStringLiteral("ストップウォッチ")));
            QVERIFY(Named(walk, QAccessible::PushButton, QStringLiteral("STOP")));
        }
        if (mode == kModeNumberInput) {
            QVERIFY(Named(walk, QAccessible::EditableText, QStringLiteral("1行の数字")));
            QVERIFY(Named(walk, QAccessible::StaticText, QStringLiteral("位置: 縦, 1")));
            QAccessibleInterface* rows = Interface(window->RowClues());
            QVERIFY(rows->focusChild());
            QCOMPARE(rows->focusChild()->text(QAccessible::Name),
                     QStringLiteral("1行の数字: 2 色1（黒）、1 色2（赤）"));
        }
    }

    // The dialogs' boxes and bars have names even where no label is their buddy.
    void theDialogsControlsAreNamed_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("zoom") << int(kCmdViewScale);
        QTest::newRow("random puzzle") << int(kCmdRandomPuzzle);
        QTest::newRow("answers to count") << int(kCmdCalcTurn);
        QTest::newRow("edit size") << int(kCmdEditSize);
        QTest::newRow("comments") << int(kCmdComments);
        QTest::newRow("threads") << int(kCmdFastThreads);
        QTest::newRow("space colour") << int(kCmdSpaceColor);
        QTest::newRow("repair") << int(kCmdRepair);
        QTest::newRow("picture export") << int(kCmdExportPicture);
    }
    void theDialogsControlsAreNamed() {
        QFETCH(int, command);
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        QStringList unnamed;
        bool walked = false;
        WhenModalNamed(QString(), [&](QWidget* dialog) {
            Walk walk;
            WalkTree(Interface(dialog), walk, dialog->objectName());
            unnamed = walk.unnamed;
            walked = true;
            dialog->close();
        });
        window->Command(command);
        QTRY_VERIFY(walked);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // A box beside a label is named by it, as a screen reader reads the dialog.
    void theLabelsNameTheirBoxes_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("zoom value") << int(kCmdViewScale) << "1029"
                                    << "指定倍率 :";
        QTest::newRow("width") << int(kCmdRandomPuzzle) << "width"
                               << "横幅";
        QTest::newRow("height") << int(kCmdRandomPuzzle) << "height"
                                << "縦幅";
        QTest::newRow("colours") << int(kCmdRandomPuzzle) << "colors"
                                 << "色の数";
        QTest::newRow("seed") << int(kCmdRandomPuzzle) << "seed"
                              << "シード";
        QTest::newRow("red") << int(kCmdSpaceColor) << "1035"
                             << "赤 :";
        QTest::newRow("blue") << int(kCmdSpaceColor) << "1037"
                              << "青 :";
    }
    void theLabelsNameTheirBoxes() {
        QFETCH(int, command);
        QFETCH(QString, control);
        QFETCH(QString, name);
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        QString heard = QStringLiteral("(no control)");
        bool seen = false;
        WhenModalNamed(QString(), [&](QWidget* dialog) {
            if (auto* box = dialog->findChild<QWidget*>(control))
                heard = Interface(box)->text(QAccessible::Name);
            seen = true;
            dialog->close();
        });
        window->Command(command);
        QTRY_VERIFY(seen);
        QCOMPARE(heard, name);
    }

    // The mode question's picture buttons are buttons by ear too: named, the one Enter takes
    // focused and read out as the arrows move it, pressed as a click.
    void theModeButtonsAreButtons() {
        QAccessible::installUpdateHandler(Listen);
        WhenModal([](QDialog* dialog) {
            QAccessibleInterface* iface = Interface(dialog);
            QCOMPARE(iface->childCount(), kModeButtonCount);
            QStringList names;
            for (int i = 0; i < iface->childCount(); ++i) {
                QCOMPARE(iface->child(i)->role(), QAccessible::PushButton);
                names << iface->child(i)->text(QAccessible::Name);
            }
            QCOMPARE(names,
                     (QStringList{QStringLiteral("問題数字入力"), QStringLiteral("問題絵柄作成"),
                                  QStringLiteral("ロジックを解く"), QStringLiteral("キャンセル")}));
            QCOMPARE(iface->focusChild(), iface->child(0));
            QTest::keyClick(dialog, Qt::Key_Right);
            QVERIFY(HeardEvent(QAccessible::Focus, QAccessible::PushButton,
                               QStringLiteral("問題絵柄作成")));
            iface->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_VERIFY(!dialog->isVisible());
        });
        QCOMPARE(ChooseMode(nullptr, 0), int(kModeSolving));
    }

    // The floating toolbox and the whole-picture view are windows of their own.
    void thePopUpsAreNamedToo() {
        MainWindow* window = program_.Open(kModePicture, [](Settings& s) {
            s.ToolBoxPopup = true;
            s.AllViewPopup = true;
        });
        QVERIFY(window);
        QTRY_VERIFY(ToolboxPopupWindow() && ToolboxPopupWindow()->isVisible());
        Walk walk;
        WalkWindows(walk);
        QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(QLatin1Char('\n'))));
        QVERIFY(Named(walk, QAccessible::ToolBar, QStringLiteral("ツールボックス")));
        bool wholeView = false;
        for (QAccessibleInterface* iface : walk.found)
            wholeView |= iface->text(QAccessible::Name) == QStringLiteral("絵の全体");
        QVERIFY(wholeView);
    }

    // A press on a palette colour or a tool chooses it, as a click does.
    void thePartsOfTheToolboxArePressed() {
        QVERIFY(OpenPuzzle(kModePicture));
        QAccessibleInterface* toolbox = Interface(ToolboxWindow());
        QVERIFY(toolbox);
        Walk walk;
        WalkTree(toolbox, walk, QString());
        QAccessibleInterface* green =
            Named(walk, QAccessible::RadioButton, QStringLiteral("色3（緑）"));
        QAccessibleInterface* line = Named(walk, QAccessible::RadioButton, QStringLiteral("直線"));
        QVERIFY(green && line);
        green->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        line->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(Editor().currentColor, int16_t(3));
        QTRY_COMPARE(Editor().currentTool, int16_t(kToolLine));
        QVERIFY(green->state().checked);
        QVERIFY(line->state().checked);
    }

    void aCellSaysWhereItIsAndWhatItHolds() {
        MainWindow* window = OpenPuzzle(kModeSolving);
        QVERIFY(window);
        PictureView* picture = window->Picture();
        QCOMPARE(CellText(picture, 0, 0), QStringLiteral("1列 1行: 未定"));
        PickColor(2);
        QTest::mouseClick(picture->viewport(), Qt::LeftButton, {}, CellCentre(2, 0));
        QTest::mouseClick(picture->viewport(), Qt::RightButton, {}, CellCentre(3, 0));
        QCOMPARE(CellText(picture, 0, 2), QStringLiteral("3列 1行: 色2（赤）"));
        QCOMPARE(CellText(picture, 0, 3), QStringLiteral("4列 1行: 空白の印（×）"));
        // The clue lines through a cell are its headers.
        QAccessibleInterface* cell = Interface(picture)->tableInterface()->cellAt(0, 2);
        const QList<QAccessibleInterface*> columns =
            cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(columns.size(), 1);
        QCOMPARE(columns.first()->text(QAccessible::Name),
                 QStringLiteral("3列の数字: 1 色2（赤） 済（完成）"));
    }

    void aDrawingCellIsBlankOrColoured() {
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        PictureView* picture = window->Picture();
        QCOMPARE(CellText(picture, 0, 0), QStringLiteral("1列 1行: 色1（黒）"));
        QCOMPARE(CellText(picture, 1, 0), QStringLiteral("1列 2行: 空白"));
        PickColor(4);
        QTest::mouseClick(picture->viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
        QCOMPARE(CellText(picture, 1, 0), QStringLiteral("1列 2行: 色4（青）"));
    }

    // Every colour of a new puzzle's palette has a name of its own to tell it from the others.
    void theStartColoursAreToldApart() {
        QStringList names;
        for (int color = 1; color < kColorCount; ++color) names << ColorWords(kStartColors, color);
        QCOMPARE(
            names.join(QLatin1Char(' ')),
            QStringLiteral("色1（黒） 色2（赤） 色3（緑） 色4（青） 色5（黄） 色6（赤紫） "
                           "色7（水色） 色8（暗い赤） 色9（暗い緑） 色10（暗い青） 色11（茶色） "
                           "色12（暗い赤紫） 色13（暗い水色） 色14（灰色） 色15（明るい灰色）"));
    }

    void theClueTablesGiveTheLinesNumbers() {
        MainWindow* window = OpenPuzzle(kModePicture);
        QVERIFY(window);
        QCOMPARE(CellText(window->RowClues(), 0, 0),
                 QStringLiteral("1行の数字: 2 色1（黒）、1 色2（赤）"));
        QCOMPARE(CellText(window->RowClues(), 1, 0), QStringLiteral("2行の数字: 数字なし"));
        QCOMPARE(CellText(window->ColumnClues(), 0, 4), QStringLiteral("5列の数字: 1 色1（黒）"));
        QCOMPARE(Interface(window->ColumnClues())->tableInterface()->rowCount(), 1);
        QCOMPARE(Interface(window->RowClues())->tableInterface()->columnCount(), 1);
    }

    void theKeyCursorIsReadOut() {
        MainWindow* window = OpenPuzzle(kModeSolving);
        QVERIFY(window);
        PictureView* picture = window->Picture();
        QTest::mouseMove(picture->viewport(), CellCentre(0, 0));
        QTRY_COMPARE(Editor().cursorCell, (CellPos{0, 0}));
        QAccessible::installUpdateHandler(Listen);
        QTest::keyClick(picture, Qt::Key_L);  // shows the cursor where the mouse is
        QTest::keyClick(picture, Qt::Key_L);
        QTest::keyClick(picture, Qt::Key_J);
        QVERIFY(HeardEvent(QAccessible::Focus, QAccessible::Cell, QStringLiteral("1列 1行: 未定")));
        QVERIFY(HeardEvent(QAccessible::Focus, QAccessible::Cell, QStringLiteral("2列 1行: 未定")));
        QVERIFY(HeardEvent(QAccessible::Focus, QAccessible::Cell, QStringLiteral("2列 2行: 未定")));
        QCOMPARE(Interface(picture)->focusChild()->text(QAccessible::Name),
                 QStringLiteral("2列 2行: 未定"));
        QVERIFY(HeardEvent(QAccessible::NameChanged, QAccessible::StaticText,
                           QStringLiteral("位置: 2, 2")));
        QVERIFY(HeardValue(QAccessible::StaticText, QStringLiteral("2, 2")));
        // A mark on the cursor's cell is read out as it is made.
        QTest::keyClick(picture, Qt::Key_X);
        QVERIFY(HeardEvent(QAccessible::NameChanged, QAccessible::Cell,
                           QStringLiteral("2列 2行: 空白の印（×）")));
        // A colour chosen from the keyboard changes the current-colour box's name.
        QTest::keyClick(picture, Qt::Key_3);
        QVERIFY(HeardEvent(QAccessible::NameChanged, QAccessible::PushButton,
                           QStringLiteral("現在の色: 色3（緑）")));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
