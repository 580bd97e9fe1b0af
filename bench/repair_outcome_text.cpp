#include "repair_outcome_text.h"

namespace vanoria {

const char* RepairOutcomeText(RepairOutcome outcome) {
    switch (outcome) {
        case RepairOutcome::Repaired:
            return "repaired";
        case RepairOutcome::AlreadyMet:
            return "met";
        case RepairOutcome::NotReached:
            return "not reached";
        case RepairOutcome::NoAnswer:
            return "no answer";
        case RepairOutcome::Malformed:
            return "malformed";
        case RepairOutcome::Stopped:
            return "timeout";
    }
    return "?";
}

}  // namespace vanoria
