// Each choice carries the settings' value; the palette changes at once and every view follows
// it (see palette_follower).
#include "shell/color_scheme_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "shell/app_state.h"
#include "shell/color_scheme.h"

namespace vanoria {
namespace {

struct Choice {
    ColorSchemeChoice scheme;
    const char* caption;
};

constexpr Choice kChoices[] = {
    {kColorSchemeSystem, QT_TRANSLATE_NOOP("ColorSchemeMenu", "システム")},
    {kColorSchemeLight, QT_TRANSLATE_NOOP("ColorSchemeMenu", "明るい")},
    {kColorSchemeDark, QT_TRANSLATE_NOOP("ColorSchemeMenu", "暗い")},
};

void Choose(ColorSchemeChoice scheme) {
    int16_t& setting = App().settings.ColorScheme;
    if (setting == scheme) return;
    setting = scheme;
    ApplyColorScheme(scheme);
}

}  // namespace

void AddColorSchemeMenu(QMenu* view) {
    QMenu* menu = view->addMenu(QCoreApplication::translate("ColorSchemeMenu", "配色"));
    menu->setObjectName(QStringLiteral("colorSchemeMenu"));
    auto* group = new QActionGroup(menu);
    for (const Choice& choice : kChoices) {
        QAction* action =
            menu->addAction(QCoreApplication::translate("ColorSchemeMenu", choice.caption));
        action->setCheckable(true);
        action->setData(int(choice.scheme));
        action->setChecked(App().settings.ColorScheme == choice.scheme);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu,
                         [scheme = choice.scheme] { Choose(scheme); });
    }
}

}  // namespace vanoria
