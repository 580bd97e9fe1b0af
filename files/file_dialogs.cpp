// The file dialogs' filters, the folder they start in and the dialogs themselves.
#include "files/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>

#include "shell/settings.h"

namespace vanoria {
namespace {

const QString kAllFiles = QStringLiteral("*.*");

// The folder last used and the document folder last seen, so that a later open or save of the
// document counts as a use too.
struct FolderMemory {
    QString last;
    std::string seenCurrent;
};

FolderMemory& Memory() {
    static FolderMemory memory;
    return memory;
}

QString FolderOf(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

// An absolute folder that is there; relative names would lead to the working folder.
bool Usable(const QString& folder) {
    return !folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir();
}

QFileDialog::Options DialogOptions() {
    return QFileDialog::DontUseNativeDialog;
}

}  // namespace

QString ImagePatterns() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        // An SVG picture is XML text, which opening reads as a puzzle of the XML format.
        if (format.toLower() == "svg") continue;
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    }
    patterns.removeDuplicates();
    return patterns.join(QLatin1Char(';'));
}

const FilterList& OpenFilters() {
    static const FilterList filters = {
        {QCoreApplication::translate("FileDialogs", "開けるファイル"),
         "*.pzb;*.xml;*.non;*.g;*.txt;" + ImagePatterns()},
        {QCoreApplication::translate("FileDialogs", "パズルファイル"), "*.pzb"},
        {QCoreApplication::translate("FileDialogs", "ほかのパズルの形式"), "*.xml;*.non;*.g;*.txt"},
        {QCoreApplication::translate("FileDialogs", "画像ファイル"), ImagePatterns()},
        {QCoreApplication::translate("FileDialogs", "すべてのファイル"), kAllFiles},
    };
    return filters;
}

const FilterList& SaveFilters() {
    static const FilterList filters = {
        {QCoreApplication::translate("FileDialogs", "パズルファイル"), "*.pzb"},
        {QCoreApplication::translate("FileDialogs", "webpbn XML ファイル"), "*.xml"},
        {QCoreApplication::translate("FileDialogs", "NON テキスト"), "*.non"},
        {QCoreApplication::translate("FileDialogs", "G テキスト"), "*.g"},
        {QCoreApplication::translate("FileDialogs", "絵柄テキスト"), "*.txt"},
        {QCoreApplication::translate("FileDialogs", "すべてのファイル"), kAllFiles},
    };
    return filters;
}

QString SuffixOfFilter(const QString& filter) {
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = firstPattern.match(filter);
    return match.hasMatch() ? match.captured(1).toLower() : QStringLiteral("pzb");
}

QString DialogFilter(const FilterList& filters) {
    QStringList entries;
    for (const auto& [description, patterns] : filters) {
        QStringList shown;
        // "*.*" is every file here, names without a dot included.
        for (const QString& p : patterns.split(QLatin1Char(';')))
            shown << (p == kAllFiles ? QStringLiteral("*") : p);
        entries << description + QStringLiteral(" (") + shown.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

QString DialogStartFolder(const std::string& currentFolder, const Settings* settings) {
    FolderMemory& memory = Memory();
    if (currentFolder != memory.seenCurrent) {
        memory.seenCurrent = currentFolder;
        const QString folder = FolderOf(QString::fromStdString(currentFolder));
        if (!currentFolder.empty() && Usable(folder)) memory.last = folder;
    }
    if (Usable(memory.last)) return memory.last;
    if (settings)
        for (const std::string& recent : settings->recentFiles) {
            if (recent.empty()) break;
            const QString folder = FolderOf(QString::fromStdString(recent));
            if (Usable(folder)) return folder;
        }
    return QDir::homePath();
}

void RememberDialogFolder(const QString& chosen) {
    if (chosen.isEmpty()) return;
    const QString folder = FolderOf(chosen);
    if (Usable(folder)) Memory().last = folder;
}

QString OpenFileName(QWidget* owner, const QString& folder, const QString& filter) {
    QFileDialog dialog(owner, QString(), folder, filter);
    dialog.setOptions(DialogOptions());
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    RememberDialogFolder(dialog.selectedFiles().front());
    return dialog.selectedFiles().front();
}

QString SaveFileName(QWidget* owner, const QString& folder, const QString& filter) {
    QFileDialog dialog(owner, QString(), folder, filter);
    dialog.setOptions(DialogOptions());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the chosen filter's, so that the filter picks the
    // format (the first filter's to begin with); under "all files" it becomes a puzzle file
    // rather than a refused save. A name typed with one keeps it as typed.
    dialog.setDefaultSuffix(SuffixOfFilter(filter.section(QStringLiteral(";;"), 0, 0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& chosen) { dialog.setDefaultSuffix(SuffixOfFilter(chosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    RememberDialogFolder(dialog.selectedFiles().front());
    return dialog.selectedFiles().front();
}

}  // namespace vanoria
