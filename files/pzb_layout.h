// Byte layout of PZB files shared by the reader and the writer (not part of the public API).
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/puzzle_model.h"

namespace vanoria::pzb {

constexpr std::size_t kMagicBytes = 16;
constexpr std::size_t kHeaderBytes = 14;
constexpr std::size_t kColorBlockBytes = 4 + 4 * kColorCount;
constexpr char kMagicWritten[] = "[KivNemwa_V100]";
constexpr char kMagicOld[] = "[KivLogic_V110]";

// A clue entry: number in bits 0-10, colour in bits 11-14, shownFixed in bit 15.
constexpr uint16_t kEntryNumberMask = 0x07FF;
constexpr int kEntryColorShift = 11;
constexpr uint16_t kEntryColorMask = 0x0F;
constexpr int kEntryFixedShift = 15;

// The limits a file must keep to be read.
constexpr int kMaxNumber = kGridExtent;
constexpr int kMaxCommentLength = kCommentBytes;

constexpr std::size_t PlaneRowBytes(int width) {
    return (std::size_t(width) + 7) / 8;
}
constexpr std::size_t PlaneBytes(int width, int height) {
    return PlaneRowBytes(width) * std::size_t(height);
}

// The largest file within the limits; nothing after it can belong to a puzzle.
constexpr std::size_t kMaxFileBytes =
    kMagicBytes + kHeaderBytes + kColorBlockBytes + 2 * (2 + kMaxCommentLength) +
    2 * kGridExtent * (2 + 2 * kMaxItems) + kColorCount * 3 * PlaneBytes(kGridExtent, kGridExtent);

}  // namespace vanoria::pzb
