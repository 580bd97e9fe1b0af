// The clue views' operations as the main window and the other views call them, and the two
// menu commands of the number frames.
#include <QCoreApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>

#include "views/clue_view.h"
#include "views/number_fonts.h"

namespace vanoria {
namespace {

ClueView* View(bool isColumn) {
    if (!Editor().model) return nullptr;
    return isColumn ? Editor().columnClueView : Editor().rowClueView;
}

// The numbers take their size from the cells, so the dialog offers none: its size column (the
// label, the field with its whole-number check, the list) is hidden. Qt's dialog lays the
// column out in a grid of its own.
void HideSizeColumn(QFontDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    int sizeColumn = -1;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        const int index = grid->indexOf(edit);
        if (index < 0 || !qobject_cast<const QIntValidator*>(edit->validator())) continue;
        int row = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &sizeColumn, &rowSpan, &columnSpan);
    }
    if (sizeColumn < 0) return;
    // Only what lies in that column alone: the sample and the buttons reach into it too.
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QWidget* widget = grid->itemAt(i)->widget();
        if (widget && column == sizeColumn && columnSpan == 1) widget->hide();
    }
}

}  // namespace

void RepaintColumnClues() {
    if (ClueView* v = View(true)) v->RepaintClues();
}

void RepaintRowClues() {
    if (ClueView* v = View(false)) v->RepaintClues();
}

void DrawColumnLineNumbers(int first, int last) {
    if (ClueView* v = View(true)) v->DrawLineNumbers(first, last, false);
}

void DrawRowLineNumbers(int first, int last) {
    if (ClueView* v = View(false)) v->DrawLineNumbers(first, last, false);
}

void InvalidateColumnClueView(int alongLines, int alongSlots) {
    if (ClueView* v = View(true)) v->Invalidate(alongLines, alongSlots);
}

void InvalidateRowClueView(int alongLines, int alongSlots) {
    if (ClueView* v = View(false)) v->Invalidate(alongLines, alongSlots);
}

void XorColumnLine(int column) {
    if (ClueView* v = View(true)) v->XorLine(column);
}

void XorRowLine(int row) {
    if (ClueView* v = View(false)) v->XorLine(row);
}

void UpdateClueScrollRange(bool isColumn) {
    if (ClueView* v = View(isColumn)) v->UpdateScrollRange();
}

void ApplyNumberFont(const QFont& chosen) {
    QFont& d = NumberFontDescription();
    d.setFamily(chosen.family());
    d.setBold(chosen.bold());
    d.setItalic(chosen.italic());
    DeleteNumberFonts();
    CreateNumberFonts();
    RepaintColumnClues();
    RepaintRowClues();
}

bool ChooseNumberFont(QWidget* parent) {
    // The dialog starts from the face the clues are drawn with: a stored name that is not
    // installed stands for another face, and the dialog lists only installed ones.
    const QFontInfo drawn(NumberFont(1));
    QFont initial = NumberFontDescription();
    initial.setFamily(drawn.family());
    initial.setBold(drawn.bold());
    initial.setItalic(drawn.italic());
    // Scalable faces only, in Qt's own dialog (a desktop's would offer a size again).
    QFontDialog dialog(initial, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ClueCalls", "数字のフォント"));
    dialog.setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    HideSizeColumn(dialog);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok) ApplyNumberFont(dialog.selectedFont());
    return ok;
}

bool ToggleColorBoxes() {
    Settings* s = Editor().settings;
    if (!s) return true;
    s->ColorNumBorder = !s->ColorNumBorder;
    RepaintColumnClues();
    RepaintRowClues();
    return s->ColorNumBorder;
}

}  // namespace vanoria
