// Pixel replication, and separable area-average and interpolating filters on 24-bit pictures.
#include "imaging/resample.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "imaging/bmif_convert.h"
#include "imaging/ras_memory.h"

namespace vanoria {
namespace {

// Resizes pictures in one of two ways. The plain mode copies source pixels by position at any
// depth. The other modes convert to 24 bits, have MakeTaps list for each output column and row
// which source positions count and how much, and let Filter apply those lists across and then
// down. The entry points check sizes and modes before any helper runs, and they may hand back the
// caller's own picture, so a result must be compared with the input before either is freed.
constexpr int kChannels = 3;

Bmif* Replicate(const Bmif* picture, int width, int height) {
    const int sw = BmifWidth(picture), sh = BmifHeight(picture);
    const int bits = BmifBitsPerPixel(picture);
    const int entries = RasGetColorCntFromBMIF(picture);
    // A picture without a colour table reports no entries, and then there is no first entry to
    // point at.
    Bmif* out = RasCreateSameParamBMIF(entries ? BmifEntry(picture, 0) : nullptr, entries, width,
                                       height, bits);
    if (!out) return nullptr;
    std::vector<int> column(width);
    // Rounds down to the source column, in 64 bits so that the product cannot overflow: 3 columns
    // made into 6 read 0, 0, 1, 1, 2, 2.
    for (int x = 0; x < width; ++x) column[x] = int(int64_t(x) * sw / width);
    for (int y = 0; y < height; ++y) {
        const int sy = int(int64_t(y) * sh / height);
        // Whole-byte pixels are copied as bytes; below 8 bits several pixels share a byte, so they
        // go through the pixel accessors.
        if (bits >= 8) {
            const int step = bits / 8;
            const uint8_t* in = BmifRow(picture, sy);
            uint8_t* row = BmifRow(out, y);
            for (int x = 0; x < width; ++x)
                std::copy_n(in + std::size_t(step) * column[x], step, row + std::size_t(step) * x);
            continue;
        }
        for (int x = 0; x < width; ++x)
            BmifSetPixelValue(out, x, y, BmifPixelValue(picture, column[x], sy));
    }
    return out;
}

// The source positions and weights that make each output position along one axis.
struct AxisTaps {
    std::vector<int> first;  // per output: index into taps
    std::vector<int> count;
    std::vector<int> source;
    std::vector<float> weight;

