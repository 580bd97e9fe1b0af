// The command line: everything after the program's name is one path, quoted or not.
#include "shell/command_line.h"

namespace vanoria {

std::string WithoutQuotes(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        return path.substr(1, path.size() - 2);
    }
    return path;
}

std::string CommandLinePath(const QStringList& arguments) {
    QStringList rest = arguments.mid(1);
    return WithoutQuotes(rest.join(QLatin1Char(' ')).trimmed().toStdString());
}

}  // namespace vanoria
