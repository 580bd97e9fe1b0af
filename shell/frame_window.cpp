// The frame: start-up timer, mode choice, and the close that ends the event loop.
#include "shell/frame_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include "files/file_commands.h"
#include "shell/main_window.h"
#include "shell/mode_dialog.h"
#include "shell/recovery_keeper.h"
#include "shell/shell_analysis.h"
#include "shell/splash.h"

namespace vanoria {

FrameWindow::FrameWindow(int splashMilliseconds, QObject* parent)
    : QObject(parent), splashMilliseconds_(splashMilliseconds) {}

void FrameWindow::Start() {
    ShowSplash(nullptr, splashMilliseconds_);
    QTimer::singleShot(kModeDialogDelayMs, this, &FrameWindow::OnStartTimer);
}

void FrameWindow::OnStartTimer() {
    int mode = ChooseMode(nullptr, 0);
    if (mode == 0) {
        QCoreApplication::exit(0);
        return;
    }
    SetMode(this, mode);
}

void FrameWindow::Close() {
    // The analysis works on the model and paints into the views between its event pumps: it is
    // asked to stop, and the close comes back once it has returned.
    if (StopAnalysisForClose()) {
        QTimer::singleShot(kCloseRetryMs, this, &FrameWindow::Close);
        return;
    }
    // A second close that was already queued finds no window left to ask about.
    if (TheMainWindow() && !SavePrompt(TheMainWindow())) return;
    // Saved, or the user let the changes go: nothing is left to recover.
    RecoveryEnd(false);
    DestroyMainWindow();
    QCoreApplication::exit(0);
}

void FrameWindow::CloseWithoutAsking() {
    // A modal dialog runs an event loop of its own over the window about to go; it ends first.
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        modal->reject();
        QTimer::singleShot(kCloseRetryMs, this, &FrameWindow::CloseWithoutAsking);
        return;
    }
    if (StopAnalysisForClose()) {
        QTimer::singleShot(kCloseRetryMs, this, &FrameWindow::CloseWithoutAsking);
        return;
    }
    DestroyMainWindow();
    QCoreApplication::exit(0);
}

}  // namespace vanoria
