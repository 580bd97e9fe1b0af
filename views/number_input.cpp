// The number input's state and its rules: opening on a line, reading and applying the text,
// closing, and the walk from line to line.
#include "views/number_input.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "analysis/answer_store.h"
#include "model/clue_text.h"
#include "model/clues.h"
#include "views/clue_view.h"
#include "views/edit_steps.h"
#include "views/editor_state.h"
#include "views/number_input_box.h"
#include "views/picture_view.h"
#include "views/position_text.h"
#include "views/toolbox.h"
#include "views/warning_beep.h"

namespace vanoria {
namespace {

struct InputNumber {
    int16_t oldValue = 0;
    int16_t newValue = 0;
};

// At most one input exists.
struct InputState {
    bool inputIsColumn = false;
    int16_t inputColumn = 0, inputRow = 0;
    int16_t inputStep = 0;
    bool inputChanged = false;
    bool inputFrameEnlarged = false;
    InputNumber inputNumbers[kMaxItems];
    int16_t inputOldCount = 0;
    bool open = false;
    bool refusalShown = false;  // the position box holds a refusal's reason
    QPointer<NumberInputBox> window;
};

InputState& Input() {
    static InputState state;
    return state;
}

int InputLine(const InputState& s) {
    return s.inputIsColumn ? s.inputColumn : s.inputRow;
}

// The edited line, or null when the puzzle no longer has it (its sizes changed meanwhile).
NumLine* EditedLine(const InputState& s) {
    Model* model = Editor().model;
    if (!model) return nullptr;
    LineSet& set = s.inputIsColumn ? model->XLines : model->YLines;
    const int line = InputLine(s);
    return line >= 0 && line < set.lineCount ? &set.lines[line] : nullptr;
}

void ToggleHighlight(const InputState& s) {
    s.inputIsColumn ? XorColumnLine(s.inputColumn) : XorRowLine(s.inputRow);
}

// Why a text was refused, short enough for the position box; the field's tip says it whole.
struct Refusal {
    const char* box;
    const char* tip;
};

Refusal RefusalFor(ClueTextFault fault) {
    if (fault == ClueTextFault::kNegative)
        return {QT_TRANSLATE_NOOP("NumberInput", "負の数"),
                QT_TRANSLATE_NOOP("NumberInput", "負の数は入りません。")};
    return {QT_TRANSLATE_NOOP("NumberInput", "320まで"),
            QT_TRANSLATE_NOOP("NumberInput", "320より大きい数は入りません。")};
}

// The position box may lie beyond the main window's right edge (the strip is wider than the
// window's first size), so the reason shows at once beside the field as well.
void Refuse(InputState& s, Refusal why) {
    WarningBeep();
    s.inputStep = 0;
    ShowPositionText(QCoreApplication::translate("NumberInput", why.box));
    s.refusalShown = true;
    if (!s.window) return;
    QLineEdit* edit = s.window->Edit();
    edit->setToolTip(QCoreApplication::translate("NumberInput", why.tip));
    edit->setFocus();
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), edit->toolTip(), edit);
}

// A refusal's reason leaves the field and the position box once the line takes a text.
void ClearRefusal(InputState& s) {
    QToolTip::hideText();
    ShowLinePosition(s.inputIsColumn, InputLine(s));
    s.refusalShown = false;
    if (s.window) s.window->Edit()->setToolTip(QString());
}

void FillInput(InputState& s) {
    ShowLinePosition(s.inputIsColumn, InputLine(s));
    const NumLine* line = EditedLine(s);
    if (!line || !s.window) return;
    s.inputOldCount = line->count;
    for (int k = 0; k < std::clamp<int>(line->count, 0, kMaxItems); ++k)
        s.inputNumbers[k].oldValue = s.inputNumbers[k].newValue = line->items[k].number;
    QLineEdit* edit = s.window->Edit();
    edit->setToolTip(QString());
    // The field's name says which line it holds: a screen reader tells it as the line changes.
    edit->setAccessibleName((s.inputIsColumn
                                 ? QCoreApplication::translate("NumberInput", "%1列の数字")
                                 : QCoreApplication::translate("NumberInput", "%1行の数字"))
                                .arg(InputLine(s) + 1));
    edit->setText(QString::fromStdString(FormatClueText(*line)));
    edit->selectAll();
    edit->window()->activateWindow();
    edit->setFocus();
}

