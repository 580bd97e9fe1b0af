// How palette colours look under the common forms of colour blindness, and which pairs of them
// run together.
#pragma once

#include <cstdint>
#include <vector>

namespace vanoria {

enum class VisionForm : int {
    kTypical = 0,
    kProtanopia = 1,    // no long-wave (red) cones
    kDeuteranopia = 2,  // no medium-wave (green) cones
    kTritanopia = 3,    // no short-wave (blue) cones
};
constexpr int kVisionFormCount = 4;

// CIELAB under the D65 white.
struct LabColor {
    double L = 0;
    double a = 0;
    double b = 0;
};

// Below this CIEDE2000 difference two colours are hard to tell apart in small cells side by
// side; 10 is far above the barely visible 1-2 and below the 15-20 of colours that read apart
// at a glance.
constexpr double kConfusableDistance = 10.0;

// Colours have red in the low byte (0x00BBGGRR) as in the colour table.
LabColor LabOfColor(uint32_t color);
// The relative luminance Y (0 black .. 1 white) of the colour.
double RelativeLuminance(uint32_t color);
// The colour as someone with `form` sees it, in CIELAB (simulated in linear RGB).
LabColor SeenAs(uint32_t color, VisionForm form);
// The CIEDE2000 colour difference.
double Ciede2000(const LabColor& first, const LabColor& second);
// CIEDE2000 between the two colours as `form` sees them.
double VisionDistance(uint32_t first, uint32_t second, VisionForm form);

// A pair of palette entries that run together. `forms` holds bit 1 << VisionForm for each form
// under which they do; a pair alike to everyone has kTypical alone, since the forms add
// nothing to that.
struct ConfusablePair {
    int first = 0;  // first < second, indices into the table
    int second = 0;
    unsigned forms = 0;
};

constexpr unsigned FormBit(VisionForm form) {
    return 1u << int(form);
}

// Every pair of the first `count` entries of `table` closer than kConfusableDistance under
// typical vision or one of the three forms, ordered by first then second.
std::vector<ConfusablePair> FindConfusablePairs(const uint32_t* table, int count);

}  // namespace vanoria
