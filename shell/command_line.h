// The one path the program may be started with.
#pragma once

#include <QStringList>
#include <string>

namespace vanoria {

// The arguments after the program's name joined by spaces, as one path; a path written in double
// quotes loses them. Empty when there is none.
std::string CommandLinePath(const QStringList& arguments);
// Drops one pair of surrounding double quotes.
std::string WithoutQuotes(const std::string& path);

}  // namespace vanoria
