// `vanoria-cli analyse --engine fast`: the fast engine's count, where answers differ, and output.
#pragma once

#include <csignal>
#include <string>

#include "cli/puzzle_json.h"
#include "model/puzzle_model.h"

namespace vanoria::cli {

inline constexpr const char* kFastEngineName = "fast";

// Counts the answers of a model prepared as the editor opens it, prints the report of `file`
// in `style` and saves to output when it is not empty. A set stop flag ends the count early.
int RunFastAnalyse(Model& model, int maxAnswers, ReportStyle style, const std::string& file,
                   const std::string& output, volatile std::sig_atomic_t* stopFlag);

}  // namespace vanoria::cli
