// The main window: creation, modes and their menu states, title, layout of the child views.
#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "dialogs/tool_window.h"
#include "files/file_commands.h"
#include "files/recent_files.h"
#include "model/sjis.h"
#include "play/color_sum_window.h"
#include "play/stopwatch.h"
#include "resources/resource_pictures.h"
#include "shell/aid_commands.h"
#include "shell/app_state.h"
#include "shell/clue_question.h"
#include "shell/collection_session.h"
#include "shell/frame_window.h"
#include "shell/main_client.h"
#include "shell/menu_ids.h"
#include "shell/player_table_commands.h"
#include "shell/recovery_keeper.h"
#include "shell/result_freshness.h"
#include "shell/shell_analysis.h"
#include "shell/tool_commands.h"
#include "shell/window_fit.h"
#include "views/cell_tiles.h"
#include "views/clue_view.h"
#include "views/number_fonts.h"
#include "views/number_input.h"
#include "views/picture_view.h"
#include "views/pixel_ratio.h"
#include "views/position_text.h"
#include "views/toolbox.h"
#include "views/view_cursors.h"
#include "views/whole_picture_view.h"
#include "views/whole_view_tiles.h"

namespace vanoria {
namespace {

// Creates and tears down the main window with its menu, fonts, tiles, cursors and three child
// views, and keeps title, menu states and geometry in step with the mode. SetMode is the way in:
// it stores the new mode, builds the window if there is none, lets SetModeState bring everything
// up to date, and shows a new window last. From then on the editor reports changes through the
// listener methods, which recompute the layout, redraw markers or refresh menus. Settings, puzzle
// and editor state are shared through App() and Editor(), and an analysis blocks mouse edits,
// drops and some commands.
constexpr int kFrameSettleMs = 500;

QPointer<MainWindow>& MainWindowPointer() {
    // A QPointer turns null by itself when the window is destroyed, so callers of TheMainWindow()
    // test for null instead of holding a stale pointer.
    static QPointer<MainWindow> window;
    return window;
}

struct ModeMenuState {
    int id;
    bool enabled[3];  // number input, picture making, solving
};
const ModeMenuState kModeMenuStates[] = {
    {kCmdEditSize, {true, true, false}},    {kCmdComments, {true, true, false}},
    {kCmdInvert, {false, true, false}},     {kCmdTimerReset, {false, false, true}},
    {kCmdPause, {false, false, true}},      {kCmdInsertLine, {true, false, false}},
    {kCmdDeleteLine, {true, false, false}},
};

const char* ModeWord(int mode) {
    switch (mode) {
        case kModeNumberInput:
            return QT_TRANSLATE_NOOP("MainWindow", "問題入力");
        case kModePicture:
            return QT_TRANSLATE_NOOP("MainWindow", "問題作成");
        default:
            return QT_TRANSLATE_NOOP("MainWindow", "ロジックを解く");
    }
}

}  // namespace

// The popup's close box turns its setting off; the menu's check mark follows.
void WholeViewClosedByUser() {
    // setChecked does not emit triggered, so the mark changes without running the command again.
    // The popup may also close when there is no main window.
    if (MainWindow* window = TheMainWindow()) window->Action(kCmdWholeViewPopup)->setChecked(false);
}

MainWindow::MainWindow(FrameWindow* frame) : frame_(frame) {
    setObjectName(QStringLiteral("DezoDaraz"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    AppState& app = App();
    EditorState& editor = Editor();
    editor.pendingLineCommand = kLineCommandNone;
    editor.listener = this;
    MainWindowPointer() = this;

    menu_ = BuildMainMenu(menuBar());
    ConnectAidMenu(menu_.aidMenu);
    for (QAction* action : menu_.actions) {
        int id = action->data().toInt();
        connect(action, &QAction::triggered, this, [this, id] { Command(id); });
    }
    RebuildRecentMenu();
    InitNumberFont();
    CreateNumberFonts();
    CreateCellTiles();
    RedrawWholeViewTiles();
    SelectAlgorithm(this, kCmdAlgorithmAuto);

    setWindowTitle(QString::fromUtf8(kProgramTitle));
    setWindowIcon(ProgramIcon());

    ViewCursors& cursors = Cursors();
    cursors.numInsert = LoadCursorResource(QStringLiteral("NumInsertCursor"));
    cursors.numDelete = LoadCursorResource(QStringLiteral("NumDeleteCursor"));
    cursors.numEdit = LoadCursorResource(QStringLiteral("NumEditCursor"));
    cursors.drawMagic = LoadCursorResource(QStringLiteral("DrawMagicCursor"));

    fitToPuzzle_ = app.fitFirstWindow;
    FitStoredWindowRect(app.settings);
    FitStoredPopupRects(app.settings, StopwatchSize());
    move(app.settings.EditX, app.settings.EditY);
    resize(app.settings.EditWidth, app.settings.EditHeight);

    client_ = new MainClient(this);
    setCentralWidget(client_);
    PlaceToolbox(*this);
    MainLayout& layout = client_->Layout();
    InitialLayout(layout, client_->width(), client_->height());
    ComputeLayout(true);
    CreateViews();
    connect(client_, &MainClient::LayoutChanged, this, &MainWindow::PlaceChildWindows);
    connect(client_, &MainClient::ClientResized, this, &MainWindow::OnClientResized);
    if (app.settings.AllViewPopup) OpenWholePictureView(this, WholeViewClosedByUser);

    setAcceptDrops(true);
    AddZoomShortcuts(*this);
}

MainWindow::~MainWindow() {
    EditorState& editor = Editor();
    // Detaches only if the editor still reports to this window, so a listener installed since then
    // is kept. The replacement is an object, not null.
    if (editor.listener == this) editor.listener = &EditorListener::None();
    // The toolbox and the views go first (they unregister themselves), then what they drew with.
    CloseStopwatch();
    CloseWholePictureView();
    DestroyToolbox();
    CloseColorSumWindow();
    // Deleting a child widget removes it from its parent, so client_ will not delete the views a
    // second time.
    delete picture_;
    delete rowClues_;
    delete columnClues_;
    DeleteNumberFonts();
    DestroyCellTiles();
    ReleaseWholeViewTiles();
    if (MainWindowPointer() == this) MainWindowPointer() = nullptr;
}

// The analysis works on the cells and the clues between its event pumps: mouse edits in the
// views wait until it has finished (their scroll bars stay usable).
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // Returning true swallows the event before the view sees it. Keys and the wheel are
            // not in the list and pass through.
            if (AnalysisBusy()) return true;
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::CreateViews() {
    ChildRects rects = ChildRectsOf(client_->Layout());
    // In the clue views and their scroll functions, true stands for the column clues and false for
    // the row clues.
    columnClues_ = new ClueView(true, client_);
    columnClues_->setObjectName(QStringLiteral("KivNemwaNumXClass"));
    columnClues_->setGeometry(rects.columnClues);
    rowClues_ = new ClueView(false, client_);
    rowClues_->setObjectName(QStringLiteral("KivNemwaNumYClass"));
    rowClues_->setGeometry(rects.rowClues);
    picture_ = new PictureView(client_);
    picture_->setObjectName(QStringLiteral("KivNemwaEditViewClass"));
    picture_->setGeometry(rects.picture);
    for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(columnClues_),
                                      static_cast<QAbstractScrollArea*>(rowClues_),
                                      static_cast<QAbstractScrollArea*>(picture_)}) {
        // Mouse events on the cells go to the viewport, while the scroll bars are separate
        // widgets. Filtering the viewport alone is what leaves the bars working.
        view->viewport()->installEventFilter(this);
    }
    UpdatePictureScrollRanges(1);
    UpdateClueScrollRange(true);
    UpdateClueScrollRange(false);
    // Done after the views are created, because a new child widget is stacked above its existing
    // siblings.
    client_->RaiseOverlay();
}

void MainWindow::ComputeLayout(bool resetClueScroll) {
    if (resetClueScroll) {
        Editor().columnClueScroll = 0;
        Editor().rowClueScroll = 0;
    }
    vanoria::ComputeLayout(client_->Layout(), Editor().ShownMag(), App().model.NumberSize);
}

// A cell takes another logical size at the new ratio: the frames and the picture make room
// for it, as for a new cell size.
void MainWindow::PixelRatioChanged() {
    if (!columnClues_) return;
    ComputeLayout(false);
    UpdatePictureScrollRanges(0);
    client_->UpdateMarkers();
    PlaceChildWindows();
}

void MainWindow::PlaceChildWindows() {
    // The views are null until CreateViews has run. The function places them by the layout as it
    // stands and never recomputes it, so a caller that needs new sizes runs ComputeLayout first.
    if (!columnClues_) return;
    ChildRects rects = ChildRectsOf(client_->Layout());
    columnClues_->setGeometry(rects.columnClues);
    rowClues_->setGeometry(rects.rowClues);
    picture_->setGeometry(rects.picture);
    UpdateClueScrollRange(true);
    UpdateClueScrollRange(false);
    client_->update();
}

void MainWindow::OnClientResized() {
    MainLayout& layout = client_->Layout();
    // Starts over from the client size, so the clue frames return to their full size and bars
    // dropped elsewhere lose their place. SetModeState also comes here on a change of mode.
    InitialLayout(layout, client_->width(), client_->height());
    ComputeLayout(true);
    PlaceChildWindows();
}

void MainWindow::StoreOuterRect() {
    // The place to come back to is the window's own, not the screen's.
    if (isFullScreen()) return;
    QRect outer = frameGeometry();
    Settings& settings = App().settings;
    settings.EditX = int16_t(outer.x());
    settings.EditY = int16_t(outer.y());
    if (outerSizeFixed_) {
        settings.EditWidth = int16_t(outer.width());
        settings.EditHeight = int16_t(outer.height());
    }
}

// The stored size is the outer one. A window manager may add its frame only after the window
// is shown; the inner size gives way to the stored outer one as soon as the frame is known, and
// a platform without frames is taken as it is after a moment.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (outerSizeFixed_) return;
    FitStoredOuterSize();
    QTimer::singleShot(kFrameSettleMs, this, [this] {
        outerSizeFixed_ = true;
        fitToPuzzle_ = false;
    });
}

