// Line, rectangle-outline and ellipse rasterisers over span and cell operations.
#include "views/shape_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vanoria {
namespace {

// Ratios are held as doubles and the sums in extended precision before truncation, so that
// exact halves round the same way every time.
int RoundHalfUp(long double centre, double ratio, double root) {
    return static_cast<int>(std::trunc(centre + static_cast<long double>(ratio) * root + 0.5L));
}

// sqrt(r² - d²), never of a negative number (d stays within r, but rounding must not make NaN).
double Root(double r, double d) {
    return std::sqrt(std::max(0.0, r * r - d * d));
}

// One ellipse walk along its longer axis. Coordinates here are (u, v): u the walked axis, v the
// other; `swap` exchanges them on output, so the walk over rows is the walk over columns turned.
struct EllipseWalk {
    int u0, u1, v0, v1;  // the cell rectangle along u and v
    bool swap;
    bool filled;
    const SpanOp& span;
    const CellOp& cell;

    void Cell(int u, int v) const { swap ? cell(v, u) : cell(u, v); }
    void Run(int u, int vLow, int vHigh) const {
        swap ? span(vLow, u, vHigh, u) : span(u, vLow, u, vHigh);
    }

    void Walk() const {
        const double cu = (u0 + u1) / 2.0, cv = (v0 + v1) / 2.0;
        const double a = (u1 - u0) / 2.0, b = (v1 - v0) / 2.0;
        int prev = 0;
        for (int u = u0; u <= u1; ++u) {
            const double t = u - cu;
            const int lo = RoundHalfUp(cv, b / a, Root(a, t));
            const int hi = v0 + v1 - lo;
            if (u == u0) {
                for (int v = hi; v <= lo; ++v) Cell(u, v);
            } else {
                DrawColumn(u, hi, lo);
                if (std::abs(prev - lo) > 1) FillGap(u, t, lo, prev, cu, cv, a, b);
            }
            prev = lo;
        }
    }

    void DrawColumn(int u, int hi, int lo) const {
        if (filled && lo != hi) {
            Run(u, hi, lo);
            return;
        }
        Cell(u, hi);
        if (lo != hi) Cell(u, lo);
    }

    // Where the curve is steep, consecutive columns leave rows between them; those rows take
    // their cells from the walk along the other axis.
    void FillGap(int u, double t, int lo, int prev, double cu, double cv, double a,
                 double b) const {
        const bool shrinking = prev >= lo;
        const int first = shrinking ? lo + 1 : prev + 1;
        const int last = shrinking ? prev - 1 : lo - 1;
        for (int v = first; v <= last; ++v) {
            const int us = RoundHalfUp(cu, a / b, Root(b, v - cv));
            const int uu = t >= 0 ? us : u0 + u1 - us;
            // A filled ellipse's run already covers the gap cells that lie inside it.
            if (filled && (shrinking ? uu != u : uu == u)) continue;
            Cell(uu, v);
            const int mirror = v0 + v1 - v;
            if (mirror != v) Cell(uu, mirror);
        }
    }
};

void RasterAnyEllipse(int x1, int y1, int x2, int y2, const SpanOp& span, const CellOp& cell,
                      bool filled) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (right - left <= 1 || bottom - top <= 1) {
        span(x1, y1, x2, y2);
        return;
    }
    if (right - left >= bottom - top)
        EllipseWalk{left, right, top, bottom, false, filled, span, cell}.Walk();
    else
        EllipseWalk{top, bottom, left, right, true, filled, span, cell}.Walk();
}

}  // namespace

void RasterLine(int x1, int y1, int x2, int y2, const SpanOp& span, const CellOp& cell) {
    if (x1 == x2 || y1 == y2) {
        span(x1, y1, x2, y2);
        return;
    }
    if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
        const double slope = static_cast<double>(y2 - y1) / (x2 - x1);
        const double intercept = static_cast<double>(x2 * y1 - x1 * y2) / (x2 - x1);
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
            cell(x, RoundHalfUp(intercept, slope, x));
    } else {
        const double slope = static_cast<double>(x2 - x1) / (y2 - y1);
        const double intercept = static_cast<double>(x1 * y2 - x2 * y1) / (y2 - y1);
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
            cell(RoundHalfUp(intercept, slope, y), y);
    }
}

void RasterEllipse(int x1, int y1, int x2, int y2, const SpanOp& span, const CellOp& cell) {
    RasterAnyEllipse(x1, y1, x2, y2, span, cell, false);
}

void RasterFilledEllipse(int x1, int y1, int x2, int y2, const SpanOp& span, const CellOp& cell) {
    RasterAnyEllipse(x1, y1, x2, y2, span, cell, true);
}

void RasterRectOutline(int x1, int y1, int x2, int y2, const CellOp& cell) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (int y = top; y <= bottom; ++y) {
        cell(left, y);
        cell(right, y);
    }
    for (int x = left; x <= right; ++x) {
        cell(x, top);
        cell(x, bottom);
    }
}

}  // namespace vanoria
