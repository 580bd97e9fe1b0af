// The system colours the views draw with, taken from the application palette.
#include "views/view_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace vanoria {

ViewColors CurrentViewColors() {
    const QPalette palette = QGuiApplication::palette();
    return {palette.color(QPalette::Button).rgb(), palette.color(QPalette::Dark).rgb(),
            palette.color(QPalette::Light).rgb(), palette.color(QPalette::ButtonText).rgb()};
}

}  // namespace vanoria
