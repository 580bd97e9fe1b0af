// How the repair benchmarks write a repair's outcome in their tables.
#pragma once

#include "analysis/aids/repair.h"

namespace vanoria {

const char* RepairOutcomeText(RepairOutcome outcome);

}  // namespace vanoria
