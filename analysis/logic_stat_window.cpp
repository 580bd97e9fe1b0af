// The analysis result window; its texts live on while it is closed.
#include "analysis/logic_stat_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "analysis/analysis_host.h"

namespace vanoria {
namespace {

struct LogicStatState {
    QPointer<QDialog> window;
    LogicStatTexts texts{QString(), 0, QString(),
                         QCoreApplication::translate("LogicStatWindow", "閉じる")};
    std::function<bool()> stopHandler;
};

LogicStatState& Stat() {
    static LogicStatState state;
    return state;
}

template <typename Widget>
Widget* Control(const char* id) {
    QDialog* window = Stat().window;
    return window ? window->findChild<Widget*>(QString::fromLatin1(id)) : nullptr;
}

void ShowTexts() {
    const LogicStatTexts& t = Stat().texts;
    if (auto* status = Control<QLabel>("1042")) status->setText(t.status);
    if (auto* difficulty = Control<QLabel>("1043"))
        difficulty->setText(t.difficulty == kNoDifficulty ? QStringLiteral("-")
                                                          : QString::number(t.difficulty));
    if (auto* algorithm = Control<QLabel>("1044")) algorithm->setText(t.algorithm);
    if (auto* button = Control<QPushButton>("1")) button->setText(t.button);
}

QLabel* AddLabel(QDialog* window, QGridLayout* grid, const QString& text, int row, int column,
                 const char* id = nullptr) {
    auto* label = new QLabel(text, window);
    if (id) label->setObjectName(QString::fromLatin1(id));
    grid->addWidget(label, row, column);
    return label;
}

QDialog* MakeWindow(QWidget* owner) {
    auto* window = new QDialog(owner);
    window->setObjectName(QStringLiteral("LogicStat"));
    window->setWindowTitle(QCoreApplication::translate("LogicStatWindow", "解析結果"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    auto* grid = new QGridLayout(window);
    AddLabel(window, grid,
             QCoreApplication::translate("LogicStatWindow", "解析情報と解析結果を表示します。"), 0,
             0);
    auto* button = new QPushButton(window);
    button->setObjectName(QStringLiteral("1"));
    button->setDefault(true);
    grid->addWidget(button, 0, 1, Qt::AlignRight);
    AddLabel(window, grid, QCoreApplication::translate("LogicStatWindow", "回答："), 1, 0);
    AddLabel(window, grid, QString(), 1, 1, "1042");
    AddLabel(window, grid, QCoreApplication::translate("LogicStatWindow", "難易度："), 2, 0);
    AddLabel(window, grid, QString(), 2, 1, "1043")
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(window, grid, QCoreApplication::translate("LogicStatWindow", "設定アルゴリズム："), 3,
             0);
    AddLabel(window, grid, QString(), 3, 1, "1044");
    QObject::connect(button, &QPushButton::clicked, window, [window] {
        const auto& handler = Stat().stopHandler;
        if (handler && handler()) return;
        window->close();
    });
    return window;
}

}  // namespace

void OpenLogicStat(QWidget* owner) {
    LogicStatState& stat = Stat();
    if (stat.window) {
        stat.window->raise();
        stat.window->activateWindow();
        QApplication::beep();
        return;
    }
    stat.window = MakeWindow(owner);
    ShowTexts();
    stat.window->show();
}

bool IsLogicStatOpen() {
    return !Stat().window.isNull();
}

void CloseLogicStat() {
    if (QDialog* window = Stat().window) {
        Stat().window = nullptr;
        delete window;
    }
}

void SetStatusText(const QString& text) {
    Stat().texts.status = text;
    ShowTexts();
}

void SetDifficultyText(long value) {
    Stat().texts.difficulty = value;
    ShowTexts();
}

void SetAlgorithmText(const QString& text) {
    Stat().texts.algorithm = text;
    ShowTexts();
}

void SetStopButtonText(const QString& text) {
    Stat().texts.button = text;
    ShowTexts();
}

void SetStopButtonHandler(std::function<bool()> handler) {
    Stat().stopHandler = std::move(handler);
}

LogicStatTexts CurrentLogicStatTexts() {
    return Stat().texts;
}

QWidget* LogicStatWindow() {
    return Stat().window;
}

}  // namespace vanoria