void MainWindow::FitStoredOuterSize() {
    const Settings& settings = App().settings;
    QSize frame = frameGeometry().size() - size();
    if (!frame.isEmpty()) outerSizeFixed_ = true;
    if (fitToPuzzle_) {
        FitToPuzzle();
        return;
    }
    resize(settings.EditWidth - frame.width(), settings.EditHeight - frame.height());
}

void MainWindow::FitFirstWindowToPuzzle() {
    if (fitToPuzzle_) FitToPuzzle();
}

// The menu bar and the frame come on top of the client area the puzzle needs; the screen's
// available area is the limit, and the window moves to stay inside it.
void MainWindow::FitToPuzzle() {
    // The size a cell takes depends on the screen's ratio, known before the views first paint.
    AdoptPixelRatio(devicePixelRatioF());
    const Model& model = App().model;
    const QSize client = ClientSizeForPuzzle(Editor().ShownMag(), model.DrawSize, model.NumberSize,
                                             client_->Layout().toolboxMargin);
    QSize inner = client + (size() - client_->size());
    // A small puzzle does not fold the menu away.
    inner.setWidth(std::max(inner.width(), menuBar()->sizeHint().width()));
    const QSize frame = frameGeometry().size() - size();
    const QRect outer = FitOnScreen(QRect(frameGeometry().topLeft(), inner + frame));
    move(outer.topLeft());
    resize(outer.size() - frame);
    PlaceFirstPopups(outer);
}

