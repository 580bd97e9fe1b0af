// Reading the settings file: defaults first, then every line whose first token is a known key.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "files/disk/interrupted_save.h"
#include "files/disk/regular_file.h"
#include "model/sjis.h"
#include "model/text_tokens.h"
#include "shell/settings.h"
#include "shell/settings_keys.h"

namespace vanoria {

namespace {

using settings_keys::Key;
using settings_keys::Kind;

// One read takes at most this many bytes; the rest of a longer line is read as a line of its own.
constexpr std::size_t kMaxReadBytes = 1023;
// A settings file is a few kilobytes; reading stops here, so a device or a runaway file cannot
// keep the start-up busy.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kSeparators = "\t\n\r ,=";  // those of ReadToken

bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool IsUtf8Continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Where a cut at the end of `text` would fall inside a UTF-8 character: the start of that
// character, so the whole character goes to the next read. text.size() when no cut is needed.
std::size_t CompleteUtf8Length(std::string_view text) {
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const std::size_t at = text.size() - back;
        const unsigned char b = static_cast<unsigned char>(text[at]);
        if (IsUtf8Continuation(b)) continue;
        const std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return need > back ? at : text.size();
    }
    return text.size();
}

// Reads the file in pieces of at most kMaxReadBytes, each ending at a line feed or before a
// UTF-8 character that would not fit. A NUL byte ends the text of its piece.
class LineReader {
  public:
    explicit LineReader(std::FILE* file) : file_(file) {}

