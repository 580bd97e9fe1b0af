// The picture import as the desktop runs it: the scale dialog and the colour picker answer the
// import's questions.
#pragma once

#include <functional>
#include <string>

#include "imaging/image_fault.h"
#include "imaging/import_choices.h"
#include "model/puzzle_model.h"

class QWidget;

namespace vanoria {

// 1 when the model now holds the picture of `path`; 0 with the reason in `fault` otherwise,
// the model as it was. `repaintWholeView` (may be empty) repaints the whole-picture view's
// background before the cells change. `choices` (may be null) is what the scale dialog offers
// besides the size, and what the user chose there.
int ImportImageWithDialogs(QWidget* owner, Model& model, const std::string& path, ImageFault* fault,
                           const std::function<void()>& repaintWholeView = {},
                           ImportChoices* choices = nullptr);

}  // namespace vanoria
