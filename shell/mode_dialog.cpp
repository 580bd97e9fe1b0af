// The mode dialog: picture buttons drawn from a picture stack with a pressed look while held.
// Layouts place the buttons and their captions, so that the dialog grows with the font.
#include "shell/mode_dialog.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "imaging/button_pictures.h"
#include "resources/resource_pictures.h"
#include "shell/bevel.h"
#include "shell/mode_dialog_accessible.h"
#include "views/accessible_events.h"
#include "views/device_pixels.h"

namespace vanoria {
namespace {

constexpr int kButtonSize = 50;
// Round each picture: the dotted focus frame two pixels out, and as much again on the far side
// so that the picture stays in the middle of its column.
constexpr int kFocusMargin = 2;
constexpr int kTileInset = kFocusMargin + 1;
constexpr int kTileSize = kButtonSize + 2 * kTileInset;
// At the default font these give the dialog of old: 466 x 92 pixels, the pictures 94 apart.
constexpr int kSideMargin = 50;
constexpr int kTopMargin = 10 - kTileInset;
constexpr int kBottomMargin = 8;
constexpr int kCaptionGap = 70 - 10 - kButtonSize - kTileInset;
constexpr int kColumnGap = 10;
// A caption's column holds seven full-width characters of its font, 84 pixels at the usual 12.
constexpr int kCaptionEms = 7;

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

// The captions' Mincho at the size of the application's font.
QFont CaptionFont(QFont font) {
    font.setFamilies({QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"),
                      QStringLiteral("IPAexMincho"), QStringLiteral("monospace")});
    font.setWeight(QFont::Normal);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QLabel* Caption(QWidget* parent, int i) {
    auto* label = new QLabel(ModeDialog::ButtonCaption(i), parent);
    label->setObjectName(QStringLiteral("caption%1").arg(i));
    label->setFont(CaptionFont(parent->font()));
    label->setForegroundRole(QPalette::ButtonText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setMinimumWidth(QFontInfo(label->font()).pixelSize() * kCaptionEms);
    // The dialog takes the clicks: a press may start on one button and end elsewhere.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

// A button's up and pressed faces in the device pixels of `ratio`; null ones without its picture.
struct ModeFaces {
    QImage up, down;
};

ModeFaces MakeModeFaces(const QString& name, const ButtonColors& colors, double ratio) {
    // The picture for the ratio is never larger than the button's device pixels.
    QImage picture = LoadBitmapForRatio(name, ratio);
    if (picture.isNull()) return {};
    // The pictures are drawn for a light face, as the toolbox's are.
    if (IsDarkFace(colors)) picture = InkForDarkFace(picture);
    return {MakeButtonUp(picture, colors), MakeButtonDown(picture, colors)};
}

// One button's picture, up or pressed, with the dotted frame while it has the focus. The faces
// are made for the screen the dialog is on.
class ModeTile : public QWidget {
  public:
    ModeTile(QWidget* parent, QString name, const ButtonColors& colors)
        : QWidget(parent), name_(std::move(name)), colors_(colors) {
        setFixedSize(kTileSize, kTileSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void SetState(bool pressed, bool focused) {
        if (pressed == pressed_ && focused == focused_) return;
        pressed_ = pressed;
        focused_ = focused;
        update();
    }
    QRect Picture() const {
        return QRect(geometry().topLeft() + QPoint(kTileInset, kTileInset),
                     QSize(kButtonSize, kButtonSize));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const double ratio = devicePixelRatioF();
        if (ratio != facesRatio_) {
            faces_ = MakeModeFaces(name_, colors_, ratio);
            facesRatio_ = ratio;
        }
        QPainter painter(this);
        UseDevicePixels(painter, ratio);
        const QPoint inset = DevicePoint(QPointF(kTileInset, kTileInset), ratio);
        painter.drawImage(inset, pressed_ ? faces_.down : faces_.up);
        painter.resetTransform();
        if (!focused_) return;
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        const int frame = kTileInset - kFocusMargin;
        painter.drawRect(frame, frame, kButtonSize + 2 * kFocusMargin,
                         kButtonSize + 2 * kFocusMargin);
    }

  private:
    QString name_;
    ButtonColors colors_;
    ModeFaces faces_;
    double facesRatio_ = 0;
    bool pressed_ = false;
    bool focused_ = false;
};

ModeDialog::ModeDialog(QWidget* owner, int initialMode, std::optional<QPoint> place)
    : QDialog(owner), initialMode_(initialMode) {
    InstallModeDialogAccessible();
    setObjectName(QStringLiteral("EDITMODEDLG"));
    setFocusPolicy(Qt::StrongFocus);
    // Enter alone keeps the mode in use, and at start-up takes the first mode rather than the
    // end of the program.
    for (int i = 0; i < kModeButtonCount; ++i)
        if (kButtons[i].result == initialMode && initialMode != 0) focused_ = i;
    setWindowTitle(QCoreApplication::translate("ModeDialog", "Vanoria へようこそ　何をしますか？"));
    setWindowIcon(ProgramIcon());
    LoadFaces();
    BuildLayout();
    SetPressed(-1);
    Place(place);
}

void ModeDialog::LoadFaces() {
    const ButtonColors colors = ButtonColorsFrom(palette());
    for (int i = 0; i < kModeButtonCount; ++i)
        tiles_[i] = new ModeTile(this, QString::fromUtf8(kButtons[i].namePart) + "UpBmp", colors);
}

void ModeDialog::BuildLayout() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kBottomMargin);
    row->setSpacing(kColumnGap);
    // Not resizable: the dialog is as big as its captions need.
    row->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < kModeButtonCount; ++i) {
        auto* column = new QVBoxLayout;
        column->setSpacing(kCaptionGap);
        column->addWidget(tiles_[i], 0, Qt::AlignHCenter);
        column->addWidget(Caption(this, i));
        row->addLayout(column);
    }
}

void ModeDialog::Place(std::optional<QPoint> place) {
    adjustSize();
    if (place) {
        move(*place);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

QRect ModeDialog::ButtonRect(int i) const {
    return tiles_[i]->Picture();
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
        const QRect r = ButtonRect(i);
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
}

void ModeDialog::SetPressed(int pressed) {
    pressed_ = pressed;
    for (int i = 0; i < kModeButtonCount; ++i) tiles_[i]->SetState(i == pressed_, i == focused_);
}

void ModeDialog::MoveFocus(int step) {
    focused_ = (focused_ + step + kModeButtonCount) % kModeButtonCount;
    SetPressed(pressed_);
    AnnounceFocusedChild(this, focused_);
}

bool ModeDialog::focusNextPrevChild(bool next) {
    MoveFocus(next ? 1 : -1);
    return true;
}

void ModeDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int i = ButtonAt(event->position().toPoint());
    if (i >= 0) SetPressed(i);
}

void ModeDialog::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ >= 0 && ButtonAt(event->position().toPoint()) != pressed_) SetPressed(-1);
}

void ModeDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_ < 0) return;
    const int i = pressed_;
    SetPressed(-1);
    if (ButtonAt(event->position().toPoint()) == i) done(kButtons[i].result);
}

void ModeDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A button held down with the mouse takes precedence over the focused one.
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
    // QDialog's own reject() would return 0, which is also the cancel button's result.
    done(initialMode_);
}

int ChooseMode(QWidget* owner, int initialMode, std::optional<QPoint> place) {
    ModeDialog dialog(owner, initialMode, place);
    return dialog.exec();
}

}  // namespace vanoria
