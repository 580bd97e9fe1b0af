// How palette colours look under the common forms of colour blindness, and which pairs of them
// run together.
#include "model/color_vision.h"

#include <algorithm>
#include <cmath>

namespace vanoria {
namespace {

using Matrix = double[3][3];

// Machado, Oliveira and Fernandes (2009), full severity, applied to linear RGB.
constexpr Matrix kSimulations[kVisionFormCount] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0.152286, 1.052583, -0.204868},
     {0.114503, 0.786281, 0.099216},
     {-0.003882, -0.048116, 1.051998}},
    {{0.367322, 0.860646, -0.227968},
     {0.280085, 0.672501, 0.047413},
     {-0.011820, 0.042940, 0.968881}},
    {{1.255528, -0.076749, -0.178779},
     {-0.078411, 0.930809, 0.147602},
     {0.004733, 0.691367, 0.303900}},
};

// Linear sRGB to XYZ (D65). The luminance row has the weights sRGB itself gives, which add up
// to 1: white has luminance 1 and stands out from black by 21 to 1.
constexpr Matrix kRgbToXyz = {
    {0.4124564, 0.3575761, 0.1804375},
    {0.2126, 0.7152, 0.0722},
    {0.0193339, 0.1191920, 0.9503041},
};
constexpr double kWhite[3] = {0.95047, 1.0, 1.08883};

constexpr double kPi = 3.14159265358979323846;

struct Triple {
    double v[3];
};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Triple Times(const Matrix& m, const Triple& t) {
    Triple out{};
    for (int i = 0; i < 3; ++i) out.v[i] = m[i][0] * t.v[0] + m[i][1] * t.v[1] + m[i][2] * t.v[2];
    return out;
}

double LabCurve(double t) {
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

LabColor LabOfLinear(Triple rgb) {
    // A simulated colour may leave the gamut a little; the screen would clip it the same way.
    for (double& c : rgb.v) c = std::clamp(c, 0.0, 1.0);
    const Triple xyz = Times(kRgbToXyz, rgb);
    const double fx = LabCurve(xyz.v[0] / kWhite[0]);
    const double fy = LabCurve(xyz.v[1] / kWhite[1]);
    const double fz = LabCurve(xyz.v[2] / kWhite[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Triple LinearOf(uint32_t color) {
    return {{Linear(color & 0xFF), Linear((color >> 8) & 0xFF), Linear((color >> 16) & 0xFF)}};
}

double Degrees(double radians) {
    return radians * 180 / kPi;
}
double Radians(double degrees) {
    return degrees * kPi / 180;
}

// Hue angle in degrees, 0 for a grey.
double Hue(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

double SevenPowerRatio(double c) {
    const double c7 = std::pow(c, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

}  // namespace

LabColor LabOfColor(uint32_t color) {
    return LabOfLinear(LinearOf(color));
}

double RelativeLuminance(uint32_t color) {
    return Times(kRgbToXyz, LinearOf(color)).v[1];
}

LabColor SeenAs(uint32_t color, VisionForm form) {
    return LabOfLinear(Times(kSimulations[int(form)], LinearOf(color)));
}

// Sharma, Wu and Dalal (2005) give the formula and the test pairs this follows.
double Ciede2000(const LabColor& first, const LabColor& second) {
    const double meanChroma = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    const double g = 0.5 * (1 - SevenPowerRatio(meanChroma));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double c1 = std::hypot(a1, first.b), c2 = std::hypot(a2, second.b);
    const double h1 = Hue(a1, first.b), h2 = Hue(a2, second.b);
    const bool grey = c1 * c2 == 0;
    double dh = grey ? 0 : h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    const double dL = second.L - first.L, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
    const double meanL = (first.L + second.L) / 2, meanC = (c1 + c2) / 2;
    double meanH = h1 + h2;
    if (!grey)
        meanH = std::abs(h1 - h2) <= 180 ? meanH / 2 : (meanH + (meanH < 360 ? 360 : -360)) / 2;
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    const double rotation = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rT = -std::sin(Radians(2 * rotation)) * 2 * SevenPowerRatio(meanC);
    const double sL =
        1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
    const double sC = 1 + 0.045 * meanC, sH = 1 + 0.015 * meanC * t;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double VisionDistance(uint32_t first, uint32_t second, VisionForm form) {
    return Ciede2000(SeenAs(first, form), SeenAs(second, form));
}

std::vector<ConfusablePair> FindConfusablePairs(const uint32_t* table, int count) {
    std::vector<ConfusablePair> pairs;
    if (!table) return pairs;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            ConfusablePair pair{i, j, 0};
            if (VisionDistance(table[i], table[j], VisionForm::kTypical) < kConfusableDistance) {
                pair.forms = FormBit(VisionForm::kTypical);
            } else {
                for (int f = 1; f < kVisionFormCount; ++f)
                    if (VisionDistance(table[i], table[j], VisionForm(f)) < kConfusableDistance)
                        pair.forms |= FormBit(VisionForm(f));
            }
            if (pair.forms) pairs.push_back(pair);
        }
    }
    return pairs;
}

}  // namespace vanoria
