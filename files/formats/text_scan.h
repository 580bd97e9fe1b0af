// Small scanners shared by the text formats' readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vanoria {

// The lines of a text, a carriage return before each line feed dropped; no final empty line.
std::vector<std::string_view> SplitLines(std::string_view text);
std::string_view TrimBlanks(std::string_view text);
bool IsBlank(char c);
// The first blank-separated word, and what follows it with leading blanks dropped.
std::string_view FirstWord(std::string_view text, std::string_view* rest = nullptr);
// 1 for decimal digits only (at most 5), value in `value`.
int ParseCount(std::string_view text, int& value);
// 0 with a reason when the bytes cannot be text (a NUL byte). A UTF-8 byte order mark, which
// some editors put first, is dropped from `text`.
int CheckTextBytes(std::string_view& text, std::string& error);
// The code points of a UTF-8 text; 0 when it is not valid UTF-8.
int DecodeUtf8(std::string_view text, std::u32string& out);
// "U+0041" for messages.
std::string CodePointText(char32_t code);
// A piece of the file for a one-line message: in double quotes, control characters as '?', cut
// after a few dozen bytes.
std::string Quote(std::string_view text);
// "line N: " for messages.
std::string AtLine(std::size_t index);

}  // namespace vanoria