// A line that needs more numbers than its frame holds grows the frame; when that fails, the
// numbers that do not fit are dropped.
int FitFrame(InputState& s, Model& model, int n) {
    const int frame = s.inputIsColumn ? model.NumberSize.x : model.NumberSize.y;
    if (n <= frame) return n;
    const int nx = s.inputIsColumn ? n : model.NumberSize.x;
    const int ny = s.inputIsColumn ? model.NumberSize.y : n;
    if (!ModelResize(model, nx, ny, model.DrawSize.x, model.DrawSize.y, 0, 0)) return frame;
    s.inputFrameEnlarged = true;
    return n;
}

bool SameNumbers(const InputState& s, const ClueText& text) {
    if (text.count != s.inputOldCount) return false;
    for (int k = 0; k < text.count; ++k)
        if (text.values[k] != s.inputNumbers[k].oldValue) return false;
    return true;
}

void Apply(InputState& s, const ClueText& text) {
    Model& model = *Editor().model;
    for (int k = 0; k < text.count; ++k) s.inputNumbers[k].newValue = text.values[k];
    if (SameNumbers(s, text)) return;
    BeginEdit();  // committed once the line is shown (ShowApplied)
    s.inputChanged = true;
    const int n = FitFrame(s, model, text.count);
    NumLine* line = EditedLine(s);  // a grown frame rebuilt the line sets
    for (int k = 0; k < n; ++k) {
        line->items[k].number = s.inputNumbers[k].newValue;
        line->items[k].color = Editor().currentColor & 0xF;
    }
    line->count = int16_t(n);
    AnswerStoreClear(model);
}

// The effects of the text just applied, drawn and counted once the highlight is off.
void ShowApplied(InputState& s) {
    if (!s.inputChanged) return;
    if (s.inputFrameEnlarged) UpdateClueScrollRange(s.inputIsColumn);
    s.inputIsColumn ? DrawColumnLineNumbers(s.inputColumn, s.inputColumn)
                    : DrawRowLineNumbers(s.inputRow, s.inputRow);
    Model& model = *Editor().model;
    ComputeTotals(model);
    model.documentChanged = 1;
    Editor().listener->DocumentEdited();
    s.inputChanged = false;
    s.inputFrameEnlarged = false;
    CommitEdit();
}

// The lines in order: the columns left to right, then the rows top to bottom, then round.
void StepToNextLine(InputState& s) {
    const Model& model = *Editor().model;
    int column = s.inputColumn, row = s.inputRow;
    bool isColumn = s.inputIsColumn;
    (isColumn ? column : row) += s.inputStep;
    if (isColumn && column >= model.DrawSize.x) {
        isColumn = false, column = 0, row = 0;
    } else if (isColumn && column < 0) {
        isColumn = false, column = 0, row = model.DrawSize.y - 1;
    } else if (!isColumn && row >= model.DrawSize.y) {
        isColumn = true, column = 0, row = 0;
    } else if (!isColumn && row < 0) {
        isColumn = true, column = model.DrawSize.x - 1, row = 0;
    }
    OpenNumberInput(isColumn, column, row);
}

// A paint still owed draws the highlight of whatever line is open at the time; it has to run
// before a line opens, or the line's first toggle would take that highlight away again.
void BringCluesUpToDate() {
    for (ClueView* view : {Editor().columnClueView, Editor().rowClueView})
        if (view) view->BackBuffer();
}

void SetEditorLine(const InputState& s) {
    EditorState& e = Editor();
    e.numberInputOpen = s.open;
    e.numberInputColumn = s.inputIsColumn;
    e.numberInputLine = int16_t(InputLine(s));
}

