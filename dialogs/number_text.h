// Reading a number typed into a dialog's edit field.
#pragma once

#include <QString>
#include <optional>

namespace vanoria {

// An optional '-' and at least one decimal digit, nothing else (no blanks); a number too long
// for 32 bits is no number either.
std::optional<int> ParseDialogNumber(const QString& text);

}  // namespace vanoria
