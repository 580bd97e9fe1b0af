// The import of a picture into the puzzle: fitting, the background choice, the colour table,
// the cells and the clues.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "imaging/image_import.h"
#include "imaging/resample.h"
#include "import_test_support.h"
#include "model/clues.h"
#include "picture_rows.h"

namespace vanoria {
namespace {

using test::PictureOwner;

// Answers the import's questions as a test says.
struct ScriptedHost : ImportHost {
    // Receives the current picture and returns its replacement, which the host hands to
    // ReplacePicture. While the function is empty, the dialog reports 1 and the picture stays.
    std::function<Bmif*(Bmif*)> resize;  // the scale dialog's result, null to keep
    int picks = 0;
    uint32_t pick = 0;
    int pictureBitsSeen = 0;
    int RunScaleDialog(Bmif** picture) override {
        if (!resize) return 1;
        Bmif* result = resize(*picture);
        ReplacePicture(picture, result);
        return 1;
    }
    int ChooseTransparentColor(const Bmif* picture, uint32_t* color) override {
        // Noted before the early return, so a test that picks nothing still learns the depth of
        // the picture at the moment of the question.
        pictureBitsSeen = BmifBitsPerPixel(picture);
        // Zero means no choice and leaves *color unwritten; the most frequent colour then stays at
        // index 0.
        if (!picks) return 0;
        *color = pick;
        return 1;
    }
};

class ImportTest : public ::testing::Test {
  protected:
    // Fills the model with stale comments, time and colours, so that a test can tell what a
    // successful import clears and what it leaves alone.
    void SetUp() override {
        ASSERT_EQ(ModelAllocate(model), 1);
        std::strcpy(model.problemComment, "old");
        std::strcpy(model.answerComment, "old");
        model.elapsedSeconds = 99;
        // Entry i is the grey with i in each channel, so entry 4 still reads 0x040404 if nothing
        // has written to it.
        for (int i = 0; i < kColorCount; ++i) model.ColorTable[i] = 0x010101u * i;
    }
    // Imports the rows (colours of test::kRowColors) as a loaded 24-bit picture.
    int Import(const std::vector<std::string>& rows, ImageFault* fault = nullptr) {
        // The picture built here is released after the import whether it succeeded or not; the
        // caller gets only the result and the fault.
        LoadedImage image{test::DirectPicture(rows)};
        const int done = ImportLoadedImage(model, image, host, fault);
        RasFileFreeData(&image);
        return done;
    }
    // Google Test builds a new fixture for each test, so neither the model nor the host's script
    // carries over.
    Model model;
    ScriptedHost host;
};

const std::vector<uint32_t>& K = test::kRowColors;

// The 7 by 3 picture becomes a 10 by 5 puzzle, its extra cells filled with index 0. The added rows
// therefore have the clue "0", and the added columns lengthen no run.
TEST_F(ImportTest, MostFrequentColourIsTheBlankAndCluesFollowThePicture) {
    ASSERT_EQ(Import({"0110000", "0220033", "0000000"}), 1);
    EXPECT_EQ(model.DrawSize.x, 10);
    EXPECT_EQ(model.DrawSize.y, 5);
    EXPECT_EQ(model.NumberSize.x, 10);
    EXPECT_EQ(model.NumberSize.y, 10);
    EXPECT_EQ(host.pictureBitsSeen, 8);
    // Indices by frequency: white 15 pixels, then red, green and blue with two each (met in
    // that order).
    EXPECT_EQ(model.ColorTable[0], K[0]);
    EXPECT_EQ(model.ColorTable[1], K[1]);
    EXPECT_EQ(model.ColorTable[2], K[2]);
    EXPECT_EQ(model.ColorTable[3], K[3]);
    EXPECT_EQ(model.ColorTable[4], 0x040404u) << "entries beyond the picture's keep their colour";
    EXPECT_EQ(test::ShownRows(model),
              (std::vector<std::string>{"0110000000", "0220033000", "0000000000", "0000000000",
                                        "0000000000"}));
    EXPECT_EQ(model.Cell(1, 0).picture, 1);
    EXPECT_EQ(test::RowClues(model), (std::vector<std::string>{"2.1", "2.2 2.3", "0", "0", "0"}));
    // Column 1 has colour 1 directly above colour 2. A change of colour ends a run even without a
    // blank between, so two clues of one result.
    EXPECT_EQ(test::ColumnClues(model)[1], "1.1 1.2");
    EXPECT_EQ(test::ColumnClues(model)[5], "1.3");
    EXPECT_STREQ(model.problemComment, "");
    EXPECT_STREQ(model.answerComment, "");
    EXPECT_EQ(model.elapsedSeconds, 0);
}

// The swap covers both table and pixels, so the picture looks the same while its blank changes:
// row "0110000" becomes "2112222". The three padding cells get index 0, which is now the picked
// colour, not the old background.
TEST_F(ImportTest, PickedColourTradesPlacesWithIndexZero) {
    host.picks = 1;
    host.pick = K[2];
    ASSERT_EQ(Import({"0110000", "0220033", "0000000"}), 1);
    EXPECT_EQ(model.ColorTable[0], K[2]);
    EXPECT_EQ(model.ColorTable[2], K[0]);
    EXPECT_EQ(test::ShownRows(model)[0], "2112222000") << "the old blank is colour 2 now";
    EXPECT_EQ(test::ShownRows(model)[1].substr(0, 7), "2002233");
}

TEST_F(ImportTest, PickingAColourNotInTheTableOrAtZeroChangesNothing) {
    // The first value matches no entry and the second already stands at index 0, so neither leaves
    // anything to swap.
    for (const uint32_t pick : {0x123456u, K[0]}) {
        host.picks = 1;
        host.pick = pick;
        ASSERT_EQ(Import({"0110000", "0220033", "0000000"}), 1);
        EXPECT_EQ(model.ColorTable[0], K[0]);
        EXPECT_EQ(test::ShownRows(model)[0], "0110000000");
    }
}

// A colour that stands twice in the table is found at its lower index; the pixels of the other
// index keep their colour.
TEST_F(ImportTest, TwiceListedColourSwapsItsLowerIndex) {
    uint8_t table[4 * kBmifEntryBytes] = {};
    SetEntryColor(table, K[0]);
    SetEntryColor(table + 4, K[3]);
    SetEntryColor(table + 8, K[5]);
    SetEntryColor(table + 12, K[3]);
    PictureOwner p(RasCreateSameParamBMIF(table, 4, 4, 1, 8));
    ASSERT_TRUE(p.get());
    // Pixel x holds index x, so the values read back show directly where each index went: 0 and 1
    // trade places, while 2 and 3 stay.
    for (int x = 0; x < 4; ++x) BmifSetPixelValue(p.get(), x, 0, uint32_t(x));
    host.picks = 1;
    host.pick = K[3];
    MoveTransparentToZero(p.get(), host);
    std::vector<uint32_t> values;
    for (int x = 0; x < 4; ++x) values.push_back(BmifPixelValue(p.get(), x, 0));
    EXPECT_EQ(values, (std::vector<uint32_t>{1, 0, 2, 3}));
    EXPECT_EQ(EntryColor(BmifEntry(p.get(), 0)), K[3]);
    EXPECT_EQ(EntryColor(BmifEntry(p.get(), 1)), K[0]);
    EXPECT_EQ(EntryColor(BmifEntry(p.get(), 3)), K[3]);
}

// The only colour is also the most frequent one, so it takes index 0 and the whole puzzle is
// blank, with no clue but "0".
TEST_F(ImportTest, OnePixelMakesAFiveByFivePuzzle) {
    ASSERT_EQ(Import({"3"}), 1);
    EXPECT_EQ(model.DrawSize.x, 5);
    EXPECT_EQ(model.DrawSize.y, 5);
    EXPECT_EQ(model.ColorTable[0], K[3]);
    EXPECT_EQ(test::RowClues(model)[0], "0");
}

TEST_F(ImportTest, LongLinesGrowTheCluesFrames) {
    // Twelve runs in a row of 24: the frame of 10 grows by 5.
    ASSERT_EQ(Import({"010101010101010101010101", "000000000000000000000000"}), 1);
    EXPECT_EQ(model.NumberSize.y, 15);
    EXPECT_EQ(model.Row(0).count, 12);
}

// The longer side is limited to 320 and the other follows in proportion: 1024 by 768 gives 768 *
// 320 / 1024 = 240. A side never falls below 1, as 10000 by 1 shows, and sizes within the limit
// are kept.
TEST_F(ImportTest, FittedSizes) {
    struct Case {
        int w, h, fw, fh;
    };
    for (const Case c :
         {Case{320, 320, 320, 320}, Case{321, 10, 320, 10}, Case{1024, 768, 320, 240},
          Case{100, 2000, 16, 320}, Case{1, 1, 1, 1}, Case{10000, 1, 320, 1}}) {
        const SizePair s = FittedSize(c.w, c.h);
        EXPECT_EQ(s.x, c.fw) << c.w << "x" << c.h;
        EXPECT_EQ(s.y, c.fh) << c.w << "x" << c.h;
    }
}

// The 642 by 30 picture reaches the dialog 320 wide. The dialog's answer of 400 by 200 is over the
// limit again, so a second fit must bring it to 320 by 160.
TEST_F(ImportTest, LargePicturesAreShrunkBeforeAndAfterTheDialog) {
    int dialogWidth = 0;
    host.resize = [&](Bmif* p) {
        dialogWidth = BmifWidth(p);
        return RasConvOneDataMagSize(p, 400, 200, MagModePlain, 0);  // more than 320
    };
    std::vector<std::string> rows(30, std::string(642, '1'));
    rows[0] = std::string(642, '0');
    ASSERT_EQ(Import(rows), 1);
    EXPECT_EQ(dialogWidth, 320);
    EXPECT_EQ(model.DrawSize.x, 320);
    EXPECT_EQ(model.DrawSize.y, 160);
}

// Two failures follow one good import, and after each the puzzle of that import must still be
// there: first an image without a picture, then one whose conversion runs out of memory.
TEST_F(ImportTest, FailureLeavesThePuzzleAsItWas) {
    ASSERT_EQ(Import({"0110000", "0220033", "0000000"}), 1);
    std::strcpy(model.problemComment, "kept");
    const SizePair size = model.DrawSize;
    // With no allocation allowed, DirectPicture returns null, which gives the import an image that
    // holds no picture.
    RasSetAllocationBudget(0);
    ImageFault fault = ImageFault::kNone;
    LoadedImage image{test::DirectPicture({"12", "34"})};
    EXPECT_EQ(image.bmif, nullptr);
    EXPECT_EQ(ImportLoadedImage(model, image, host, &fault), 0);
    // Lifts the limit again; left at 0, it would also starve the picture built for the second
    // half.
    RasSetAllocationBudget(-1);
    EXPECT_EQ(fault, ImageFault::kDamaged);
    EXPECT_EQ(model.DrawSize.x, size.x);
    EXPECT_STREQ(model.problemComment, "kept");
    EXPECT_EQ(test::ShownRows(model)[1], "0220033000");

    // The picture is there, but its conversions find no memory.
    image.bmif = test::DirectPicture(std::vector<std::string>(5, "1234567"));
    // Set only after the picture exists, so that the failure comes from inside the import and is
    // reported as kNoMemory, not kDamaged.
    RasSetAllocationBudget(0);
    EXPECT_EQ(ImportLoadedImage(model, image, host, &fault), 0);
    RasSetAllocationBudget(-1);
    RasFileFreeData(&image);
    EXPECT_EQ(fault, ImageFault::kNoMemory);
    EXPECT_STREQ(model.problemComment, "kept");
    EXPECT_EQ(test::ShownRows(model)[1], "0220033000");
}

}  // namespace
}  // namespace vanoria
