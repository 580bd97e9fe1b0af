// The mouse cursors of the views.
#include "views/view_cursors.h"

namespace vanoria {

ViewCursors& Cursors() {
    static ViewCursors cursors;
    return cursors;
}

}  // namespace vanoria
