// An analysis host without windows: it remembers the dialog texts and stops on a flag.
#pragma once

#include <csignal>
#include <string>

#include "analysis/analysis_host.h"

namespace vanoria {

struct HeadlessHost : AnalysisHost {
    std::string status;
    long difficulty = 0;
    std::string algorithmName;
    std::string buttonText = "閉じる";
    std::string lastMessage;
    int mode = kModePicture;
    int dialogOpen = 0;
    // Set asynchronously (a signal handler): the next pump asks the analysis to stop.
    volatile std::sig_atomic_t* stopFlag = nullptr;

    void SetStatusText(const char* text) override { status = text; }
    void SetDifficultyText(long value) override { difficulty = value; }
    void SetAlgorithmText(const char* text) override { algorithmName = text; }
    void SetStopButtonText(const char* text) override { buttonText = text; }
    int IsResultDialogOpen() override { return dialogOpen; }
    void OpenResultDialog() override { dialogOpen = 1; }
    int PumpMessages() override { return stopFlag && *stopFlag ? 1 : 0; }
    int CurrentMode() override { return mode; }
    void ShowMessage(const char* text) override { lastMessage = text; }
};

}  // namespace vanoria
