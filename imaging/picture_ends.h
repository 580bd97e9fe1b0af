// Whether a picture file's bytes run to the end its format marks, for the decoders that fill
// what is missing instead of failing: a cut file is damaged, not a picture with blank parts.
#pragma once

#include <string_view>

namespace vanoria {

// Every block of the GIF is whole and the trailer follows the last one.
bool GifEnds(std::string_view data);
// The chunks run whole, checksums included, up to and through IEND.
bool PngEnds(std::string_view data);
// The C array of an XBM or XPM picture is closed.
bool CArrayEnds(std::string_view data);

}  // namespace vanoria
