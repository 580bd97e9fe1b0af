// The scale dialog: every control's handler keeps sizes, percentages and bars in step.
#include "imaging/resize_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "dialogs/dialog_buttons.h"
#include "dialogs/number_text.h"
#include "imaging/loaded_image.h"
#include "imaging/resize_preview.h"
#include "imaging/scale_choice.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Lets the user pick a new width and height from 1 to 320 by number, percentage or scroll bar, and
// then resamples the picture. Each axis has a size in newSize_ and a floating-point share in
// percent_, and the controls only show these. A typed size or percentage ends in BarMoved, which
// updates one axis, while the proportional bar updates both in ProportionalMoved. Writing an edit
// fires its handler again, so state is stored before the controls are written, and busy flags stop
// nested calls. RunScaleDialog reads the sizes after the dialog closes.
constexpr int kMaxEditChars = 255;
constexpr int kMaxPercent = 3200000;
constexpr int kBarPageStep = 10;
constexpr int kPreviewSide = 200;
constexpr int kOwnerOffset = 20;
// The percentage that makes exactly 320 of a side of 100.
constexpr double kFullSidePercent = 100.0 * kGridExtent;

// Truncation makes this right only for values that are not negative, which sizes and percentages
// are not.
int Round(double x) {
    return int(x + 0.5);
}

QLineEdit* NumberEdit(QWidget* parent, const char* id, int value) {
    auto* edit = new QLineEdit(QString::number(value), parent);
    edit->setObjectName(QLatin1String(id));
    edit->setMaxLength(kMaxEditChars);
    // Only digits can be typed, as in a numbers-only edit.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QScrollBar* Bar(QWidget* parent, const char* id, int value) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(id));
    // The range must come before the value: a new scroll bar ends at 99 and would cut a larger
    // value down. A value past 320 leaves the bar at 320.
    bar->setRange(1, kGridExtent);
    bar->setPageStep(kBarPageStep);
    bar->setValue(value);
    return bar;
}

QLabel* Label(QWidget* parent, const QString& text, const char* id = nullptr) {
    auto* label = new QLabel(text, parent);
    if (id) label->setObjectName(QLatin1String(id));
    return label;
}

// A bar moved by the program tells no handler, as only the user's moves do.
void SetBar(QScrollBar* bar, int position) {
    const QSignalBlocker quiet(bar);
    bar->setValue(position);
}

// The number in an edit limited to lo..hi; the edit shows the number's own form when the text
// was limited or written another way ("007"). Nothing for a text that is no number.
std::optional<int> ReadEdit(QLineEdit* edit, int lo, int hi) {
    // An unreadable text, such as one still being typed, leaves the edit and the stored values
    // alone.
    const QString text = edit->text().left(kMaxEditChars);
    const std::optional<int> typed = ParseDialogNumber(text);
    if (!typed) return std::nullopt;
    const int value = std::clamp(*typed, lo, hi);
    const QString form = QString::number(value);
    // Once the values agree, a different length shows leading zeros. With limits 1 and 320, "500"
    // becomes "320".
    if (value != *typed || form.size() != text.size()) {
        // Without the blocker, setText would start the same handler again inside this call.
        const QSignalBlocker quiet(edit);
        edit->setText(form);
    }
    return value;
}

void WriteEdit(QLineEdit* edit, int value) {
    // Leaves an edit alone when it already shows the number, so the cursor does not jump while the
    // user types. Signals stay on, so a real change runs the edit's handler.
    if (ParseDialogNumber(edit->text()) != value) edit->setText(QString::number(value));
}

}  // namespace

