// The dialog for the picture size and the clue-frame sizes ("EditSize", "編集サイズ").
#include "dialogs/edit_size_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/dialog_buttons.h"
#include "dialogs/number_text.h"

namespace vanoria {
namespace {

// Lets the user type four sizes, turns them into a request and applies it to the model. The dialog
// only reads the model: Sizes parses the fields on demand, and EditSizes does the resize after OK.
// sizesOpen is shared by all calls and keeps a second dialog from opening while the first one's
// event loop runs.
constexpr int kSizeTextChars = 63;
bool sizesOpen = false;

QLineEdit* SizeEdit(QWidget* parent, const char* id, int value) {
    auto* edit = new QLineEdit(QString::number(value), parent);
    edit->setObjectName(QLatin1String(id));
    edit->setMaxLength(kSizeTextChars);
    return edit;
}

QGroupBox* SizeGroup(QWidget* parent, const char* title, QLineEdit* x, QLineEdit* y,
                     const char* note) {
    auto* group = new QGroupBox(QCoreApplication::translate("EditSizeDialog", title), parent);
    auto* form = new QFormLayout(group);
    form->addRow(QCoreApplication::translate("EditSizeDialog", "横 :"), x);
    form->addRow(QCoreApplication::translate("EditSizeDialog", "縦 :"), y);
    form->addRow(new QLabel(QCoreApplication::translate("EditSizeDialog", note), group));
    return group;
}

// The size a field asks for, or `old` when its text is no acceptable number.
int16_t FieldSize(const QLineEdit* edit, int16_t old, bool& changed) {
    // The range is tested before the rounding: 12 becomes 15, while 0, 321 and "12a" keep the old
    // size.
    const std::optional<int> v = ParseDialogNumber(edit->text().left(kSizeTextChars));
    if (!v || *v < 1 || *v > kGridExtent) return old;
    // Set even when the number equals the old size, and not cleared for a bad field, so one good
    // field among the four is enough.
    changed = true;
    return static_cast<int16_t>(Round5(*v));
}

bool SameSize(SizePair a, SizePair b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

EditSizeDialog::EditSizeDialog(QWidget* owner, const Model& model) : QDialog(owner), model_(model) {
    setObjectName(QStringLiteral("EditSize"));
    setWindowTitle(QCoreApplication::translate("EditSizeDialog", "編集サイズ"));
    edits_[0] = SizeEdit(this, "1020", model.DrawSize.x);
    edits_[1] = SizeEdit(this, "1021", model.DrawSize.y);
    edits_[2] = SizeEdit(this, "1024", model.NumberSize.x);
    edits_[3] = SizeEdit(this, "1025", model.NumberSize.y);
    QDialogButtonBox* buttons = OkCancelButtons(this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(SizeGroup(this, QT_TRANSLATE_NOOP("EditSizeDialog", "絵柄サイズ"), edits_[0],
                                edits_[1],
                                QT_TRANSLATE_NOOP("EditSizeDialog", "５から３２０まで、５きざみ")));
    column->addWidget(SizeGroup(this, QT_TRANSLATE_NOOP("EditSizeDialog", "数字入力枠"), edits_[2],
                                edits_[3],
                                QT_TRANSLATE_NOOP("EditSizeDialog", "５から１６０まで、５きざみ")));
    column->addWidget(buttons);
}

EditedSizes EditSizeDialog::Sizes() const {
    // Starting from the model's sizes makes each bad field fall back on its own old value without
    // spoiling the other three.
    EditedSizes s{model_.DrawSize, model_.NumberSize, false};
    s.drawSize.x = FieldSize(edits_[0], s.drawSize.x, s.changed);
    s.drawSize.y = FieldSize(edits_[1], s.drawSize.y, s.changed);
    s.numberSize.x = FieldSize(edits_[2], s.numberSize.x, s.changed);
    s.numberSize.y = FieldSize(edits_[3], s.numberSize.y, s.changed);
    return s;
}

int EditSizes(QWidget* owner, Model& model) {
    if (sizesOpen) return 0;
    sizesOpen = true;
    EditSizeDialog dialog(owner, model);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Cleared before any of the returns below, or the dialog could not be opened again.
    sizesOpen = false;
    if (!accepted) return 0;
    const EditedSizes s = dialog.Sizes();
    if (!s.changed) return 0;
    // Copied before the resize overwrites them. An OK with untouched fields can get this far, so
    // the comparison below decides whether anything really changed.
    const SizePair drawSize = model.DrawSize, numberSize = model.NumberSize;
    // The clue-frame sizes go first here and the picture sizes second, the reverse of their order
    // in EditedSizes.
    if (!ModelResize(model, s.numberSize.x, s.numberSize.y, s.drawSize.x, s.drawSize.y, 1, 0))
        return 0;
    // Equal sizes leave the model (and the scroll positions) as they were.
    if (SameSize(drawSize, model.DrawSize) && SameSize(numberSize, model.NumberSize)) return 0;
    model.documentChanged = 1;  // the file keeps the sizes; a shrink drops cells and clues
    return 1;
}

}  // namespace vanoria
