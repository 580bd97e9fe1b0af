// The view menu's commands for the player's table.
#include "shell/player_table_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

#include "play/stopwatch.h"
#include "shell/app_state.h"
#include "shell/main_client.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "views/clue_view.h"
#include "views/cursor_lines.h"
#include "views/picture_view.h"
#include "views/player_marks.h"

namespace vanoria {
namespace {

const QString kPauseLabelName = QStringLiteral("pauseLabel");

struct CrossOffItem {
    int id;
    CrossOffChoice choice;
};
constexpr CrossOffItem kCrossOffItems[] = {
    {kCmdCrossOffNone, kCrossOffNone},
    {kCmdCrossOffCompleteLines, kCrossOffCompleteLines},
    {kCmdCrossOffEachNumber, kCrossOffEachNumber},
};

}  // namespace

void SetPaused(MainWindow& window, bool paused) {
    if (paused == StopwatchPaused()) return;
    PauseStopwatch(paused);
    for (QWidget* view :
         {static_cast<QWidget*>(window.Picture()), static_cast<QWidget*>(window.ColumnClues()),
          static_cast<QWidget*>(window.RowClues())})
        if (view) view->setVisible(!paused);
    if (MainClient* client = window.Client()) {
        auto* label = client->findChild<QLabel*>(kPauseLabelName);
        if (!label && paused) {
            label = new QLabel(QCoreApplication::translate("PlayerTable", "一時停止"), client);
            label->setObjectName(kPauseLabelName);
            label->setAlignment(Qt::AlignCenter);
            QObject::connect(client, &MainClient::ClientResized, label,
                             [label, client] { label->setGeometry(client->rect()); });
        }
        if (label) {
            label->setGeometry(client->rect());
            label->setVisible(paused);
        }
    }
    if (!paused && window.Picture()) window.Picture()->setFocus();
    if (QAction* action = window.Action(kCmdPause)) action->setChecked(paused);
}

void ApplyFullScreen(MainWindow& window) {
    const bool full = App().settings.FullScreen;
    if (full == window.isFullScreen()) return;
    if (full)
        window.showFullScreen();
    else
        window.showNormal();
}

bool RunPlayerTableCommand(MainWindow& window, int id) {
    Settings& settings = App().settings;
    if (id == kCmdFullScreen) {
        settings.FullScreen = !window.isFullScreen();
        ApplyFullScreen(window);
        ShowPlayerTableChecks(window);
        return true;
    }
    if (id == kCmdPause) {
        SetPaused(window, window.Mode() == kModeSolving && !StopwatchPaused());
        return true;
    }
    bool handled = false;
    for (const CrossOffItem& item : kCrossOffItems) {
        if (item.id != id) continue;
        settings.CrossOffNumbers = item.choice;
        handled = true;
    }
    if (id == kCmdShowContradictions) {
        settings.ShowContradictions = !settings.ShowContradictions;
        handled = true;
    }
    if (id == kCmdHighlightCursorLines) {
        settings.HighlightCursorLines = !settings.HighlightCursorLines;
        ShowPlayerTableChecks(window);
        RepaintCursorLines();
        return true;
    }
    if (!handled) return false;
    NoteAllCellsChanged();
    // Turned off, the marks leave with a repaint of their own.
    RepaintColumnClues();
    RepaintRowClues();
    ShowPlayerTableChecks(window);
    return true;
}

void ShowPlayerTableChecks(const MainWindow& window) {
    const Settings& settings = App().settings;
    for (const CrossOffItem& item : kCrossOffItems)
        if (QAction* action = window.Action(item.id))
            action->setChecked(settings.CrossOffNumbers == item.choice);
    if (QAction* action = window.Action(kCmdShowContradictions))
        action->setChecked(settings.ShowContradictions);
    if (QAction* action = window.Action(kCmdHighlightCursorLines))
        action->setChecked(settings.HighlightCursorLines);
    if (QAction* action = window.Action(kCmdFullScreen)) action->setChecked(settings.FullScreen);
}

}  // namespace vanoria
