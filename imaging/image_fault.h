// Why a picture file could not become a puzzle.
#pragma once

#include <string>

namespace vanoria {

enum class ImageFault {
    kNone,
    kCannotOpen,      // the file cannot be opened (errno says why)
    kReadError,       // opened, but reading it failed (a folder, a failing disk)
    kNotRegularFile,  // a FIFO, a device or a socket, never waited on
    kNotAnImage,      // no reader knows the contents
    kVectorDrawing,   // an SVG drawing: its references could reach other files, so not read
    kTooLarge,        // the decoded picture would pass the allocation limit
    kDamaged,         // truncated, or a header that does not match the data
    kNoMemory,
};

// A short phrase: "not an image", "too large", "damaged", ...
const char* ImageFaultText(ImageFault fault);
// The phrase, and for the faults of the system the reason `error` (an errno value) gives, worded
// as the puzzle readers word them: "cannot open the file (Permission denied)".
std::string ImageFaultLine(ImageFault fault, int error);

}  // namespace vanoria
