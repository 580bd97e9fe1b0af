// The question before a picture edit replaces clues that did not come from the picture.
#include "views/clue_guard.h"

#include "analysis/aids/clue_change.h"
#include "views/editor_state.h"

namespace vanoria {

PictureEditPermission AskBeforePictureEdit() {
    EditorState& editor = Editor();
    if (!editor.model || CluesComeFromShown(*editor.model)) return PictureEditPermission::kFree;
    return editor.listener->ConfirmClueReplacement() ? PictureEditPermission::kConfirmed
                                                     : PictureEditPermission::kCancelled;
}

}  // namespace vanoria