    void Add(int s, double w, int limit) {
        // Taps beyond an edge read the edge pixel, which therefore counts more than once.
        source.push_back(std::clamp(s, 0, limit - 1));
        weight.push_back(float(w));
    }
};

double Cubic(double t) {
    // Catmull-Rom: passes through the samples, so flat areas stay flat and edges stay sharp.
    t = std::fabs(t);
    // Halfway between samples the two near ones weigh 0.5625 each and the two outer ones -0.0625
    // each, so a result can leave the range of its samples.
    if (t < 1) return 1.5 * t * t * t - 2.5 * t * t + 1;
    if (t < 2) return -0.5 * t * t * t + 2.5 * t * t - 4 * t + 2;
    return 0;
}

// Weighs each source pixel by the share of the output pixel it covers. From 3 to 2 the scale is
// 1.5: output 0 takes 2/3 of pixel 0 and 1/3 of pixel 1, output 1 takes 1/3 of pixel 1 and 2/3 of
// pixel 2.
void AreaTaps(AxisTaps& taps, int from, int to, int i) {
    const double scale = double(from) / to;
    const double lo = i * scale, hi = (i + 1) * scale;
    for (int s = int(lo); s < from && s < hi; ++s) {
        const double overlap = std::min(hi, s + 1.0) - std::max(lo, double(s));
        if (overlap > 0) taps.Add(s, overlap / scale, from);
    }
}

void InterpolationTaps(AxisTaps& taps, int from, int to, int i, bool cubic) {
    // Pixel centres are lined up, not left edges, hence the two halves. From 2 to 4, output 1 lies
    // at 0.25 and the linear weights are 0.75 for pixel 0 and 0.25 for pixel 1.
    const double centre = (i + 0.5) * from / to - 0.5;
    const int base = int(std::floor(centre));
    const int reach = cubic ? 2 : 1;
    double sum = 0;
    const std::size_t start = taps.weight.size();
    // Linear looks at the two nearest samples, cubic at four. Positions may fall outside the
    // source here; Add clamps them after the weight is computed from the true distance.
    for (int s = base - reach + 1; s <= base + reach; ++s) {
        const double d = centre - s;
        const double w = cubic ? Cubic(d) : std::max(0.0, 1 - std::fabs(d));
        if (w == 0) continue;
        taps.Add(s, w, from);
        sum += w;
    }
    // Divides this output's own taps by their sum so that they add up to 1 and brightness is kept.
    for (std::size_t k = start; k < taps.weight.size(); ++k)
        taps.weight[k] = float(taps.weight[k] / sum);
}

// Each axis is judged alone, so one may shrink while the other grows. The mode matters only for
// growing; shrinking averages areas in both modes.
AxisTaps MakeTaps(int from, int to, int mode) {
    AxisTaps taps;
    for (int i = 0; i < to; ++i) {
        // Must be noted before the taps are added: first and count together mark this output's
        // slice of the shared lists.
        taps.first.push_back(int(taps.source.size()));
        if (from == to)
            taps.Add(i, 1.0, from);
        else if (to < from)
            AreaTaps(taps, from, to, i);
        else
            InterpolationTaps(taps, from, to, i, mode == MagModeSmooth);
        taps.count.push_back(int(taps.source.size()) - taps.first.back());
    }
    return taps;
}

uint8_t ToByte(float v) {
    // The clamp is needed because the cubic's negative weights can overshoot at sharp edges, and a
    // plain cast would wrap.
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

// Rows first into a float buffer (width x source height), then columns into the result.
Bmif* Filter(const Bmif* picture, int width, int height, int mode) {
    const int sw = BmifWidth(picture), sh = BmifHeight(picture);
    const AxisTaps across = MakeTaps(sw, width, mode), down = MakeTaps(sh, height, mode);
    // The rows' result must stay within what a picture may take, however thin the source.
    const std::size_t middleFloats = std::size_t(width) * kChannels * std::size_t(sh);
    // A few columns grown to many from a tall source can need far more here than the finished
    // picture does.
    if (middleFloats * sizeof(float) > kBmifMaxBytes) return nullptr;
    Bmif* out = RasCreateClearBMIFStruct(1, 24, width, height);
    if (!out) return nullptr;
    std::vector<float> middle;
    try {
        middle.resize(middleFloats);
    } catch (const std::bad_alloc&) {
        RasFree(out);
        return nullptr;
    }
    for (int y = 0; y < sh; ++y) {
        const uint8_t* in = BmifRow(picture, y);
        // Floats keep fractions and overshoot between the passes, so rounding happens once, at the
        // end.
        float* row = middle.data() + std::size_t(y) * width * kChannels;
        for (int x = 0; x < width; ++x) {
            float acc[kChannels] = {};
            for (int k = across.first[x]; k < across.first[x] + across.count[x]; ++k) {
                const uint8_t* p = in + std::size_t(kChannels) * across.source[k];
                for (int c = 0; c < kChannels; ++c) acc[c] += across.weight[k] * p[c];
            }
            std::copy_n(acc, kChannels, row + std::size_t(x) * kChannels);
        }
    }
    // Counted in floats of the middle buffer, without the padding a picture row may have.
    const std::size_t stride = std::size_t(width) * kChannels;
    std::vector<float> acc(stride);
    for (int y = 0; y < height; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        // Adds up whole source rows at a time, so the buffer is read in memory order instead of
        // column by column.
        for (int k = down.first[y]; k < down.first[y] + down.count[y]; ++k) {
            const float* row = middle.data() + std::size_t(down.source[k]) * stride;
            const float w = down.weight[k];
            for (std::size_t i = 0; i < stride; ++i) acc[i] += w * row[i];
        }
        uint8_t* outRow = BmifRow(out, y);
        for (std::size_t i = 0; i < stride; ++i) outRow[i] = ToByte(acc[i]);
    }
    return out;
}

}  // namespace

Bmif* RasConvOneDataMagSize(Bmif* picture, int width, int height, int mode, int) {
    if (!BmifIsSound(picture) || width < 1 || height < 1) return nullptr;
    if (width > kBmifMaxSide || height > kBmifMaxSide) return nullptr;
    if (mode != MagModePlain && mode != MagModeFit && mode != MagModeSmooth) return nullptr;
    // Comes after the mode check, so an unknown mode fails even at the same size. A picture
    // returned here keeps its depth in the blending modes too.
    if (width == BmifWidth(picture) && height == BmifHeight(picture)) return picture;
    if (mode == MagModePlain) return Replicate(picture, width, height);
    Bmif* direct = RasConvOneDataBitPerPixel(picture, 0, 0, 24);
    if (!direct) return nullptr;
    Bmif* out = Filter(direct, width, height, mode);
    // The conversion may return the picture itself, which belongs to the caller and must not be
    // freed.
    if (direct != picture) RasFree(direct);
    return out;
}

// The smooth mode is refused. Both outputs are written only after both resamplings succeed, so on
// failure the caller's variables keep their values.
int RasConvOneDataMagSizeWithAlpha(Bmif** outPicture, Bmif** outMask, Bmif* picture, Bmif* mask,
                                   int width, int height, int mode, int) {
    if (!outPicture || !outMask || (mode != MagModePlain && mode != MagModeFit)) return 0;
    Bmif* sized = RasConvOneDataMagSize(picture, width, height, mode, 0);
    if (!sized) return 0;
    Bmif* sizedMask = mask ? RasConvOneDataMagSize(mask, width, height, mode, 0) : nullptr;
    // Without a mask a null result is normal; with one it is a failure, and the picture made above
    // is released unless it is the caller's.
    if (mask && !sizedMask) {
        if (sized != picture) RasFree(sized);
        return 0;
    }
    *outPicture = sized;
    *outMask = sizedMask;
    return 1;
}

}  // namespace vanoria
