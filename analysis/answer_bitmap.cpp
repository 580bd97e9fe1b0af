// Making, applying and comparing the answer pictures.
#include "analysis/answer_bitmap.h"

#include <cstddef>
#include <cstring>

#include "imaging/ras_memory.h"

namespace vanoria {

namespace {

// Packs a layer of the grid into one memory block, a header followed by 4-bit pixels, and unpacks
// it again. The Make functions go through CreateBitmap and SetPixel, and the Apply functions check
// Fits before they read with GetPixel. Since picture and header share one block without pointers,
// two pictures can be compared byte by byte.
uint8_t* Pixels(AnswerBitmap* bitmap) {
    return reinterpret_cast<uint8_t*>(bitmap + 1);
}
const uint8_t* Pixels(const AnswerBitmap* bitmap) {
    return reinterpret_cast<const uint8_t*>(bitmap + 1);
}

std::size_t PixelBytes(int width, int height) {
    // Rounds up for an odd pixel count: 5 x 3 gives 15 pixels in 8 bytes, the last half byte
    // unused.
    return (std::size_t(width) * height + 1) / 2;
}

AnswerBitmap* CreateBitmap(const Model& model) {
    const int w = model.DrawSize.x;
    const int h = model.DrawSize.y;
    if (w <= 0 || h <= 0) return nullptr;
    const std::size_t size = sizeof(AnswerBitmap) + PixelBytes(w, h);
    auto* bitmap = static_cast<AnswerBitmap*>(RasMalloc(size));
    if (!bitmap) return nullptr;
    // Zeroing is required twice over: SetPixel only ORs bits in, and SameBitmap also compares the
    // unused half byte.
    RasMemset(bitmap, 0, size);
    bitmap->width = w;
    bitmap->height = h;
    bitmap->bitCount = kAnswerBitCount;
    std::memcpy(bitmap->colors, model.ColorTable, sizeof bitmap->colors);
    return bitmap;
}

void SetPixel(AnswerBitmap* bitmap, int x, int y, unsigned value) {
    // Pixels run on from row to row without padding, the even index in the high half. At width 5,
    // pixel (1, 2) has index 11 and lies in the low half of byte 5. Each pixel may be set only
    // once after the zeroing.
    const std::size_t i = std::size_t(y) * bitmap->width + x;
    Pixels(bitmap)[i / 2] |= uint8_t(i % 2 ? value & 0xF : (value & 0xF) << 4);
}

unsigned GetPixel(const AnswerBitmap* bitmap, int x, int y) {
    const std::size_t i = std::size_t(y) * bitmap->width + x;
    const uint8_t byte = Pixels(bitmap)[i / 2];
    return i % 2 ? byte & 0xF : byte >> 4;
}

bool Fits(const Model& model, const AnswerBitmap* bitmap) {
    return bitmap && bitmap->bitCount == kAnswerBitCount && bitmap->width == model.DrawSize.x &&
           bitmap->height == model.DrawSize.y;
}

}  // namespace

AnswerBitmap* MakeColorBitmap(const Model& model) {
    AnswerBitmap* bitmap = CreateBitmap(model);
    if (!bitmap) return nullptr;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) SetPixel(bitmap, x, y, model.Cell(x, y).shown);
    return bitmap;
}

AnswerBitmap* MakeMarkBitmap(const Model& model) {
    bool any = false;
    for (int x = 0; x < model.DrawSize.x && !any; ++x)
        for (int y = 0; y < model.DrawSize.y && !any; ++y) any = model.Cell(x, y).searchMark;
    if (!any) return nullptr;
    AnswerBitmap* bitmap = CreateBitmap(model);
    if (!bitmap) return nullptr;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            SetPixel(bitmap, x, y, model.Cell(x, y).searchMark);
    return bitmap;
}

void ApplyColorBitmap(Model& model, const AnswerBitmap* bitmap) {
    if (!Fits(model, bitmap)) return;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) model.Cell(x, y).shown = GetPixel(bitmap, x, y);
}

void ApplyMarkBitmap(Model& model, const AnswerBitmap* bitmap) {
    const bool fits = Fits(model, bitmap);
    // The fits test comes first, so a null or mismatched bitmap is never read and the marks are
    // simply cleared.
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            model.Cell(x, y).searchMark = fits && GetPixel(bitmap, x, y) != 0;
}

int BitmapColor(const AnswerBitmap* bitmap, int x, int y) {
    return GetPixel(bitmap, x, y);
}

bool SameBitmap(const AnswerBitmap* a, const AnswerBitmap* b) {
    if (!a || !b) return false;
    // Equal sizes keep memcmp inside both blocks. They don't prove equal shape, since 5 x 3 and 3
    // x 5 both take 8 pixel bytes, but the width in the header then differs.
    const std::size_t size = RasMemSize(a);
    return size == RasMemSize(b) && std::memcmp(a, b, size) == 0;
}

}  // namespace vanoria
