// Escaping and repairing text for the tool's output.
#include "cli/escaped_text.h"

#include <cstdio>

#include "model/sjis.h"

namespace vanoria::cli {
namespace {

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kC1First = 0x80, kC1Last = 0x9F;
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

std::string HexEscape(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string EscapedText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8CharLength(text, i);
        if (length == 0 || c < 0x20 || c == kDelete) {
            out += HexEscape("\\x%02x", c);
            ++i;
            continue;
        }
        const auto next = static_cast<unsigned char>(length == 2 ? text[i + 1] : 0);
        // Only U+0080..U+009F (C2 80..C2 9F) are controls; other lead bytes are letters.
        if (length == 2 && c == 0xC2 && next >= kC1First && next <= kC1Last)
            out += HexEscape("\\u%04x", next);
        else
            out.append(text, i, length);
        i += length;
    }
    return out;
}

int IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8CharLength(text, i);
        if (length == 0) return 0;
        i += length;
    }
    return 1;
}

std::string ReplacedUtf8(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8CharLength(text, i);
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

}  // namespace vanoria::cli
