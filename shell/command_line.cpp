// The command line: everything after the program's name is one path, quoted or not.
#include "shell/command_line.h"

namespace vanoria {
namespace {

// What QString::trimmed took away around the path.
constexpr char kBlanks[] = " \t\n\v\f\r";

}  // namespace

std::string WithoutQuotes(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        return path.substr(1, path.size() - 2);
    }
    return path;
}

std::string CommandLinePath(const std::vector<std::string>& arguments) {
    std::string joined;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (i > 1) joined += ' ';
        joined += arguments[i];
    }
    const std::size_t first = joined.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    joined = joined.substr(first, joined.find_last_not_of(kBlanks) - first + 1);
    return WithoutQuotes(joined);
}

}  // namespace vanoria
