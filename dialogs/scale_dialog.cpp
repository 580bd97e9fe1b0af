// The magnification dialog with one scroll bar ("DRAWSCALE") for the three scales.
#include "dialogs/scale_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "dialogs/dialog_buttons.h"
#include "dialogs/number_text.h"

namespace vanoria {
namespace {

// Offers one number through a scroll bar and a text field and returns the choice. The link runs
// one way: moving the bar rewrites the text, but typing does not move the bar, and the text is
// what counts at OK. ChooseScale runs the dialog modally and uses scaleOpen to turn away a second
// call meanwhile.
constexpr int kScalePageStep = 4;
bool scaleOpen = false;

QLabel* NumberLabel(QWidget* parent, const char* id, int value) {
    auto* label = new QLabel(QString::number(value), parent);
    label->setObjectName(QLatin1String(id));
    return label;
}

}  // namespace

ScaleDialog::ScaleDialog(QWidget* owner, const QString& caption, int minimum, int maximum,
                         int current)
    : QDialog(owner), minimum_(minimum), maximum_(maximum), current_(current) {
    setObjectName(QStringLiteral("DRAWSCALE"));
    setWindowTitle(caption);
    bar_ = new QScrollBar(Qt::Horizontal, this);
    bar_->setObjectName(QStringLiteral("1028"));
    bar_->setAccessibleName(caption);
    bar_->setRange(minimum, maximum);
    bar_->setPageStep(kScalePageStep);
    bar_->setValue(current);
    bar_->setMinimumWidth(200);
    value_ = new QLineEdit(QString::number(current), this);
    value_->setObjectName(QStringLiteral("1029"));
    connect(bar_, &QScrollBar::valueChanged, value_,
            [this](int v) { value_->setText(QString::number(v)); });
    QDialogButtonBox* buttons = OkCancelButtons(this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(NumberLabel(this, "1030", minimum), 0, 0);
    grid->addWidget(bar_, 0, 1, 1, 2);
    grid->addWidget(NumberLabel(this, "1031", maximum), 0, 3);
    // The label is the box's buddy, and so its name to a screen reader.
    auto* valueLabel = new QLabel(QCoreApplication::translate("ScaleDialog", "指定倍率 :"), this);
    valueLabel->setBuddy(value_);
    grid->addWidget(valueLabel, 1, 1, Qt::AlignRight);
    grid->addWidget(value_, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 4);
}

int ScaleDialog::ChosenValue() const {
    // A typed value outside the range would give cells or pages the program cannot draw.
    const std::optional<int> typed = ParseDialogNumber(value_->text());
    // With a range of 1 to 10 and a current value of 4, the texts "12", "" and "3x" all give 4,
    // and "7" gives 7.
    if (!typed || *typed < minimum_ || *typed > maximum_) return current_;
    return *typed;
}

ScaleChoice ChooseScale(QWidget* owner, const QString& caption, int minimum, int maximum,
                        int current) {
    if (scaleOpen) return {current, false};
    scaleOpen = true;
    ScaleDialog dialog(owner, caption, minimum, maximum, current);
    const int value = dialog.exec() == QDialog::Accepted ? dialog.ChosenValue() : current;
    scaleOpen = false;
    // Cancel, a rejected text and the old number typed again all give value == current, so the
    // caller sees no change.
    return {value, value != current};
}

}  // namespace vanoria
