// The clue views' operations as the main window and the other views call them, and the two
// menu commands of the number frames.
#include <QFontDialog>
#include <QFontInfo>

#include "views/clue_view.h"
#include "views/number_fonts.h"

namespace vanoria {
namespace {

ClueView* View(bool isColumn) {
    if (!Editor().model) return nullptr;
    return isColumn ? Editor().columnClueView : Editor().rowClueView;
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
    bool ok = false;
    // The dialog starts from the face the clues are drawn with: a stored name that is not
    // installed stands for another face, and the dialog lists only installed ones.
    const QFontInfo drawn(NumberFont(1));
    QFont initial = NumberFontDescription();
    initial.setFamily(drawn.family());
    initial.setBold(drawn.bold());
    initial.setItalic(drawn.italic());
    // Scalable faces only; the size follows the cell size, whatever the dialog shows.
    const QFont chosen = QFontDialog::getFont(
        &ok, initial, parent, QStringLiteral("数字のフォント"), QFontDialog::ScalableFonts);
    if (ok) ApplyNumberFont(chosen);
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
