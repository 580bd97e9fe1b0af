// Picture files as the import reads them: formats judged by content, and files that are cut
// off, lie about their size, hold nothing or would decode into more memory than allowed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <filesystem>
#include <functional>
#include <string>

#include "imaging/image_file.h"
#include "import_test_support.h"
#include "model/clues.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

// Encodes into memory, so that tests can cut or patch the bytes before they are written to disk.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

QImage Gradient(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    return image;
}

// The bitwise CRC-32 that PNG uses: it starts from all ones and is inverted at the end. The cast
// to uint8_t matters, since a negative char would otherwise be sign-extended and disturb the upper
// bits.
uint32_t Crc32(const char* data, int size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        crc ^= uint8_t(data[i]);
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// PNG stores numbers with the high byte first: 60000, or 0xEA60, becomes 00 00 EA 60.
void PutBe32(QByteArray& data, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) data[at + i] = char(v >> (24 - 8 * i));
}

// BMP stores the low byte first: 60000 becomes 60 EA 00 00.
void PutLe32(QByteArray& data, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) data[at + i] = char(v >> (8 * i));
}

// A valid little PNG whose header (with a correct checksum) declares another size.
QByteArray PngDeclaring(uint32_t w, uint32_t h) {
    QByteArray png = Encoded(Gradient(8, 8), "PNG");
    constexpr int kIhdrData = 16, kIhdrCrc = 29;  // after signature, length and "IHDR"
    PutBe32(png, kIhdrData, w);
    PutBe32(png, kIhdrData + 4, h);
    // The checksum covers the chunk's type and its 13 data bytes, 17 in all from offset 12. Left
    // stale, it could get the file rejected for a bad checksum instead of for the size it
    // declares.
    PutBe32(png, kIhdrCrc, Crc32(png.constData() + 12, 17));
    return png;
}

// Width and height sit at 18 and 22, behind the 14-byte file header and the 4-byte info header
// size. The pixel data remains that of a 10 by 10 picture whatever is declared; a negative
// keepBytes keeps the whole file.
QByteArray BmpDeclaring(int32_t w, int32_t h, int keepBytes = -1) {
    QByteArray bmp = Encoded(Gradient(10, 10), "BMP");
    PutLe32(bmp, 18, uint32_t(w));
    PutLe32(bmp, 22, uint32_t(h));
    return keepBytes < 0 ? bmp : bmp.left(keepBytes);
}

QByteArray Jpeg(bool progressive) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // QImage::save has no switch for progressive output, so this goes through QImageWriter.
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(progressive);
    writer.write(Gradient(64, 48));
    return data;
}

class ImageFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder,
        // which TearDown deletes whole.
        folder = fs::temp_directory_path() / ("image_file_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // The QFile is closed when it goes out of scope, so the data is on disk before the caller
    // opens the returned path.
    std::string Write(const std::string& name, const QByteArray& data) {
        const fs::path path = folder / name;
        QFile file(QString::fromStdString(path.string()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path.string();
    }
    fs::path folder;
};

struct BadFile {
    const char* name;
    // A function rather than the bytes themselves, so each file is built only when its case runs.
    std::function<QByteArray()> bytes;
    ImageFault fault;
};

TEST_F(ImageFileTest, UnreadablePicturesSayWhy) {
    // The 60000 by 60000 files are tiny and lack the pixels they announce, yet must be reported as
    // too large: the declared size has to be judged before decoding. The puzzle bytes carry an
    // explicit length of 19 because they end in four zero bytes.
    const BadFile cases[] = {
        {"truncated.png",
         [] {
             QByteArray d = Encoded(Gradient(64, 64), "PNG");
             // The intact first half still identifies the format, so the expected fault is damage
             // and not an unknown file.
             return d.left(d.size() / 2);
         },
         ImageFault::kDamaged},
        {"truncated.jpg",
         [] {
             QByteArray d = Encoded(Gradient(64, 64), "JPG");
             return d.left(d.size() / 2);
         },
         ImageFault::kDamaged},
        {"short-rows.bmp", [] { return BmpDeclaring(100, 100); }, ImageFault::kDamaged},
        {"cut.bmp", [] { return BmpDeclaring(10, 10, 200); }, ImageFault::kDamaged},
        {"huge.bmp", [] { return BmpDeclaring(60000, 60000); }, ImageFault::kTooLarge},
        {"bomb.png", [] { return PngDeclaring(60000, 60000); }, ImageFault::kTooLarge},
        {"zero-width.bmp", [] { return BmpDeclaring(0, 10); }, ImageFault::kDamaged},
        {"zero-width.png", [] { return PngDeclaring(0, 8); }, ImageFault::kDamaged},
        {"empty.png", [] { return QByteArray(); }, ImageFault::kNotAnImage},
        {"text.jpg", [] { return QByteArray("just some words\n"); }, ImageFault::kNotAnImage},
        {"puzzle.bmp", [] { return QByteArray("[KivNemwa_V100]\0\0\0\0", 19); },
         ImageFault::kNotAnImage},
    };
    for (const BadFile& c : cases) {
        Model model;
        ASSERT_EQ(ModelAllocate(model), 1);
        ImportHost host;
        // Starts at kNone for each case, so a fault left by an earlier file cannot satisfy the
        // check.
        ImageFault fault = ImageFault::kNone;
        EXPECT_EQ(ImportImageFile(model, Write(c.name, c.bytes()), host, &fault), 0) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name << ": " << ImageFaultText(fault);
        EXPECT_EQ(model.DrawSize.x, 35) << "the puzzle is untouched";
    }
    ImageFault fault = ImageFault::kNone;
    LoadedImage image;
    EXPECT_EQ(RasFileLoadData((folder / "missing.png").c_str(), 0, 0, &image, &fault), 0);
    EXPECT_EQ(fault, ImageFault::kCannotOpen);
    EXPECT_EQ(image.bmif, nullptr);
}

// A cut anywhere in a JPEG is found, in baseline and progressive files; data after the end of
// the picture (as some cameras append) is no damage.
TEST_F(ImageFileTest, JpegCutsAreFoundWhereverTheyFall) {
    for (const bool progressive : {false, true}) {
        const QByteArray whole = Jpeg(progressive);
        // Three cuts fall inside the file; the fourth length drops just the last two bytes, the
        // end-of-image marker, which is the smallest loss to detect.
        for (const double kept : {0.3, 0.6, 0.9})
            for (const qsizetype bytes : {qsizetype(whole.size() * kept), whole.size() - 2}) {
                LoadedImage image;
                ImageFault fault = ImageFault::kNone;
                const std::string path = Write("cut.jpg", whole.left(bytes));
                EXPECT_EQ(RasFileLoadData(path.c_str(), 0, 0, &image, &fault), 0) << bytes;
                EXPECT_EQ(fault, ImageFault::kDamaged) << progressive << " " << bytes;
            }
        // With 100000 extra bytes the end marker is far from the end of the file, so looking for
        // it only in the last bytes would wrongly report damage.
        for (const QByteArray& file : {whole, whole + QByteArray(100000, '\x5a')}) {
            LoadedImage image;
            const std::string path = Write("whole.jpg", file);
            EXPECT_EQ(RasFileLoadData(path.c_str(), 0, 0, &image, nullptr), 1) << progressive;
            EXPECT_EQ(BmifWidth(image.bmif), 64);
            // A successful load leaves the bitmap with the caller, who must release it; the failed
            // load of a missing file leaves a null pointer instead.
            RasFileFreeData(&image);
        }
    }
}

TEST_F(ImageFileTest, FormatsAreReadByContentWithExactColours) {
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb colors[] = {qRgb(255, 0, 0),  qRgb(0, 255, 0),     qRgb(0, 0, 255),
                           qRgb(10, 20, 30), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, colors[i]);
    // Both formats are lossless, so colours can be compared exactly; the JPEG further down is
    // checked by its height only.
    for (const char* format : {"PNG", "BMP"}) {
        // The name says JPEG: the contents decide.
        const std::string path =
            Write(std::string("picture-") + format + ".jpg", Encoded(image, format));
        LoadedImage loaded;
        ImageFault fault = ImageFault::kNone;
        ASSERT_EQ(RasFileLoadData(path.c_str(), 0, 0, &loaded, &fault), 1) << format;
        EXPECT_EQ(BmifBitsPerPixel(loaded.bmif), 24);
        EXPECT_EQ(BmifWidth(loaded.bmif), 3);
        EXPECT_EQ(BmifHeight(loaded.bmif), 2);
        for (int i = 0; i < 6; ++i) {
            const QRgb c = colors[i];
            // Qt keeps red in the high colour byte, the bitmap in the low one. The pixel (10, 20,
            // 30) is expected as 0x1E140A.
            EXPECT_EQ(BmifPixelColor(loaded.bmif, i % 3, i / 3),
                      uint32_t(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16))
                << format << " pixel " << i;
        }
        RasFileFreeData(&loaded);
    }
    // One red pixel as a GIF (Qt writes none).
    const char gif[] =
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
        ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    // The length is passed explicitly because the data contains zero bytes; the subtraction drops
    // the terminator the compiler adds to the literal.
    const std::string gifPath = Write("dot.gif", QByteArray(gif, sizeof gif - 1));
    LoadedImage dot;
    ASSERT_EQ(RasFileLoadData(gifPath.c_str(), 0, 0, &dot, nullptr), 1);
    EXPECT_EQ(BmifWidth(dot.bmif), 1);
    EXPECT_EQ(BmifPixelColor(dot.bmif, 0, 0), 0x0000FFu);
    RasFileFreeData(&dot);
    const std::string jpeg = Write("photo.jpg", Encoded(Gradient(1, 4000), "JPG"));
    LoadedImage loaded;
    ASSERT_EQ(RasFileLoadData(jpeg.c_str(), 0, 0, &loaded, nullptr), 1);
    EXPECT_EQ(BmifHeight(loaded.bmif), 4000);
    RasFileFreeData(&loaded);
}

// A red bar and a blue dot on a transparent background, with the background the larger part.
TEST_F(ImageFileTest, TransparentBackgroundBecomesTheBlank) {
    QImage image(7, 4, QImage::Format_ARGB32);
    // Qt::transparent is black with zero alpha, so ignoring the alpha would turn the background
    // black instead of white.
    image.fill(Qt::transparent);
    for (int x = 1; x < 5; ++x) image.setPixel(x, 1, qRgb(255, 0, 0));
    image.setPixel(5, 2, qRgb(0, 0, 255));
    image.setPixel(5, 3, qRgb(0, 0, 255));
    const std::string path = Write("sprite.png", Encoded(image, "PNG"));
    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    ImportHost host;
    ImageFault fault = ImageFault::kNone;
    ASSERT_EQ(ImportImageFile(model, path, host, &fault), 1) << ImageFaultText(fault);
    // The 7 by 4 image lands in a 10 by 5 grid. The extra columns and the fifth row stay blank,
    // which is why the last row clue below is "0".
    EXPECT_EQ(model.DrawSize.x, 10);
    EXPECT_EQ(model.DrawSize.y, 5);
    EXPECT_EQ(model.ColorTable[0], 0xFFFFFFu) << "transparency is laid on white";
    EXPECT_EQ(model.ColorTable[1], 0x0000FFu);
    EXPECT_EQ(model.ColorTable[2], 0xFF0000u);
    // A clue reads as run length, a dot, then the colour's index: "4.1" is the four-cell red bar,
    // and "1.2" is one cell of the blue dot in each of its two rows.
    EXPECT_EQ(test::RowClues(model), (std::vector<std::string>{"0", "4.1", "1.2", "1.2", "0"}));
    const std::vector<std::string> columns = test::ColumnClues(model);
    EXPECT_EQ(columns[0], "0");
    EXPECT_EQ(columns[1], "1.1");
    EXPECT_EQ(columns[5], "2.2");
    // The totals are filled in by this call. Four red and two blue cells make 6, and rows and
    // columns must agree because they count the same cells.
    ComputeTotals(model);
    EXPECT_EQ(model.columnTotal, 6);
    EXPECT_EQ(model.rowTotal, 6);
}

}  // namespace
}  // namespace vanoria
