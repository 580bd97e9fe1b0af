// Pictures cut anywhere are refused as damaged, in every format whose decoder would fill what
// is missing; the whole file reads.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <string>
#include <vector>

#include "imaging/image_file.h"
#include "test_gif.h"

namespace vanoria {
namespace {

constexpr int kWidth = 7, kHeight = 5;
constexpr uint32_t kColors[4] = {0xFFFFFF, 0x0000FF, 0xFF0000, 0x000000};

// A diagonal of colour 1 and a dot of colour 2 on colour 0.
std::vector<int> Pixels() {
    std::vector<int> pixels(kWidth * kHeight, 0);
    for (int x = 0; x < kWidth; ++x) pixels[x % kHeight * kWidth + x] = 1;
    pixels[3 * kWidth + 1] = 2;
    return pixels;
}

QImage Picture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const std::vector<int> pixels = Pixels();
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const uint32_t c = kColors[pixels[i]];
        image.setPixel(i % kWidth, i / kWidth, qRgb(c & 0xFF, c >> 8 & 0xFF, c >> 16));
    }
    return image;
}

QByteArray Written(const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(Picture());
    return data;
}

// A C array picture ends at its closing brace; the ";" and line feed after it are no picture.
QByteArray ToTheBrace(const QByteArray& text) {
    return text.left(text.lastIndexOf('}') + 1);
}

struct CutCase {
    const char* format;
    QByteArray whole;
    bool exact;  // the format keeps every colour as it is
};

TEST(PictureCuts, EveryPrefixIsRefusedAndTheWholeFileReads) {
    const CutCase cases[] = {
        {"gif", test::MadeGif(kWidth, kHeight, Pixels(), kColors), true},
        {"png", Written("png"), true},
        {"bmp", Written("bmp"), true},
        {"ppm", Written("ppm"), true},
        {"pgm", Written("pgm"), false},
        {"pbm", Written("pbm"), false},
        {"ico", Written("ico"), true},
        {"xpm", ToTheBrace(Written("xpm")), true},
        {"xbm", ToTheBrace(Written("xbm")), false},
        {"jpeg", Written("jpeg"), false},
    };
    const std::vector<int> pixels = Pixels();
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_GT(c.whole.size(), 0);
        LoadedImage image;
        ImageFault fault = ImageFault::kNone;
        ASSERT_EQ(RasMemoryLoadData(c.whole, &image, &fault), 1) << ImageFaultText(fault);
        EXPECT_EQ(BmifWidth(image.bmif), kWidth);
        EXPECT_EQ(BmifHeight(image.bmif), kHeight);
        for (int i = 0; c.exact && i < kWidth * kHeight; ++i)
            EXPECT_EQ(BmifPixelColor(image.bmif, i % kWidth, i / kWidth), kColors[pixels[i]]) << i;
        RasFileFreeData(&image);
        for (qsizetype kept = 0; kept < c.whole.size(); ++kept) {
            LoadedImage cut;
            fault = ImageFault::kNone;
            EXPECT_EQ(RasMemoryLoadData(c.whole.left(kept), &cut, &fault), 0) << kept;
            EXPECT_TRUE(fault == ImageFault::kDamaged || fault == ImageFault::kNotAnImage)
                << kept << ": " << ImageFaultText(fault);
            EXPECT_EQ(cut.bmif, nullptr);
            RasFileFreeData(&cut);
        }
    }
}

// Of a cut GIF, whatever its signature shows is refused as damaged, never as a blank picture.
TEST(PictureCuts, ACutGifIsDamaged) {
    const QByteArray gif = test::MadeGif(kWidth, kHeight, Pixels(), kColors);
    constexpr qsizetype kSignatureBytes = 6;
    for (qsizetype kept = kSignatureBytes; kept < gif.size(); ++kept) {
        LoadedImage cut;
        ImageFault fault = ImageFault::kNone;
        EXPECT_EQ(RasMemoryLoadData(gif.left(kept), &cut, &fault), 0) << kept;
        EXPECT_EQ(fault, ImageFault::kDamaged) << kept;
    }
    // What follows the trailer is no part of the picture.
    LoadedImage padded;
    EXPECT_EQ(RasMemoryLoadData(gif + QByteArray(40, '\0'), &padded, nullptr), 1);
    RasFileFreeData(&padded);
}

}  // namespace
}  // namespace vanoria
