// The start-up picture: "LogicVersion" in a thin-bordered box centred on the screen.
#include "shell/splash.h"

#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "resources/resource_pictures.h"

namespace vanoria {
namespace {

// The picture is drawn unscaled inside a one-pixel border, so the box is two pixels larger each
// way: 322 by 232.
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 230;

void ReportFirstPaint() {
    // A box can be painted more than once, but the probe line is printed once per process; the
    // flush below sends it out at once even when stdout is a pipe.
    static bool reported = false;
    if (reported || qEnvironmentVariableIsEmpty("VANORIA_SPLASH_PROBE")) return;
    reported = true;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("splash-shown %lld\n",
                (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    std::fflush(stdout);
}

class SplashBox : public QDialog {
  public:
    SplashBox(QWidget* owner, int milliseconds)
        : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
          picture_(LoadBitmapResource(QStringLiteral("LogicVersion"))) {
        setObjectName(QStringLiteral("HEADTITLE"));
        setFixedSize(kPictureWidth + 2, kPictureHeight + 2);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area = screen->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
        // With the box as the timer's context, the shot is dropped if the box is destroyed
        // earlier; otherwise accept() ends the exec() in ShowSplash.
        QTimer::singleShot(milliseconds, this, &QDialog::accept);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        // An outline drawn with a one-pixel pen covers one pixel more than the size given, hence
        // the minus one.
        painter.drawRect(0, 0, width() - 1, height() - 1);
        painter.drawImage(1, 1, picture_);
        ReportFirstPaint();
    }

  private:
    QImage picture_;
};

}  // namespace

void ShowSplash(QWidget* owner, int milliseconds) {
    SplashBox box(owner, milliseconds);
    box.exec();
}

}  // namespace vanoria
