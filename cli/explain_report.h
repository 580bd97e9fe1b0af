// `analyse --explain [--fix N]`: what line logic alone decides and one-cell edits that make the
// puzzle unique, as keys added to the report.
#pragma once

#include <csignal>
#include <nlohmann/json.hpp>

#include "analysis/fast/fast_grid.h"
#include "model/puzzle_model.h"

namespace vanoria::cli {

inline constexpr int kFixCountMax = 100;

struct ExplainRequest {
    bool explain = false;
    int fixes = 0;  // 0: no fix search
};

// A stop that a signal handler's flag asks for; none without a flag.
FastStop StopOnSignal(volatile std::sig_atomic_t* stopFlag);

// logicShare and logicUndecided, and with fixes, the fix search's edits of the working layer
// (the user's drawing as opened). Empty when nothing was asked. A set stop flag ends the fix
// search; what it found is kept and fixesStopped says so.
nlohmann::json ExplainReport(const Model& model, const ExplainRequest& request,
                             volatile std::sig_atomic_t* stopFlag);

// The same keys as plain lines.
void PrintExplainPlain(const nlohmann::json& report);

}  // namespace vanoria::cli
