// The analysis menu: one analysis state for the program, its host and the menu handlers.
#include "analysis/analysis_window_commands.h"

#include <QCoreApplication>
#include <memory>

#include "analysis/analysis_run.h"
#include "analysis/calc_turn_dialog.h"
#include "analysis/core_words.h"
#include "analysis/desktop_analysis_host.h"
#include "analysis/logic_stat_window.h"

namespace vanoria {
namespace {

// Connects the analysis menu and the result window's button to one shared analysis state.
// InstallAnalysisWindows has to run first: it keeps the model and hooks, builds the host and then
// the state on top of it. RunAnalysisWindowCommand dispatches the menu ids, and a count started
// there stays inside AnalysisCommand, whose message pump can bring control back into these
// handlers. A second analyse command, the button and a closing program therefore end a count by
// raising a stop request rather than by tearing anything down.
constexpr int kMenuAnalyse = 1013;
constexpr int kMenuAnalysisResult = 40030;
constexpr int kMenuCalcTurn = 40035;

struct AnalysisWindows {
    Model* model = nullptr;
    int16_t* calcTurnSetting = nullptr;
    const int16_t* fastThreadsSetting = nullptr;
    AnalysisViewHooks hooks;
    std::unique_ptr<DesktopAnalysisHost> host;
    std::unique_ptr<AnalysisState> state;
};

AnalysisWindows& Windows() {
    static AnalysisWindows windows;
    return windows;
}

// The result window's button stops a running count and stays; otherwise it closes.
bool StopFromButton() {
    AnalysisWindows& w = Windows();
    if (!w.model || !w.model->analysisRunning) return false;
    w.state->stopRequest = 1;
    SetStopButtonText(CoreButtonWords(kTextClose));
    return true;
}

void Analyse(QWidget* owner) {
    AnalysisWindows& w = Windows();
    // Sampled before AnalysisCommand, because the pump can call this function again in mid-run.
    // The inner call sees false and so neither reloads the settings nor reports runningChanged a
    // second time.
    bool startsNow = !w.model->analysisRunning;
    if (startsNow && w.calcTurnSetting) w.state->calcTurn = *w.calcTurnSetting;
    if (startsNow && w.fastThreadsSetting) w.state->fastThreads = *w.fastThreadsSetting;
    w.host->SetOwner(owner);
    if (startsNow && w.hooks.runningChanged) w.hooks.runningChanged(true);
    AnalysisCommand(*w.model, *w.state);
    // A second choice during a run only asked the first to stop; the first one finishes up.
    if (!startsNow) return;
    if (w.calcTurnSetting) *w.calcTurnSetting = int16_t(w.state->calcTurn);
    if (w.hooks.runningChanged) w.hooks.runningChanged(false);
}

void EditCalcTurn(QWidget* owner) {
    AnalysisWindows& w = Windows();
    int current = w.calcTurnSetting ? *w.calcTurnSetting : w.state->calcTurn;
    EditCalcTurnDialog(owner, current, [&w](const std::string& text) {
        // Loaded first because empty text also closes the dialog without taking a value. With a
        // setting of 100 and a state still at 32, the write-back below then stores 100 again
        // instead of 32.
        if (w.calcTurnSetting) w.state->calcTurn = *w.calcTurnSetting;
        int closes = AcceptCalcTurnText(*w.state, text);
        if (closes && w.calcTurnSetting) *w.calcTurnSetting = int16_t(w.state->calcTurn);
        return closes;
    });
}

}  // namespace

void InstallAnalysisWindows(Model& model, int16_t* calcTurnSetting, AnalysisViewHooks hooks) {
    AnalysisWindows& w = Windows();
    w.model = &model;
    w.calcTurnSetting = calcTurnSetting;
    w.hooks = std::move(hooks);
    // The host is built from w.hooks, so the hooks must already have been moved there, and the
    // state needs the finished host.
    w.host = std::make_unique<DesktopAnalysisHost>(w.hooks);
    w.state = std::make_unique<AnalysisState>(*w.host);
    SetStopButtonHandler(StopFromButton);
}

void SetFastThreadsSetting(const int16_t* setting) {
    Windows().fastThreadsSetting = setting;
}

void RemoveAnalysisWindows() {
    AnalysisWindows& w = Windows();
    CloseLogicStat();
    SetStopButtonHandler({});
    // The state holds a plain pointer to the host, so it goes first. Once it is null,
    // RunAnalysisWindowCommand returns at once and LastAnalysisState gives nullptr.
    w.state.reset();  // releases the undo logs
    w.host.reset();
    w.model = nullptr;
    w.calcTurnSetting = nullptr;
    w.fastThreadsSetting = nullptr;
}

bool IsAnalysisMenuCommand(int id) {
    return id == kMenuAnalyse || id == kMenuAnalysisResult || id == kMenuCalcTurn ||
           id == kMenuAlgorithmAuto || id == kMenuAlgorithmSequential ||
           id == kMenuAlgorithmExtended || id == kMenuAlgorithmFast;
}

void RunAnalysisWindowCommand(QWidget* owner, int id) {
    AnalysisWindows& w = Windows();
    if (!w.state) return;
    switch (id) {
        case kMenuAnalyse:
            Analyse(owner);
            break;
        case kMenuAnalysisResult:
            OpenLogicStat(owner);
            break;
        case kMenuCalcTurn:
            EditCalcTurn(owner);
            break;
        case kMenuAlgorithmAuto:
        case kMenuAlgorithmSequential:
        case kMenuAlgorithmExtended:
        case kMenuAlgorithmFast:
            SetAlgorithm(*w.model, *w.state, id);
            break;
        default:
            break;
    }
}

void ResetAnalysisResultTexts() {
    SetStatusText(CoreWords(kTextNotCalculated));
    SetDifficultyText(0);
}

void SetAnalysisStatus(const char* utf8Text) {
    SetStatusText(CoreWords(utf8Text));
}

bool StopAnalysisForProgramClose() {
    AnalysisWindows& w = Windows();
    if (!w.state || !w.model || !w.model->analysisRunning) return false;
    // Raises the stop request as well as the closing flag, so the caller that gets true must let
    // the command return before it tears down the windows.
    RequestProgramClose(*w.state);
    return true;
}

const AnalysisState* LastAnalysisState() {
    return Windows().state.get();
}

bool AnalysisIsRunning() {
    AnalysisWindows& w = Windows();
    return w.model && w.model->analysisRunning;
}

}  // namespace vanoria
