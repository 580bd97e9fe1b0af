// One box of a clue frame: empty, or a number in one of the two styles.
#pragma once

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>

#include "model/number_colors.h"

namespace vanoria {

// Draws boxes into an RGB32 image; the painter for the text is begun on the first number.
class NumberBoxPainter {
  public:
    NumberBoxPainter(QImage& image, const uint32_t* colorTable);
    ~NumberBoxPainter();

    // The box whose cell has its top-left boundary at (x - 1, y - 2). `color` < 0 or
    // `value` < 0 mean none; without a value the box is an empty box in the palette's base.
    void Draw(int x, int y, bool coloredBox, int color, int value);
    // The colours the next boxes take (a line shown in red draws from a table of red).
    void SetColorTable(const uint32_t* colorTable) { colorTable_ = colorTable; }

  private:
    QPainter& Painter();
    // The text in `color` (red in the low byte), outlined first where it needs it.
    void DrawNumberText(QPainter& p, QPoint at, const QString& text, uint32_t color,
                        bool onPalette);

    QImage& image_;
    const uint32_t* colorTable_;
    int m_;
    int maxX_, maxY_;
    uint32_t base_, baseText_;  // the palette's box and text colours, red in the low byte
    bool symbols_;              // "色ごとの記号を表示"
    std::unique_ptr<QPainter> painter_;
};

}  // namespace vanoria