ResizeDialog::ResizeDialog(QWidget* owner, const Bmif* picture)
    : QDialog(owner),
      sourceSize_{std::max(1, BmifWidth(picture)), std::max(1, BmifHeight(picture))},
      newSize_{sourceSize_[0], sourceSize_[1]} {
    setObjectName(QStringLiteral("CHGMAGDLG"));
    // The program speaks Japanese in every window; the magnification dialogs are "…倍率".
    setWindowTitle(QCoreApplication::translate("ResizeDialog", "倍率の変更"));
    const char* sizeIds[] = {"1006", "1008"};
    const char* percentIds[] = {"1012", "1013"};
    const char* barIds[] = {"1004", "1005"};
    for (int a = 0; a < 2; ++a) {
        sizeEdit_[a] = NumberEdit(this, sizeIds[a], newSize_[a]);
        percentEdit_[a] = NumberEdit(this, percentIds[a], Round(percent_[a]));
        bar_[a] = Bar(this, barIds[a], newSize_[a]);
        NameAxisControls(a);
        connect(sizeEdit_[a], &QLineEdit::textChanged, this, [this, a] { SizeEdited(a); });
        connect(percentEdit_[a], &QLineEdit::textChanged, this, [this, a] { PercentEdited(a); });
        connect(bar_[a], &QScrollBar::valueChanged, this, [this, a](int p) { BarMoved(a, p); });
    }
    proportional_ = Bar(this, "1007", std::max(newSize_[0], newSize_[1]));
    proportional_->setAccessibleName(
        QCoreApplication::translate("ResizeDialog", "縦横比を保ちつつ"));
    connect(proportional_, &QScrollBar::valueChanged, this, &ResizeDialog::ProportionalMoved);
    smartBox_ = new QCheckBox(QCoreApplication::translate("ResizeDialog", "スマート ズーム"), this);
    smartBox_->setObjectName(QStringLiteral("1141"));
    colorCount_ = new QSpinBox(this);
    colorCount_->setObjectName(QStringLiteral("colors"));
    colorCount_->setAccessibleName(
        QCoreApplication::translate("ResizeDialog", "色の数（空白を含む）"));
    colorCount_->setRange(kImportMinColors, kImportMaxColors);
    colorCount_->setValue(kImportMaxColors);
    uniqueBox_ = new QCheckBox(
        QCoreApplication::translate("ResizeDialog", "取り込んだ絵を一意にする"), this);
    uniqueBox_->setObjectName(QStringLiteral("makeUnique"));
    uniqueBox_->hide();
    preview_ = new ResizePreview(this, picture, bar_[0], bar_[1]);
    preview_->setFixedSize(kPreviewSide, kPreviewSide);
    BuildLayout();
    if (owner) move(owner->frameGeometry().topLeft() + QPoint(kOwnerOffset, kOwnerOffset));
}

// The labels stand beside the edits and bars of a side; screen readers hear them as names.
void ResizeDialog::NameAxisControls(int axis) {
    const QString side = axis ? QCoreApplication::translate("ResizeDialog", "縦幅")
                              : QCoreApplication::translate("ResizeDialog", "横幅");
    sizeEdit_[axis]->setAccessibleName(side);
    bar_[axis]->setAccessibleName(side);
    percentEdit_[axis]->setAccessibleName(
        QCoreApplication::translate("ResizeDialog", "%1（%）").arg(side));
}

