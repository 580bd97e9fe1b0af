// Texts of the image faults.
#include "imaging/image_fault.h"

namespace vanoria {

// Turns a fault into a fixed phrase that the caller must not free; a value outside the enumeration
// passes through the switch and reads as "damaged".
const char* ImageFaultText(ImageFault fault) {
    switch (fault) {
        case ImageFault::kNone:
            return "no fault";
        case ImageFault::kCannotOpen:
            return "cannot be read";
        case ImageFault::kNotAnImage:
            return "not an image";
        case ImageFault::kTooLarge:
            return "too large";
        case ImageFault::kDamaged:
            return "damaged";
        case ImageFault::kNoMemory:
            return "not enough memory";
    }
    return "damaged";
}

}  // namespace vanoria
