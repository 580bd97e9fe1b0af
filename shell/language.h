// The language the desktop program speaks: its own catalogue and Qt's, chosen once at start.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

class QCoreApplication;

namespace vanoria {

// The program's texts are written in Japanese; every other language comes from a catalogue.
inline constexpr char kSourceLanguage[] = "ja";
// Spoken when none of the user's languages has a catalogue.
inline constexpr char kFallbackLanguage[] = "en";

// The languages the program can speak: Japanese and every catalogue it finds.
QStringList AvailableLanguages();
// `setting` (the settings' Language, empty to follow the system) when it names an available
// language, else the first of `uiLanguages` ("ja-JP", "en_US"...) that is available, else English.
QString ChooseLanguage(const std::string& setting, const QStringList& uiLanguages,
                       const QStringList& available);
// Loads the catalogue of `language` and Qt's own texts in it; Japanese needs no catalogue of
// ours. Once per run: a second call changes nothing.
void InstallLanguage(QCoreApplication& app, const QString& language);
// The language installed, Japanese before any.
QString ShownLanguage();
// The language's own name for itself, for the menu.
QString LanguageName(const QString& language);

}  // namespace vanoria
