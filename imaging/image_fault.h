// Why a picture file could not become a puzzle.
#pragma once

namespace vanoria {

enum class ImageFault {
    kNone,
    kCannotOpen,  // the file cannot be read at all
    kNotAnImage,  // no reader knows the contents
    kTooLarge,    // the decoded picture would pass the allocation limit
    kDamaged,     // truncated, or a header that does not match the data
    kNoMemory,
};

// A short phrase: "not an image", "too large", "damaged", ...
const char* ImageFaultText(ImageFault fault);

}  // namespace vanoria
