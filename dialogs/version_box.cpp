// The version box: "LogicVersion" 1:1, placed as if centred on a 640 x 400 screen.
#include "dialogs/version_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "resources/resource_pictures.h"

namespace vanoria {
namespace {

// Shows a fixed-size picture in a modal dialog without buttons. ShowVersionBox keeps the dialog on
// its stack and publishes it through the pointer in OpenBox while exec runs; a nested call and
// IsVersionBoxOpen look there.
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 230;
constexpr int kPlacementWidth = 640;
constexpr int kPlacementHeight = 400;

class VersionBox : public QDialog {
  public:
    explicit VersionBox(QWidget* owner)
        : QDialog(owner), picture_(LoadBitmapResource(QStringLiteral("LogicVersion"))) {
        setObjectName(QStringLiteral("About"));
        setWindowTitle(QCoreApplication::translate("VersionBox", "バージョン情報"));
        setFixedSize(kPictureWidth, kPictureHeight);
        PlaceOuterFrame();
    }

  protected:
    // The outer size counts the frame, which is known once the window is shown.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        PlaceOuterFrame();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }
    void keyPressEvent(QKeyEvent* event) override {
        // There is no default button for Return to press, so the box closes itself; other keys,
        // Escape among them, go to QDialog.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

  private:
    void PlaceOuterFrame() {
        QSize outer = frameGeometry().size();
        // A window without a frame lands at (160, 85); a frame that makes it 326 x 260 moves it to
        // (157, 70).
        move((kPlacementWidth - outer.width()) / 2, (kPlacementHeight - outer.height()) / 2);
    }

    QImage picture_;
};

QPointer<VersionBox>& OpenBox() {
    static QPointer<VersionBox> box;
    return box;
}

}  // namespace

void ShowVersionBox(QWidget* owner) {
    QPointer<VersionBox>& box = OpenBox();
    if (box) {
        box->raise();
        box->activateWindow();
        QApplication::beep();
        return;
    }
    VersionBox dialog(owner);
    box = &dialog;
    dialog.exec();
    // Cleared as soon as exec returns, so the box counts as closed before the dialog is destroyed
    // at the end of the function.
    box = nullptr;
}

int IsVersionBoxOpen() {
    return OpenBox() ? 1 : 0;
}

}  // namespace vanoria
