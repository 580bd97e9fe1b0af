// `vanoria-cli analyse --engine fast`: the fast engine's count, where answers differ, and output.
#pragma once

#include <csignal>
#include <string>

#include "model/puzzle_model.h"

namespace vanoria::cli {

inline constexpr const char* kFastEngineName = "fast";

struct FastRequest {
    int maxAnswers = 2;
    int threads = 0;  // 0: the machine's cores
    bool json = false;
};

// Counts the answers of a model prepared as the editor opens it, prints the report (JSON or
// plain) and saves to output when it is not empty. A set stop flag ends the count early.
int RunFastAnalyse(Model& model, const FastRequest& request, const std::string& output,
                   volatile std::sig_atomic_t* stopFlag);

}  // namespace vanoria::cli
