// Picture files through QImageReader, with the size and completeness checks decoding needs.
#include "imaging/image_file.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "files/disk/regular_file.h"
#include "imaging/bmif_convert.h"
#include "imaging/picture_ends.h"
#include "imaging/ras_memory.h"

namespace vanoria {
namespace {

constexpr qint64 kBytesPerDecodedPixel = 4;
constexpr qint64 kMegabyte = qint64(1) << 20;
constexpr std::size_t kReadPieceBytes = 64 * 1024;

uint32_t Le32(const QByteArray& data, qsizetype at) {
    // Reading past the end gives 0, so a cut-off header yields zero fields rather than an invalid
    // access.
    if (at + 4 > data.size()) return 0;
    const auto* b = reinterpret_cast<const uint8_t*>(data.constData() + at);
    return b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24;
}

uint32_t Le16(const QByteArray& data, qsizetype at) {
    if (at + 2 > data.size()) return 0;
    const auto* b = reinterpret_cast<const uint8_t*>(data.constData() + at);
    return b[0] | b[1] << 8;
}

// What the header of a BMP file announces.
struct BmpHeader {
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0, offBits = 0;
};

BmpHeader ReadBmpHeader(const QByteArray& data) {
    constexpr int kFileHeaderBytes = 14;
    constexpr uint32_t kCoreHeaderBytes = 12;
    BmpHeader h;
    h.offBits = Le32(data, 10);
    // The 12-byte header has 16-bit sides and no compression field, so compression stays 0 and the
    // rows are checked as uncompressed.
    if (Le32(data, kFileHeaderBytes) == kCoreHeaderBytes) {
        h.width = Le16(data, 18);
        h.height = Le16(data, 20);
        h.bits = Le16(data, 24);
        return h;
    }
    h.width = int32_t(Le32(data, 18));
    h.height = int32_t(Le32(data, 22));
    // A negative height means rows stored top first. In 64 bits even -2147483648 can be negated.
    if (h.height < 0) h.height = -h.height;
    h.bits = Le16(data, 28);
    h.compression = Le32(data, 30);
    return h;
}

// Qt's BMP reader fills missing rows instead of failing: an uncompressed bitmap must hold
// every row its header announces.
bool BmpRowsPresent(const QByteArray& data) {
    constexpr uint32_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    const BmpHeader h = ReadBmpHeader(data);
    if (h.offBits > uint64_t(data.size())) return false;
    if (h.compression != kUncompressed && h.compression != kBitFields &&
        h.compression != kAlphaBitFields)
        return true;  // run-length data has no fixed size; the reader judges it
    // Rows are padded to 32 bits: 10 pixels of 24 bits give (240 + 31) / 32 * 4 = 32 bytes.
    const uint64_t rowBytes = (uint64_t(h.width < 0 ? 0 : h.width) * h.bits + 31) / 32 * 4;
    return h.offBits + rowBytes * uint64_t(h.height) <= uint64_t(data.size());
}

// The size the file announces, before anything is decoded; Qt gives none for a BMP header it
// refuses.
QSize DeclaredSize(QImageReader& reader, const QByteArray& data) {
    const QByteArray format = reader.format();  // a failed size() forgets it
    const QSize size = reader.size();
    if (size.isValid() || format != "bmp") return size;
    const BmpHeader h = ReadBmpHeader(data);
    // One past the permitted side, so that a clamped value still fails SizeFault and fits an int:
    // a width of 100000 becomes 65536 and is too large, while -5 becomes 0 and counts as damaged.
    const int64_t limit = kBmifMaxSide + int64_t(1);
    return QSize(int(std::clamp<int64_t>(h.width, 0, limit)), int(std::min(h.height, limit)));
}

uint8_t Byte(const QByteArray& data, qsizetype at) {
    return uint8_t(data[at]);
}

// The position after the entropy-coded data that starts at `at`: the next marker that is not a
// stuffed zero or a restart.
qsizetype SkipScan(const QByteArray& data, qsizetype at) {
    for (; at + 1 < data.size(); ++at) {
        if (Byte(data, at) != 0xFF) continue;
        const uint8_t next = Byte(data, at + 1);
        // In 12 FF 00 FF D3 FF D9 the stuffed zero and the restart D3 are passed over, and the
        // position of the last FF is returned. For FF FF the search moves on one byte, since the
        // second FF may begin the marker.
        if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
    }
    return data.size();
}

// libjpeg pads a cut-off scan with grey and reports success: the segments are walked from the
// start to the end-of-image marker, which a complete file reaches (whatever trails it).
bool JpegEnds(const QByteArray& data) {
    constexpr uint8_t kEndOfImage = 0xD9, kStartOfScan = 0xDA;
    qsizetype at = 2;  // after the start-of-image marker
    while (at + 1 < data.size()) {
        // A marker is due here; any other byte means the segment chain is broken.
        if (Byte(data, at) != 0xFF) return false;
        while (at + 1 < data.size() && Byte(data, at + 1) == 0xFF) ++at;  // fill bytes
        if (at + 1 >= data.size()) return false;
        const uint8_t marker = Byte(data, at + 1);
        at += 2;
        if (marker == kEndOfImage) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (at + 2 > data.size()) return false;
        // The big-endian length counts its own two bytes, so adding it lands on the next marker: a
        // length of 16 read at 4 leads to 20.
        at += (Byte(data, at) << 8) | Byte(data, at + 1);
        // A file may hold several scans, so the walk resumes after each one instead of stopping at
        // the first.
        if (marker == kStartOfScan) at = SkipScan(data, at);
    }
    return false;
}

bool Complete(const QByteArray& format, const QByteArray& data) {
    const std::string_view bytes(data.constData(), std::size_t(data.size()));
    if (format == "bmp") return BmpRowsPresent(data);
    if (format == "jpeg" || format == "jpg") return JpegEnds(data);
    if (format == "gif") return GifEnds(bytes);
    if (format == "png") return PngEnds(bytes);
    if (format == "xbm" || format == "xpm") return CArrayEnds(bytes);
    return true;
}

// An SVG drawing may name other files (an <image> of a local path, even a FIFO), and its text
// needs a font database the tool does not have; drawings are not imported.
bool IsVectorDrawing(const QByteArray& format) {
    return format == "svg" || format == "svgz";
}

ImageFault SizeFault(const QSize& size) {
    if (!size.isValid()) return ImageFault::kNone;  // unknown before decoding: the limit guards
    if (size.isEmpty()) return ImageFault::kDamaged;
    if (size.width() > kBmifMaxSide || size.height() > kBmifMaxSide) return ImageFault::kTooLarge;
    const qint64 bytes = qint64(size.width()) * size.height() * kBytesPerDecodedPixel;
    // The limit itself is accepted: 8192 x 8192 pixels at 4 bytes are exactly 256 megabytes, and
    // one more column is refused.
    return bytes > kDecodeLimitMegabytes * kMegabyte ? ImageFault::kTooLarge : ImageFault::kNone;
}

ImageFault Decode(const QByteArray& data, QImage& image) {
    if (data.isEmpty()) return ImageFault::kNotAnImage;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kDecodeLimitMegabytes);
    if (!reader.canRead()) return ImageFault::kNotAnImage;
    const QByteArray format = reader.format();
    if (IsVectorDrawing(format)) return ImageFault::kVectorDrawing;
    if (const ImageFault f = SizeFault(DeclaredSize(reader, data)); f != ImageFault::kNone)
        return f;
    if (!Complete(format, data)) return ImageFault::kDamaged;
    if (!reader.read(&image)) {
        return reader.error() == QImageReader::UnsupportedFormatError ? ImageFault::kNotAnImage
                                                                      : ImageFault::kDamaged;
    }
    if (image.isNull() || image.width() < 1 || image.height() < 1) return ImageFault::kDamaged;
    return SizeFault(image.size());
}

// The file's bytes, its name taken as the bytes it is (not as UTF-8). A FIFO or a device is
// refused without waiting on it; `error` holds the errno of a failed open or read.
ImageFault ReadPictureFile(const std::string& path, QByteArray& data, int& error) {
    std::FILE* file = nullptr;
    const InputOpen opened = OpenRegularFile(path, file);
    error = opened == InputOpen::kCannotOpen ? errno : 0;
    if (opened == InputOpen::kSpecialFile) return ImageFault::kNotRegularFile;
    if (opened != InputOpen::kOpened) return ImageFault::kCannotOpen;
    struct stat st;
    ImageFault why = fstat(fileno(file), &st) == 0 && st.st_size > kMaxImageFileBytes
                         ? ImageFault::kTooLarge
                         : ImageFault::kNone;
    char piece[kReadPieceBytes];
    std::size_t got = 0;
    while (why == ImageFault::kNone && (got = std::fread(piece, 1, sizeof piece, file)) > 0) {
        data.append(piece, qsizetype(got));
        if (data.size() > kMaxImageFileBytes) why = ImageFault::kTooLarge;
    }
    if (why == ImageFault::kNone && std::ferror(file)) {
        error = errno;
        why = ImageFault::kReadError;
    }
    std::fclose(file);
    return why;
}

uint8_t OnWhite(int channel, int alpha) {
    constexpr int kFull = 255;
    // Adding half of 255 rounds to nearest. Black at alpha 128 gives (255 * 127 + 127) / 255 =
    // 127; alpha 255 returns the channel unchanged and alpha 0 gives 255.
    return uint8_t((channel * alpha + kFull * (kFull - alpha) + kFull / 2) / kFull);
}

}  // namespace