    bool Next(std::string& line) {
        line.swap(carry_);
        carry_.clear();
        int c = 0;
        while (line.size() < kMaxReadBytes && total_ < kMaxFileBytes &&
               (c = std::getc(file_)) != EOF) {
            ++total_;
            line.push_back(static_cast<char>(c));
            if (c == '\n') break;
        }
        if (line.empty()) return false;
        if (line.size() == kMaxReadBytes && line.back() != '\n') {
            const std::size_t keep = CompleteUtf8Length(line);
            carry_.assign(line, keep);
            line.resize(keep);
        }
        if (first_ && line.starts_with(kUtf8Bom)) line.erase(0, kUtf8Bom.size());
        first_ = false;
        if (const std::size_t nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return true;
    }

  private:
    std::FILE* file_;
    std::string carry_;
    std::size_t total_ = 0;
    bool first_ = true;
};

// A quoted value in which its own quote, doubled, stands for one: the writer's way to keep a
// value holding both kinds of quote. Files that never double a quote read as ReadQuotedToken
// reads them.
bool ReadQuotedValue(std::string_view text, std::string& token) {
    std::size_t end = 0;
    if (!ReadQuotedToken(text, token, end)) return false;
    const std::size_t start = text.find_first_not_of(kSeparators);
    const char quote = text[start];
    if (quote != '"' && quote != '\'') return true;
    // After a closing quote, another one opens the next piece of the same value.
    while (end < text.size() && text[end] == quote) {
        std::string piece;
        std::size_t pieceEnd = 0;
        ReadQuotedToken(text.substr(end), piece, pieceEnd);
        token.append(1, quote).append(piece);
        end += pieceEnd;
    }
    return true;
}

// The token that follows position `from`; false when there is none.
bool TokenAfter(std::string_view line, std::size_t from, std::string& token, bool quoted) {
    std::size_t end = 0;
    const std::string_view rest = line.substr(from);
    return quoted ? ReadQuotedValue(rest, token) : ReadToken(rest, token, end) == 1;
}

// The first `chars` UTF-8 characters of `text`, never cutting one apart; a byte that belongs
// to no character counts as one, so that the result, written again, stays a short line.
std::string FirstCharacters(const std::string& text, std::size_t chars) {
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < chars; ++count)
        at += std::max<std::size_t>(Utf8CharLength(text, at), 1);
    return text.substr(0, at);
}

void ApplyKey(const Key& key, std::string_view value, Settings& settings) {
    int ok = 0;
    switch (key.kind) {
        case Kind::Text: {
            // An empty name would leave the clue numbers without a font: keep the old one.
            if (!value.empty())
                settings.*key.text = FirstCharacters(std::string(value), kFontNameChars);
            break;
        }
        case Kind::Flag:
            settings.*key.flag = SameKey(value, settings_keys::kTrue);
            break;
        case Kind::Number: {
            const int32_t v = ParseDecimal(value, ok);
            if (ok && v >= key.low && v <= key.high) settings.*key.number = static_cast<int16_t>(v);
            break;
        }
        case Kind::Color: {
            const uint32_t color = ParseHexColor(value, ok);
            if (ok) settings.*key.color = color;
            break;
        }
    }
}

void AddRecentFile(std::string_view value, Settings& settings) {
    if (value.empty() || value.size() >= static_cast<std::size_t>(kRecentPathBytes)) return;
    for (std::string& slot : settings.recentFiles) {
        if (slot.empty()) {
            slot.assign(value);
            return;
        }
    }
}

// The line after a size section header: two numbers, each rounded up to a multiple of 5.
void ReadSizeLine(std::string_view line, SizePair& size) {
    std::string first;
    std::string second;
    std::size_t end = 0;
    ReadToken(line, first, end);
    TokenAfter(line, end, second, false);
    int ok = 0;
    // Wide arithmetic: the rounding of a huge number must not overflow.
    const int64_t x = ParseDecimal(first, ok);
    const int64_t y = ParseDecimal(second, ok);
    if (x <= 0 || y <= 0) return;
    const int64_t roundedX = (x + kSizeStep - 1) / kSizeStep * kSizeStep;
    const int64_t roundedY = (y + kSizeStep - 1) / kSizeStep * kSizeStep;
    if (roundedX > kGridExtent || roundedY > kGridExtent) return;
    size.x = static_cast<int16_t>(roundedX);
    size.y = static_cast<int16_t>(roundedY);
}

const Key* FindKey(std::string_view name) {
    for (const Key& key : settings_keys::kKeys) {
        if (SameKey(name, key.name)) return &key;
    }
    return nullptr;
}

void ReadLines(LineReader& reader, Settings& settings, Model& model) {
    std::string line;
    std::string name;
    std::string value;
    while (reader.Next(line)) {
        std::size_t end = 0;
        if (!ReadToken(line, name, end)) continue;
        if (SameKey(name, settings_keys::kDrawSizeSection) ||
            SameKey(name, settings_keys::kNumberSizeSection)) {
            SizePair& size =
                SameKey(name, settings_keys::kDrawSizeSection) ? model.DrawSize : model.NumberSize;
            if (reader.Next(line)) ReadSizeLine(line, size);
        } else if (SameKey(name, settings_keys::kFileNameKey)) {
            if (TokenAfter(line, end, value, true)) AddRecentFile(value, settings);
        } else if (const Key* key = FindKey(name)) {
            if (TokenAfter(line, end, value, key->kind == Kind::Text))
                ApplyKey(*key, value, settings);
        }
    }
}

}  // namespace

void LoadSettings(Settings& settings, Model& model, const std::string& path,
                  const SystemColors& system) {
    settings = Settings{};
    settings.EditClearColor = system.buttonFace;
    settings.EditSpaceColor = system.buttonHighlight;

    // A FIFO or a device in its place must not hold up the start: the defaults stay.
    // What an interrupted save of the settings damaged comes back quietly, as the rest does.
    (void)RecoverInterruptedSave(path);
    std::FILE* file = nullptr;
    if (OpenRegularFile(path, file) != InputOpen::kOpened) return;
    LineReader reader(file);
    ReadLines(reader, settings, model);
    std::fclose(file);

    if (settings.EditX < 0) settings.EditX = 0;
    if (settings.EditY < 0) settings.EditY = 0;
}

}  // namespace vanoria
