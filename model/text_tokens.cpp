// Tokenizer, quoted-token reader, decimal and colour parsers shared by the settings and the
// dialogs.
#include "model/text_tokens.h"

namespace vanoria {

namespace {

constexpr unsigned char kDoubleQuote = '"';
constexpr unsigned char kSingleQuote = '\'';
constexpr int kMaxColorDigits = 8;
// A letter's code minus this gives its hexadecimal value ('A' - 55 = 10).
constexpr int kLetterDigitBase = 55;

unsigned char ByteAt(std::string_view text, std::size_t pos) {
    return static_cast<unsigned char>(text[pos]);
}

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

bool IsSeparator(unsigned char b) {
    return b == '\t' || b == '\n' || b == '\r' || b == ' ' || b == ',' || b == '=';
}

// How many bytes the character at pos takes: 2 for a double-byte pair, else 1.
std::size_t CharWidth(std::string_view text, std::size_t pos) {
    return IsDoubleByteChar(text, pos) ? 2 : 1;
}

std::size_t SkipSeparators(std::string_view text, std::size_t pos) {
    // Separators are all below 0x40, so a lead byte is never one and needs no special step.
    while (pos < text.size() && IsSeparator(ByteAt(text, pos))) ++pos;
    return pos;
}

}  // namespace

bool IsDoubleByteChar(std::string_view text, std::size_t pos) {
    if (pos + 1 >= text.size()) return false;
    return IsLeadByte(ByteAt(text, pos)) && IsTrailByte(ByteAt(text, pos + 1));
}

int ReadToken(std::string_view text, std::string& token, std::size_t& end) {
    std::size_t start = SkipSeparators(text, 0);
    if (start >= text.size()) {
        token.clear();
        end = text.size();
        return 0;
    }
    std::size_t pos = start;
    while (pos < text.size() && !IsSeparator(ByteAt(text, pos))) pos += CharWidth(text, pos);
    token.assign(text.substr(start, pos - start));
    end = pos;
    return 1;
}

int ReadQuotedToken(std::string_view text, std::string& token, std::size_t& end) {
    std::size_t start = SkipSeparators(text, 0);
    if (start >= text.size()) {
        token.clear();
        end = text.size();
        return 0;
    }
    const unsigned char quote = ByteAt(text, start);
    if (quote != kDoubleQuote && quote != kSingleQuote) return ReadToken(text, token, end);

    std::size_t pos = start + 1;
    while (pos < text.size() && ByteAt(text, pos) != quote) pos += CharWidth(text, pos);
    token.assign(text.substr(start + 1, pos - start - 1));
    // An unclosed quote runs to the end of the text; a closing one is stepped over.
    end = pos < text.size() ? pos + 1 : text.size();
    return 1;
}

int32_t ParseDecimal(std::string_view text, int& ok) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) pos = 1;
    ok = pos < text.size() ? 1 : 0;
    // Unsigned arithmetic so that long digit strings wrap in 32 bits instead of overflowing.
    uint32_t value = 0;
    for (; pos < text.size(); ++pos) {
        const unsigned char c = ByteAt(text, pos);
        if (c < '0' || c > '9') {
            ok = 0;
            break;
        }
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

uint32_t ParseHexColor(std::string_view text, int& ok) {
    ok = 0;
    if (text.empty() || text[0] != '#') return 0;
    const std::string_view digits = text.substr(1);
    if (digits.empty() || digits.size() > kMaxColorDigits) return 0;
    uint32_t v = 0;
    for (const char ch : digits) {
        const int c = static_cast<unsigned char>(ch);
        const int digit = (c >= '0' && c <= '9') ? c - '0' : c - kLetterDigitBase;
        v = (v << 4) | static_cast<uint32_t>(digit & 0xF);
    }
    ok = 1;
    const uint32_t red = (v >> 16) & 0xFF;
    const uint32_t green = (v >> 8) & 0xFF;
    const uint32_t blue = v & 0xFF;
    return red | (green << 8) | (blue << 16);
}

}  // namespace vanoria
