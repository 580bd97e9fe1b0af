// The settings file: window places, scales, colours, font, analysis limit, sizes, recent files.
#pragma once

#include <cstdint>
#include <string>

#include "model/puzzle_model.h"

namespace vanoria {

constexpr int kRecentFileSlots = 8;
constexpr int kRecentPathBytes = 512;
constexpr int kFontNameChars = 63;

// Settings key CrossOffNumbers.
enum CrossOffChoice : int16_t {
    kCrossOffNone = 0,
    kCrossOffCompleteLines = 1,
    kCrossOffEachNumber = 2,
};

// Settings key ColorScheme: the palette the program is drawn with.
enum ColorSchemeChoice : int16_t {
    kColorSchemeSystem = 0,  // what the platform gives
    kColorSchemeLight = 1,
    kColorSchemeDark = 2,
};

// Field names are the keys of the file. Colours have red in the low byte.
struct Settings {
    std::string EditFontName = "ＭＳ ゴシック";  // UTF-8
    bool EditFontBold = true;
    bool EditFontItalic = false;
    bool EditFontCharSet = false;
    int16_t EditX = 100, EditY = 100, EditWidth = 540, EditHeight = 480;
    // The stopwatch and the whole-picture view start beside the main window's first place,
    // one above the other: on it they would hide its menu, its colours and each other.
    int16_t StopWatchX = 650, StopWatchY = 100;
    int16_t ToolBoxX = 100, ToolBoxY = 200;
    int16_t calcTurn = 32;
    bool ToolBoxPopup = false;
    int16_t AllViewX = 650, AllViewY = 172, AllViewWidth = 150, AllViewHeight = 150;
    bool AllViewPopup = false;
    int16_t ViewMag = 4;
    int16_t EditMag = 15;
    int16_t PrintMag = 300;
    uint32_t MainSpaceColor = 0x80FFFF;  // red 255, green 255, blue 128
    uint32_t EditClearColor = 0;         // set from the host's button-face colour
    uint32_t EditSpaceColor = 0;         // set from the host's button-highlight colour
    bool ColorNumBorder = true;
    // A symbol per palette colour in the painted cells and the clue boxes.
    bool ColorSymbols = false;
    int16_t FastThreads = 0;  // the fast engine's threads; 0 takes the machine's cores
    // Seconds between the writes of the recovery copy while changes go on; 0 writes none.
    int16_t RecoverySeconds = 30;
    // The player's table: numbers crossed off (0 none, 1 complete lines only, 2 each number),
    // lines that contradict their clue in red, the row and column under the cursor.
    int16_t CrossOffNumbers = 2;
    bool ShowContradictions = false;
    bool HighlightCursorLines = true;
    bool FullScreen = false;
    // The language shown ("ja", "en"...); empty follows the system's.
    std::string Language;
    int16_t ColorScheme = kColorSchemeSystem;
    // Recent files, most recent first; an empty slot ends the list (UTF-8 paths).
    std::string recentFiles[kRecentFileSlots];
};

// System colours the defaults come from; the desktop takes them from its palette.
struct SystemColors {
    uint32_t buttonFace = 0xC0C0C0;
    uint32_t buttonHighlight = 0xFFFFFF;
};

// "KivNemwa.ini" in $windir when it is set, else in the XDG config directory.
std::string SettingsPath();
// Sets every default, then reads `path` if it exists; sizes go into the model's DrawSize and
// NumberSize (before ModelAllocate).
void LoadSettings(Settings& settings, Model& model, const std::string& path,
                  const SystemColors& system = {});
// Writes the file through a temporary file renamed over the old one; 1 on success.
int SaveSettings(const Settings& settings, const Model& model, const std::string& path);

}  // namespace vanoria
