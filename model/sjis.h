// Conversion between the Shift-JIS (CP932) bytes of puzzle comments and UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vanoria {

// The byte length of the valid UTF-8 character at `at` (shortest form, no surrogate, at most
// U+10FFFF), or 0 when the bytes there start none; `at` must lie within `text`.
std::size_t Utf8CharLength(std::string_view text, std::size_t at);

// Never fails: a byte or pair that has no Unicode form becomes U+FFFD.
std::string SjisToUtf8(std::string_view sjis);
// A NUL-ended field of at most `size` bytes, such as a puzzle comment, as UTF-8.
std::string SjisFieldToUtf8(const char* field, std::size_t size);
// 1 with `out` holding the CP932 bytes; 0 when the text is not valid UTF-8 or holds a character
// that CP932 cannot write (`out` is then unspecified).
int Utf8ToSjis(std::string_view utf8, std::string& out);
// The number of CP932 bytes the text takes, or -1 when it cannot be written in CP932.
long SjisLength(std::string_view utf8);
// The byte length of the longest prefix of `utf8`, cut between characters, whose CP932 form fits
// in `maxBytes`; it stops before the first character that CP932 cannot write.
std::size_t Utf8PrefixFittingSjis(std::string_view utf8, std::size_t maxBytes);

}  // namespace vanoria