Bmif* BmifFromQImage(const QImage& image) {
    if (image.isNull()) return nullptr;
    Bmif* out = RasCreateClearBMIFStruct(1, 24, image.width(), image.height());
    if (!out) return nullptr;
    if (image.hasAlphaChannel()) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            uint8_t* row = BmifRow(out, y);
            for (int x = 0; x < argb.width(); ++x) {
                const int a = qAlpha(in[x]);
                row[3 * x] = OnWhite(qBlue(in[x]), a);
                row[3 * x + 1] = OnWhite(qGreen(in[x]), a);
                row[3 * x + 2] = OnWhite(qRed(in[x]), a);
            }
        }
        return out;
    }
    // BGR888 has the byte order of a 24-bit row, so rows are copied whole, without their padding.
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    if (bgr.isNull()) {
        RasFree(out);
        return nullptr;
    }
    for (int y = 0; y < bgr.height(); ++y)
        RasMemcpy(BmifRow(out, y), bgr.constScanLine(y), std::size_t(bgr.width()) * 3);
    return out;
}

QImage QImageFromBmif(const Bmif* picture) {
    // Conversion only reads its source.
    Bmif* direct = RasConvOneDataBitPerPixel(const_cast<Bmif*>(picture), 0, 0, 24);
    if (!direct) return {};
    const int w = BmifWidth(direct), h = BmifHeight(direct);
    QImage image(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h && !image.isNull(); ++y)
        RasMemcpy(image.scanLine(y), BmifRow(direct, y), std::size_t(w) * 3);
    // A picture that already had 24 bits comes back as itself and still belongs to the caller.
    if (direct != picture) RasFree(direct);
    return image;
}

