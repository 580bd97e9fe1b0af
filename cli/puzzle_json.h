// JSON views of a puzzle for the tool's verbs: colours, clue lines, cell layers and totals.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "model/puzzle_model.h"

namespace vanoria::cli {

// "#RRGGBB" of a colour stored with red in the low byte.
std::string ColorText(uint32_t color);

// The 16 entries of the colour table as "#RRGGBB" strings.
nlohmann::json ColorsJson(const Model& model);
// One array per line, each item as [number, color, shownFixed].
nlohmann::json LinesJson(const LineSet& set);
// One string per row, one character per cell, as `cellChar` gives it.
nlohmann::json CellRowsJson(const Model& model, char (*cellChar)(const DrawCell&));
char PictureChar(const DrawCell& cell);
char ProgressChar(const DrawCell& cell);
char ShownChar(const DrawCell& cell);
char ProgressMarkChar(const DrawCell& cell);
// {columns, rows, balanced} from the totals of the last ComputeTotals.
nlohmann::json TotalsJson(const Model& model);

// How a verb prints its report: plain lines, one indented JSON object, or one JSON object on a
// single line (with the file's name in "file"), so that reports of many files can be streamed.
// A file name that is not UTF-8 stands in "file" with U+FFFD for each stray byte, and whole
// in "fileBytes", one number per byte.
enum class ReportStyle { kPlain, kJson, kJsonLine };
void PrintJsonReport(nlohmann::json report, ReportStyle style, const std::string& file);

// Prints `value` on one line (indent -1) or indented, then a line feed. A string that is not
// valid UTF-8 never stops the output: its stray bytes come out as U+FFFD.
void PrintJson(const nlohmann::json& value, int indent = 2);

// Everything `info --json` prints; `numberSize` is given as the file stated it. The totals are
// those of the last ComputeTotals.
nlohmann::json PuzzleJson(const Model& model, SizePair numberSize);

}  // namespace vanoria::cli
