// Line logic and the fix search run on the clues before the count, which changes the picture.
#include "cli/explain_report.h"

#include <cstdio>

#include "analysis/aids/fix_search.h"
#include "analysis/aids/logic_only.h"

namespace vanoria::cli {
namespace {

// Puts the results of line logic and of the fix search into one JSON object and can print that
// object as plain lines. ExplainReport lets AddLogic and then AddFixes add their keys;
// PrintExplainPlain goes by which keys are present, so it needs no request. StopRequested links a
// signal handler's flag to the polling of a FastStop, reading it through a volatile pointer so
// that each call sees the current value.
bool StopRequested(void* context) {
    return *static_cast<volatile std::sig_atomic_t*>(context) != 0;
}

void AddLogic(const Model& model, FastStop stop, nlohmann::json& report) {
    LogicOnlyResult logic;
    LogicOnly(model, stop, logic);
    nlohmann::json cells = nlohmann::json::array();
    for (const FastCell& cell : logic.undecided) cells.push_back({{"x", cell.x}, {"y", cell.y}});
    report["logicShare"] = logic.Share();
    report["logicUndecided"] = cells;
}

void AddFixes(const Model& model, int count, FastStop stop, nlohmann::json& report) {
    FixOptions options;
    options.maxFixes = count;
    options.stop = stop;
    options.drawing = FastDrawingOf(model);
    FixResult result;
    FixSearch(model, options, result);
    nlohmann::json fixes = nlohmann::json::array();
    for (const FixProposal& fix : result.fixes)
        fixes.push_back({{"x", fix.x}, {"y", fix.y}, {"color", fix.color}});
    report["fixes"] = fixes;
    report["fixesStopped"] = result.outcome == FixOutcome::Stopped;
}

}  // namespace

FastStop StopOnSignal(volatile std::sig_atomic_t* stopFlag) {
    if (!stopFlag) return {};
    // The cast drops volatile only to fit the untyped context pointer; StopRequested puts it back
    // before reading.
    return {&StopRequested, const_cast<std::sig_atomic_t*>(stopFlag)};
}

nlohmann::json ExplainReport(const Model& model, const ExplainRequest& request,
                             volatile std::sig_atomic_t* stopFlag) {
    nlohmann::json report = nlohmann::json::object();
    if (!request.explain) return report;
    AddLogic(model, StopOnSignal(stopFlag), report);
    // With no fixes asked for, both fix keys stay absent, which differs from an empty list after a
    // search that found none.
    if (request.fixes > 0) AddFixes(model, request.fixes, StopOnSignal(stopFlag), report);
    return report;
}

void PrintExplainPlain(const nlohmann::json& report) {
    // An empty report prints nothing, so callers pass it on without checking whether --explain was
    // given.
    if (!report.contains("logicShare")) return;
    // Share() is a fraction: 0.875 is printed as 87.5%.
    std::printf("logic:      %.1f%% decided, %zu cells open\n",
                report["logicShare"].get<double>() * 100, report["logicUndecided"].size());
    if (!report.contains("fixes")) return;
    std::printf("fixes (x y colour):%s\n", report["fixesStopped"].get<bool>() ? " (stopped)" : "");
    for (const auto& fix : report["fixes"])
        std::printf("%d %d %d\n", fix["x"].get<int>(), fix["y"].get<int>(),
                    fix["color"].get<int>());
}

}  // namespace vanoria::cli