void ResizeDialog::BuildLayout() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label(this, QCoreApplication::translate("ResizeDialog", "現在の横幅")), 0, 0);
    grid->addWidget(Label(this, QString::number(sourceSize_[0]), "1009"), 0, 1);
    grid->addWidget(Label(this, QCoreApplication::translate("ResizeDialog", "現在の縦幅")), 0, 2);
    grid->addWidget(Label(this, QString::number(sourceSize_[1]), "1010"), 0, 3);
    const QString names[] = {QCoreApplication::translate("ResizeDialog", "横幅"),
                             QCoreApplication::translate("ResizeDialog", "縦幅")};
    for (int a = 0; a < 2; ++a) {
        grid->addWidget(Label(this, names[a]), 1 + 2 * a, 0);
        grid->addWidget(sizeEdit_[a], 1 + 2 * a, 1);
        grid->addWidget(percentEdit_[a], 1 + 2 * a, 2);
        grid->addWidget(Label(this, QStringLiteral("%")), 1 + 2 * a, 3);
        grid->addWidget(Label(this, QStringLiteral("1")), 2 + 2 * a, 0, Qt::AlignRight);
        grid->addWidget(bar_[a], 2 + 2 * a, 1, 1, 2);
        grid->addWidget(Label(this, QStringLiteral("320")), 2 + 2 * a, 3);
    }
    grid->addWidget(Label(this, QCoreApplication::translate("ResizeDialog", "縦横比を保ちつつ")), 5,
                    0, 1, 4);
    grid->addWidget(Label(this, QCoreApplication::translate("ResizeDialog", "小さく")), 6, 0,
                    Qt::AlignRight);
    grid->addWidget(proportional_, 6, 1, 1, 2);
    grid->addWidget(Label(this, QCoreApplication::translate("ResizeDialog", "大きく")), 6, 3);
    grid->addWidget(preview_, 0, 4, 7, 1);
    grid->addWidget(smartBox_, 7, 0, 1, 4);
    grid->addWidget(
        Label(this,
              QCoreApplication::translate(
                  "ResizeDialog", "拡大時に、より自然な画像へと変換します。\n時間が、かかります。"),
              "1142"),
        8, 0, 1, 5);
    grid->addWidget(
        Label(this, QCoreApplication::translate("ResizeDialog", "色の数（空白を含む）")), 9, 0, 1,
        2);
    grid->addWidget(colorCount_, 9, 2);
    grid->addWidget(uniqueBox_, 10, 0, 1, 5);
    grid->addWidget(OkCancelButtons(this), 11, 0, 1, 5);
}

void ResizeDialog::SetChoices(const ImportChoices& choices) {
    choices_ = choices;
    colorCount_->setValue(choices.colors);
    uniqueBox_->setChecked(choices.makeUnique);
    uniqueBox_->setVisible(choices.offerUnique);
}

void ResizeDialog::SizeEdited(int axis) {
    const std::optional<int> v = ReadEdit(sizeEdit_[axis], 1, kGridExtent);
    // The comparison ends the echo when BarMoved or ProportionalMoved has just written this edit,
    // as newSize_ already holds the value.
    if (v && *v != newSize_[axis]) BarMoved(axis, *v);
}

void ResizeDialog::PercentEdited(int axis) {
    // ProportionalMoved writes rounded percentages; reading them back would throw away the
    // fractions it keeps.
    if (proportionalBusy_) return;
    const std::optional<int> v = ReadEdit(percentEdit_[axis], 1, kMaxPercent);
    // An edit showing 33 for a stored 33.33 counts as unchanged, so the exact share survives.
    if (!v || *v == Round(percent_[axis])) return;
    percent_[axis] = *v;
    // Compared in floating point first: a large percentage of a large side passes int.
    const double wanted = sourceSize_[axis] * *v * 0.01 + 0.5;
    // One past the limit stands for any size that is too large. A side of 200 at 150 percent gives
    // 300; at 200 percent it would give 400, so the size becomes 320 and the percentage 160.
    int size = wanted > kGridExtent ? kGridExtent + 1 : int(wanted);
    // A small side at a low percentage rounds to nothing: 40 at 1 percent gives 0.9, cut to 0, and
    // becomes 1.
    if (size <= 0) size = 1;
    if (size > kGridExtent) {
        size = kGridExtent;
        percent_[axis] = kFullSidePercent / sourceSize_[axis];
    }
    if (size != newSize_[axis]) BarMoved(axis, size);
}

