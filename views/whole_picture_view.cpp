// The whole-picture view: its popup with the menu, the child that shows the cells, and the
// operations the rest of the program paints through.
#include "views/whole_picture_view.h"
#include "dialogs/tool_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "dialogs/color_dialog.h"
#include "dialogs/scale_dialog.h"
#include "model/clues.h"
#include "views/aid_overlay_view.h"
#include "views/device_pixels.h"
#include "views/edit_steps.h"
#include "views/editor_state.h"
#include "views/whole_view_tiles.h"

namespace vanoria {
namespace {

// Shows the whole picture in a tool window whose child paints from a back buffer. The free
// functions at the end are the way in for other code: they find the view through one guarded
// pointer and do nothing while it is closed or no model is loaded. Single-cell changes go into the
// buffer at once and reach the screen through one queued update, while larger changes repaint the
// buffer or mark it stale for the next paint event. The window also runs its menu commands and
// keeps its position and size in the settings.
constexpr int kChildInset = 5;

// The guarded pointer turns null by itself if the owner window deletes the view, so later calls
// see it as closed.
QPointer<WholePictureView>& ViewPointer() {
    static QPointer<WholePictureView> view;
    return view;
}

WholePictureCells* OpenCells() {
    WholePictureView* view = ViewPointer().data();
    return view && Editor().model ? view->Cells() : nullptr;
}

// True as soon as one cell has a nonzero saved value; an all-zero layer counts as nothing to
// restore.
bool HasBeforeCalc(const Model& model) {
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            if (model.Cell(x, y).beforeCalc) return true;
    return false;
}

}  // namespace

WholePictureCells::WholePictureCells(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KivNemwaViewClass"));
    setAccessibleName(QCoreApplication::translate("WholePictureView", "絵の全体"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize WholePictureCells::DeviceExtent() const {
    return DeviceSize(size(), TheWholeViewTiles().ratio);
}

const QImage& WholePictureCells::BackBuffer() {
    if (TheWholeViewTiles().ratio != devicePixelRatioF()) {
        SetWholeViewRatio(devicePixelRatioF());
        stale_ = true;
    }
    if (!BufferCurrent()) {
        const QSize extent = DeviceExtent();
        if (buffer_.size() != extent) buffer_ = QImage(extent, QImage::Format_RGB32);
        PaintWholeViewFrame(buffer_);
        PaintWholeViewCells(buffer_);
        stale_ = false;
    }
    return buffer_;
}

void WholePictureCells::paintEvent(QPaintEvent* event) {
    const QImage& pixels = BackBuffer();
    const double ratio = TheWholeViewTiles().ratio;
    QPainter painter(this);
    // Device pixels to device pixels: the cells and the overlay stay sharp.
    UseDevicePixels(painter, ratio);
    const QRect device = DeviceRect(event->rect(), ratio);
    painter.drawImage(device.topLeft(), pixels, device);
    if (const Model* model = Editor().model)
        PaintAidOverlay(painter, *model,
                        [&pixels](int x, int y) { return WholeViewCellRect(pixels, x, y); });
}

// A cell painted while the buffer waits for a full repaint is drawn by that repaint.
void WholePictureCells::RefreshCell(int x, int y) {
    if (!BufferCurrent()) return;
    PaintWholeViewCell(buffer_, x, y);
    const QRect r = WholeViewCellRect(buffer_, x, y);
    if (r.isEmpty()) return;
    // An analysis refreshes thousands of cells between two event pumps: one update for all.
    dirty_ = dirty_.united(LogicalRect(r, TheWholeViewTiles().ratio));
    if (flushPosted_) return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(this, &WholePictureCells::FlushDirty, Qt::QueuedConnection);
}

// Clearing the flag lets the next RefreshCell post again, and emptying the rectangle keeps old
// areas out of that update.
void WholePictureCells::FlushDirty() {
    flushPosted_ = false;
    update(dirty_);
    dirty_ = QRect();
}

void WholePictureCells::RepaintCells() {
    // With a buffer that is out of date, painting into it would be wasted: the update leads to
    // paintEvent, where BackBuffer redraws frame and cells together.
    if (!BufferCurrent()) return update();
    PaintWholeViewCells(buffer_);
    update();
}

void WholePictureCells::RepaintFrame() {
    if (!BufferCurrent()) return update();
    PaintWholeViewFrame(buffer_);
    update();
}

// Only marks the buffer and does no painting itself; the next paint event rebuilds it in full.
void WholePictureCells::Invalidate() {
    stale_ = true;
    update();
}

WholePictureView::WholePictureView(QWidget* owner, std::function<void()> closedByUser)
    : QWidget(owner, Qt::Tool), closedByUser_(std::move(closedByUser)) {
    setObjectName(QStringLiteral("ALLVIEW"));
    setWindowTitle(QCoreApplication::translate("WholePictureView", "全体画面"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The button face by role, not a copy of it: a new application palette reaches it.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("ALLVIEWMENU"));
    menu_ = bar->addMenu(QCoreApplication::translate("WholePictureView", "表示(&V)"));
    const std::pair<int, const char*> items[] = {
        {kWholeViewMag, QT_TRANSLATE_NOOP("WholePictureView", "表示倍率(&M)")},
        {kWholeViewBeforeCalc, QT_TRANSLATE_NOOP("WholePictureView", "計算前の絵(&B)")},
        {kWholeViewSpaceColor, QT_TRANSLATE_NOOP("WholePictureView", "解析中のｽﾍﾟｰｽの色(&S)")}};
    for (const auto& [id, caption] : items) {
        QAction* action =
            menu_->addAction(QCoreApplication::translate("WholePictureView", caption));
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id = id] { Command(id); });
    }
    // The picture goes back only where the clues come from it, and never under a running
    // analysis.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        const Model* model = Editor().model;
        Action(kWholeViewBeforeCalc)
            ->setEnabled(model && !model->analysisRunning && Editor().mode == kModePicture);
    });
    cells_ = new WholePictureCells(this);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->setContentsMargins(kChildInset, kChildInset, kChildInset, kChildInset);
    layout->addWidget(cells_);
    const Settings* s = Editor().settings;
    const Settings defaults;
    const Settings& settings = s ? *s : defaults;
    move(settings.AllViewX, settings.AllViewY);
    resize(settings.AllViewWidth, settings.AllViewHeight);
}

// Returns null for an id without a menu entry, such as kWholeViewClose, which is reached through
// Escape.
QAction* WholePictureView::Action(int id) const {
    for (QAction* action : menu_->actions())
        if (action->data().toInt() == id) return action;
    return nullptr;
}

void WholePictureView::Command(int id) {
    Settings* settings = Editor().settings;
    if (!settings || !Editor().model) return;
    switch (id) {
        case kWholeViewMag: {
            const ScaleChoice choice =
                ChooseScale(this, QCoreApplication::translate("WholePictureView", "表示倍率"),
                            kMinViewMag, kMaxViewMag, settings->ViewMag);
            if (!choice.changed) return;
            settings->ViewMag = int16_t(choice.value);
            RedrawWholeViewTiles();
            cells_->Invalidate();
            break;
        }
        case kWholeViewBeforeCalc:
            RestoreBeforeCalc();
            break;
        case kWholeViewSpaceColor: {
            const uint32_t chosen = ChangeColor(
                this, QCoreApplication::translate("WholePictureView", "スペース色の変更"),
                settings->MainSpaceColor);
            if (chosen == settings->MainSpaceColor) return;
            settings->MainSpaceColor = chosen;
            RedrawWholeViewTiles();
            cells_->RepaintCells();
            break;
        }
        case kWholeViewClose:
            close();
            break;
        default:
            break;
    }
}

// The picture layer goes back with the working one, so that what is saved keeps matching the
// clues derived here. A blank layer means no analysis has run on this picture: it would only
// wipe the picture out.
void WholePictureView::RestoreBeforeCalc() {
    Model& model = *Editor().model;
    // Repeats the menu's conditions, because the entry's enabled state is refreshed only when the
    // menu opens.
    if (model.analysisRunning || Editor().mode != kModePicture || !HasBeforeCalc(model)) return;
    BeginEdit();
    for (int x = 0; x < model.DrawSize.x; ++x) {
        for (int y = 0; y < model.DrawSize.y; ++y) {
            DrawCell& cell = model.Cell(x, y);
            // A cell with beforeCalc 3 and shown 0 ends with 3 in both layers and no marks; one
            // with beforeCalc 0 becomes blank, whatever was painted there since.
            cell.shown = cell.beforeCalc;
            cell.picture = cell.beforeCalc;
            cell.mark = 0;
            cell.searchMark = 0;
        }
    }
    // The clues are derived from the cells, so this waits until the loop has restored all of them;
    // the totals follow the new clues.
    DeriveClues(model, 1);
    ComputeTotals(model);
    model.documentChanged = 1;
    CommitEdit();
    cells_->RepaintCells();
    model.host->InvalidateMainWindow();
}

// Runs for a close by the user or by Command, not for CloseWholePictureView called from elsewhere,
// which only hides the window. The callback therefore reports just the closes that the caller did
// not make itself. If the callback closes the view too, the last call finds a null pointer and
// does nothing.
void WholePictureView::closeEvent(QCloseEvent* event) {
    if (Settings* settings = Editor().settings) settings->AllViewPopup = false;
    event->accept();
    if (closedByUser_) closedByUser_();
    CloseWholePictureView();
}

void WholePictureView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        Command(kWholeViewClose);
    else
        QWidget::keyPressEvent(event);
}

