// Typing clues as a user does: a click on a line of a clue view, keys into the number input's
// field, its buttons; for tests that drive the desktop program in number-input mode.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "model/puzzle_model.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/frame_window.h"
#include "shell/main_window.h"
#include "shell_fixture.h"
#include "views/clue_view.h"
#include "views/number_input.h"
#include "views/warning_beep.h"

namespace vanoria::test {

using Numbers = std::vector<int>;

// A 5 x 5 puzzle with frames of 5 and the beeps heard, for the test case slots to call.
struct SmallPuzzleSession : ShellFixture {
    int beeps = 0;

    // initTestCase
    void Begin(QObject* owner) {
        QVERIFY(Start(owner));
        SetWarningBeepHook([this] { ++beeps; });
    }
    // init: every case starts from the default settings and a 5 x 5 puzzle.
    void Reset() {
        ShellFixture::Reset();
        App().model.DrawSize = {5, 5};
        App().model.NumberSize = {5, 5};
        beeps = 0;
    }
    // cleanup
    void End() {
        if (App().model.DrawGrid) ReleaseDocument();
    }
    // The program as it starts, in `mode`, with nothing edited yet; null when it did not start.
    MainWindow* Open(int mode) {
        MainWindow* window = OpenMainWindow(mode);
        App().model.documentChanged = 0;
        return window;
    }
};

// A left click on the box next to the picture of a line, as the user opens the input.
inline void ClickLine(ClueView* view, int line) {
    const EditorState& e = Editor();
    const int m = e.EditMag();
    const Model& model = *e.model;
    const QPoint at = view->isColumn()
                          ? QPoint(line * m + m / 2 - e.scrollX,
                                   (model.NumberSize.x - 1) * m + m / 2 - e.columnClueScroll)
                          : QPoint((model.NumberSize.y - 1) * m + m / 2 - e.rowClueScroll,
                                   line * m + m / 2 - e.scrollY);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

inline QLineEdit* InputEdit() {
    QWidget* window = NumberInputWindow();
    return window ? window->findChild<QLineEdit*>(QStringLiteral("1000")) : nullptr;
}

inline void PressInputButton(int id) {
    QTest::mouseClick(NumberInputWindow()->findChild<QPushButton*>(QString::number(id)),
                      Qt::LeftButton);
}

// Replaces the field's whole text by keys (or a paste), then Enter.
inline void TypeLine(const QString& text, bool pasted = false) {
    QLineEdit* edit = InputEdit();
    if (!edit) return;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (pasted) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(edit, text);
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

// The palette colour's place in the toolbox strip.
inline QPoint PaletteSpot(int color) {
    return {59 + 10 * (color - 1) + 5, 15};
}

inline Numbers LineNumbers(const NumLine& line) {
    Numbers numbers;
    for (int k = 0; k < line.count; ++k) numbers.push_back(line.items[k].number);
    return numbers;
}

}  // namespace vanoria::test
