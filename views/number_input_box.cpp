// The input window of the number input: its edit field, the key filter with its beep, and the
// three buttons.
#include "views/number_input_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "views/caption_button.h"

#include "views/number_input.h"
#include "views/warning_beep.h"

namespace vanoria {
namespace {

bool AllowedChar(QChar c) {
    const char16_t u = c.unicode();
    return u == 8 || u == 9 || u == ' ' || u == ',' || u == '.' || (u >= '0' && u <= '9');
}

// Shortcuts, cursor and deletion keys reach the field as they are; of the characters only
// digits, separators and backspace do.
bool TypesRefusedChar(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    if (key.key() == Qt::Key_Delete || key.text().isEmpty()) return false;
    for (QChar c : key.text())
        if (!AllowedChar(c)) return true;
    return false;
}

struct InputButton {
    const char* caption;
    const char* spoken;
    int id;
};
const InputButton kButtons[] = {
    {QT_TRANSLATE_NOOP("NumberInputBox", "前"), QT_TRANSLATE_NOOP("NumberInputBox", "前の線"),
     kInputPrevious},
    {QT_TRANSLATE_NOOP("NumberInputBox", "後"), QT_TRANSLATE_NOOP("NumberInputBox", "次の線"),
     kInputNext},
    {QT_TRANSLATE_NOOP("NumberInputBox", "終"), QT_TRANSLATE_NOOP("NumberInputBox", "入力を終える"),
     kInputFinish},
};
constexpr QSize kLeastButton(kInputButtonWidth, kInputHeight);

QString Caption(const InputButton& b) {
    return QCoreApplication::translate("NumberInputBox", b.caption);
}

// Each button takes the room its caption needs, at least the usual 30 x 24 pixels.
int AddButton(QWidget* parent, const InputButton& b, int left) {
    auto* button = new CaptionButton(Caption(b), kLeastButton, parent);
    button->setObjectName(QString::number(b.id));
    button->setAccessibleName(QCoreApplication::translate("NumberInputBox", b.spoken));
    button->setGeometry(QRect(QPoint(left, 0), button->sizeHint()));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, parent,
                     [id = b.id] { NumberInputCommand(id); });
    return left + button->width();
}

}  // namespace

QSize NumberInputBoxSize() {
    QSize size(kInputEditWidth, kInputHeight);
    for (const InputButton& b : kButtons) {
        const QSize button = CaptionButtonSize(
            Caption(b), kLeastButton, QFontMetrics(QApplication::font()), QApplication::style());
        size = QSize(size.width() + button.width(), std::max(size.height(), button.height()));
    }
    return size;
}

NumberInputBox::NumberInputBox(QWidget* toolbox) : QWidget(toolbox), edit_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("KivNemwaInputNumClass"));
    setAccessibleName(QCoreApplication::translate("NumberInputBox", "数字の入力"));
    setWindowTitle(QStringLiteral(" "));
    edit_->setObjectName(QStringLiteral("1000"));
    edit_->setAccessibleName(QCoreApplication::translate("NumberInputBox", "線の数字"));
    edit_->setAccessibleDescription(QCoreApplication::translate(
        "NumberInputBox", "数字を空白かコンマで区切って入力し、Enter で次の線へ進みます"));
    edit_->installEventFilter(this);
    int right = kInputEditWidth;
    int height = kInputHeight;
    for (const InputButton& b : kButtons) {
        right = AddButton(this, b, right);
        height = std::max(height, findChild<QPushButton*>(QString::number(b.id))->height());
    }
    edit_->setGeometry(0, 0, kInputEditWidth, height);
    setGeometry(kInputLeft, kInputTop, right, height);
}

NumberInputBox::~NumberInputBox() {
    NumberInputBoxGone(this);
}

bool NumberInputBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        NumberInputCommand(kInputNext);
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        NumberInputCommand(kInputCancel);
        return true;
    }
    // A tab is a separator for the parser, but the one-line field has no use for the key.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return true;
    if (!TypesRefusedChar(key)) return false;
    WarningBeep();
    return true;
}

}  // namespace vanoria
