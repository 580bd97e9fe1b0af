// "WxH" on the command line: a size in cells.
#pragma once

#include <string>

namespace vanoria::cli {

// True with both sides set when `text` is WxH (or WXH) with sides from 1 to maxSide.
bool ParseCellSize(const std::string& text, int maxSide, int& width, int& height);

}  // namespace vanoria::cli
