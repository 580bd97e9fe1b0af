// Small text routines shared by the settings reader, the PZB magic check and number entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vanoria {

// True when text[pos] is a Shift-JIS (CP932) lead byte and text[pos + 1] a trail byte.
// False when there is no byte after pos.
bool IsDoubleByteChar(std::string_view text, std::size_t pos);

// Skips separators (tab, LF, CR, space, ',' and '='), then takes the token up to the next
// separator; double-byte characters are stepped over whole. Returns 1 with `end` just after
// the token, or 0 with an empty token and `end` = text length.
int ReadToken(std::string_view text, std::string& token, std::size_t& end);
// As ReadToken, but a token opened by ' or " runs to the same quote (or the end of the text).
int ReadQuotedToken(std::string_view text, std::string& token, std::size_t& end);
// An optional '-', then digits to the end of the text; ok is 0 at the first other character.
int32_t ParseDecimal(std::string_view text, int& ok);
// "#" and 1..8 hex digits; the value is returned as a colour with red in the low byte.
uint32_t ParseHexColor(std::string_view text, int& ok);

}  // namespace vanoria
