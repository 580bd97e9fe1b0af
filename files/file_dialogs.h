// The file dialogs' filters, the folder they start in and the dialogs themselves.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace vanoria {

struct Settings;

// The filter pairs (description, patterns separated by ';') of the two dialogs, named in words.
using FilterList = std::vector<std::pair<QString, QString>>;
const FilterList& OpenFilters();
const FilterList& SaveFilters();
// Every picture type the import reads ("*.bmp;*.gif;*.jpeg;..."), as the image reader lists them.
QString ImagePatterns();
// The same as Qt filter strings ("パズルファイル (*.pzb)"); "*.*" stands for every file.
QString DialogFilter(const FilterList& filters);
// The extension (lower case, no dot) of a filter's first pattern; "pzb" for all files.
QString SuffixOfFilter(const QString& filter);

// Where a file dialog opens: the last folder used (the folder of the document last opened or
// saved, or of the last name a dialog gave, whichever came later), else the folder of the most
// recent file, else the user's home; never the program's working folder, and never a folder
// that is gone.
QString DialogStartFolder(const std::string& currentFolder, const Settings* settings);
// The folder of a name a dialog gave becomes the last folder used.
void RememberDialogFolder(const QString& chosen);

// Qt's own file dialogs (the same on every desktop, matching names in any letter case); the
// chosen name, or empty after Cancel. The save dialog asks before an existing file is replaced
// and gives a name typed without an extension the chosen filter's.
QString OpenFileName(QWidget* owner, const QString& folder, const QString& filter);
QString SaveFileName(QWidget* owner, const QString& folder, const QString& filter);

}  // namespace vanoria
