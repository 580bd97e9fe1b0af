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
#include "dialogs/tool_window.h"

namespace vanoria {
namespace {

constexpr const char* kTextStale = QT_TRANSLATE_NOOP("LogicStatWindow", "変更後は未計算");

struct LogicStatState {
    QPointer<QDialog> window;
    LogicStatTexts texts{QString(), 0,
                         QString(), QCoreApplication::translate("LogicStatWindow", "閉じる"),
                         QString(), false};
    std::function<bool()> stopHandler;
};

LogicStatState& Stat() {
    static LogicStatState state;
    return state;
}

template <typename Widget>
Widget* Control(const char* id) {
    // Null while the window is closed, which lets the setters run at any time.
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
    if (auto* progress = Control<QLabel>("progress")) {
        progress->setText(t.progress);
        progress->setVisible(!t.progress.isEmpty());
    }
    // The labels keep their texts: greyed, they still say what was found before the change.
    for (const char* id : {"1042", "1043", "progress"})
        if (auto* label = Control<QLabel>(id)) label->setEnabled(!t.stale);
    if (auto* note = Control<QLabel>("stale")) note->setVisible(t.stale);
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
    MakeToolWindow(window, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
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
    AddLabel(window, grid, QCoreApplication::translate("LogicStatWindow", kTextStale), 4, 0,
             "stale")
        ->hide();
    QLabel* progress = AddLabel(window, grid, QString(), 5, 0, "progress");
    grid->addWidget(progress, 5, 0, 1, 2);
    progress->hide();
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
    MoveBesideOwner(stat.window);
    ShowToolWindow(stat.window);
}

bool IsLogicStatOpen() {
    return !Stat().window.isNull();
}

void CloseLogicStat() {
    if (QDialog* window = Stat().window) {
        // Cleared before the delete, so that anything run during destruction already sees the
        // window as closed.
        Stat().window = nullptr;
        delete window;
    }
}

void SetStatusText(const QString& text) {
    Stat().texts.status = text;
    Stat().texts.stale = false;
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

void SetProgressText(const QString& text) {
    Stat().texts.progress = text;
    ShowTexts();
}

void SetLogicStatStale(bool stale) {
    if (Stat().texts.stale == stale) return;
    Stat().texts.stale = stale;
    ShowTexts();
}

void SetStopButtonHandler(std::function<bool()> handler) {
    // An empty handler is allowed: the button then just closes the window.
    Stat().stopHandler = std::move(handler);
}

LogicStatTexts CurrentLogicStatTexts() {
    return Stat().texts;
}

QWidget* LogicStatWindow() {
    return Stat().window;
}

}  // namespace vanoria
