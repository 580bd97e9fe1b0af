// The scale dialog of the picture import ("CHGMAGDLG"): the puzzle's size in cells chosen by
// edits, percentages, two bars and a proportional bar, with a live preview.
#pragma once

#include <QDialog>

#include "imaging/bmif.h"
#include "imaging/import_choices.h"

class QCheckBox;
class QLineEdit;
class QScrollBar;
class QSpinBox;

namespace vanoria {

class ResizePreview;

class ResizeDialog : public QDialog {
    Q_OBJECT
  public:
    // `picture` (24 bits) must outlive the dialog.
    ResizeDialog(QWidget* owner, const Bmif* picture);

    // Shows the colour count and, when offered, the repair box as `choices` has them.
    void SetChoices(const ImportChoices& choices);
    // After OK what the controls say; after Cancel the colours of a full import, no repair.
    ImportChoices Choices() const { return choices_; }

    // The choice: after OK the bars' sizes and the box, after Cancel the source size.
    int NewWidth() const { return newSize_[0]; }
    int NewHeight() const { return newSize_[1]; }
    bool SmartZoom() const { return smartZoom_; }
    int SourceWidth() const { return sourceSize_[0]; }
    int SourceHeight() const { return sourceSize_[1]; }
    double WidthPercent() const { return percent_[0]; }
    double HeightPercent() const { return percent_[1]; }

    void accept() override;
    void reject() override;

  private:
    // Axis 0 is the width, 1 the height.
    void SizeEdited(int axis);
    void PercentEdited(int axis);
    void BarMoved(int axis, int position);
    void ProportionalMoved(int position);
    void BuildLayout();
    void NameAxisControls(int axis);

    int sourceSize_[2];
    int newSize_[2];
    double percent_[2] = {100.0, 100.0};
    bool smartZoom_ = false;
    bool barBusy_[2] = {false, false};
    bool proportionalBusy_ = false;
    ImportChoices choices_;

    QLineEdit* sizeEdit_[2];     // 1006, 1008
    QLineEdit* percentEdit_[2];  // 1012, 1013
    QScrollBar* bar_[2];         // 1004, 1005
    QScrollBar* proportional_;   // 1007
    QCheckBox* smartBox_;        // 1141
    QSpinBox* colorCount_;
    QCheckBox* uniqueBox_;
    ResizePreview* preview_;  // 1011
};

// Shows the dialog on the picture in `place`; when the chosen size differs from the picture's
// the picture is resampled and the new one replaces it (the old released). `choices` (may be
// null) gives what the dialog shows besides the size and takes what the user chose. 1, also
// after Cancel; 0 when there is no picture.
int RunScaleDialog(QWidget* owner, Bmif** place, ImportChoices* choices = nullptr);

}  // namespace vanoria
