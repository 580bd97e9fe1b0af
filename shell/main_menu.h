// The main window's menu bar: every command with its id, caption, separators and check marks.
#pragma once

#include <QHash>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace vanoria {

struct MainMenu {
    QHash<int, QAction*> actions;  // by command id
    QMenu* fileMenu = nullptr;
    QMenu* algorithmMenu = nullptr;
    QMenu* aidMenu = nullptr;

    QAction* Action(int id) const { return actions.value(id, nullptr); }
};

// Commands that replace the puzzle, change its sizes or rewrite its cells.
bool ChangesPuzzleUnderAnalysis(int id);
// Those and the commands that would change what a running analysis was started with: greyed
// and ignored while one runs.
bool HeldOffDuringAnalysis(int id);

// Fills `bar`; every action carries its id as data.
MainMenu BuildMainMenu(QMenuBar* bar);

}  // namespace vanoria
