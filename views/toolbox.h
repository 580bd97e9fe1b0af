// The toolbox strip (palette, colour box, tools, position box), docked or in its pop-up.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace vanoria {

constexpr int kToolboxHeight = 30;
constexpr int kToolboxHandle = 7;  // the pop-up's handle above the strip
constexpr int kToolCount = 6;
constexpr int kToolboxSwatches = 15;  // the palette colours 1..15 the strip offers

// What a change of the current colour's RGB asks of windows the toolbox does not know.
struct ToolboxListener {
    std::function<void()> wholeViewTilesChanged;  // redraw the whole-picture view's tiles
    std::function<void()> wholeViewCellsChanged;  // repaint its cells
    std::function<void()> colorSumsChanged;       // RefreshColorSumWindow
    // The colour-sum window's swatches show the table whether or not the colour is used.
    std::function<void()> swatchesChanged;
};
ToolboxListener& TheToolboxListener();

// Builds or rebuilds the toolbox for Editor().mode and settings->ToolBoxPopup. Docked, it is a
// child of `client` (the main window's client area); popped up, its pop-up is owned by the
// client's window. Nothing when `client` is null. Afterwards ToolboxMargin() tells the main
// window how much room to leave above the column clue view.
void CreateToolbox(QWidget* client);
void DestroyToolbox();
void RepaintToolbox();
// The tools' faces drawn again in the palette's colours (after the palette changed), and shown.
void RecolorToolbox();
// The tools' faces made again for a screen of another pixel ratio (nothing for the same one).
void FollowToolFacesRatio(double ratio);
int ToolboxMargin();
// The strip, or null (the number input is its child).
QWidget* ToolboxWindow();
// The floating pop-up, or null while docked.
QWidget* ToolboxPopupWindow();
int ToolboxWidth();

int16_t GetCurrentColor();
// Redraws the current-colour box when the colour changed and the toolbox exists.
void SetCurrentColor(int16_t color);
// The colours the strip shows: the puzzle's, or the starting ones before there is a puzzle.
const uint32_t* ToolboxColors();
int16_t GetCurrentTool();
// The text of the position box (the cursor cell while solving).
void SetToolboxPositionText(const QString& text);
QString ToolboxPositionText();

class DragOutline;

// The strip itself; clicks and paint follow the fixed layout of its areas.
class ToolboxStrip : public QWidget {
    Q_OBJECT
  public:
    explicit ToolboxStrip(QWidget* parent);
    void RedrawColorBox();
    void RedrawTools();
    // Where the strip's areas lie: the current-colour box, palette colour 1..15, a tool, the
    // position box.
    static QRect ColorBoxRect();
    static QRect SwatchRect(int color);
    static QRect ToolRect(int tool);
    static QRect PositionBoxRect();

  protected:
    void paintEvent(QPaintEvent*) override;
    // Taken here, so that a press on the strip never starts a drag of the pop-up around it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The pop-up around the strip: its handle moves it.
class ToolboxPopup : public QWidget {
    Q_OBJECT
  public:
    explicit ToolboxPopup(QWidget* owner, int width);
    ~ToolboxPopup() override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void ShowOutline(QPoint globalMouse);

    bool dragging_ = false;
    QPoint grab_;
    DragOutline* outline_ = nullptr;
};

}  // namespace vanoria
