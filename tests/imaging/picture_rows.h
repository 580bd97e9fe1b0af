// Small pictures for the imaging tests written as strings: one row per string, one hex digit
// per pixel naming an entry of a colour list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/bmif.h"
#include "imaging/ras_memory.h"

namespace vanoria::test {

// Colours as red + green * 256 + blue * 65536.
inline const std::vector<uint32_t> kRowColors = {
    0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080,
    0x000000, 0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0,
};

inline int Digit(char c) {
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

// A 24-bit picture of the rows.
inline Bmif* DirectPicture(const std::vector<std::string>& rows,
                           const std::vector<uint32_t>& colors = kRowColors) {
    Bmif* p = RasCreateClearBMIFStruct(1, 24, int(rows[0].size()), int(rows.size()));
    for (int y = 0; p && y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const uint32_t c = colors[Digit(rows[y][x])];
            BmifSetPixelValue(p, x, y, (c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16);
        }
    return p;
}

// One string per row of a picture's colours, each pixel as the digit of its colour in
// `colors` ('?' for a colour not in the list).
inline std::vector<std::string> RowsOf(const Bmif* p,
                                       const std::vector<uint32_t>& colors = kRowColors) {
    std::vector<std::string> rows;
    for (int y = 0; y < BmifHeight(p); ++y) {
        std::string row;
        for (int x = 0; x < BmifWidth(p); ++x) {
            char digit = '?';
            for (std::size_t i = 0; i < colors.size(); ++i)
                if (colors[i] == BmifPixelColor(p, x, y)) digit = "0123456789abcdef"[i];
            row += digit;
        }
        rows.push_back(row);
    }
    return rows;
}

// Releases the picture at the end of a test.
struct PictureOwner {
    Bmif* picture = nullptr;
    explicit PictureOwner(Bmif* p) : picture(p) {}
    PictureOwner(const PictureOwner&) = delete;
    PictureOwner& operator=(const PictureOwner&) = delete;
    ~PictureOwner() { RasFree(picture); }
    Bmif* get() const { return picture; }
};

}  // namespace vanoria::test
