// The message box: the program's icon, one text and an OK button.
#include "shell/message_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/core_words.h"
#include "resources/resource_pictures.h"

namespace vanoria {
namespace {

constexpr int kMinTextWidth = 200;
// Of the screen's width, what the text may take; the frame, the icon and the margins need the
// rest.
constexpr double kScreenShare = 0.8;

// Wide enough for the longest line (a long path has no place to wrap), within the screen.
int TextWidth(const QLabel& label, QWidget* owner) {
    int widest = kMinTextWidth;
    for (const QString& line : label.text().split(QLatin1Char('\n')))
        widest = std::max(widest, label.fontMetrics().horizontalAdvance(line) + 1);
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return widest;
    return std::min(widest, int(screen->availableGeometry().width() * kScreenShare));
}

}  // namespace

int ShowMessage(QWidget* owner, const QString& text) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("ErrorMessage"));
    dialog.setWindowTitle(QCoreApplication::translate("MessageDialog", "メッセージ"));
    dialog.setWindowIcon(ProgramIcon());
    auto* icon = new QLabel(&dialog);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(QStringLiteral("messageText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(TextWidth(*label, owner));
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
    return ShowMessage(QApplication::activeWindow(), CoreWords(utf8Text));
}

}  // namespace vanoria
