// Texts of the image faults.
#include "imaging/image_fault.h"

#include <cstring>

namespace vanoria {

const char* ImageFaultText(ImageFault fault) {
    switch (fault) {
        case ImageFault::kNone:
            return "no fault";
        case ImageFault::kCannotOpen:
            return "cannot open the file";
        case ImageFault::kReadError:
            return "cannot read the file";
        case ImageFault::kNotRegularFile:
            return "not a regular file";
        case ImageFault::kNotAnImage:
            return "not an image";
        case ImageFault::kVectorDrawing:
            return "an SVG drawing, not a picture (save it as PNG to import it)";
        case ImageFault::kTooLarge:
            return "too large";
        case ImageFault::kDamaged:
            return "damaged";
        case ImageFault::kNoMemory:
            return "not enough memory";
    }
    return "damaged";
}

std::string ImageFaultLine(ImageFault fault, int error) {
    std::string line = ImageFaultText(fault);
    const bool systemFault = fault == ImageFault::kCannotOpen || fault == ImageFault::kReadError;
    if (systemFault && error) line += std::string(" (") + std::strerror(error) + ")";
    return line;
}

}  // namespace vanoria
