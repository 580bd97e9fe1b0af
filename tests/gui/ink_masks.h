// Which pixels of an area a drawing changed, for telling small shapes apart in tests.
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <vector>

namespace vanoria::test {

// Which pixels of `area` differ from `background`, row by row.
inline std::vector<bool> InkMask(const QImage& image, const QRect& area, QRgb background) {
    std::vector<bool> mask;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            mask.push_back(image.pixel(x, y) != background);
    return mask;
}

inline int InkCount(const std::vector<bool>& mask) {
    return int(std::count(mask.begin(), mask.end(), true));
}

inline bool AllDistinct(const std::vector<std::vector<bool>>& masks) {
    for (size_t i = 0; i < masks.size(); ++i)
        for (size_t j = i + 1; j < masks.size(); ++j)
            if (masks[i] == masks[j]) return false;
    return true;
}

}  // namespace vanoria::test
