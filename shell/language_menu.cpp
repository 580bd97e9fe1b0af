// Each choice carries the settings' value: empty follows the system. The texts already shown
// stay as they are, so a choice that changes the language waits for the next start and says so.
#include "shell/language_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

#include "shell/app_state.h"
#include "shell/language.h"
#include "shell/message_dialog.h"

namespace vanoria {
namespace {

void Choose(QMenu* menu, const QString& language) {
    std::string& setting = App().settings.Language;
    if (setting == language.toStdString()) return;
    setting = language.toStdString();
    // A choice that leads to the language on screen changes nothing at the next start either.
    if (ChooseLanguage(setting, QLocale::system().uiLanguages(), AvailableLanguages()) ==
        ShownLanguage())
        return;
    ShowMessage(menu->window(), QCoreApplication::translate(
                                    "LanguageMenu", "表示の言語は次の起動から変わります。"));
}

QAction* AddChoice(QMenu* menu, QActionGroup* group, const QString& caption,
                   const QString& language) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    action->setData(language);
    action->setChecked(QString::fromStdString(App().settings.Language) == language);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, menu,
                     [menu, language] { Choose(menu, language); });
    return action;
}

}  // namespace

void AddLanguageMenu(QMenu* view) {
    QMenu* menu = view->addMenu(QCoreApplication::translate("LanguageMenu", "言語(&L)"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu);
    AddChoice(menu, group, QCoreApplication::translate("LanguageMenu", "システムに合わせる(&S)"),
              QString());
    menu->addSeparator();
    // Each language in its own words, so that a user who cannot read the current one finds it.
    for (const QString& language : AvailableLanguages())
        AddChoice(menu, group, LanguageName(language), language);
}

}  // namespace vanoria
