// Pictures held in one memory block in the layout of a packed device-independent bitmap: a
// 40-byte header, a colour table of 4-byte entries (blue, green, red, 0), then the pixel rows,
// bottom row first, each padded to a multiple of 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vanoria {

// Opaque: a block from RasMalloc; read and written only through the calls below.
struct Bmif;

constexpr int kBmifHeaderBytes = 40;
constexpr int kBmifEntryBytes = 4;
constexpr int kBmifMaxEntries = 256;
// Larger sides than any picture the program handles; they keep every size computation small.
constexpr int kBmifMaxSide = 65535;
constexpr std::size_t kBmifMaxBytes = std::size_t{1} << 30;

// Bytes of one padded row.
std::size_t BmifRowBytes(int width, int bitsPerPixel);

// A new picture with colour table and pixels zero (2^bits entries up to 8 bits, none above);
// null for a depth other than 1, 4, 8, 24 or 32, a side outside 1..kBmifMaxSide, or lack of
// memory. `planes` must be 1.
Bmif* RasCreateClearBMIFStruct(int planes, int bitsPerPixel, int width, int height);
// A new picture with `entryCount` entries copied from `colorTable` (4 bytes each) and zero
// pixels; null as above or when the entries do not fit the depth.
Bmif* RasCreateSameParamBMIF(const uint8_t* colorTable, int entryCount, int width, int height,
                             int bitsPerPixel);
// A copy of the whole block; null for an unsound picture or lack of memory.
Bmif* CopyBmif(const Bmif* picture);

// 1 when the header is one this library makes and the block holds every row it announces.
// Every call below gives 0 or nothing for a picture that is not sound.
int BmifIsSound(const Bmif* picture);

int BmifWidth(const Bmif* picture);
int BmifHeight(const Bmif* picture);  // rows, whatever the row order
int BmifBitsPerPixel(const Bmif* picture);
int RasGetColorCntFromBMIF(const Bmif* picture);
// Header, colour table and rows.
std::size_t RasGetBMIFSize(const Bmif* picture);

// Entry i of the colour table (4 bytes), null beyond it.
uint8_t* BmifEntry(Bmif* picture, int i);
const uint8_t* BmifEntry(const Bmif* picture, int i);
// Image row `row`, 0 being the top row; null outside the picture.
uint8_t* BmifRow(Bmif* picture, int row);
const uint8_t* BmifRow(const Bmif* picture, int row);

// The stored value of a pixel: the colour index up to 8 bits, else blue + green * 256 +
// red * 65536. 0 outside the picture.
uint32_t BmifPixelValue(const Bmif* picture, int x, int row);
// Writes a value as above (masked to the depth); nothing outside the picture.
void BmifSetPixelValue(Bmif* picture, int x, int row, uint32_t value);
// The colour of a pixel as red + green * 256 + blue * 65536; an index beyond the colour table
// reads as black.
uint32_t BmifPixelColor(const Bmif* picture, int x, int row);

// A colour-table entry (blue, green, red, 0) as red + green * 256 + blue * 65536, and back.
uint32_t EntryColor(const uint8_t* entry);
void SetEntryColor(uint8_t* entry, uint32_t color);

}  // namespace vanoria
