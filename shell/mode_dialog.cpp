// The mode dialog: picture buttons drawn from a picture stack with a pressed look while held.
#include "shell/mode_dialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "imaging/bitmap_stack.h"
#include "imaging/button_pictures.h"
#include "resources/resource_pictures.h"
#include "shell/bevel.h"
#include "shell/mode_dialog_accessible.h"
#include "views/accessible_events.h"

namespace vanoria {
namespace {

constexpr int kClientWidth = 466;
constexpr int kClientHeight = 92;
constexpr int kButtonSize = 50;
constexpr int kButtonPitch = 94;
constexpr int kButtonLeft = 67;
constexpr int kButtonTop = 10;
constexpr int kCaptionLeft = 50;
constexpr int kCaptionCell = 84;
constexpr int kCaptionTop = 70;
constexpr int kFocusMargin = 2;

struct ModeButton {
    const char* caption;
    const char* namePart;
    int result;
};
const ModeButton kButtons[kModeButtonCount] = {
    {QT_TRANSLATE_NOOP("ModeDialog", "問題数字入力"), "Num", 1},
    {QT_TRANSLATE_NOOP("ModeDialog", "問題絵柄作成"), "Pic", 2},
    {QT_TRANSLATE_NOOP("ModeDialog", "ロジックを解く"), "Ans", 3},
    {QT_TRANSLATE_NOOP("ModeDialog", "キャンセル"), "Can", 0},
};

QFont CaptionFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"),
                      QStringLiteral("IPAexMincho"), QStringLiteral("monospace")});
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace

ModeDialog::ModeDialog(QWidget* owner, int initialMode, std::optional<QPoint> place)
    : QDialog(owner), initialMode_(initialMode), captionFont_(CaptionFont()) {
    InstallModeDialogAccessible();
    setObjectName(QStringLiteral("EDITMODEDLG"));
    setFocusPolicy(Qt::StrongFocus);
    // Enter alone keeps the mode in use, and at start-up takes the first mode rather than the
    // end of the program.
    for (int i = 0; i < kModeButtonCount; ++i)
        if (kButtons[i].result == initialMode && initialMode != 0) focused_ = i;
    setWindowTitle(QCoreApplication::translate("ModeDialog", "Vanoria へようこそ　何をしますか？"));
    setWindowIcon(ProgramIcon());
    setFixedSize(kClientWidth, kClientHeight);
    if (place) {
        move(*place);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->geometry();
        move(area.x() + (area.width() - kClientWidth) / 2,
             area.y() + (area.height() - kClientHeight) / 2);
    }
    stack_ = StackCreate("ToolCommandStack", kButtonSize, kButtonSize);
    ButtonColors colors = ButtonColorsFrom(palette());
    for (int i = 0; i < kModeButtonCount; ++i) {
        QImage bitmap = LoadBitmapResource(QString::fromUtf8(kButtons[i].namePart) + "UpBmp");
        int loaded = StackAddBitmap(stack_, bitmap);
        QImage picture;
        if (!StackGet(stack_, loaded, &picture)) continue;
        QImage up = MakeButtonUp(picture, colors);
        QImage down = MakeButtonDown(picture, colors);
        upItems_[i] = StackAddPicture(stack_, up);
        downItems_[i] = StackAddPicture(stack_, down);
        StackRemove(stack_, loaded);
    }
}

ModeDialog::~ModeDialog() {
    StackDelete(stack_);
}

QRect ModeDialog::ButtonRect(int i) {
    return QRect(kButtonPitch * i + kButtonLeft, kButtonTop, kButtonSize, kButtonSize);
}

int ModeDialog::ButtonResult(int i) {
    return kButtons[i].result;
}

QString ModeDialog::ButtonCaption(int i) {
    return QCoreApplication::translate("ModeDialog", kButtons[i].caption);
}

// The rectangle's right and bottom edges count as inside.
int ModeDialog::ButtonAt(QPoint p) const {
    for (int i = 0; i < kModeButtonCount; ++i) {
        QRect r = ButtonRect(i);
        if (p.x() >= r.left() && p.x() <= r.left() + kButtonSize && p.y() >= r.top() &&
            p.y() <= r.top() + kButtonSize) {
            return i;
        }
    }
    return -1;
}

void ModeDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    DrawRaised(painter, palette(), 0, 0, width(), height(), 2);
    painter.setFont(captionFont_);
    painter.setPen(palette().color(QPalette::ButtonText));
    QFontMetrics metrics(captionFont_);
    for (int i = 0; i < kModeButtonCount; ++i) {
        QImage face;
        if (StackGet(stack_, i == pressed_ ? downItems_[i] : upItems_[i], &face)) {
            painter.drawImage(ButtonRect(i).topLeft(), face);
        }
        QString caption = QCoreApplication::translate("ModeDialog", kButtons[i].caption);
        int x = kButtonPitch * i + kCaptionLeft +
                (kCaptionCell - metrics.horizontalAdvance(caption)) / 2;
        painter.drawText(x, kCaptionTop + metrics.ascent(), caption);
    }
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        ButtonRect(focused_).adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin));
}

void ModeDialog::MoveFocus(int step) {
    focused_ = (focused_ + step + kModeButtonCount) % kModeButtonCount;
    update();
    AnnounceFocusedChild(this, focused_);
}

bool ModeDialog::focusNextPrevChild(bool next) {
    MoveFocus(next ? 1 : -1);
    return true;
}

void ModeDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    int i = ButtonAt(event->position().toPoint());
    if (i < 0) return;
    pressed_ = i;
    update(ButtonRect(i));
}

void ModeDialog::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ < 0) return;
    if (ButtonAt(event->position().toPoint()) != pressed_) {
        update(ButtonRect(pressed_));
        pressed_ = -1;
    }
}

void ModeDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_ < 0) return;
    int i = pressed_;
    pressed_ = -1;
    update(ButtonRect(i));
    if (ButtonAt(event->position().toPoint()) == i) done(kButtons[i].result);
}

void ModeDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            done(kButtons[pressed_ >= 0 ? pressed_ : focused_].result);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            return MoveFocus(1);
        case Qt::Key_Left:
        case Qt::Key_Up:
            return MoveFocus(-1);
        default:
            QDialog::keyPressEvent(event);
    }
}

// Escape and the close box keep the mode the dialog was opened with.
void ModeDialog::reject() {
    done(initialMode_);
}

int ChooseMode(QWidget* owner, int initialMode, std::optional<QPoint> place) {
    ModeDialog dialog(owner, initialMode, place);
    return dialog.exec();
}

}  // namespace vanoria
