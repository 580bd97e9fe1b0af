// The shown language's words for the texts the core hands the desktop (the analysis's status,
// its algorithm names, its messages), which the core keeps in Japanese.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace vanoria {

// `utf8` in the shown language: a fixed text, or one of the core's formats filled in with its
// numbers. A text no table knows stays as it is.
QString CoreWords(const char* utf8);
// The same for the result window's button, whose texts say what a press does.
QString CoreButtonWords(const char* utf8);

}  // namespace vanoria