int RasMemoryLoadData(const QByteArray& data, LoadedImage* image, ImageFault* fault) {
    QImage decoded;
    ImageFault why = image ? Decode(data, decoded) : ImageFault::kCannotOpen;
    Bmif* picture = why == ImageFault::kNone ? BmifFromQImage(decoded) : nullptr;
    if (why == ImageFault::kNone && !picture) why = ImageFault::kNoMemory;
    if (fault) *fault = why;
    if (!picture) return 0;
    // The old contents are released only once the new picture exists, so a failed load leaves the
    // record as it was.
    RasFileFreeData(image);
    image->bmif = picture;
    return 1;
}

int RasFileLoadData(const char* path, int, int, LoadedImage* image, ImageFault* fault,
                    int* systemError) {
    QByteArray data;
    int error = 0;
    const ImageFault why =
        image ? ReadPictureFile(path ? path : "", data, error) : ImageFault::kCannotOpen;
    if (systemError) *systemError = error;
    if (why == ImageFault::kNone) return RasMemoryLoadData(data, image, fault);
    if (fault) *fault = why;
    return 0;
}

int ImportImageFile(Model& model, const std::string& path, ImportHost& host, ImageFault* fault,
                    int* systemError) {
    LoadedImage image;
    if (!RasFileLoadData(path.c_str(), 0, 0, &image, fault, systemError)) return 0;
    const int done = ImportLoadedImage(model, image, host, fault);
    RasFileFreeData(&image);
    return done;
}

}  // namespace vanoria
