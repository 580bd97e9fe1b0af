// Line splitting, words, counts and UTF-8 checks for the text formats.
#include "files/formats/text_scan.h"

#include <cstdio>

namespace vanoria {
namespace {

// Low-level scanning shared by the text formats: cutting text into lines and words, reading small
// counts, checking and decoding UTF-8, and wording pieces of error messages. The line and word
// functions return views into the caller's text, so that text must outlive them. Functions
// returning int give 1 for success and 0 for failure.
constexpr int kMaxCountDigits = 5;
constexpr std::size_t kMaxQuotedBytes = 40;

}  // namespace

// A final newline adds no extra line, but empty lines inside the text are kept: "a\n\nb\n" gives
// "a", "", "b". One '\r' before each break is dropped.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Both parts come back trimmed: " width  20 " gives "width" with "20" as the rest. Blank text
// gives two empty views.
std::string_view FirstWord(std::string_view text, std::string_view* rest) {
    text = TrimBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    if (rest) *rest = TrimBlanks(text.substr(end));
    return text.substr(0, end);
}

int ParseCount(std::string_view text, int& value) {
    // Five digits reach 99999 at most, so the sum below cannot overflow an int. Leading zeros
    // count towards the length, and `value` is left alone on failure.
    if (text.empty() || text.size() > kMaxCountDigits) return 0;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    value = v;
    return 1;
}

int DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || at + length > text.size()) return 0;
        // Keeps the payload bits of the lead byte; each following byte adds six. For E2 AC 9B the
        // mask is 0x0F, and the code goes 0x2, 0xAC, 0x2B1B.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if ((next & 0xC0) != 0x80) return 0;
            code = code << 6 | (next & 0x3F);
        }
        // The smallest code each length may carry. C0 80 decodes to 0, below 0x80, and is refused
        // as an overlong form, as are surrogates and codes past 0x10FFFF.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
        out.push_back(code);
        at += length;
    }
    return 1;
}

std::string CodePointText(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", unsigned(code));
    return text;
}

int CheckTextBytes(std::string_view& text, std::string& error) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.find('\0') != std::string_view::npos) {
        error = "not a text file (it holds a NUL byte)";
        return 0;
    }
    return 1;
}

std::string Quote(std::string_view text) {
    std::string shown(text.substr(0, kMaxQuotedBytes));
    // A character cut in two would not be text.
    while (!shown.empty() && shown.size() < text.size() && (shown.back() & 0xC0) == 0x80)
        shown.pop_back();
    // With the trailing bytes gone, the lead byte goes too, so a multi-byte character at the cut
    // is dropped whole.
    if (!shown.empty() && shown.size() < text.size() && (shown.back() & 0x80)) shown.pop_back();
    // Control characters become '?', which keeps the message on one line.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return "\"" + shown + (shown.size() < text.size() ? "...\"" : "\"");
}

std::string AtLine(std::size_t index) {
    return "line " + std::to_string(index + 1) + ": ";
}

}  // namespace vanoria