// The stopwatch and the whole-picture view have no stored places either: they go beside the
// window as it is now, where they cover neither it nor each other if the screen has room.
void MainWindow::PlaceFirstPopups(const QRect& outer) {
    Settings& settings = App().settings;
    QScreen* screen = this->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize watchSize = StopwatchSize();
    const QRect watch = PlaceBeside(watchSize, outer, area, {});
    const QRect view =
        PlaceBeside(QSize(settings.AllViewWidth, settings.AllViewHeight), outer, area, {watch});
    settings.StopWatchX = int16_t(watch.x());
    settings.StopWatchY = int16_t(watch.y());
    settings.AllViewX = int16_t(view.x());
    settings.AllViewY = int16_t(view.y());
    if (QWidget* stopwatch = TheStopwatch()) stopwatch->move(watch.topLeft());
    if (QWidget* whole = TheWholePictureView()) whole->move(view.topLeft());
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A move can be the first event after the window manager has added its frame, seen here as an
    // outer size that differs from the inner one.
    if (!outerSizeFixed_ && isVisible() && frameGeometry().size() != size()) FitStoredOuterSize();
    StoreOuterRect();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    StoreOuterRect();
}

void MainWindow::SetModeState(int oldMode, bool created) {
    int mode = Mode();
    UpdateTitle();
    AppState& app = App();
    if (!created && oldMode != mode) {
        PlaceToolbox(*this);
        OnClientResized();
    }
    // Another mode shows the board again.
    if (oldMode != mode) SetPaused(*this, false);
    if (mode == kModeSolving && (created || oldMode != kModeSolving))
        ShowStopwatch(this);
    else if (mode != kModeSolving)
        CloseStopwatch();
    if (created) RepaintWholeViewCells();
    if ((!created && oldMode != mode) || app.model.analysisShown) {
        RepaintWholeViewCells();
        RepaintColumnClues();
        RepaintRowClues();
        RepaintPictureCells();
    }
    app.model.analysisShown = 0;
    RefreshMenuStates();
    // The player's results belong to the layer the switch has just replaced.
    CheckResultsCurrent();
    // The keys go to the grid from the start.
    if (QWidget* picture = Picture()) picture->setFocus();
}

