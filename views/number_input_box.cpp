// The input window of the number input: its edit field, the key filter with its beep, and the
// three buttons.
#include "views/number_input_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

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

QPushButton* AddButton(QWidget* parent, const char* caption, const char* spoken, int id, int left) {
    auto* button = new QPushButton(QCoreApplication::translate("NumberInputBox", caption), parent);
    button->setObjectName(QString::number(id));
    button->setAccessibleName(QCoreApplication::translate("NumberInputBox", spoken));
    button->setGeometry(left, 0, kInputButtonWidth, kInputHeight);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, parent, [id] { NumberInputCommand(id); });
    return button;
}

}  // namespace

NumberInputBox::NumberInputBox(QWidget* toolbox) : QWidget(toolbox), edit_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("KivNemwaInputNumClass"));
    setAccessibleName(QCoreApplication::translate("NumberInputBox", "数字の入力"));
    setWindowTitle(QStringLiteral(" "));
    setGeometry(kInputLeft, kInputTop, kInputEditWidth + 3 * kInputButtonWidth, kInputHeight);
    edit_->setObjectName(QStringLiteral("1000"));
    edit_->setAccessibleName(QCoreApplication::translate("NumberInputBox", "線の数字"));
    edit_->setAccessibleDescription(QCoreApplication::translate(
        "NumberInputBox", "数字を空白かコンマで区切って入力し、Enter で次の線へ進みます"));
    edit_->setGeometry(0, 0, kInputEditWidth, kInputHeight);
    edit_->installEventFilter(this);
    AddButton(this, QT_TRANSLATE_NOOP("NumberInputBox", "前"),
              QT_TRANSLATE_NOOP("NumberInputBox", "前の線"), kInputPrevious, kInputEditWidth);
    AddButton(this, QT_TRANSLATE_NOOP("NumberInputBox", "後"),
              QT_TRANSLATE_NOOP("NumberInputBox", "次の線"), kInputNext,
              kInputEditWidth + kInputButtonWidth);
    AddButton(this, QT_TRANSLATE_NOOP("NumberInputBox", "終"),
              QT_TRANSLATE_NOOP("NumberInputBox", "入力を終える"), kInputFinish,
              kInputEditWidth + 2 * kInputButtonWidth);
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
