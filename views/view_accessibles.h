// The picture view, the clue views and the toolbox as screen readers see them.
#pragma once

namespace vanoria {

// Registers the views' accessible interfaces with Qt; once per process, any call after the
// first does nothing.
void InstallViewAccessibles();

}  // namespace vanoria
