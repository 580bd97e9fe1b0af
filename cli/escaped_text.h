// Text from files and file names on its way to a terminal or into JSON: control characters and
// bytes that are not UTF-8 become visible escapes, so that nothing printed can move the cursor,
// recolour the terminal, start a line of its own or make the output invalid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vanoria::cli {

// C0 controls and DEL as "\x1b", C1 controls (written in UTF-8) as "\u009b", every byte that
// does not belong to a valid UTF-8 character as "\xe9"; all else as it stands. Always UTF-8.
std::string EscapedText(std::string_view text);

// 1 when `text` is valid UTF-8 (shortest forms, no surrogates, nothing above U+10FFFF).
int IsValidUtf8(std::string_view text);

// `text` with each byte that is not part of a valid UTF-8 character replaced by U+FFFD.
std::string ReplacedUtf8(std::string_view text);

}  // namespace vanoria::cli
