// Building the JSON views of a puzzle.
#include "cli/puzzle_json.h"

#include <cstdio>

#include "cli/escaped_text.h"
#include "model/sjis.h"

namespace vanoria::cli {
namespace {

// Builds JSON values from a loaded puzzle and prints finished reports. PuzzleJson joins the
// smaller views into one object, and CellRowsJson serves several cell layers by taking the
// function that turns a cell into a character. The totals are copied from the model, so
// ComputeTotals must have run before.
constexpr char kHexDigits[] = "0123456789abcdef";

std::string CommentText(const char* comment) {
    return SjisFieldToUtf8(comment, kCommentBytes);
}

}  // namespace

std::string ColorText(uint32_t color) {
    char text[8];
    // Red is in the low byte, so 0x0000FF gives "#FF0000" and bits above the lowest 24 are
    // ignored. Seven characters and the terminator fill the buffer exactly.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return text;
}

nlohmann::json ColorsJson(const Model& model) {
    nlohmann::json colors = nlohmann::json::array();
    for (uint32_t color : model.ColorTable) colors.push_back(ColorText(color));
    return colors;
}

nlohmann::json LinesJson(const LineSet& set) {
    nlohmann::json lines = nlohmann::json::array();
    for (int i = 0; i < set.lineCount; ++i) {
        // A line without items stays in the result as an empty array, so positions in the output
        // match line numbers.
        nlohmann::json items = nlohmann::json::array();
        const NumLine& line = set.lines[i];
        for (int k = 0; k < line.count; ++k) {
            const NumItem& item = line.items[k];
            items.push_back({int{item.number}, int{item.color}, int{item.shownFixed}});
        }
        lines.push_back(std::move(items));
    }
    return lines;
}

nlohmann::json CellRowsJson(const Model& model, char (*cellChar)(const DrawCell&)) {
    nlohmann::json rows = nlohmann::json::array();
    for (int y = 0; y < model.DrawSize.y; ++y) {
        // The row starts at its full width, and the loop then overwrites it in place.
        std::string row(model.DrawSize.x, '0');
        for (int x = 0; x < model.DrawSize.x; ++x) row[x] = cellChar(model.Cell(x, y));
        rows.push_back(std::move(row));
    }
    return rows;
}

char PictureChar(const DrawCell& cell) {
    // Index 11 gives 'b'. The value must be below 16, the number of digits in the table.
    return kHexDigits[cell.picture];
}
char ProgressChar(const DrawCell& cell) {
    return kHexDigits[cell.progress];
}
char ShownChar(const DrawCell& cell) {
    return kHexDigits[cell.shown];
}
char ProgressMarkChar(const DrawCell& cell) {
    return cell.progressMark ? '1' : '0';
}

nlohmann::json TotalsJson(const Model& model) {
    // The library makes an object from a list of pairs that start with a string; the two plain
    // numbers of "numberSize" in PuzzleJson become an array.
    return {{"columns", model.columnTotal},
            {"rows", model.rowTotal},
            {"balanced", model.columnTotal == model.rowTotal}};
}

nlohmann::json PuzzleJson(const Model& model, SizePair numberSize) {
    // nlohmann::json sorts object keys by name, so the printed order is not the order written
    // here.
    return {
        {"width", model.DrawSize.x},
        {"height", model.DrawSize.y},
        {"numberSize", {numberSize.x, numberSize.y}},
        {"elapsedSeconds", model.elapsedSeconds},
        {"colors", ColorsJson(model)},
        {"problemComment", CommentText(model.problemComment)},
        {"answerComment", CommentText(model.answerComment)},
        {"columns", LinesJson(model.XLines)},
        {"rows", LinesJson(model.YLines)},
        {"picture", CellRowsJson(model, PictureChar)},
        {"progress", CellRowsJson(model, ProgressChar)},
        {"marks", CellRowsJson(model, ProgressMarkChar)},
        {"totals", TotalsJson(model)},
    };
}

void PrintJsonReport(nlohmann::json report, ReportStyle style, const std::string& file) {
    if (style == ReportStyle::kJsonLine) {
        report["file"] = ReplacedUtf8(file);
        if (!IsValidUtf8(file)) {
            nlohmann::json bytes = nlohmann::json::array();
            for (unsigned char b : file) bytes.push_back(int{b});
            report["fileBytes"] = std::move(bytes);
        }
    }
    PrintJson(report, style == ReportStyle::kJsonLine ? -1 : 2);
}

void PrintJson(const nlohmann::json& value, int indent) {
    const std::string text =
        value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace vanoria::cli
