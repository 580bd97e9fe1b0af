// Making, checking and addressing pictures held as one packed-bitmap block.
#include "imaging/bmif.h"

#include <cstring>

#include "imaging/ras_memory.h"

namespace vanoria {
namespace {

// Header fields, little-endian.
constexpr int kOffSize = 0;
constexpr int kOffWidth = 4;
// The sign carries the row order: positive means bottom row first, negative means top row first.
constexpr int kOffHeight = 8;
constexpr int kOffPlanes = 12;
constexpr int kOffBits = 14;
// Written for other readers of the format; the checks here compute the size from the other fields
// instead.
constexpr int kOffImageBytes = 20;
constexpr int kOffColorsUsed = 32;

const uint8_t* Bytes(const Bmif* p) {
    return reinterpret_cast<const uint8_t*>(p);
}
uint8_t* Bytes(Bmif* p) {
    return reinterpret_cast<uint8_t*>(p);
}

int32_t Read32(const Bmif* p, int offset) {
    const uint8_t* b = Bytes(p) + offset;
    // The bytes are widened to unsigned before shifting, and reading them singly makes the result
    // independent of alignment and of the machine's byte order.
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                uint32_t(b[3]) << 24);
}
int Read16(const Bmif* p, int offset) {
    const uint8_t* b = Bytes(p) + offset;
    return b[0] | b[1] << 8;
}
void Write32(Bmif* p, int offset, uint32_t v) {
    uint8_t* b = Bytes(p) + offset;
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Write16(Bmif* p, int offset, unsigned v) {
    uint8_t* b = Bytes(p) + offset;
    b[0] = static_cast<uint8_t>(v);
    b[1] = static_cast<uint8_t>(v >> 8);
}

bool KnownDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

int FullTable(int bits) {
    // Gives 2, 16 or 256 entries for 1, 4 or 8 bits. Deeper pictures get 0, which makes SizesFit
    // refuse a colour table for them.
    return bits <= 8 ? 1 << bits : 0;
}

// The entry count a header announces; biClrUsed 0 means a full table.
int AnnouncedEntries(const Bmif* p) {
    // The field may come out negative here; SizesFit turns that down.
    const int32_t used = Read32(p, kOffColorsUsed);
    return used ? used : FullTable(Read16(p, kOffBits));
}

std::size_t TotalBytes(int width, int height, int bits, int entries) {
    return kBmifHeaderBytes + std::size_t(entries) * kBmifEntryBytes +
           BmifRowBytes(width, bits) * std::size_t(height);
}

bool SizesFit(int width, int height, int bits, int entries) {
    // The order matters: the depth is checked before FullTable shifts by it, and the sides and
    // entries are bounded before TotalBytes multiplies them.
    if (!KnownDepth(bits) || width < 1 || height < 1) return false;
    if (width > kBmifMaxSide || height > kBmifMaxSide) return false;
    if (entries < 0 || entries > FullTable(bits)) return false;
    return TotalBytes(width, height, bits, entries) <= kBmifMaxBytes;
}

// INT32_MIN has no positive counterpart, so BmifIsSound rules it out before calling this.
int AbsHeight(const Bmif* p) {
    const int32_t h = Read32(p, kOffHeight);
    return h < 0 ? -h : h;
}

}  // namespace

std::size_t BmifRowBytes(int width, int bitsPerPixel) {
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes.
    return (std::size_t(width) * std::size_t(bitsPerPixel) + 31) / 32 * 4;
}

// Builds a block with the given table and all pixels 0. Since the height must be at least 1, the
// new picture is stored bottom row first. The block comes from RasMalloc and passes to the caller;
// null means refused sizes, a missing table or no memory.
Bmif* RasCreateSameParamBMIF(const uint8_t* colorTable, int entryCount, int width, int height,
                             int bitsPerPixel) {
    if (!SizesFit(width, height, bitsPerPixel, entryCount)) return nullptr;
    if (entryCount > 0 && !colorTable) return nullptr;
    const std::size_t total = TotalBytes(width, height, bitsPerPixel, entryCount);
    auto* p = static_cast<Bmif*>(RasMalloc(total));
    if (!p) return nullptr;
    // Clears the pixels and also the header fields that are not set below.
    RasMemset(p, 0, total);
    Write32(p, kOffSize, kBmifHeaderBytes);
    Write32(p, kOffWidth, uint32_t(width));
    Write32(p, kOffHeight, uint32_t(height));
    Write16(p, kOffPlanes, 1);
    Write16(p, kOffBits, unsigned(bitsPerPixel));
    Write32(p, kOffImageBytes, uint32_t(BmifRowBytes(width, bitsPerPixel) * std::size_t(height)));
    // An explicit count even for a full table, so that a reader never guesses.
    Write32(p, kOffColorsUsed, uint32_t(entryCount));
    if (entryCount > 0)
        RasMemcpy(Bytes(p) + kBmifHeaderBytes, colorTable, std::size_t(entryCount) * 4);
    return p;
}

// Makes a picture with a full table of black entries, or with no table above 8 bits. The depth has
// to be checked before FullTable, which would otherwise shift by an arbitrary count.
Bmif* RasCreateClearBMIFStruct(int planes, int bitsPerPixel, int width, int height) {
    if (planes != 1 || !KnownDepth(bitsPerPixel)) return nullptr;
    const int entries = FullTable(bitsPerPixel);
    static const uint8_t kZeroTable[kBmifMaxEntries * kBmifEntryBytes] = {};
    return RasCreateSameParamBMIF(kZeroTable, entries, width, height, bitsPerPixel);
}

Bmif* CopyBmif(const Bmif* picture) {
    if (!BmifIsSound(picture)) return nullptr;
    // Only the bytes the header accounts for are copied, so spare room at the end of the source
    // block is not carried over.
    const std::size_t size = RasGetBMIFSize(picture);
    auto* copy = static_cast<Bmif*>(RasMalloc(size));
    if (copy) RasMemcpy(copy, picture, size);
    return copy;
}

// The gate for the accessors below, which return 0 or null when it fails. It compares the sizes
// the header claims with the size RasMemSize reports for the block, so p must be a block that
// function can measure.
int BmifIsSound(const Bmif* p) {
    // This comes first because the field reads below need a complete header.
    if (!p || RasMemSize(p) < std::size_t(kBmifHeaderBytes)) return 0;
    if (Read32(p, kOffSize) != kBmifHeaderBytes || Read16(p, kOffPlanes) != 1) return 0;
    const int32_t width = Read32(p, kOffWidth);
    const int32_t height = Read32(p, kOffHeight);
    // Negating this value in the next check would overflow.
    if (height == INT32_MIN) return 0;
    const int bits = Read16(p, kOffBits);
    const int entries = AnnouncedEntries(p);
    if (!SizesFit(width, height < 0 ? -height : height, bits, entries)) return 0;
    return TotalBytes(width, AbsHeight(p), bits, entries) <= RasMemSize(p) ? 1 : 0;
}

int BmifWidth(const Bmif* p) {
    return BmifIsSound(p) ? Read32(p, kOffWidth) : 0;
}

int BmifHeight(const Bmif* p) {
    return BmifIsSound(p) ? AbsHeight(p) : 0;
}

int BmifBitsPerPixel(const Bmif* p) {
    return BmifIsSound(p) ? Read16(p, kOffBits) : 0;
}

int RasGetColorCntFromBMIF(const Bmif* p) {
    return BmifIsSound(p) ? AnnouncedEntries(p) : 0;
}

std::size_t RasGetBMIFSize(const Bmif* p) {
    if (!BmifIsSound(p)) return 0;
    return TotalBytes(Read32(p, kOffWidth), AbsHeight(p), Read16(p, kOffBits), AnnouncedEntries(p));
}

// The range check also covers an unsound picture, whose colour count is 0.
const uint8_t* BmifEntry(const Bmif* p, int i) {
    if (i < 0 || i >= RasGetColorCntFromBMIF(p)) return nullptr;
    return Bytes(p) + kBmifHeaderBytes + std::size_t(i) * kBmifEntryBytes;
}

uint8_t* BmifEntry(Bmif* p, int i) {
    return const_cast<uint8_t*>(BmifEntry(static_cast<const Bmif*>(p), i));
}

// Row 0 is the top row in either storage order. With a positive height of 3, row 0 is found at
// stored row 2. An unsound picture has height 0, so each row number gives null.
const uint8_t* BmifRow(const Bmif* p, int row) {
    const int height = BmifHeight(p);
    if (row < 0 || row >= height) return nullptr;
    // A positive height stores the top row last.
    const int stored = Read32(p, kOffHeight) > 0 ? height - 1 - row : row;
    const std::size_t rowBytes = BmifRowBytes(Read32(p, kOffWidth), Read16(p, kOffBits));
    return Bytes(p) + kBmifHeaderBytes + std::size_t(AnnouncedEntries(p)) * kBmifEntryBytes +
           rowBytes * std::size_t(stored);
}

uint8_t* BmifRow(Bmif* p, int row) {
    return const_cast<uint8_t*>(BmifRow(static_cast<const Bmif*>(p), row));
}

// Returns the table index up to 8 bits and otherwise the three colour bytes with the first one
// lowest. Positions outside the picture give 0, which is also a valid value.
uint32_t BmifPixelValue(const Bmif* p, int x, int row) {
    const uint8_t* r = BmifRow(p, row);
    // r is tested first, as the width may be read only once BmifRow has accepted the picture.
    if (!r || x < 0 || x >= Read32(p, kOffWidth)) return 0;
    switch (Read16(p, kOffBits)) {
        case 1:
            // The leftmost pixel is the top bit: x = 10 lies in byte 1, shifted down by 7 - 2 = 5.
            return (r[x / 8] >> (7 - x % 8)) & 1u;
        case 4:
            // Even x is the high half of the byte, odd x the low half.
            return x % 2 ? r[x / 2] & 0x0Fu : r[x / 2] >> 4;
        case 8:
            return r[x];
        case 24:
            return r[3 * x] | r[3 * x + 1] << 8 | uint32_t(r[3 * x + 2]) << 16;
        default:
            return r[4 * x] | r[4 * x + 1] << 8 | uint32_t(r[4 * x + 2]) << 16;
    }
}

// Takes values in the form BmifPixelValue returns. Bits beyond the depth are dropped, and an index
// is not compared with the table's length.
void BmifSetPixelValue(Bmif* p, int x, int row, uint32_t value) {
    uint8_t* r = BmifRow(p, row);
    if (!r || x < 0 || x >= Read32(p, kOffWidth)) return;
    switch (Read16(p, kOffBits)) {
        case 1: {
            const uint8_t bit = uint8_t(0x80u >> (x % 8));
            r[x / 8] = (value & 1u) ? uint8_t(r[x / 8] | bit) : uint8_t(r[x / 8] & ~bit);
            break;
        }
        case 4:
            r[x / 2] = x % 2 ? uint8_t((r[x / 2] & 0xF0u) | (value & 0x0Fu))
                             : uint8_t((r[x / 2] & 0x0Fu) | (value & 0x0Fu) << 4);
            break;
        case 8:
            r[x] = uint8_t(value);
            break;
        default: {
            const int step = Read16(p, kOffBits) / 8;
            // In a 32-bit pixel the fourth byte keeps its old content.
            for (int i = 0; i < 3; ++i) r[step * x + i] = uint8_t(value >> (8 * i));
        }
    }
}

// Gives red in the lowest byte for every depth, so the deep formats, stored blue first, have their
// outer bytes swapped: 0x0A1B2C becomes 0x2C1B0A.
uint32_t BmifPixelColor(const Bmif* p, int x, int row) {
    if (!BmifIsSound(p)) return 0;
    const uint32_t v = BmifPixelValue(p, x, row);
    if (Read16(p, kOffBits) > 8) return (v >> 16 & 0xFFu) | (v & 0xFF00u) | (v & 0xFFu) << 16;
    const uint8_t* entry = BmifEntry(p, int(v));
    // An index past the end of a short table yields 0.
    return entry ? EntryColor(entry) : 0;
}

// Entries are stored blue, green, red, so the bytes 10 20 30 (hex) give 0x102030. SetEntryColor is
// the inverse and clears the fourth byte.
uint32_t EntryColor(const uint8_t* entry) {
    return entry[2] | entry[1] << 8 | uint32_t(entry[0]) << 16;
}

void SetEntryColor(uint8_t* entry, uint32_t color) {
    entry[0] = uint8_t(color >> 16);
    entry[1] = uint8_t(color >> 8);
    entry[2] = uint8_t(color);
    entry[3] = 0;
}

}  // namespace vanoria
