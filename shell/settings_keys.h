// The keys of the settings file in the order they are written, with their kinds and ranges.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "analysis/fast/fast_engine.h"
#include "shell/settings.h"

namespace vanoria::settings_keys {

// Describes each plain setting as a row of data, so that reading and writing the settings file
// need no code per key. A row pairs the name in the file with a pointer to a member of Settings,
// and its kind tells which of the four pointers is set. The reader finds a row by name, ignoring
// ASCII case, and switches on the kind to parse the value and store it. Sizes and recent files
// have no row here; the reader handles them through the section and key names at the end.
enum class Kind { Text, Flag, Number, Color };

// Only the pointer matching `kind` may be followed; the other three stay null. Rows are built
// through the helpers below, which keep the two in agreement.
struct Key {
    const char* name;
    Kind kind;
    std::string Settings::*text = nullptr;
    bool Settings::*flag = nullptr;
    int16_t Settings::*number = nullptr;
    uint32_t Settings::*color = nullptr;
    // Numbers outside [low, high] leave the setting as it was.
    int32_t low = std::numeric_limits<int16_t>::min();
    // The reader narrows an accepted number to int16_t, so a row's bounds must stay within that
    // type.
    int32_t high = std::numeric_limits<int16_t>::max();
};

constexpr Key TextKey(const char* name, std::string Settings::*field) {
    return {name, Kind::Text, field};
}
constexpr Key FlagKey(const char* name, bool Settings::*field) {
    return {name, Kind::Flag, nullptr, field};
}
// The values follow the member order of Key, so reordering its fields means changing the helpers
// too. EditWidth gives only a low bound and keeps 32767 as its high one.
constexpr Key NumberKey(const char* name, int16_t Settings::*field,
                        int32_t low = std::numeric_limits<int16_t>::min(),
                        int32_t high = std::numeric_limits<int16_t>::max()) {
    return {name, Kind::Number, nullptr, nullptr, field, nullptr, low, high};
}
constexpr Key ColorKey(const char* name, uint32_t Settings::*field) {
    return {name, Kind::Color, nullptr, nullptr, nullptr, field};
}

// A window never comes back with no width or height.
constexpr int32_t kMinWindowExtent = 1;

inline constexpr Key kKeys[] = {
    TextKey("EditFontName", &Settings::EditFontName),
    FlagKey("EditFontBold", &Settings::EditFontBold),
    FlagKey("EditFontItalic", &Settings::EditFontItalic),
    FlagKey("EditFontCharSet", &Settings::EditFontCharSet),
    NumberKey("EditX", &Settings::EditX),
    NumberKey("EditY", &Settings::EditY),
    NumberKey("EditWidth", &Settings::EditWidth, kMinWindowExtent),
    NumberKey("EditHeight", &Settings::EditHeight, kMinWindowExtent),
    NumberKey("StopWatchX", &Settings::StopWatchX),
    NumberKey("StopWatchY", &Settings::StopWatchY),
    NumberKey("ToolBoxX", &Settings::ToolBoxX),
    NumberKey("ToolBoxY", &Settings::ToolBoxY),
    NumberKey("calcTurn", &Settings::calcTurn),
    FlagKey("ToolBoxPopup", &Settings::ToolBoxPopup),
    NumberKey("AllViewX", &Settings::AllViewX),
    NumberKey("AllViewY", &Settings::AllViewY),
    NumberKey("AllViewWidth", &Settings::AllViewWidth, kMinWindowExtent),
    NumberKey("AllViewHeight", &Settings::AllViewHeight, kMinWindowExtent),
    FlagKey("AllViewPopup", &Settings::AllViewPopup),
    NumberKey("ViewMag", &Settings::ViewMag, 1, 50),
    NumberKey("EditMag", &Settings::EditMag, 3, 50),
    NumberKey("PrintMag", &Settings::PrintMag, 100, 1000),
    ColorKey("MainSpaceColor", &Settings::MainSpaceColor),
    ColorKey("EditClearColor", &Settings::EditClearColor),
    ColorKey("EditSpaceColor", &Settings::EditSpaceColor),
    FlagKey("ColorNumBorder", &Settings::ColorNumBorder),
    FlagKey("ColorSymbols", &Settings::ColorSymbols),
    NumberKey("FastThreads", &Settings::FastThreads, 0, kFastMaxThreads),
    NumberKey("RecoverySeconds", &Settings::RecoverySeconds, 0, 3600),
    NumberKey("CrossOffNumbers", &Settings::CrossOffNumbers, kCrossOffNone, kCrossOffEachNumber),
    FlagKey("ShowContradictions", &Settings::ShowContradictions),
    FlagKey("HighlightCursorLines", &Settings::HighlightCursorLines),
    FlagKey("FullScreen", &Settings::FullScreen),
    TextKey("Language", &Settings::Language),
    NumberKey("ColorScheme", &Settings::ColorScheme, kColorSchemeSystem, kColorSchemeDark),
};

// The reader gives this header no meaning: it matches no row and is skipped, and keys are
// recognised wherever they stand.
inline constexpr char kGeometrySection[] = "[Geometry]";
// The reader takes the line right after this header, or after the number size one, as two bare
// numbers, so nothing may be written between them.
inline constexpr char kDrawSizeSection[] = "[DrawSize]";
inline constexpr char kNumberSizeSection[] = "[NumberSize]";
inline constexpr char kLastUseFileSection[] = "[LastUseFile]";
// May repeat: each line fills the next empty recent-file slot, so the order of the lines is the
// order of the list.
inline constexpr char kFileNameKey[] = "FileName";
// The reader compares flags with this word alone, ignoring case; any other value, even "1", reads
// as false.
inline constexpr char kTrue[] = "True";
inline constexpr char kFalse[] = "False";
inline constexpr char kFileBaseName[] = "KivNemwa";
inline constexpr char kFileExtension[] = ".ini";

}  // namespace vanoria::settings_keys
