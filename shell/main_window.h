// The main window: menu, three child views between two bars, mode switching, command dispatch.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "shell/main_menu.h"
#include "views/editor_state.h"

namespace vanoria {

struct HistoryChange;
class MainClient;
class ClueView;
class PictureView;
class FrameWindow;

class MainWindow : public QMainWindow, public EditorListener {
    Q_OBJECT
  public:
    explicit MainWindow(FrameWindow* frame);
    ~MainWindow() override;

    int Mode() const { return Editor().mode; }
    QAction* Action(int id) const { return menu_.Action(id); }
    MainClient* Client() const { return client_; }
    ClueView* ColumnClues() const { return columnClues_; }
    ClueView* RowClues() const { return rowClues_; }
    PictureView* Picture() const { return picture_; }

    // Runs a menu command as if it had been chosen.
    void Command(int id);
    void SetModeState(int oldMode, bool created);
    // The mode with the layer it shows (the player's progress or the picture) and a fresh undo
    // history; nothing is asked.
    void EnterMode(int mode);
    void UpdateTitle();
    // Enables and greys the menu for the mode and a running analysis.
    void RefreshMenuStates();
    // An analysis count runs: what would change the puzzle under it is greyed.
    void SetAnalysisBusy(bool busy);
    bool AnalysisBusy() const;
    void ComputeLayout(bool resetClueScroll);
    void PlaceChildWindows();
    // At start without a stored size: the window grows or shrinks to show the whole puzzle, as
    // far as the screen allows.
    void FitFirstWindowToPuzzle();
    // Opens recent entry i as the recent-file items do; 1 on success.
    int OpenRecent(int index);
    // Opens a file as the recent items and drops do: listed first once it opened, taken out of
    // the list when it could not be read. 1 on success.
    int OpenAndRemember(std::string path);
    void RebuildRecentMenu();

    // EditorListener
    void DocumentEdited() override;
    void ClueFramesGrown() override;
    void CursorCellChanged(CellPos old) override;
    void CurrentColorChanged() override;
    void HistoryChanged() override;
    void OpenNumberInput(bool isColumn, int line) override;
    void CloseNumberInput() override;
    void PictureCellPainted(int x, int y) override;
    bool ConfirmClueReplacement() override;
    void ZoomRequested(int steps, int px, int py) override;
    void PixelRatioChanged() override;

    // The cell size `mag`, the cell under picture-view pixel `anchor` staying under it as far as
    // the scroll range allows.
    void ZoomAround(int mag, QPoint anchor);
    // Ctrl+plus, Ctrl+minus (steps 1, -1) and Ctrl+0 (steps 0: the first cell size), around the
    // mouse when it is over the picture, else the keyboard's cursor, else the view's middle.
    void ZoomStep(int steps);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreateViews();
    void OnClientResized();
    void SwitchModeCommand();
    void ChangeMagnification();
    // The new cell size and the scroll offsets for it; the views and the layout follow.
    void ApplyMagnification(int mag, int scrollX, int scrollY);
    void EditSizesCommand();
    void UndoCommand(bool redo);
    void FollowUndo(const HistoryChange& change);
    void StoreOuterRect();
    void FitStoredOuterSize();
    void FitToPuzzle();
    void PlaceFirstPopups(const QRect& outer);
    bool CommandBuilt(int id) const;

    FrameWindow* frame_;
    MainMenu menu_;
    MainClient* client_ = nullptr;
    ClueView* columnClues_ = nullptr;
    ClueView* rowClues_ = nullptr;
    PictureView* picture_ = nullptr;
    bool outerSizeFixed_ = false;
    bool fitToPuzzle_ = false;
    bool analysisBusy_ = false;
};

// Ctrl+plus, Ctrl+minus and Ctrl+0 on the window.
void AddZoomShortcuts(MainWindow& window);
// The one main window, null before the first mode choice and after DestroyMainWindow.
MainWindow* TheMainWindow();
// Makes the main window on the first call; switches its mode afterwards.
void SetMode(FrameWindow* frame, int mode);
// (main window exists) ? its mode : 0.
int CurrentMode();
void UpdateTitle();
void DestroyMainWindow();
// Unchecks "全体画面ポップアップ(&A)" after the popup's own close box closed it.
void WholeViewClosedByUser();

}  // namespace vanoria
