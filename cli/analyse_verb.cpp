// `vanoria-cli analyse FILE...`: the automatic analysis of the editor, run on files' clues.
#include <algorithm>
#include <chrono>

#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/answer_store.h"
#include "analysis/fast/fast_engine.h"
#include "analysis/headless_host.h"
#include "cli/escaped_text.h"
#include "cli/explain_report.h"
#include "cli/fast_analyse.h"
#include "cli/puzzle_files.h"
#include "cli/puzzle_json.h"
#include "cli/stop_request.h"
#include "cli/verbs.h"
#include "model/clues.h"

namespace vanoria::cli {
namespace {

// The algorithm and engine names are looked up with at(), which throws on an unknown key, so they
// rely on the parser's membership checks. The engine may also be the fast one, which has no entry
// in Engines().
struct AnalyseOptions {
    std::vector<std::string> paths;
    std::string algorithm = "auto";
    std::string engine = "standard";
    int maxAnswers = kCalcTurnDefault;
    int threads = 0;  // 0: the machine's cores
    bool json = false;
    bool jsonLines = false;
    std::string output;
    ExplainRequest explain;
};

ReportStyle StyleOf(const AnalyseOptions& options) {
    return options.jsonLines ? ReportStyle::kJsonLine
           : options.json    ? ReportStyle::kJson
                             : ReportStyle::kPlain;
}

// The same keys serve as the choices offered by --algorithm and as the lookup in AnalyseOne, so a
// name added here is both accepted and understood.
const std::map<std::string, int>& AlgorithmMenuIds() {
    static const std::map<std::string, int> ids = {
        {"auto", kMenuAlgorithmAuto},
        {"sequential", kMenuAlgorithmSequential},
        {"extended", kMenuAlgorithmExtended},
    };
    return ids;
}

// The runs the command can repeat; nullptr is the editor's own analysis.
const std::map<std::string, RunEngine>& Engines() {
    static const std::map<std::string, RunEngine> engines = {
        {"standard", nullptr},
    };
    return engines;
}

// The grid as the editor shows it after opening a file in picture-making mode.
void PrepareAsOpened(Model& model) {
    ClearCells(model, ClearVariant::ClearWorkingAndBefore);
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) {
            // This copy comes after ClearCells, so shown and mark hold these values whatever the
            // clearing left in them.
            DrawCell& cell = model.Cell(x, y);
            cell.shown = cell.picture;
            cell.mark = 0;
        }
    AnswerStoreClear(model);
    ComputeTotals(model);
}

void PrintPlain(const HeadlessHost& host, const AnalysisState& state, const nlohmann::json& rows,
                double seconds) {
    std::printf("status:     %s\n", host.status.c_str());
    std::printf("answers:    %d%s%s\n", state.outcome.answers,
                state.outcome.limitReached ? " (limit reached)" : "",
                state.outcome.stopped ? " (stopped)" : "");
    std::printf("difficulty: %ld\n", host.difficulty);
    std::printf("algorithm:  %s\n", host.algorithmName.c_str());
    std::printf("seconds:    %.3f\n", seconds);
    std::printf("answer:\n");
    for (const auto& row : rows) std::printf("%s\n", row.get<std::string>().c_str());
}

// A file that cannot be read is one line on standard error, and in a stream also one object.
void ReportUnreadable(const std::string& path, const std::string& error, ReportStyle style) {
    ReportFileError(path, error);
    if (style == ReportStyle::kJsonLine)
        PrintJsonReport({{"error", EscapedText(error)}}, style, path);
}

int AnalyseOne(const AnalyseOptions& options, const std::string& path) {
    const ReportStyle style = StyleOf(options);
    Model model;
    HeadlessHost host;
    LoadedPuzzle loaded;
    std::string error = "not enough memory";
    if (!ModelAllocateForRead(model) || !LoadPuzzle(path, model, loaded, error)) {
        ReportUnreadable(path, error, style);
        return kExitFileError;
    }
    PrepareAsOpened(model);
    const nlohmann::json explained = ExplainReport(model, options.explain, StopRequest());
    if (options.engine == kFastEngineName)
        return RunFastAnalyse(model, {options.maxAnswers, options.threads, style, path, explained},
                              options.output, StopRequest());

    AnalysisState state(host);
    state.engine = Engines().at(options.engine);
    state.calcTurn = options.maxAnswers;
    SetAlgorithm(model, state, AlgorithmMenuIds().at(options.algorithm));
    host.stopFlag = StopRequest();
    const auto start = std::chrono::steady_clock::now();
    AnalysisCommand(model, state);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const nlohmann::json rows = CellRowsJson(model, ShownChar);
    if (style != ReportStyle::kPlain) {
        nlohmann::json report = {
            {"status", host.status},
            {"answers", state.outcome.answers},
            {"limitReached", state.outcome.limitReached != 0},
            {"stopped", state.outcome.stopped != 0},
            {"difficulty", host.difficulty},
            {"algorithm", host.algorithmName},
            {"answer", rows},
            {"seconds", seconds},
        };
        report.update(explained);
        PrintJsonReport(report, style, path);
    } else {
        if (options.paths.size() > 1) std::printf("file:       %s\n", EscapedText(path).c_str());
        PrintPlain(host, state, rows, seconds);
        PrintExplainPlain(explained);
    }
    if (!options.output.empty() && !SavePuzzle(options.output, model, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    return state.outcome.stopped ? kExitStopped : kExitOk;
}

// Every file is analysed even when one cannot be read; the status is the worst of them. A
// stop by Ctrl+C ends the run after the file it stopped; one that comes between two counts stops
// the next, so that it is reported too.
int RunAnalyse(const AnalyseOptions& options) {
    UnblockStops();
    std::string error;
    if (!options.output.empty() && !CanSave(options.output, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    int status = kExitOk;
    for (const std::string& path : options.paths) {
        const int code = AnalyseOne(options, path);
        status = std::max(status, code);
        if (code == kExitStopped) break;
    }
    return status;
}

// Maps each name to itself, so that maps with different value types give the parser the same kind
// of set. The result is a copy, which lets AnalyseVerb add the fast engine without changing
// Engines().
template <typename Map>
std::map<std::string, std::string> Choices(const Map& map) {
    std::map<std::string, std::string> choices;
    for (const auto& [name, value] : map) choices[name] = name;
    return choices;
}

}  // namespace

Verb AnalyseVerb(CLI::App& app) {
    auto options = std::make_shared<AnalyseOptions>();
    CLI::App* command =
        app.add_subcommand("analyse", "Count a puzzle's answers and rate it, as the editor does");
    command->add_option("FILE", options->paths, "the puzzle files (any readable format)")
        ->required();
    command->add_option("--algorithm", options->algorithm, "auto, sequential or extended")
        ->check(CLI::IsMember(Choices(AlgorithmMenuIds())));
    auto engines = Choices(Engines());
    engines[kFastEngineName] = kFastEngineName;  // counts by itself, not run by run
    command->add_option("--engine", options->engine, "the analysis engine")
        ->check(CLI::IsMember(engines));
    command->add_option("--max-answers", options->maxAnswers, "most answers counted (2..32767)")
        ->check(CLI::Range(kCalcTurnMin, kCalcTurnMax));
    command
        ->add_option("--threads", options->threads,
                     "engines of the fast count side by side (1..8; default: the cores)")
        ->check(CLI::Range(1, kFastMaxThreads));
    auto* json = command->add_flag("--json", options->json, "print each result as one JSON object");
    command
        ->add_flag("--jsonl", options->jsonLines,
                   "print each result as one JSON object on one line, with its \"file\"")
        ->excludes(json);
    command->add_flag("--explain", options->explain.explain,
                      "add what line logic alone decides (logicShare, logicUndecided)");
    command
        ->add_option("--fix", options->explain.fixes,
                     "with --explain: up to N one-cell edits that leave one answer (fixes)")
        ->check(CLI::Range(1, kFixCountMax))
        ->needs("--explain");
    auto* output =
        command->add_option("-o,--output", options->output, "save the analysed puzzle here");
    command->callback([options, output] {
        if (options->paths.size() > 1 && output->count())
            throw CLI::ValidationError("--output", "needs exactly one FILE");
    });
    command->footer(
        "Ctrl+C stops the count: the tool reports what it found (\"stopped\": true in JSON),\n"
        "saves -o, and ends with status 3. A second Ctrl+C ends it at once.");
    return {command, [options] { return RunAnalyse(*options); }, true};
}

}  // namespace vanoria::cli
