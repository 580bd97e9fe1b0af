// `vanoria-cli analyse --engine fast`: the fast engine's count, where answers differ, and output.
#pragma once

#include <csignal>
#include <string>

#include "cli/puzzle_json.h"
#include "model/puzzle_model.h"

namespace vanoria::cli {

inline constexpr const char* kFastEngineName = "fast";

struct FastRequest {
    int maxAnswers = 2;
    int threads = 0;  // 0: the machine's cores
    ReportStyle style = ReportStyle::kPlain;
    std::string file;      // named in the report
    nlohmann::json extra;  // keys added to the report
};

// Counts the answers of a model prepared as the editor opens it, prints the report of the
// request's file in its style with its extra keys, and saves to output when it is not empty. A
// set stop flag ends the count early.
int RunFastAnalyse(Model& model, const FastRequest& request, const std::string& output,
                   volatile std::sig_atomic_t* stopFlag);

}  // namespace vanoria::cli
