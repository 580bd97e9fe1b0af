// The colour dialog with three scroll bars for red, green and blue ("LogicChangeColor").
#include "dialogs/color_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include "dialogs/dialog_buttons.h"

namespace vanoria {

// Lets the user mix a colour with three scroll bars and see it in a swatch. Colours are 32-bit
// values with red in the low byte, then green and blue. Moving a bar runs BarMoved, which rebuilds
// the working colour from the three bars and refreshes the numbers and the swatch. ChangeColor
// runs the dialog modally and hands the result to the caller.
constexpr int kColorMax = 255;
// The step of a click on the bar beside its slider.
constexpr int kColorPageStep = 16;

// The sample of the working colour: a button-face border, the colour, a raised 2-pixel frame.
class ColorSwatch : public QWidget {
  public:
    explicit ColorSwatch(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("swatch"));
        // paintEvent draws at fixed coordinates that assume this size.
        setFixedSize(80, 60);
    }
    void SetColor(uint32_t color) {
        color_ = color;
        // Schedules a repaint; paintEvent then reads the stored colour.
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const QPalette& pal = palette();
        QPainter p(this);
        p.fillRect(5, 5, 70, 50, pal.color(QPalette::Button));
        p.fillRect(12, 12, 54, 34,
                   QColor(color_ & 0xFF, (color_ >> 8) & 0xFF, (color_ >> 16) & 0xFF));
        // A raised frame two pixels wide around (10, 10) .. (70, 50).
        for (int i = 0; i < 2; ++i) {
            // The first pass uses the corners (10, 10) and (69, 49), the second (11, 11) and (68,
            // 48).
            const int l = 10 + i, t = 10 + i, r = 69 - i, b = 49 - i;
            // The light lines stop one pixel short and the dark ones run the full length, so the
            // top right and bottom left corners come out dark.
            p.fillRect(l, t, r - l, 1, pal.color(QPalette::Light));
            p.fillRect(l, t, 1, b - t, pal.color(QPalette::Light));
            p.fillRect(l, b, r - l + 1, 1, pal.color(QPalette::Dark));
            p.fillRect(r, t, 1, b - t + 1, pal.color(QPalette::Dark));
        }
    }

  private:
    uint32_t color_ = 0;
};

namespace {

const char* const kBarIds[3] = {"1035", "1036", "1037"};
const char* const kValueIds[3] = {"1032", "1033", "1034"};
const char* const kBarLabels[3] = {QT_TRANSLATE_NOOP("ColorDialog", "赤 :"),
                                   QT_TRANSLATE_NOOP("ColorDialog", "緑 :"),
                                   QT_TRANSLATE_NOOP("ColorDialog", "青 :")};

int Part(uint32_t color, int i) {
    // For 0x804020, part 0 is 0x20, part 1 is 0x40 and part 2 is 0x80.
    return (color >> (8 * i)) & 0xFF;
}

}  // namespace

ChangeColorDialog::ChangeColorDialog(QWidget* owner, const QString& caption, uint32_t color,
                                     const PaletteContext& palette)
    : QDialog(owner), working_(color), palette_(palette) {
    setObjectName(QStringLiteral("LogicChangeColor"));
    setWindowTitle(caption);
    auto* grid = new QGridLayout(this);
    swatch_ = new ColorSwatch(this);
    swatch_->SetColor(color);
    grid->addWidget(swatch_, 0, 0, 3, 1);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QCoreApplication::translate("ColorDialog", kBarLabels[i]), this);
        grid->addWidget(label, i, 1);
        values_[i] = new QLabel(QString::number(Part(color, i)), this);
        values_[i]->setObjectName(QLatin1String(kValueIds[i]));
        values_[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        grid->addWidget(values_[i], i, 2);
        bars_[i] = new QScrollBar(Qt::Horizontal, this);
        bars_[i]->setObjectName(QLatin1String(kBarIds[i]));
        // The label beside the bar names it to a screen reader.
        label->setBuddy(bars_[i]);
        bars_[i]->setRange(0, kColorMax);
        bars_[i]->setPageStep(kColorPageStep);
        bars_[i]->setValue(Part(color, i));
        bars_[i]->setMinimumWidth(160);
        connect(bars_[i], &QScrollBar::valueChanged, this, &ChangeColorDialog::BarMoved);
        grid->addWidget(bars_[i], i, 3);
    }
    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("confusableWarning"));
    warning_->setWordWrap(true);
    grid->addWidget(warning_, 3, 0, 1, 4);
    ShowWarning();
    QDialogButtonBox* buttons = OkCancelButtons(this);
    grid->addWidget(buttons, 4, 0, 1, 4);
}

void ChangeColorDialog::ShowWarning() {
    const QString text = ConfusableWarning(palette_, working_);
    warning_->setText(text);
    warning_->setVisible(!text.isEmpty());
}

void ChangeColorDialog::BarMoved() {
    working_ = (uint32_t(bars_[2]->value()) << 16) | (uint32_t(bars_[1]->value()) << 8) |
               uint32_t(bars_[0]->value());
    for (int i = 0; i < 3; ++i) values_[i]->setText(QString::number(bars_[i]->value()));
    swatch_->SetColor(working_);
    ShowWarning();
}

uint32_t ChangeColor(QWidget* owner, const QString& caption, uint32_t color,
                     const PaletteContext& palette) {
    ChangeColorDialog dialog(owner, caption, color, palette);
    return dialog.exec() == QDialog::Accepted ? dialog.WorkingColor() : color;
}

}  // namespace vanoria