void WholePictureView::StoreGeometry(bool withSize) {
    Settings* settings = Editor().settings;
    if (!settings) return;
    const QRect outer = frameGeometry();
    settings->AllViewX = int16_t(outer.x());
    settings->AllViewY = int16_t(outer.y());
    // Until showEvent has taken the frame off, the outer size may be the stored size plus the
    // frame. Storing that would replace the value showEvent is about to read.
    if (!withSize || !sizeFixed_) return;
    settings->AllViewWidth = int16_t(outer.width());
    settings->AllViewHeight = int16_t(outer.height());
}

// The stored size is the outer one; the frame is known only once the window is shown.
void WholePictureView::showEvent(QShowEvent*) {
    if (sizeFixed_) return;
    // Set before the resize, so that the resize event it causes may store the size. With a stored
    // width of 300 and a frame of 8, the inside becomes 292 and the outer width is 300 again.
    sizeFixed_ = true;
    const QSize frame = frameGeometry().size() - size();
    if (const Settings* s = Editor().settings)
        resize(s->AllViewWidth - frame.width(), s->AllViewHeight - frame.height());
}

void WholePictureView::moveEvent(QMoveEvent*) {
    StoreGeometry(false);
}

void WholePictureView::resizeEvent(QResizeEvent*) {
    StoreGeometry(true);
}

