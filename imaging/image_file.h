// Reading picture files into the imaging library's load record (decoding through QtGui).
#pragma once

#include <QImage>
#include <string>

#include "imaging/image_fault.h"
#include "imaging/image_import.h"
#include "imaging/loaded_image.h"

namespace vanoria {

// Qt's allocation limit for one decoded picture, in megabytes; pictures whose decoded size
// would pass it are refused before decoding.
constexpr int kDecodeLimitMegabytes = 256;
// A file larger than this is not read at all.
constexpr qint64 kMaxImageFileBytes = qint64(256) << 20;

// Reads BMP, PNG, JPEG, GIF and whatever else Qt's plugins know, judged by the contents, not
// the name. Nonzero when read; the record then holds a 24-bit picture (transparent parts laid
// on white). 0 with the reason in `fault` otherwise, and for a file that cannot be opened or
// read the errno in `systemError` (0 for other faults). The middle arguments are unused (0).
// The path is taken as bytes, whatever their encoding; a FIFO or a device is refused at once.
int RasFileLoadData(const char* path, int unused1, int unused2, LoadedImage* image,
                    ImageFault* fault = nullptr, int* systemError = nullptr);

// The same for a file's bytes already in memory.
int RasMemoryLoadData(const QByteArray& data, LoadedImage* image, ImageFault* fault = nullptr);

// The whole import of a picture file (load, every step, release). 1 when the model holds it.
int ImportImageFile(Model& model, const std::string& path, ImportHost& host, ImageFault* fault,
                    int* systemError = nullptr);

// A 24-bit picture of the image, transparency laid on white; null when memory is short.
Bmif* BmifFromQImage(const QImage& image);
// The picture for drawing; a null image for an unsound one.
QImage QImageFromBmif(const Bmif* picture);

}  // namespace vanoria
