// Picture edits derive every clue again from the working layer; clues that did not come from
// it (typed, or opened without a picture) would be lost without a word, so the user is asked.
#pragma once

namespace vanoria {

enum class PictureEditPermission {
    kFree,       // the clues are the picture's own: nothing to ask
    kConfirmed,  // asked, and the user let the edit go on
    kCancelled,  // asked, and the user kept the clues
};

// Call inside the edit's gesture (after BeginEdit), so that undo also takes back a known answer
// the question put into the picture.
PictureEditPermission AskBeforePictureEdit();

}  // namespace vanoria
