// What the next paint of a view owes: nothing, a shift of the still-valid pixels, or everything.
#pragma once

namespace vanoria {

// Shifts are in cells along the view's two axes; (0, 0) while pending means a full repaint.
struct PendingRepaint {
    bool pending = false;
    int shiftA = 0;
    int shiftB = 0;

    // A view keeps its own record, and scrolls that pile up before a paint add up along one
    // axis; scrolls along both axes, or a shift on top of a full repaint, repaint everything,
    // since the pixels could only be moved along one axis.
    void Add(int a, int b) {
        if (!pending) {
            pending = true;
            shiftA = a, shiftB = b;
            if (a != 0 && b != 0) shiftA = shiftB = 0;
            return;
        }
        const bool sameAxis =
            (a == 0 && shiftA == 0 && shiftB != 0) || (b == 0 && shiftB == 0 && shiftA != 0);
        if (sameAxis && (a != 0 || b != 0)) {
            shiftA += a, shiftB += b;
            return;
        }
        shiftA = shiftB = 0;
    }
    void Clear() { pending = false, shiftA = shiftB = 0; }
};

// What the pixels of a back buffer were painted for: cell size, the sizes along the two axes
// and the two scroll offsets (pixels). The rest of the program changes these without telling
// the views every time (a new cell size, a resized picture, a rescaled offset), so a view
// compares before it trusts its pixels.
struct PaintedGeometry {
    int mag = 0;
    int sizeA = 0, sizeB = 0;
    int offsetA = 0, offsetB = 0;
    friend bool operator==(const PaintedGeometry&, const PaintedGeometry&) = default;

    // The work the next paint has to do, given what the pixels hold and what is pending.
    PendingRepaint WorkFor(const PendingRepaint& pending, const PaintedGeometry& now) const {
        PaintedGeometry moved = *this;
        moved.offsetA += pending.shiftA * mag;
        moved.offsetB += pending.shiftB * mag;
        if (moved == now) return pending;
        PendingRepaint full;
        full.pending = true;
        return full;
    }
};

}  // namespace vanoria
