// The settings' colours that still hold the old palette's defaults take the new one's; the
// views' back buffers and the pre-drawn tiles are drawn again, the rest repaints itself.
#include "shell/palette_follower.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

#include "play/color_sum_window.h"
#include "play/stopwatch.h"
#include "shell/app_state.h"
#include "shell/color_scheme.h"
#include "views/cell_tiles.h"
#include "views/clue_view.h"
#include "views/picture_view.h"
#include "views/toolbox.h"
#include "views/whole_picture_view.h"
#include "views/whole_view_tiles.h"

namespace vanoria {
namespace {

// The defaults the settings' colours were last given.
SystemColors& FollowedColors() {
    static SystemColors colors;
    return colors;
}

class PaletteWatch : public QObject {
  public:
    explicit PaletteWatch(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) FollowPalette();
        return false;
    }
};

void MoveDefault(uint32_t& setting, uint32_t oldDefault, uint32_t newDefault) {
    if (setting == oldDefault) setting = newDefault;
}

void DrawViewsAgain() {
    RedrawCellTiles();
    RedrawWholeViewTiles();
    InvalidatePictureView(0, 0);
    InvalidateColumnClueView(0, 0);
    InvalidateRowClueView(0, 0);
    InvalidateWholePictureView();
    RecolorToolbox();
    RepaintStopwatch();
    RepaintColorSumSwatches();
}

}  // namespace

void FollowPaletteFrom(const QPalette& defaults) {
    FollowedColors() = PaletteSystemColors(defaults);
    static PaletteWatch* watch = nullptr;
    if (watch || !qApp) return;
    watch = new PaletteWatch(qApp);
    qApp->installEventFilter(watch);
}

void FollowPalette() {
    const SystemColors now = PaletteSystemColors(QApplication::palette());
    SystemColors& followed = FollowedColors();
    Settings& settings = App().settings;
    MoveDefault(settings.EditClearColor, followed.buttonFace, now.buttonFace);
    MoveDefault(settings.EditSpaceColor, followed.buttonHighlight, now.buttonHighlight);
    followed = now;
    DrawViewsAgain();
}

}  // namespace vanoria
