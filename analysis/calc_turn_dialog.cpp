// The maximum-answers dialog: one edit field, refused values keep it open without a word.
#include "analysis/calc_turn_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vanoria {
namespace {

// Builds and runs the modal dialog for the answer limit. It doesn't judge the text itself: OK
// passes it to the accept callback, whose result decides whether the dialog closes, while cancel
// closes it without calling accept.
constexpr int kCalcTurnTextChars = 63;

bool& DialogOpen() {
    static bool open = false;
    return open;
}

}  // namespace

void EditCalcTurnDialog(QWidget* owner, int calcTurn,
                        const std::function<int(const std::string&)>& accept) {
    if (DialogOpen()) return;
    DialogOpen() = true;
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("EDITCALCTURN"));
    dialog.setWindowTitle(QCoreApplication::translate("CalcTurnDialog", "多解答時の最大解答数"));
    auto* edit = new QLineEdit(QString::number(calcTurn), &dialog);
    edit->setObjectName(QStringLiteral("1020"));
    edit->setAccessibleName(dialog.windowTitle());
    edit->setMaxLength(kCalcTurnTextChars);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("CalcTurnDialog", "ｷｬﾝｾﾙ"), &dialog);
    cancel->setObjectName(QStringLiteral("2"));
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(edit, 0, 0);
    grid->addWidget(
        new QLabel(QCoreApplication::translate("CalcTurnDialog", "2 から 32767 まで"), &dialog), 0,
        1);
    grid->addWidget(ok, 1, 0);
    grid->addWidget(cancel, 1, 1);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        if (accept(edit->text().toStdString())) dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.exec();
    DialogOpen() = false;
}

}  // namespace vanoria