// A reason left in the position box would outlive the input it was about.
void ForgetRefusal(InputState& s) {
    if (s.refusalShown) ClearRefusal(s);
}

void DestroyWindow(InputState& s) {
    ForgetRefusal(s);
    if (!s.window) return;
    NumberInputBox* box = s.window;
    s.window = nullptr;
    QToolTip::hideText();
    box->hide();
    box->deleteLater();  // it may be inside its own button's click
}

}  // namespace

void OpenNumberInput(bool isColumn, int column, int row) {
    InputState& s = Input();
    QWidget* toolbox = ToolboxWindow();
    if (!Editor().model || !toolbox) return;
    if (s.open) ToggleHighlight(s);
    if (s.window && s.window->parentWidget() != toolbox) DestroyWindow(s);
    s.inputIsColumn = isColumn;
    s.inputColumn = int16_t(isColumn ? column : 0);
    s.inputRow = int16_t(isColumn ? 0 : row);
    s.inputStep = 0;
    s.inputFrameEnlarged = false;
    s.inputChanged = false;
    BringCluesUpToDate();
    s.open = true;
    SetEditorLine(s);
    ToggleHighlight(s);
    if (!s.window) {
        s.window = new NumberInputBox(toolbox);
        s.window->show();
    }
    // Walking with Enter goes past the lines in view; the next one is brought into it.
    ScrollLineIntoView(s.inputIsColumn, InputLine(s));
    FillInput(s);
}

void CloseNumberInput() {
    InputState& s = Input();
    if (!s.open) return;
    if (s.inputStep == 0) DestroyWindow(s);
    ToggleHighlight(s);
    s.open = false;
    SetEditorLine(s);
    ShowApplied(s);
    if (s.inputStep != 0 && Editor().model) StepToNextLine(s);
    s.inputStep = 0;
}

NumberInputLine IsNumberInputOpen() {
    const InputState& s = Input();
    const bool open =
        s.open && s.window && ToolboxWindow() && s.window->parentWidget() == ToolboxWindow();
    return {open, s.inputIsColumn, s.inputColumn, s.inputRow};
}

QWidget* NumberInputWindow() {
    return Input().window;
}

void NumberInputCommand(int id) {
    InputState& s = Input();
    if (!s.open || !s.window) return;
    if (id == kInputPrevious)
        s.inputStep = -1;
    else if (id == kInputNext)
        s.inputStep = +1;
    else if (id == kInputCancel)
        return CloseNumberInput();
    else if (id != kInputFinish)
        return;
    const std::string text = s.window->Edit()->text().toStdString();
    if (text.empty()) return CloseNumberInput();
    // The analysis reads the clues between its event pumps; they must not change under it.
    if (Editor().model->analysisRunning)
        return Refuse(s, {QT_TRANSLATE_NOOP("NumberInput", "解析中"),
                          QT_TRANSLATE_NOOP("NumberInput", "解析中は入力できません。")});
    ClueText parsed;
    const ClueTextFault fault = ParseClueText(text, parsed);
    if (fault != ClueTextFault::kNone) return Refuse(s, RefusalFor(fault));
    ClearRefusal(s);
    // A line the puzzle lost meanwhile (a smaller picture) takes no numbers.
    if (EditedLine(s)) Apply(s, parsed);
    CloseNumberInput();
}

void NumberInputBoxGone(NumberInputBox* box) {
    InputState& s = Input();
    if (s.window != box && s.window) return;
    s.window = nullptr;
    // The box goes with the toolbox it lies in: the position box is shown again once that is
    // gone.
    if (s.refusalShown)
        QTimer::singleShot(0, qApp, [] {
            if (!Input().window) ForgetRefusal(Input());
        });
    if (!s.open) return;
    ToggleHighlight(s);
    s.open = false;
    s.inputStep = 0;
    SetEditorLine(s);
}

}  // namespace vanoria
