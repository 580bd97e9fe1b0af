// The fast engine behind `analyse --engine fast`: same report keys, plus the differing cells.
#include "cli/fast_analyse.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "analysis/fast/fast_engine.h"
#include "cli/explain_report.h"
#include "cli/puzzle_files.h"
#include "cli/puzzle_json.h"
#include "cli/verbs.h"

namespace vanoria::cli {
namespace {

// Counts a puzzle's answers with the fast engine and reports them together with the cells in which
// the answers differ. RunFastAnalyse turns the request into engine options, runs the count, writes
// the result into the model and only then builds the rows, prints and saves. The stop flag is
// polled through a FastStop, and a stopped count is still reported and saved.
nlohmann::json CellsJson(const FastResult& result) {
    nlohmann::json cells = nlohmann::json::array();
    // A cell at x 3, y 5 becomes the array [3,5], unlike the objects with x and y keys in
    // logicUndecided.
    for (const FastCell& cell : result.differingCells) cells.push_back({cell.x, cell.y});
    return cells;
}

void PrintPlain(const std::string& status, const FastResult& result, const nlohmann::json& rows,
                double seconds) {
    std::printf("status:     %s\n", status.c_str());
    std::printf("answers:    %d%s%s\n", result.answers,
                result.limitReached ? " (limit reached)" : "", result.stopped ? " (stopped)" : "");
    std::printf("differing:  %zu cells\n", result.differingCells.size());
    std::printf("seconds:    %.3f\n", seconds);
    std::printf("answer:\n");
    for (const auto& row : rows) std::printf("%s\n", row.get<std::string>().c_str());
    // Without differing cells the heading is left out as well.
    if (result.differingCells.empty()) return;
    std::printf("differing cells (x y):\n");
    for (const FastCell& cell : result.differingCells) std::printf("%d %d\n", cell.x, cell.y);
}

}  // namespace

int RunFastAnalyse(Model& model, const FastRequest& request, const std::string& output,
                   volatile std::sig_atomic_t* stopFlag) {
    FastOptions options;
    options.maxAnswers = request.maxAnswers;
    options.threads = request.threads > 0 ? request.threads : FastDefaultThreads();
    options.drawing = FastDrawingOf(model);
    options.stop = StopOnSignal(stopFlag);
    FastResult result;
    const auto start = std::chrono::steady_clock::now();
    FastAnalyse(model, options, result);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The rows and the saved file are both read from the model, not from the result, so this has
    // to come before them.
    FastShowResult(model, result);

    const std::string status = FastStatusText(result);
    const nlohmann::json rows = CellRowsJson(model, ShownChar);
    if (request.style != ReportStyle::kPlain) {
        nlohmann::json report = {
            {"status", status},
            {"answers", result.answers},
            {"limitReached", result.limitReached},
            {"stopped", result.stopped},
            {"answer", rows},
            {"differingCells", CellsJson(result)},
            {"seconds", seconds},
        };
        // The extra keys must be a JSON object, since update() throws on null, which is what a
        // default FastRequest holds. ExplainReport returns an empty object when nothing was asked.
        report.update(request.extra);
        PrintJsonReport(report, request.style, request.file);
    } else {
        PrintPlain(status, result, rows, seconds);
        PrintExplainPlain(request.extra);
    }
    std::string error;
    // Saving comes after the report, so a failed save still leaves the count on standard output;
    // its status replaces the stopped one.
    if (!output.empty() && !SavePuzzle(output, model, error)) {
        ReportFileError(output, error);
        return kExitFileError;
    }
    return result.stopped ? kExitStopped : kExitOk;
}

}  // namespace vanoria::cli
