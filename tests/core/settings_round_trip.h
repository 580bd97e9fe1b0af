// The settings round trip that the tests and the fuzz target check: whatever a file holds, the
// settings read from it, written and read again, are the same settings.
#pragma once

#include <fstream>
#include <string>

#include "model/puzzle_model.h"
#include "shell/settings.h"

namespace vanoria::test {

// The name of the first field in which `a` and `b` differ; empty when they are the same.
inline std::string SettingsDifference(const Settings& a, const Settings& b) {
#define VANORIA_SAME(field) \
    if (a.field != b.field) return #field
    VANORIA_SAME(EditFontName);
    VANORIA_SAME(EditFontBold);
    VANORIA_SAME(EditFontItalic);
    VANORIA_SAME(EditFontCharSet);
    VANORIA_SAME(EditX);
    VANORIA_SAME(EditY);
    VANORIA_SAME(EditWidth);
    VANORIA_SAME(EditHeight);
    VANORIA_SAME(StopWatchX);
    VANORIA_SAME(StopWatchY);
    VANORIA_SAME(ToolBoxX);
    VANORIA_SAME(ToolBoxY);
    VANORIA_SAME(calcTurn);
    VANORIA_SAME(ToolBoxPopup);
    VANORIA_SAME(AllViewX);
    VANORIA_SAME(AllViewY);
    VANORIA_SAME(AllViewWidth);
    VANORIA_SAME(AllViewHeight);
    VANORIA_SAME(AllViewPopup);
    VANORIA_SAME(ViewMag);
    VANORIA_SAME(EditMag);
    VANORIA_SAME(PrintMag);
    VANORIA_SAME(MainSpaceColor);
    VANORIA_SAME(EditClearColor);
    VANORIA_SAME(EditSpaceColor);
    VANORIA_SAME(ColorNumBorder);
    VANORIA_SAME(ColorSymbols);
    VANORIA_SAME(FastThreads);
    VANORIA_SAME(RecoverySeconds);
    VANORIA_SAME(CrossOffNumbers);
    VANORIA_SAME(ShowContradictions);
    VANORIA_SAME(HighlightCursorLines);
    VANORIA_SAME(FullScreen);
    VANORIA_SAME(Language);
    VANORIA_SAME(ColorScheme);
#undef VANORIA_SAME
    for (int i = 0; i < kRecentFileSlots; ++i)
        if (a.recentFiles[i] != b.recentFiles[i]) return "recentFiles[" + std::to_string(i) + "]";
    return {};
}

// Reads `bytes` as the settings file at `path`, writes what was read to `path` and reads that
// again. Empty text when both reads agree, else what differs.
inline std::string RoundTripDifference(const std::string& bytes, const std::string& path) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    Settings first, second;
    Model firstModel, secondModel;
    LoadSettings(first, firstModel, path);
    if (!SaveSettings(first, firstModel, path)) return "the file was not written";
    LoadSettings(second, secondModel, path);
    if (firstModel.DrawSize.x != secondModel.DrawSize.x ||
        firstModel.DrawSize.y != secondModel.DrawSize.y)
        return "DrawSize";
    if (firstModel.NumberSize.x != secondModel.NumberSize.x ||
        firstModel.NumberSize.y != secondModel.NumberSize.y)
        return "NumberSize";
    return SettingsDifference(first, second);
}

}  // namespace vanoria::test
