// The one path the program may be started with.
#pragma once

#include <string>
#include <vector>

namespace vanoria {

// The arguments after the program's name joined by spaces, as one path; a path written in double
// quotes loses them. Empty when there is none. The arguments are the bytes the program was
// given: a file name need not be valid UTF-8.
std::string CommandLinePath(const std::vector<std::string>& arguments);
// Drops one pair of surrounding double quotes.
std::string WithoutQuotes(const std::string& path);

}  // namespace vanoria
