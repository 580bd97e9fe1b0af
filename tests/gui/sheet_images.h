// Sheets as images in tests: a PDF page rendered by pdftoppm and a tolerant comparison.
#pragma once

#include <QImage>
#include <QString>
#include <cstdlib>
#include <string>

namespace vanoria::test {

// The first page of `pdf` at `dpi` without anti-aliasing, through `stem`.png; null on failure.
inline QImage RenderPdfPage(const std::string& pdf, int dpi, const std::string& stem) {
    const std::string command = "pdftoppm -r " + std::to_string(dpi) +
                                " -aa no -aaVector no -png -singlefile '" + pdf + "' '" + stem +
                                "'";
    if (std::system(command.c_str()) != 0) return {};
    return QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_RGB32);
}

// Pixels of `a` whose colour is not within reach of `b` anywhere in the 3 x 3 square around
// them: two rasterisers may put an edge one pixel apart, not more.
inline int Unmatched(const QImage& a, const QImage& b) {
    constexpr int kNear = 80;
    auto close = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= kNear && std::abs(qGreen(p) - qGreen(q)) <= kNear &&
               std::abs(qBlue(p) - qBlue(q)) <= kNear;
    };
    int unmatched = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                if (y + dy < 0 || y + dy >= b.height()) continue;
                const QRgb* other = reinterpret_cast<const QRgb*>(b.constScanLine(y + dy));
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    if (x + dx >= 0 && x + dx < b.width()) found = close(row[x], other[x + dx]);
            }
            if (!found) ++unmatched;
        }
    }
    return unmatched;
}

}  // namespace vanoria::test
