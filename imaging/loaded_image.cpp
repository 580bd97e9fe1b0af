// Depth changes and release of a loaded picture.
#include "imaging/loaded_image.h"

#include "imaging/bmif_convert.h"
#include "imaging/ras_memory.h"

namespace vanoria {

// Swaps a record's owned picture for a new one that is made first, so a failed conversion leaves
// the old one in place; the depth change goes through ReplaceLoadedPicture to ReplacePicture,
// where the old one is freed.
int RasConvDataBitPerPixel(LoadedImage* image, int bitsPerPixel) {
    if (!image) return 0;
    Bmif* converted = RasConvOneDataBitPerPixel(image->bmif, 0, 0, bitsPerPixel);
    if (!converted) return 0;
    ReplaceLoadedPicture(image, converted);
    return 1;
}

void ReplacePicture(Bmif** place, Bmif* picture) {
    // The same pointer must stop here: freeing it would leave *place dangling.
    if (!picture || picture == *place) return;
    RasFree(*place);
    *place = picture;
}

void ReplaceLoadedPicture(LoadedImage* image, Bmif* picture) {
    ReplacePicture(&image->bmif, picture);
}

void RasFileFreeData(LoadedImage* image) {
    if (!image) return;
    RasFree(image->bmif);
    image->bmif = nullptr;
}

}  // namespace vanoria
