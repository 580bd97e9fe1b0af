// Reading a number typed into a dialog's edit field.
#include "dialogs/number_text.h"

#include <limits>

namespace vanoria {

// Reads the digits from left to right after an optional minus sign and gives up at the first other
// character, so "-", "+5" and "5 " yield nothing.
std::optional<int> ParseDialogNumber(const QString& text) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    const int first = negative ? 1 : 0;
    if (text.size() <= first) return std::nullopt;
    long long value = 0;
    for (int i = first; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // Tested after each digit, so the next multiplication by 10 cannot overflow long long,
        // however long the text.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace vanoria
