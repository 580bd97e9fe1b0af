// Walking the structure of GIF and PNG files, and the text of XBM and XPM ones, to their ends.
#include "imaging/picture_ends.h"

#include <cstdint>

namespace vanoria {
namespace {

constexpr std::size_t kGifHeaderBytes = 13;  // signature, screen size, flags, background, aspect
constexpr std::size_t kGifImageDescriptorBytes = 9;
constexpr uint8_t kGifImage = 0x2C, kGifExtension = 0x21, kGifTrailer = 0x3B;
constexpr uint8_t kGifHasColorTable = 0x80, kGifTableSizeBits = 0x07;
constexpr std::size_t kPngSignatureBytes = 8;
constexpr std::size_t kPngChunkFrameBytes = 12;  // length, type, checksum
constexpr std::string_view kPngEnd = "IEND";

uint8_t At(std::string_view data, std::size_t at) {
    return static_cast<uint8_t>(data[at]);
}

// The size of the colour table that `flags` announce; 0 without one.
std::size_t GifColorTableBytes(uint8_t flags) {
    return flags & kGifHasColorTable ? std::size_t(3) << ((flags & kGifTableSizeBits) + 1) : 0;
}

// Steps over data sub-blocks, through the empty one that ends them; false when the data ends
// first.
bool SkipGifSubBlocks(std::string_view data, std::size_t& at) {
    while (at < data.size()) {
        const uint8_t length = At(data, at++);
        if (length == 0) return true;
        at += length;
    }
    return false;
}

}  // namespace

bool GifEnds(std::string_view data) {
    if (data.size() < kGifHeaderBytes) return false;
    std::size_t at = kGifHeaderBytes + GifColorTableBytes(At(data, kGifHeaderBytes - 3));
    while (at < data.size()) {
        const uint8_t block = At(data, at++);
        if (block == kGifTrailer) return true;
        if (block == kGifExtension) {
            ++at;  // the label
        } else if (block == kGifImage) {
            if (at + kGifImageDescriptorBytes > data.size()) return false;
            at += kGifImageDescriptorBytes +
                  GifColorTableBytes(At(data, at + kGifImageDescriptorBytes - 1));
            ++at;  // the smallest code size of the compressed data
        } else {
            return false;
        }
        if (!SkipGifSubBlocks(data, at)) return false;
    }
    return false;
}

bool PngEnds(std::string_view data) {
    std::size_t at = kPngSignatureBytes;
    while (at + kPngChunkFrameBytes <= data.size()) {
        const uint64_t length = uint64_t(At(data, at)) << 24 | At(data, at + 1) << 16 |
                                At(data, at + 2) << 8 | At(data, at + 3);
        if (length > data.size() - at - kPngChunkFrameBytes) return false;
        if (data.substr(at + 4, kPngEnd.size()) == kPngEnd) return true;
        at += kPngChunkFrameBytes + length;
    }
    return false;
}

bool CArrayEnds(std::string_view data) {
    std::size_t at = data.find('{');
    if (at == std::string_view::npos) return false;
    // A brace within a string (an XPM colour letter) or a comment closes nothing.
    for (++at; at < data.size(); ++at) {
        std::size_t end = at;
        if (data[at] == '"')
            end = data.find('"', at + 1);
        else if (data.substr(at, 2) == "/*")
            end = data.find("*/", at + 2);
        else if (data[at] == '}')
            return true;
        if (end == std::string_view::npos) return false;
        at = end;
    }
    return false;
}

}  // namespace vanoria
