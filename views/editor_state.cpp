// The process's one editor state.
#include "views/editor_state.h"

namespace vanoria {

EditorState& Editor() {
    static EditorState state;
    return state;
}

}  // namespace vanoria
