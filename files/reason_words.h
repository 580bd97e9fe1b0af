// The desktop's Japanese for the one-line reasons the readers, the writers, the picture import
// and the disk give in English (the command-line tool prints those as they are).
#pragma once

#include <QString>
#include <string>

namespace vanoria {

// The reason in Japanese, or in the language shown when its catalogue has the words. A reason this
// table does not know yet keeps its English words after a general Japanese phrase, so that nothing
// the reader said is lost. Empty stays empty.
QString JapaneseReason(const std::string& english);

}  // namespace vanoria
