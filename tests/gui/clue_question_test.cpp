// A picture edit on a puzzle whose clues did not come from its picture, in the desktop program:
// the question before the clues are derived again, its Cancel, its answers and their undo.
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "analysis/aids/clue_change.h"
#include "analysis/logic_stat_window.h"
#include "model/edit_history.h"
#include "program_fixture.h"
#include "views/toolbox.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// The frame of a 5 x 5 picture: its clues have one answer, found by line logic.
const std::vector<std::string> kFrame = {"11111", "10001", "10001", "10001", "11111"};

using Clues = std::vector<std::vector<std::pair<int, int>>>;  // (number, colour) per line

Clues CluesOf(const Model& model) {
    Clues clues;
    auto add = [&clues](const NumLine& line) {
        std::vector<std::pair<int, int>> items;
        for (int k = 0; k < line.count; ++k)
            items.push_back({int(line.items[k].number), int(line.items[k].color)});
        clues.push_back(items);
    };
    for (int x = 0; x < model.DrawSize.x; ++x) add(model.Column(x));
    for (int y = 0; y < model.DrawSize.y; ++y) add(model.Row(y));
    return clues;
}

int PaintedCells(const Model& model) {
    int painted = 0;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) painted += model.Cell(x, y).shown != 0;
    return painted;
}

// A puzzle file with the clues of `rows` and no picture, as the published puzzles come.
std::string WriteCluesOnly(const QString& folder, const std::vector<std::string>& rows) {
    Model model;
    model.DrawSize = {5, 5};
    if (!ModelAllocate(model)) return {};
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) model.Cell(x, y).shown = rows[y][x] - '0';
    DeriveClues(model, 0);
    ClearCells(model, ClearVariant::ClearAll);
    const std::string path = (folder + "/clues.pzb").toStdString();
    const int ok = PzbSave(path, model);
    ModelFree(model);
    return ok ? path : std::string();
}

// Answers every question about the clues with the button named `answer` while it lives, and
// keeps what the questions offered.
struct QuestionAnswerer {
    explicit QuestionAnswerer(QString answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->objectName() != "ClueQuestion") return;
            QStringList names;
            for (QAbstractButton* button : box->buttons()) names << button->objectName();
            names.sort();
            offered << names.join(' ');
            if (!box->findChild<QPushButton*>(answer_)) return box->reject();
            QTest::mouseClick(box->findChild<QPushButton*>(answer_), Qt::LeftButton);
        });
        timer_.start(5);
    }
    QStringList offered;

  private:
    QString answer_;
    QTimer timer_;
};

QPoint ToolSpot(int tool) {
    return {234 + 24 * tool + 12, 15};
}

// The picture edits, each as the user makes it.
struct Gesture {
    const char* name;
    int painted;  // cells painted on a blank picture once the question let the edit go on
    std::function<void(MainWindow*)> make;
};

const Gesture kGestures[] = {
    {"pencil click", 1,
     [](MainWindow* w) {
         QTest::mouseClick(w->Picture()->viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
     }},
    // The question takes the mouse: the press is a click, the rest of the drag draws nothing.
    {"pencil drag", 1,
     [](MainWindow* w) {
         DragCells(w->Picture(), Qt::LeftButton, {2, 2}, {4, 2});
     }},
    {"pencil erasing", 0,
     [](MainWindow* w) {
         DragCells(w->Picture(), Qt::RightButton, {2, 2}, {2, 4});
     }},
    {"filled rectangle", 0,
     [](MainWindow* w) {
         QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, ToolSpot(kToolRectFill));
         DragCells(w->Picture(), Qt::LeftButton, {1, 1}, {3, 3});
     }},
    {"line", 0,
     [](MainWindow* w) {
         QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, ToolSpot(kToolLine));
         DragCells(w->Picture(), Qt::LeftButton, {0, 0}, {4, 3});
     }},
    {"invert", 25, [](MainWindow* w) { w->Action(kCmdInvert)->trigger(); }},
    // The question takes the key and its release: the next move paints nothing more.
    {"space key, then a move", 1,
     [](MainWindow* w) {
         QWidget* picture = w->Picture();
         picture->setFocus();
         QTest::keyPress(picture, Qt::Key_Space);
         QTest::keyClick(picture, Qt::Key_Right);
     }},
};

}  // namespace

class ClueQuestionTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    // The program in picture mode on the clue-only puzzle, with the Pencil in colour 1.
    MainWindow* OpenCluesOnly() {
        MainWindow* window = program_.Open(kModePicture);
        if (!window) return nullptr;
        if (!OpenFromRecent(window, WriteCluesOnly(program_.Folder(), kFrame))) return nullptr;
        QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, ToolSpot(kToolPencil));
        PickColor(1);
        return window;
    }

    void Undo(MainWindow* window) { window->Action(kCmdUndo)->trigger(); }

    static void AddGestureRows() {
        QTest::addColumn<int>("gesture");
        for (int i = 0; i < int(std::size(kGestures)); ++i) QTest::newRow(kGestures[i].name) << i;
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() {
        CloseLogicStat();
        program_.Release();
    }

    // Cancel leaves the clues, the cells and the history as they were.
    void cancelKeepsTheClues_data() { AddGestureRows(); }
    void cancelKeepsTheClues() {
        QFETCH(int, gesture);
        MainWindow* window = OpenCluesOnly();
        QVERIFY(window);
        Model& model = App().model;
        const Clues before = CluesOf(model);
        QuestionAnswerer answerer("cancel");
        kGestures[gesture].make(window);
        // No answer is known yet: the question offers only to derive the clues, or to cancel.
        QCOMPARE(answerer.offered, QStringList{"cancel replace"});
        QCOMPARE(CluesOf(model), before);
        QCOMPARE(PaintedCells(model), 0);
        QCOMPARE(model.documentChanged, 0);
        QVERIFY(!HistoryCanUndo(App().history));
    }

    // Let go on, the edit derives the clues from the picture; undo brings the clues back, and
    // once the clues are the picture's the next edit asks nothing.
    void replacingIsUndoneWithTheClues_data() { AddGestureRows(); }
    void replacingIsUndoneWithTheClues() {
        QFETCH(int, gesture);
        MainWindow* window = OpenCluesOnly();
        QVERIFY(window);
        Model& model = App().model;
        const Clues before = CluesOf(model);
        QuestionAnswerer answerer("replace");
        kGestures[gesture].make(window);
        QCOMPARE(answerer.offered.size(), 1);
        QCOMPARE(PaintedCells(model), kGestures[gesture].painted);
        QVERIFY(CluesComeFromShown(model));
        QVERIFY(CluesOf(model) != before);
        QCOMPARE(model.documentChanged, 1);

        QTest::mouseClick(window->Picture()->viewport(), Qt::LeftButton, {}, CellCentre(0, 4));
        QCOMPARE(answerer.offered.size(), 1);
        QVERIFY(CluesComeFromShown(model));

        Undo(window);
        Undo(window);
        QCOMPARE(CluesOf(model), before);
        QCOMPARE(PaintedCells(model), 0);
        QCOMPARE(model.documentChanged, 0);
    }

    // An answer found by the analysis is on screen: drawing starts from it without a question.
    // Once the analysis is undone the answer is still known, and the question offers it.
    void aKnownAnswerIsWhereDrawingStarts_data() {
        QTest::addColumn<int>("algorithm");
        QTest::newRow("step by step") << int(kCmdAlgorithmAuto);
        QTest::newRow("fast") << int(kCmdAlgorithmFast);
    }
    void aKnownAnswerIsWhereDrawingStarts() {
        QFETCH(int, algorithm);
        MainWindow* window = OpenCluesOnly();
        QVERIFY(window);
        Model& model = App().model;
        const Clues before = CluesOf(model);
        window->Action(algorithm)->trigger();
        window->Action(kCmdAnalyse)->trigger();
        QCOMPARE(CurrentLogicStatTexts().status, QStringLiteral("答えはひとつだけ"));
        QCOMPARE(PaintedCells(model), 16);
        {
            QuestionAnswerer answerer("cancel");
            QTest::mouseClick(window->Picture()->viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
            QVERIFY(answerer.offered.isEmpty());
        }
        QCOMPARE(PaintedCells(model), 17);
        QVERIFY(CluesComeFromShown(model));
        Undo(window);  // the click
        Undo(window);  // the analysis's answer
        QCOMPARE(PaintedCells(model), 0);
        QCOMPARE(CluesOf(model), before);

        QuestionAnswerer answerer("fromAnswer");
        QTest::mouseClick(window->Picture()->viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
        QCOMPARE(answerer.offered, QStringList{"cancel fromAnswer replace"});
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                const int want = x == 2 && y == 2 ? 1 : kFrame[y][x] - '0';
                QCOMPARE(int(model.Cell(x, y).shown), want);
                QCOMPARE(int(model.Cell(x, y).picture), want);
            }
        QVERIFY(CluesComeFromShown(model));
        // The click changed only its own row and column.
        const Clues after = CluesOf(model);
        for (int line = 0; line < 10; ++line)
            if (line != 2 && line != 5 + 2) QCOMPARE(after[line], before[line]);
        Undo(window);
        QCOMPARE(PaintedCells(model), 0);
        QCOMPARE(CluesOf(model), before);
    }
};

QTEST_MAIN(ClueQuestionTest)
#include "clue_question_test.moc"
