// Reading typed clue text into numbers, and writing a line's numbers as text.
#include "model/clue_text.h"

#include <algorithm>

namespace vanoria {
namespace {

bool IsSeparator(char c) {
    return c == '\t' || c == ' ' || c == ',' || c == '.';
}

// Digits beyond this change nothing: the value is refused either way.
constexpr int32_t kSaturated = 1000000;

int32_t TokenValue(std::string_view token) {
    std::size_t p = 0;
    const bool negative = !token.empty() && token[0] == '-';
    if (negative) ++p;
    int32_t value = 0;
    for (; p < token.size() && token[p] >= '0' && token[p] <= '9'; ++p)
        value = std::min(kSaturated, value * 10 + (token[p] - '0'));
    return negative ? -value : value;
}

}  // namespace

ClueTextFault ParseClueText(std::string_view text, ClueText& out) {
    out.count = 0;
    if (text.empty()) return ClueTextFault::kEmpty;
    std::size_t p = 0;
    while (out.count < kMaxItems) {
        while (p < text.size() && IsSeparator(text[p])) ++p;
        if (p == text.size()) break;
        const std::size_t start = p;
        while (p < text.size() && !IsSeparator(text[p])) ++p;
        const int32_t value = TokenValue(text.substr(start, p - start));
        if (out.count > 0 && value <= 0) break;
        if (value > kMaxClueNumber) return out.count = 0, ClueTextFault::kTooLarge;
        if (value < 0) return out.count = 0, ClueTextFault::kNegative;
        out.values[out.count++] = static_cast<int16_t>(value);
        // A 0 stands only for the empty line: no run can follow it.
        if (value == 0) break;
    }
    // A line keeps at least one item: text of separators only is the empty line.
    if (out.count == 0) out.values[out.count++] = 0;
    return ClueTextFault::kNone;
}

std::string FormatClueText(const NumLine& line) {
    std::string text;
    const int count = std::clamp<int>(line.count, 0, kMaxItems);
    for (int k = 0; k < count; ++k) {
        if (k > 0) text += ", ";
        text += std::to_string(line.items[k].number);
    }
    return text;
}

}  // namespace vanoria