void OpenWholePictureView(QWidget* owner, std::function<void()> closedByUser) {
    if (ViewPointer()) return;
    RedrawWholeViewTiles();
    auto* view = new WholePictureView(owner, std::move(closedByUser));
    ViewPointer() = view;
    ShowToolWindow(view);
}

void CloseWholePictureView() {
    if (WholePictureView* view = ViewPointer().data()) {
        // Cleared before hiding, so calls made meanwhile treat the view as closed. The deletion is
        // deferred because this can run inside the view's own closeEvent.
        ViewPointer() = nullptr;
        view->hide();
        view->deleteLater();
    }
}

void ToggleWholePictureView(QWidget* owner, std::function<void()> closedByUser) {
    Settings* settings = Editor().settings;
    if (!settings) return;
    settings->AllViewPopup = !settings->AllViewPopup;
    // Whether to open or close depends on the window that exists, not on the flag just flipped.
    if (ViewPointer())
        CloseWholePictureView();
    else
        OpenWholePictureView(owner, std::move(closedByUser));
}

WholePictureView* TheWholePictureView() {
    return ViewPointer().data();
}

void RefreshWholeViewCell(int x, int y) {
    if (WholePictureCells* cells = OpenCells()) cells->RefreshCell(x, y);
}

void RepaintWholeViewCells() {
    if (WholePictureCells* cells = OpenCells()) cells->RepaintCells();
}

void RepaintWholeViewFrame() {
    if (WholePictureCells* cells = OpenCells()) cells->RepaintFrame();
}

void InvalidateWholePictureView() {
    if (WholePictureCells* cells = OpenCells()) cells->Invalidate();
}

}  // namespace vanoria
