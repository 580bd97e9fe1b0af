// The analysis menu of the desktop program: analyse, algorithms, answer limit, result window.
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace vanoria {

struct Model;

// What the analysis needs of the main window and the picture view; the shell fills it in.
struct AnalysisViewHooks {
    std::function<void(int x, int y)> paintMarkedCell;
    std::function<void(int x, int y, int hasColor)> paintColoredCell;
    std::function<void()> repaintPictureGrid;
    std::function<void()> invalidatePictureView;
    std::function<void()> invalidateWholeView;
    std::function<void()> flushPictureView;
    std::function<int()> currentMode;
    std::function<void(const char* utf8Text)> showMessage;
    std::function<void(int menuId, bool checked)> checkMenuItem;
    // A count starts or ends: the menu greys or restores what must not run meanwhile.
    std::function<void(bool running)> runningChanged;
};

// `calcTurnSetting` is the settings value the limit is read from and written back to.
void InstallAnalysisWindows(Model& model, int16_t* calcTurnSetting, AnalysisViewHooks hooks);
// The settings value the fast engine's thread count is read from at the start of each count.
void SetFastThreadsSetting(const int16_t* setting);
void RemoveAnalysisWindows();

bool IsAnalysisMenuCommand(int id);
// 1013 analyse, 40030 result window, 40031..40033 and 40036 algorithms, 40035 answer limit.
void RunAnalysisWindowCommand(QWidget* owner, int id);
// "未計算" and difficulty 0.
void ResetAnalysisResultTexts();
void SetAnalysisStatus(const char* utf8Text);
// The program is closing: a running count stops after its current run. True while one runs.
bool StopAnalysisForProgramClose();
bool AnalysisIsRunning();
struct AnalysisState;
// The state the last analysis command left (its outcome, the fast engine's answers); nullptr
// before the windows are installed.
const AnalysisState* LastAnalysisState();

}  // namespace vanoria
