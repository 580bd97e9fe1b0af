// The system colours the views draw with, taken from the application palette.
#include "views/view_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace vanoria {

ViewColors CurrentViewColors() {
    const QPalette palette = QGuiApplication::palette();
    return {palette.color(QPalette::Button).rgb(), palette.color(QPalette::Dark).rgb(),
            palette.color(QPalette::Light).rgb(),  palette.color(QPalette::ButtonText).rgb(),
            palette.color(QPalette::Base).rgb(),   palette.color(QPalette::Text).rgb()};
}

bool IsDarkBase(const ViewColors& colors) {
    return qGray(colors.base) < qGray(colors.baseText);
}

}  // namespace vanoria
