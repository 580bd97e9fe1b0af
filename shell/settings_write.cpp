// Where the settings file lives and how it is written.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/disk/atomic_write.h"
#include "shell/settings.h"
#include "shell/settings_keys.h"

namespace vanoria {

namespace {

using settings_keys::Key;
using settings_keys::Kind;

constexpr char kDefaultConfigFolder[] = "/.config";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string();
}

std::string ConfigFolder() {
    if (std::string windir = Environment("windir"); !windir.empty()) return windir;
    // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
    if (std::string xdg = Environment("XDG_CONFIG_HOME"); xdg.starts_with('/')) return xdg;
    const std::string home = HomeFolder();
    return home.empty() ? std::string(".") : home + kDefaultConfigFolder;
}

// A value holding a line break would start a line of its own when read back, and a NUL would
// cut it; such values are not written.
bool FitsOnOneLine(std::string_view value) {
    return value.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

// Values go in double quotes; one that holds a double quote (a legal character in a path) goes
// in single quotes so that it reads back whole. One that holds both goes in the quote it holds
// fewer of, each of those doubled, which the reader takes for one: the line stays short enough
// for the reader's pieces.
std::string Quoted(std::string_view value) {
    const auto doubles = std::count(value.begin(), value.end(), '"');
    const auto singles = std::count(value.begin(), value.end(), '\'');
    const char quote = doubles > 0 && singles < doubles ? '\'' : '"';
    std::string out(1, quote);
    for (char c : value) {
        out += c;
        if (c == quote) out += c;
    }
    return out + quote;
}

void AppendLine(std::string& out, std::string_view name, std::string_view value) {
    out.append(name).append("=").append(value).append("\n");
}

std::string ColorText(uint32_t color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return text;
}

void AppendKey(std::string& out, const Key& key, const Settings& settings) {
    switch (key.kind) {
        case Kind::Text: {
            const std::string& text = settings.*key.text;
            AppendLine(out, key.name, Quoted(FitsOnOneLine(text) ? text : Settings{}.*key.text));
            break;
        }
        case Kind::Flag:
            AppendLine(out, key.name,
                       settings.*key.flag ? settings_keys::kTrue : settings_keys::kFalse);
            break;
        case Kind::Number:
            AppendLine(out, key.name, std::to_string(settings.*key.number));
            break;
        case Kind::Color:
            AppendLine(out, key.name, ColorText(settings.*key.color));
            break;
    }
}

void AppendSize(std::string& out, std::string_view section, SizePair size) {
    out.append(section).append("\n");
    out.append(std::to_string(size.x)).append(", ").append(std::to_string(size.y));
    out.append("\n\n");
}

std::string SettingsText(const Settings& settings, const Model& model) {
    std::string out;
    out.append(settings_keys::kGeometrySection).append("\n");
    for (const Key& key : settings_keys::kKeys) AppendKey(out, key, settings);
    out.append("\n");
    AppendSize(out, settings_keys::kDrawSizeSection, model.DrawSize);
    AppendSize(out, settings_keys::kNumberSizeSection, model.NumberSize);
    out.append(settings_keys::kLastUseFileSection).append("\n");
    for (const std::string& path : settings.recentFiles) {
        if (path.empty()) break;
        // The reader skips a path this long; written, its line would be read in pieces.
        if (FitsOnOneLine(path) && path.size() < std::size_t(kRecentPathBytes))
            AppendLine(out, settings_keys::kFileNameKey, Quoted(path));
    }
    return out;
}

}  // namespace

std::string SettingsPath() {
    std::string folder = ConfigFolder();
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/" + settings_keys::kFileBaseName + settings_keys::kFileExtension;
}

int SaveSettings(const Settings& settings, const Model& model, const std::string& path) {
    if (!EnsureFolderOf(path)) return 0;
    return WriteFileAtomically(path, SettingsText(settings, model));
}

}  // namespace vanoria
