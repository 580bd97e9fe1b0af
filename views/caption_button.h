// A push button as small as its caption: the width of its words in its font and the style's
// button margins, never less than the given least size. Many styles give every push button a
// wide least width, which would not fit one-character captions into a strip.
#pragma once

#include <QPushButton>
#include <QSize>

namespace vanoria {

class CaptionButton : public QPushButton {
    Q_OBJECT
  public:
    CaptionButton(const QString& caption, QSize least, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  private:
    QSize least_;
};

// The size a CaptionButton with this caption takes in the font of `metrics` and `style`.
QSize CaptionButtonSize(const QString& caption, QSize least, const QFontMetrics& metrics,
                        const QStyle* style);

}  // namespace vanoria