bool MainWindow::CommandBuilt(int id) const {
    return AnalysisCommandBuilt(id);
}

void MainWindow::RefreshMenuStates() {
    int mode = Mode();
    bool running = AnalysisBusy();
    for (QAction* action : menu_.actions) {
        int id = action->data().toInt();
        bool enabled = CommandBuilt(id) && !(running && HeldOffDuringAnalysis(id));
        for (const ModeMenuState& state : kModeMenuStates) {
            if (state.id == id && mode >= 1 && mode <= 3)
                enabled = enabled && state.enabled[mode - 1];
        }
        if (id >= kCmdRecentFirst && id <= kCmdRecentLast) {
            enabled = enabled && !App().settings.recentFiles[id - kCmdRecentFirst].empty();
        }
        if (id == kCmdUndo) enabled = enabled && HistoryCanUndo(App().history);
        if (id == kCmdRedo) enabled = enabled && HistoryCanRedo(App().history);
        action->setEnabled(enabled);
    }
    const Settings& settings = App().settings;
    Action(kCmdColorBoxes)->setChecked(settings.ColorNumBorder);
    Action(kCmdColorSymbols)->setChecked(settings.ColorSymbols);
    Action(kCmdToolboxPopup)->setChecked(settings.ToolBoxPopup);
    Action(kCmdWholeViewPopup)->setChecked(settings.AllViewPopup);
    ShowPlayerTableChecks(*this);
}

void MainWindow::UpdateTitle() {
    AppState& app = App();
    int mode = Mode();
    QString text = mode == kModeSolving
                       ? QString::fromStdString(SjisToUtf8(app.model.problemComment))
                       : QString::fromStdString(app.currentPath);
    // "[*]" is where the desktop shows that the puzzle has unsaved changes.
    setWindowTitle(QStringLiteral("%1 %2 : %3[*]")
                       .arg(QString::fromUtf8(kProgramTitle),
                            QCoreApplication::translate("MainWindow", ModeWord(mode)), text));
    setWindowModified(app.model.documentChanged != 0);
    RecoveryNoteState();
}

