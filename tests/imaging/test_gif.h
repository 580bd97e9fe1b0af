// A GIF file made byte by byte (Qt writes none): a global colour table, a graphic control
// extension and one image whose codes are sent uncompressed, a clear code before every pair.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace vanoria::test {

// `pixels` are indices 0..3 into `colors` (red + green * 256 + blue * 65536), row by row.
inline QByteArray MadeGif(int width, int height, const std::vector<int>& pixels,
                          const uint32_t (&colors)[4]) {
    constexpr int kMinCodeSize = 2, kCodeBits = 3, kClear = 4, kEnd = 5, kMaxBlock = 255;
    QByteArray gif("GIF89a");
    const auto put16 = [&](int v) { gif.append(char(v & 0xFF)).append(char(v >> 8)); };
    put16(width);
    put16(height);
    gif.append(char(0x81)).append('\0').append('\0');  // a table of 4 colours
    for (uint32_t c : colors)
        gif.append(char(c & 0xFF)).append(char(c >> 8 & 0xFF)).append(char(c >> 16 & 0xFF));
    gif.append(QByteArray("\x21\xF9\x04\x00\x00\x00\x00\x00", 8));  // graphic control
    gif.append(',');
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    gif.append('\0').append(char(kMinCodeSize));
    // Two codes after each clear never grow the code size.
    std::vector<int> codes;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % 2 == 0) codes.push_back(kClear);
        codes.push_back(pixels[i]);
    }
    codes.push_back(kEnd);
    QByteArray data;
    uint32_t bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= uint32_t(code) << count;
        for (count += kCodeBits; count >= 8; count -= 8, bits >>= 8) data.append(char(bits));
    }
    if (count > 0) data.append(char(bits));
    for (qsizetype at = 0; at < data.size(); at += kMaxBlock) {
        const QByteArray block = data.mid(at, kMaxBlock);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    return gif;
}

}  // namespace vanoria::test
