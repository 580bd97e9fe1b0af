// The table of verbs.
#include "cli/verbs.h"

namespace vanoria::cli {

const std::vector<VerbFactory>& AllVerbs() {
    static const std::vector<VerbFactory> verbs = {InfoVerb,   ConvertVerb, AnalyseVerb, PrintVerb,
                                                   ImportVerb, RepairVerb,  GenerateVerb};
    return verbs;
}

}  // namespace vanoria::cli
