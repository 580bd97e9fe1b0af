// One column or row seen as a line: its cells by position, owner bytes and crossing lines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/puzzle_model.h"

namespace vanoria {

// The owner byte holds 1 + the item index in eight bits.
inline unsigned OwnerTag(int item) {
    return static_cast<uint8_t>(item + 1);
}

inline int SameColorGap(const NumItem& a, const NumItem& b) {
    return a.color == b.color ? 1 : 0;
}

// kX: a column (XLine), positions run down; otherwise a row (YLine), positions run right.
template <bool kX>
struct LineAccess {
    Model& model;
    NumLine& line;
    int index;
    int length;
    DrawCell* base;
    NumLine* cross;

    LineAccess(Model& m, int i)
        : model(m),
          line(kX ? m.Column(i) : m.Row(i)),
          index(i),
          length(kX ? m.DrawSize.y : m.DrawSize.x),
          base(kX ? &m.Cell(i, 0) : &m.Cell(0, i)),
          cross(kX ? m.YLines.lines : m.XLines.lines) {}

    DrawCell& Cell(int p) const {
        if constexpr (kX)
            return base[p];
        else
            return base[std::ptrdiff_t(p) * kGridExtent];
    }
    unsigned Owner(int p) const {
        if constexpr (kX)
            return Cell(p).xItem;
        else
            return Cell(p).yItem;
    }
    void SetOwner(int p, unsigned tag) const {
        if constexpr (kX)
            Cell(p).xItem = tag & 0xFF;
        else
            Cell(p).yItem = tag & 0xFF;
    }
    int CellX(int p) const { return kX ? index : p; }
    int CellY(int p) const { return kX ? p : index; }
    bool CrossHas(int p, int color) const {
        return (static_cast<uint16_t>(cross[p].colorMask) >> color) & 1u;
    }
    void DirtyCross(int p) const { cross[p].lineFlags |= kLineDirty; }
    void DirtySelf() const { line.lineFlags |= kLineDirty; }
    NumItem* Items() const { return line.items; }
    int Count() const { return line.count; }

    // Positions of the coloured cells in order, gathered when first asked for and forgotten
    // whenever a cell of the line changes colour.
    int ColoredCount() const {
        if (coloredCount < 0) {
            coloredCount = 0;
            for (int p = 0; p < length; ++p)
                if (Cell(p).shown) colored[coloredCount++] = int16_t(p);
        }
        return coloredCount;
    }
    int ColoredAt(int i) const { return colored[i]; }
    void ForgetColored() const { coloredCount = -1; }

  private:
    mutable int coloredCount = -1;
    mutable int16_t colored[kGridExtent];
};

}  // namespace vanoria
