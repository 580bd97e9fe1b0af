// The analysis result window "解析結果": status, difficulty, algorithm and the stop button.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vanoria {

// Modeless. If it is open already it is raised and a beep sounds.
void OpenLogicStat(QWidget* owner);
bool IsLogicStatOpen();
void CloseLogicStat();
// Each setter keeps its value for the next opening and shows it at once if the window is open.
// A new status is a new result: it is current until SetLogicStatStale says otherwise.
void SetStatusText(const QString& text);
void SetDifficultyText(long value);  // kNoDifficulty shows "-"
void SetAlgorithmText(const QString& text);
void SetStopButtonText(const QString& text);
// The count's time and work (empty before the first count).
void SetProgressText(const QString& text);
// The puzzle has changed since the shown result was found: the result is greyed and
// "変更後は未計算" stands under it, until the next result.
void SetLogicStatStale(bool stale);
// The button (id 1): the handler returns true when it stopped a running analysis (the window
// then stays); otherwise the button closes the window.
void SetStopButtonHandler(std::function<bool()> handler);

// What the window shows or would show when opened (for checks).
struct LogicStatTexts {
    QString status;
    long difficulty = 0;
    QString algorithm;
    QString button;
    QString progress;
    bool stale = false;
};
LogicStatTexts CurrentLogicStatTexts();
QWidget* LogicStatWindow();

}  // namespace vanoria
