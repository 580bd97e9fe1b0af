// A push button as small as its caption.
#include "views/caption_button.h"

#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

namespace vanoria {

QSize CaptionButtonSize(const QString& caption, QSize least, const QFontMetrics& metrics,
                        const QStyle* style) {
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin);
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize words = metrics.size(Qt::TextShowMnemonic, caption);
    return {std::max(least.width(), words.width() + margin + frame),
            std::max(least.height(), words.height() + frame)};
}

CaptionButton::CaptionButton(const QString& caption, QSize least, QWidget* parent)
    : QPushButton(caption, parent), least_(least) {}

QSize CaptionButton::sizeHint() const {
    return CaptionButtonSize(text(), least_, fontMetrics(), style());
}

}  // namespace vanoria
