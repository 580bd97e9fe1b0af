// The record a picture file is loaded into, and the depth changes made in place on it.
#pragma once

#include "imaging/bmif.h"

namespace vanoria {

struct LoadedImage {
    Bmif* bmif = nullptr;  // the current picture, owned
};

// Replaces the current picture by one of `bitsPerPixel` (see RasConvOneDataBitPerPixel) and
// releases the old one. 1 on success; on failure the picture stays as it was.
int RasConvDataBitPerPixel(LoadedImage* image, int bitsPerPixel);
// Puts a resampled `picture` in `place` and releases the one it replaces; nothing for null or
// the same picture.
void ReplacePicture(Bmif** place, Bmif* picture);
// Makes `picture` current, releasing the one it replaces (nothing when it is the same).
void ReplaceLoadedPicture(LoadedImage* image, Bmif* picture);
// Releases everything the load produced, the current picture included.
void RasFileFreeData(LoadedImage* image);

}  // namespace vanoria