void MainWindow::RebuildRecentMenu() {
    // The list comes first; the refresh then greys the slots that are empty.
    RecentRebuildMenu(menu_.fileMenu, App().settings);
    RefreshMenuStates();
}

void MainWindow::SetAnalysisBusy(bool busy) {
    analysisBusy_ = busy;
    RefreshMenuStates();
}

bool MainWindow::AnalysisBusy() const {
    // Either source is enough: the window's own flag or the model's mark of a running analysis.
    return analysisBusy_ || App().model.analysisRunning;
}

void MainWindow::DocumentEdited() {
    UpdateTitle();
    CheckResultsCurrent();
}

void MainWindow::HistoryChanged() {
    RefreshMenuStates();
    UpdateTitle();
    CheckResultsCurrent();
    // Strokes, keys, resets, undo and redo all end here.
    CollectionPuzzleEdited();
}

void MainWindow::ClueFramesGrown() {
    ComputeLayout(false);
    PlaceChildWindows();
}

void MainWindow::CursorCellChanged(CellPos) {
    client_->UpdateMarkers();
    ShowCellPosition(Editor().cursorCell);
}

void MainWindow::PictureCellPainted(int x, int y) {
    RefreshWholeViewCell(x, y);
}

bool MainWindow::ConfirmClueReplacement() {
    return AskClueReplacement(this);
}

void MainWindow::CurrentColorChanged() {
    RepaintToolbox();
}

void MainWindow::OpenNumberInput(bool isColumn, int line) {
    vanoria::OpenNumberInput(isColumn, isColumn ? line : 0, isColumn ? 0 : line);
}

void MainWindow::CloseNumberInput() {
    vanoria::CloseNumberInput();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The frame decides: it asks to save, then destroys this window.
    event->ignore();
    Command(kCmdClose);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Any URL is welcome at this stage; dropEvent checks that it is a local file. Of several files
    // dropped together, the first is opened.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    // A drop does not pass through the menu, so greyed items cannot hold it off and the test is
    // repeated here.
    if (AnalysisBusy()) return;
    std::string path = urls.first().toLocalFile().toStdString();
    // The length is counted in UTF-8 bytes, not characters: a kanji usually takes three. A path of
    // exactly kRecentPathBytes is already refused.
    if (path.size() >= std::size_t(kRecentPathBytes)) return;
    // Listed only once it opened: a failed drop must not push out the oldest entry.
    OpenAndRemember(path);
}

MainWindow* TheMainWindow() {
    return MainWindowPointer().data();
}

int CurrentMode() {
    MainWindow* window = TheMainWindow();
    // 0 means there is no window.
    return window ? window->Mode() : 0;
}

void UpdateTitle() {
    if (MainWindow* window = TheMainWindow()) window->UpdateTitle();
}

void SetMode(FrameWindow* frame, int mode) {
    EditorState& editor = Editor();
    int oldMode = editor.mode;
    EndPictureDrag();
    editor.mode = int16_t(mode);
    MainWindow* window = TheMainWindow();
    bool created = false;
    if (!window) {
        editor.scrollX = 0;
        editor.scrollY = 0;
        window = new MainWindow(frame);
        created = true;
    }
    window->SetModeState(oldMode, created);
    if (created) {
        window->show();
        ApplyFullScreen(*window);
        AppState& app = App();
        if (app.openAtStart) {
            app.openAtStart = false;
            window->Command(kCmdRecentFirst);
        }
        window->FitFirstWindowToPuzzle();
        OfferLeftRecoveryCopies(window);
    }
}

void DestroyMainWindow() {
    if (MainWindow* window = TheMainWindow()) {
        window->hide();
        // Deletes at once rather than through the event loop, so TheMainWindow() is null when this
        // returns. Without a window the function does nothing.
        delete window;
    }
}

}  // namespace vanoria
