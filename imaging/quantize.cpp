// Colour reduction: exact when the picture has few colours, otherwise through libimagequant.
#include "imaging/quantize.h"

#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace vanoria {
namespace {

// A picture of at most 320 x 320 pixels is reduced in a few tens of milliseconds on one thread;
// more threads only wait for each other, the more so on a busy machine, and one thread gives
// the same colours on every run.
constexpr int kQuantizerThreads = 1;

// Limits the OpenMP threads of the calls made while it lives.
class ThreadLimit {
  public:
    explicit ThreadLimit(int threads) : saved_(omp_get_max_threads()) {
        omp_set_num_threads(threads);
    }
    ~ThreadLimit() { omp_set_num_threads(saved_); }
    ThreadLimit(const ThreadLimit&) = delete;
    ThreadLimit& operator=(const ThreadLimit&) = delete;

  private:
    int saved_;
};

// A picture as one index per pixel (rows from the top) and the colours the indices name.
struct Indexed {
    std::vector<uint8_t> pixels;
    std::vector<uint32_t> colors;  // red + green * 256 + blue * 65536
};

std::vector<uint32_t> PixelColors(const Bmif* picture) {
    const int w = BmifWidth(picture), h = BmifHeight(picture);
    std::vector<uint32_t> colors(std::size_t(w) * std::size_t(h));
    const bool direct = BmifBitsPerPixel(picture) >= 24;
    const int step = BmifBitsPerPixel(picture) / 8;
    for (int y = 0; y < h; ++y) {
        uint32_t* out = colors.data() + std::size_t(y) * std::size_t(w);
        const uint8_t* row = BmifRow(picture, y);
        for (int x = 0; x < w; ++x) {
            if (!direct) {
                out[x] = BmifPixelColor(picture, x, y);
                continue;
            }
            const uint8_t* p = row + std::size_t(step) * std::size_t(x);
            out[x] = p[2] | p[1] << 8 | uint32_t(p[0]) << 16;
        }
    }
    return colors;
}

// 1 and the exact indexing when the picture shows at most `maxColors` colours.
int IndexExactly(const std::vector<uint32_t>& colors, int maxColors, Indexed& result) {
    std::unordered_map<uint32_t, uint8_t> index;
    result.pixels.resize(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        auto [it, added] = index.try_emplace(colors[i], uint8_t(result.colors.size()));
        if (added) {
            if (int(result.colors.size()) == maxColors) return 0;
            result.colors.push_back(colors[i]);
        }
        result.pixels[i] = it->second;
    }
    return 1;
}

int IndexThroughQuantizer(const std::vector<uint32_t>& colors, int w, int h, int maxColors,
                          Indexed& result) {
    std::vector<liq_color> rgba(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i)
        rgba[i] = {uint8_t(colors[i]), uint8_t(colors[i] >> 8), uint8_t(colors[i] >> 16), 255};
    const ThreadLimit limit(kQuantizerThreads);
    liq_attr* attr = liq_attr_create();
    if (!attr) return 0;
    liq_image* image = nullptr;
    liq_result* quantized = nullptr;
    int ok = liq_set_max_colors(attr, maxColors) == LIQ_OK;
    if (ok) image = liq_image_create_rgba(attr, rgba.data(), w, h, 0);
    ok = ok && image && liq_image_quantize(image, attr, &quantized) == LIQ_OK;
    if (ok) {
        // Dithering is a property of the result, not of the attributes.
        liq_set_dithering_level(quantized, 0.0f);
        result.pixels.resize(colors.size());
        ok = liq_write_remapped_image(quantized, image, result.pixels.data(),
                                      result.pixels.size()) == LIQ_OK;
    }
    if (ok) {
        const liq_palette* palette = liq_get_palette(quantized);
        for (unsigned i = 0; i < palette->count; ++i) {
            const liq_color& c = palette->entries[i];
            result.colors.push_back(c.r | c.g << 8 | uint32_t(c.b) << 16);
        }
    }
    if (quantized) liq_result_destroy(quantized);
    if (image) liq_image_destroy(image);
    liq_attr_destroy(attr);
    return ok;
}

// Renumbers the colours by falling pixel count and drops those no pixel uses.
void OrderByFrequency(Indexed& indexed) {
    std::vector<std::size_t> counts(indexed.colors.size(), 0);
    for (uint8_t v : indexed.pixels)
        if (v < counts.size()) ++counts[v];
    std::vector<int> order(indexed.colors.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return counts[a] > counts[b]; });
    while (!order.empty() && counts[order.back()] == 0) order.pop_back();
    std::vector<uint8_t> renumber(indexed.colors.size(), 0);
    std::vector<uint32_t> colors;
    for (std::size_t i = 0; i < order.size(); ++i) {
        renumber[order[i]] = uint8_t(i);
        colors.push_back(indexed.colors[order[i]]);
    }
    for (uint8_t& v : indexed.pixels) v = v < renumber.size() ? renumber[v] : 0;
    indexed.colors = std::move(colors);
}

Bmif* MakeIndexedPicture(const Indexed& indexed, int w, int h, int bits) {
    std::vector<uint8_t> table(std::max<std::size_t>(indexed.colors.size(), 1) * kBmifEntryBytes);
    for (std::size_t i = 0; i < indexed.colors.size(); ++i)
        SetEntryColor(&table[i * kBmifEntryBytes], indexed.colors[i]);
    Bmif* out = RasCreateSameParamBMIF(table.data(), int(indexed.colors.size()), w, h, bits);
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = BmifRow(out, y);
        const uint8_t* in = indexed.pixels.data() + std::size_t(y) * std::size_t(w);
        if (bits == 8) {
            std::copy_n(in, w, row);
            continue;
        }
        for (int x = 0; x < w; ++x)
            row[x / 2] = uint8_t(x % 2 ? (row[x / 2] | (in[x] & 0x0F)) : (in[x] & 0x0F) << 4);
    }
    return out;
}

}  // namespace

Bmif* ReduceColors(const Bmif* picture, int maxColors) {
    if (!BmifIsSound(picture) || maxColors < 2 || maxColors > kReducedColors8) return nullptr;
    const int w = BmifWidth(picture), h = BmifHeight(picture);
    try {
        const std::vector<uint32_t> colors = PixelColors(picture);
        Indexed indexed;
        if (!IndexExactly(colors, maxColors, indexed)) {
            indexed = {};
            if (!IndexThroughQuantizer(colors, w, h, maxColors, indexed)) return nullptr;
        }
        OrderByFrequency(indexed);
        return MakeIndexedPicture(indexed, w, h, maxColors <= kReducedColors4 ? 4 : 8);
    } catch (const std::bad_alloc&) {
        return nullptr;  // the working copies did not fit in memory
    }
}

}  // namespace vanoria