// Sets one axis to a size, whichever control it came from, and brings its bar, both its edits and
// the proportional bar into line. The flag is per axis and stops the edit handlers from coming
// back in while they are being written.
void ResizeDialog::BarMoved(int axis, int position) {
    if (barBusy_[axis]) return;
    barBusy_[axis] = true;
    newSize_[axis] = position;
    SetBar(bar_[axis], position);
    WriteEdit(sizeEdit_[axis], position);
    // The percentage follows from the whole-number size: 17 of a side of 33 is 51.5, shown as 52.
    const double q = position * 100.0 / sourceSize_[axis];
    if (q != percent_[axis]) {
        // Stored before the edit is written, because that write runs PercentEdited, which compares
        // the text with this value.
        percent_[axis] = q;
        WriteEdit(percentEdit_[axis], Round(q));
    }
    SetBar(proportional_, std::max(newSize_[0], newSize_[1]));
    preview_->update();
    barBusy_[axis] = false;
}

// The percentages stay in floating point, so moving the bar back and forth keeps the
// proportions even where the sizes are rounded.
void ResizeDialog::ProportionalMoved(int position) {
    if (proportionalBusy_) return;
    proportionalBusy_ = true;
    const int m = std::max(newSize_[0], newSize_[1]);
    // Growth relative to the present longer side. For a 200 x 100 source at 100 percent, moving to
    // 300 gives 1.5 and the sizes 300 and 150.
    const double r = m ? double(position) / m : 0.0;
    int sizes[2];
    for (int a = 0; a < 2; ++a)
        sizes[a] = int(
            std::clamp(sourceSize_[a] * percent_[a] * r * 0.01 + 0.5, 1.0, double(kGridExtent)));
    SetBar(proportional_, position);
    // Both sizes are stored before any size edit is written; otherwise SizeEdited would see a
    // change and BarMoved would replace the percentage by one taken from the rounded size.
    for (int a = 0; a < 2; ++a) {
        SetBar(bar_[a], sizes[a]);
        newSize_[a] = sizes[a];
    }
    for (int a = 0; a < 2; ++a) WriteEdit(sizeEdit_[a], sizes[a]);
    // The growth really reached, averaged over both axes after rounding and limits; 1.5 in the
    // example above. One factor for both percentages keeps their ratio.
    const double t =
        (sizes[1] / percent_[1] / sourceSize_[1] + sizes[0] / percent_[0] / sourceSize_[0]) * 0.5 *
        100;
    for (int a = 0; a < 2; ++a) {
        percent_[a] *= t;
        WriteEdit(percentEdit_[a], Round(percent_[a]));
    }
    preview_->update();
    proportionalBusy_ = false;
}

void ResizeDialog::accept() {
    newSize_[0] = bar_[0]->value();
    newSize_[1] = bar_[1]->value();
    smartZoom_ = smartBox_->isChecked();
    choices_.colors = colorCount_->value();
    choices_.makeUnique = choices_.offerUnique && uniqueBox_->isChecked();
    QDialog::accept();
}

void ResizeDialog::reject() {
    newSize_[0] = sourceSize_[0];
    newSize_[1] = sourceSize_[1];
    choices_.colors = kImportMaxColors;
    choices_.makeUnique = false;
    QDialog::reject();
}

int RunScaleDialog(QWidget* owner, Bmif** place, ImportChoices* choices) {
    if (!place || !BmifIsSound(*place)) return 0;
    ResizeDialog dialog(owner, *place);
    if (choices) dialog.SetChoices(*choices);
    dialog.exec();
    if (choices) *choices = dialog.Choices();
    if (dialog.NewWidth() == dialog.SourceWidth() && dialog.NewHeight() == dialog.SourceHeight())
        return 1;
    Bmif* resized =
        ResizeAfterDialog(*place, dialog.NewWidth(), dialog.NewHeight(), dialog.SourceWidth(),
                          dialog.SourceHeight(), dialog.SmartZoom());
    // A failed resampling leaves the picture at its size; the import goes on.
    ReplacePicture(place, resized);
    return 1;
}

}  // namespace vanoria
