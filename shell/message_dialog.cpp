// The message box: the program's icon, one text and an OK button.
#include "shell/message_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "resources/resource_pictures.h"

namespace vanoria {

int ShowMessage(QWidget* owner, const QString& text) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("ErrorMessage"));
    dialog.setWindowTitle(QStringLiteral("メッセージ"));
    dialog.setWindowIcon(ProgramIcon());
    auto* icon = new QLabel(&dialog);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(QStringLiteral("messageText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(200);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    // Escape closes through reject(), Enter through the default OK button.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(label, 1);
    auto* column = new QVBoxLayout(&dialog);
    column->addLayout(row);
    column->addWidget(buttons);
    dialog.exec();
    return 1;
}

int ShowMessage(const char* utf8Text) {
    return ShowMessage(QApplication::activeWindow(), QString::fromUtf8(utf8Text ? utf8Text : ""));
}

}  // namespace vanoria
