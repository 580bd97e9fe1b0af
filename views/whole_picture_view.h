// The whole-picture view: a popup beside the main window that shows every cell at a small size.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;

namespace vanoria {

enum WholeViewCommand : int {
    kWholeViewClose = 2,  // the close box or Esc
    kWholeViewBeforeCalc = 40011,
    kWholeViewMag = 40018,
    kWholeViewSpaceColor = 40025,
};

// The child that shows the cells ("KivNemwaViewClass"). Its pixels live in a back buffer that
// the painters draw into; the screen follows at the next paint.
class WholePictureCells : public QWidget {
    Q_OBJECT
  public:
    explicit WholePictureCells(QWidget* parent);
    void RefreshCell(int x, int y);
    void RepaintCells();
    void RepaintFrame();
    // Frame and every cell again at the next paint.
    void Invalidate();
    // The buffer brought up to date (tests and benchmarks look at it), in device pixels.
    const QImage& BackBuffer();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { Invalidate(); }

  private:
    // The buffer holds the device pixels of the view's screen.
    QSize DeviceExtent() const;
    bool BufferCurrent() const { return !stale_ && buffer_.size() == DeviceExtent(); }
    void FlushDirty();

    QImage buffer_;
    bool stale_ = true;
    QRect dirty_;
    bool flushPosted_ = false;
};

// The popup ("ALLVIEW", caption "全体画面") with its menu ("ALLVIEWMENU").
class WholePictureView : public QWidget {
    Q_OBJECT
  public:
    WholePictureView(QWidget* owner, std::function<void()> closedByUser);
    WholePictureCells* Cells() const { return cells_; }
    QAction* Action(int id) const;
    void Command(int id);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

  private:
    void RestoreBeforeCalc();
    void StoreGeometry(bool withSize);

    std::function<void()> closedByUser_;
    WholePictureCells* cells_ = nullptr;
    QMenu* menu_ = nullptr;
    bool sizeFixed_ = false;
};

// Opens the popup owned by `owner` unless it is open; `closedByUser` runs when its close box or
// Esc closed it (AllViewPopup is already off then).
void OpenWholePictureView(QWidget* owner, std::function<void()> closedByUser);
void CloseWholePictureView();
// "全体画面ポップアップ(&A)": flips AllViewPopup, then opens or closes the popup.
void ToggleWholePictureView(QWidget* owner, std::function<void()> closedByUser);
// Null while closed.
WholePictureView* TheWholePictureView();

// Each does nothing while the view is closed.
void RefreshWholeViewCell(int x, int y);
void RepaintWholeViewCells();
void RepaintWholeViewFrame();
void InvalidateWholePictureView();

}  // namespace vanoria
