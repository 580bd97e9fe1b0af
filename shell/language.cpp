// Finding and loading the program's catalogues. The installed folder beside the program wins
// over the copy built into it, so a catalogue can be mended without a new build.
#include "shell/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vanoria {
namespace {

constexpr char kCataloguePrefix[] = "vanoria_";
constexpr char kBuiltInFolder[] = ":/i18n";
// From the program's folder (…/bin) to the installed catalogues.
constexpr char kInstalledFolder[] = "/../share/vanoria/translations";

QString& Shown() {
    static QString language = QString::fromLatin1(kSourceLanguage);
    return language;
}

QStringList CatalogueFolders() {
    return {QCoreApplication::applicationDirPath() + QLatin1String(kInstalledFolder),
            QString::fromLatin1(kBuiltInFolder)};
}

// "ja-JP", "en_US.UTF-8", "pt-BR" → "ja", "en", "pt".
QString LanguagePart(const QString& name) {
    QString language = name.section(QLatin1Char('.'), 0, 0);
    return language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

bool LoadInto(QTranslator* translator, const QString& base, const QStringList& folders) {
    for (const QString& folder : folders)
        if (translator->load(base, folder)) return true;
    return false;
}

}  // namespace

QStringList AvailableLanguages() {
    QStringList languages{QString::fromLatin1(kSourceLanguage)};
    const QString filter = QLatin1String(kCataloguePrefix) + QLatin1String("*.qm");
    for (const QString& folder : CatalogueFolders()) {
        for (const QString& file : QDir(folder).entryList({filter}, QDir::Files)) {
            QString language = file.mid(int(sizeof kCataloguePrefix) - 1).chopped(3);
            if (!languages.contains(language)) languages.append(language);
        }
    }
    return languages;
}

QString ChooseLanguage(const std::string& setting, const QStringList& uiLanguages,
                       const QStringList& available) {
    const QString chosen = QString::fromStdString(setting);
    if (available.contains(chosen)) return chosen;
    for (const QString& name : uiLanguages) {
        QString language = LanguagePart(name);
        if (available.contains(language)) return language;
    }
    return QString::fromLatin1(kFallbackLanguage);
}

void InstallLanguage(QCoreApplication& app, const QString& language) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Shown() = language;
    if (language != QLatin1String(kSourceLanguage)) {
        auto* ours = new QTranslator(&app);
        if (LoadInto(ours, QLatin1String(kCataloguePrefix) + language, CatalogueFolders()))
            app.installTranslator(ours);
        else
            Shown() = QString::fromLatin1(kSourceLanguage);
    }
    // Qt's own buttons and dialogs speak the same language; English needs no catalogue.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLatin1String("qtbase_") + Shown(),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
}

QString ShownLanguage() {
    return Shown();
}

QString LanguageName(const QString& language) {
    const QLocale locale(language);
    const QString name = locale.nativeLanguageName();
    // "American English" names a country's English; the menu offers the language.
    const QString plain = QLocale::languageToString(locale.language());
    if (name.isEmpty() || name.endsWith(QLatin1Char(' ') + plain)) return plain;
    return name;
}

}  // namespace vanoria
