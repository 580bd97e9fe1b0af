// PZB reading and writing: exact bytes, round trips, hostile files and safe saving.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "files/pzb_format.h"
#include "imaging/ras_memory.h"
#include "pzb_test_support.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;
using test::ByteVector;
using test::MakePuzzle;
using test::PzbBuilder;
using test::Rows;
using test::Snapshot;
using test::Written;

// Checks the PZB reader and writer against hand-built bytes, round trips, damaged input, size
// limits, failed allocations and real files on disk. Typical tests allocate a model, fill it from
// a picture, turn it into bytes with Written and pass these to Read. A refused read must leave the
// target as it was, which comparing Snapshot before and after proves, while an accepted one must
// pass SoundnessFault. PzbFileTest repeats the work through paths and open files in a folder of
// its own.
struct MessageHost : ModelHost {
    std::vector<std::string> messages;
    void ShowMessage(const char* text) override { messages.push_back(text); }
};

// The colour-1 part every small expected file starts with: magic, header, colour block.
ByteVector FivePrelude(int flags, int32_t seconds = 0) {
    // These parts take 16, 14 and 68 bytes, so the line lists begin at byte 98 when there are no
    // comments.
    PzbBuilder b;
    b.Magic(test::kMagicField).Header(5, 5, 5, 5, flags, seconds).ColorBlock(0x0002, kStartColors);
    return b.bytes;
}

void Allocate(Model& model, int draw, int number) {
    // ModelAllocate works from these sizes, so they are set first. A failed ASSERT leaves this
    // helper but not the test that called it.
    model.DrawSize = {static_cast<int16_t>(draw), static_cast<int16_t>(draw)};
    model.NumberSize = {static_cast<int16_t>(number), static_cast<int16_t>(number)};
    ASSERT_EQ(ModelAllocate(model), 1);
}

int Read(const ByteVector& bytes, Model& model, PzbFault* fault = nullptr) {
    PzbReadReport report;
    const int ok = PzbReadBytes(bytes, model, &report);
    // The fault is passed on after success too, where it is kNone.
    if (fault) *fault = report.fault;
    return ok;
}

// A ten by ten puzzle in three colours with comments, progress, marks and done numbers.
void MakeRichPuzzle(Model& model) {
    // Row 8 has five runs and so fills a frame of five to the last place.
    MakePuzzle(model, {"1110000220", "1010003300", "1110000000", "0002222000", "0000000001",
                       "3300000001", "3300110001", "0000110000", "2020202020", "0000000000"});
    // A hex escape takes in every hex digit that follows; the blank ends the last one here.
    std::strcpy(model.problemComment, "\x83\x65\x83\x58\x83\x67 puzzle");  // "テスト"
    std::strcpy(model.answerComment, "answer");
    // Progress covers just the top three rows, so it differs from the picture and a mix-up of the
    // two would be seen.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 3; ++y) model.Cell(x, y).progress = model.Cell(x, y).picture;
    model.Cell(9, 9).progressMark = 1;
    model.Cell(3, 0).progressMark = 1;
    model.Column(0).items[0].shownFixed = 1;
    model.Row(8).items[3].shownFixed = 1;
    // Differs from the start colours, so the table must really come from the file.
    model.ColorTable[3] = 0x123456;
    model.elapsedSeconds = 3723;
}

// A different document to read over, so that a read that changes nothing can be told apart.
void MakeOtherPuzzle(Model& model) {
    // Sixteen cells wide and with other clues, comment and time than the rich puzzle, so leftovers
    // are easy to spot.
    MakePuzzle(model, {"0000000000000110", "0000000000000110", "4444000000000000"});
    std::strcpy(model.problemComment, "before");
    model.elapsedSeconds = 77;
}

TEST(PzbWrite, EmptyFiveByFiveIsColourBlockAndEmptyLists) {
    Model model;
    Allocate(model, 5, 5);
    // The flag 0x08 stands alone: a colour block follows, but an empty picture gets no planes.
    ByteVector expected = FivePrelude(0x08);
    // Five columns and five rows, each a count of 1 and the entry 0x0800, low byte first. That
    // entry is number 0 in colour 1, the colour starting at bit 11.
    for (int i = 0; i < 10; ++i) expected.insert(expected.end(), {0x01, 0x00, 0x00, 0x08});
    EXPECT_EQ(Written(model), expected);
}

TEST(PzbWrite, SingleCellPuzzleIs143Bytes) {
    Model model;
    Allocate(model, 5, 5);
    MakePuzzle(model, {"10000", "00000", "00000", "00000", "00000"});
    // Four different bytes, so a wrong byte order in the time would show.
    model.elapsedSeconds = 0x01020304;
    PzbBuilder b;
    b.bytes = FivePrelude(0x09, 0x01020304);
    // Columns come before rows. The entry 0x0801 is a run of 1 in colour 1, for column 0 and then
    // for row 0.
    b.List({0x0801}).EmptyLists(4).List({0x0801}).EmptyLists(4);
    // One byte for each of the five rows, with the leftmost cell in the top bit. Together: 98 + 10
    // lists of 4 + 5 = 143.
    b.bytes.insert(b.bytes.end(), {0x80, 0, 0, 0, 0});
    ASSERT_EQ(b.bytes.size(), 143u);
    EXPECT_EQ(Written(model), b.bytes);
}

TEST(PzbRoundTrip, MultiColourPuzzleComesBackWhole) {
    Model source, target;
    Allocate(source, 10, 5);
    // The target starts larger and filled, so the read has to shrink it and replace its contents.
    Allocate(target, 20, 10);
    MakeRichPuzzle(source);
    MakeOtherPuzzle(target);
    const ByteVector bytes = Written(source);
    ASSERT_EQ(Read(bytes, target), 1);

    EXPECT_EQ(target.DrawSize.x, 10);
    EXPECT_EQ(target.DrawSize.y, 10);
    EXPECT_EQ(target.NumberSize.x, 5);
    EXPECT_EQ(target.NumberSize.y, 5);
    EXPECT_EQ(target.elapsedSeconds, 3723);
    EXPECT_STREQ(target.problemComment, source.problemComment);
    EXPECT_STREQ(target.answerComment, "answer");
    EXPECT_TRUE(std::equal(source.ColorTable, source.ColorTable + kColorCount, target.ColorTable));
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < 10; ++i) {
            const NumLine& a = d ? source.Row(i) : source.Column(i);
            const NumLine& b = d ? target.Row(i) : target.Column(i);
            ASSERT_EQ(a.count, b.count);
            EXPECT_EQ(b.total, 0);  // the totals pass fills it in later
            for (int k = 0; k < a.count; ++k) {
                EXPECT_EQ(a.items[k].number, b.items[k].number);
                EXPECT_EQ(a.items[k].color, b.items[k].color);
                EXPECT_EQ(a.items[k].shownFixed, b.items[k].shownFixed);
            }
        }
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            const DrawCell &a = source.Cell(x, y), &b = target.Cell(x, y);
            EXPECT_EQ(a.picture, b.picture);
            EXPECT_EQ(a.progress, b.progress);
            EXPECT_EQ(a.progressMark, b.progressMark);
            // The file does not hold shown, so it is 0 after a read.
            EXPECT_EQ(b.shown, 0);
        }
    // A second writing gives the same bytes, so nothing the file stores was lost on the way.
    EXPECT_EQ(Written(target), bytes);
    EXPECT_EQ(test::SoundnessFault(target), "");
}

TEST(PzbWrite, FramesFitTheLongestLists) {
    Model model;
    Allocate(model, 15, 20);
    // Column 0 holds seven runs; no row holds more than one.
    Rows rows(15, std::string(15, '0'));
    // Rows 0, 2, up to 12 give the seven runs, which need a frame of 10; the rows get by with 5.
    for (int y = 0; y < 13; y += 2) rows[y][0] = '1';
    MakePuzzle(model, rows);
    // The model's own frame is still 20, so the sizes checked below can come only from the lists.
    ASSERT_EQ(model.NumberSize.x, 20);
    const ByteVector bytes = Written(model);
    // Low byte first; the shift binds tighter than the bitwise or.
    EXPECT_EQ(bytes[16 + 4] | bytes[16 + 5] << 8, 10);
    EXPECT_EQ(bytes[16 + 6] | bytes[16 + 7] << 8, 5);
}

TEST(PzbPlanes, RowsOfWideningPicturesTakeTwoBytes) {
    Model model;
    Allocate(model, 5, 5);
    MakePuzzle(model, {"000000001000000", "000000000000000", "000000000000000", "000000000000000",
                       "000000000000000"});
    const ByteVector bytes = Written(model);
    // The picture plane is the last 5 rows of 2 bytes; cell 8 is the top bit of byte 2.
    const ByteVector plane(bytes.end() - 10, bytes.end());
    EXPECT_EQ(plane, (ByteVector{0x00, 0x80, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(PzbPlanes, ThirteenWideFileFillsTheFirstThirteenColumns) {
    Model model;
    Allocate(model, 15, 5);
    MakeOtherPuzzle(model);  // its columns 13 and 14 carry clues of their own
    PzbBuilder b;
    // The sizes 13 and 2 are no multiples of five. The model rounds them up to 15 and 5, while the
    // lists and planes in the file follow the sizes as given.
    b.Magic(test::kMagicField).Header(13, 2, 5, 5, 0x09).ColorBlock(0x0002, kStartColors);
    // Thirteen columns, of which column 8 has the run, then two rows, of which row 0 has it.
    b.EmptyLists(8).List({0x0801}).EmptyLists(4).List({0x0801}).EmptyLists(1);
    // Two rows of two bytes, as 13 cells need more than one byte; cell 8 is the top bit of the
    // second.
    b.bytes.insert(b.bytes.end(), {0x00, 0x80, 0x00, 0x00});
    ASSERT_EQ(Read(b.bytes, model), 1);
    EXPECT_EQ(model.DrawSize.x, 15);
    EXPECT_EQ(model.DrawSize.y, 5);
    for (int x = 0; x < 15; ++x) EXPECT_EQ(model.Cell(x, 0).picture, x == 8 ? 1 : 0) << x;
    // Lines beyond the file's width are empty, not left over from the last puzzle.
    for (int x : {13, 14}) {
        EXPECT_EQ(model.Column(x).count, 1);
        EXPECT_EQ(model.Column(x).items[0].number, 0);
        EXPECT_EQ(model.Column(x).items[0].color, 1);
    }
}

TEST(PzbWrite, CommentLengthIncludesTheNulRoundedToFour) {
    Model model;
    Allocate(model, 5, 5);
    std::strcpy(model.problemComment, "abcde");
    std::strcpy(model.answerComment, "abcdefgh");
    const ByteVector bytes = Written(model);
    // The first comment starts right after the magic, header and colour block.
    const std::size_t at = 16 + 14 + 68;
    EXPECT_EQ(bytes[16 + 8], 0x08 | 0x10 | 0x20);
    // Five letters and the NUL make 6, rounded up to 8. The eight letters below make 9 with
    // theirs, rounded up to 12.
    EXPECT_EQ(bytes[at], 8);
    EXPECT_EQ(ByteVector(bytes.begin() + at + 2, bytes.begin() + at + 10),
              (ByteVector{'a', 'b', 'c', 'd', 'e', 0, 0, 0}));
    EXPECT_EQ(bytes[at + 10], 12);
    // The second comment has its length at 10 and its text from 12, so its ninth byte is at 12 +
    // 8.
    EXPECT_EQ(bytes[at + 12 + 8], 0);  // the NUL after "abcdefgh"
}

TEST(PzbPlanes, EachColourBringsPictureProgressAndMarks) {
    Model model;
    Allocate(model, 5, 5);
    MakePuzzle(model, {"12000", "00000", "00000", "00000", "00000"});
    model.Cell(0, 1).progress = 2;
    model.Cell(1, 1).progress = 1;
    model.Cell(4, 4).progressMark = 1;
    const ByteVector bytes = Written(model);
    EXPECT_EQ(bytes[16 + 8], 0x0F);
    // The first byte of the colour block has a bit for each colour in use: bits 1 and 2 make 0x06.
    EXPECT_EQ(bytes[30], 0x06);
    // Cell x of a row is 0x80 shifted right by x, so x = 1 gives 0x40 and x = 4 gives 0x08. Row 1
    // has progress 2 at x = 0 and progress 1 at x = 1, opposite to the picture above it.
    const ByteVector picture1{0x80, 0, 0, 0, 0}, progress1{0, 0x40, 0, 0, 0},
        marks{0, 0, 0, 0, 0x08}, picture2{0x40, 0, 0, 0, 0}, progress2{0, 0x80, 0, 0, 0};
    ByteVector planes;
    // The marks belong to no colour but are written with both, which makes six planes of five
    // bytes, 30 in all.
    for (const ByteVector* p : {&picture1, &progress1, &marks, &picture2, &progress2, &marks})
        planes.insert(planes.end(), p->begin(), p->end());
    EXPECT_EQ(ByteVector(bytes.end() - 30, bytes.end()), planes);
}

TEST(PzbRead, MagicTokenRule) {
    struct Case {
        // Sixteen bytes for the file and one for the literal's own terminator. Some fields contain
        // a NUL, so they must be copied by length and not as strings.
        const char field[17];
        int ok;
    } cases[] = {
        {"[KivNemwa_V100] ", 1}, {" [kivlogic_v110]", 1},  {"=[KIVNEMWA_V100]", 1},
        {"[KivNemwa_V100],", 1}, {"[KivLogic_V110]\0", 1}, {"[KivNemwa_V101] ", 0},
        {"[KivNemwa_V100]x", 0}, {"                ", 0},  {"\0[KivNemwa_V100]", 0},
        {"KivNemwa_V100   ", 0},
    };
    Model source;
    Allocate(source, 5, 5);
    for (const Case& c : cases) {
        // The rest of the file is valid, so the magic alone decides. Letter case does not matter,
        // and blanks, '=', ',' or a NUL may stand beside the token, but a letter may not, nor may
        // a NUL come before it.
        ByteVector bytes = Written(source);
        std::memcpy(bytes.data(), c.field, 16);
        Model model;
        Allocate(model, 10, 10);
        PzbFault fault;
        EXPECT_EQ(Read(bytes, model, &fault), c.ok) << c.field;
        if (!c.ok) {
            EXPECT_EQ(fault, PzbFault::kBadMagic) << c.field;
        }
    }
}

TEST(PzbRead, WithoutColourBlockTableStaysAndItemsAreColourOne) {
    Model model;
    Allocate(model, 5, 5);
    model.ColorTable[1] = 0xABCDEF;
    PzbBuilder b;
    // Flag 0x08 is absent, so no colour block follows the header.
    b.Magic(test::kMagicField).Header(5, 5, 5, 5, 0x01);
    // The entries 0x1801 and 0x2001 have colour bits other than 1, and the empty ones have none.
    // Without a colour block these bits must not count.
    b.List({0x1801}).EmptyLists(4, 0x0000).List({0x2001}).EmptyLists(4, 0x0000);
    b.bytes.insert(b.bytes.end(), {0x80, 0, 0, 0, 0});
    ASSERT_EQ(Read(b.bytes, model), 1);
    EXPECT_EQ(model.ColorTable[1], 0xABCDEFu);
    EXPECT_EQ(model.Column(0).items[0].color, 1);
    EXPECT_EQ(model.Column(1).items[0].color, 1);
    EXPECT_EQ(model.Row(0).items[0].color, 1);
    EXPECT_EQ(model.Cell(0, 0).picture, 1);
}

TEST(PzbRoundTrip, MarksSurviveWhenNoLineCarriesAColour) {
    Model model;
    Allocate(model, 5, 5);
    // Marks are written beside the planes of a colour. With no colour in the lines there might be
    // no plane to go with, and the writer must still store them.
    for (int i = 0; i < 5; ++i) model.Column(i).items[0].color = model.Row(i).items[0].color = 0;
    model.Cell(2, 3).progressMark = 1;
    const ByteVector bytes = Written(model);
    Model back;
    Allocate(back, 5, 5);
    ASSERT_EQ(Read(bytes, back), 1);
    EXPECT_EQ(back.Cell(2, 3).progressMark, 1);
    // Colour 0 is allowed for an empty line and must not be turned into 1.
    EXPECT_EQ(back.Column(0).items[0].color, 0);
}

TEST(PzbRead, EveryTruncationFailsAndChangesNothing) {
    Model source, model;
    Allocate(source, 10, 5);
    Allocate(model, 20, 10);
    MakeRichPuzzle(source);
    MakeOtherPuzzle(model);
    const ByteVector bytes = Written(source);
    const std::string before = Snapshot(model);
    // Cuts the file at each length from 0 to one byte short of whole, including cuts inside the
    // magic.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        PzbFault fault;
        ASSERT_EQ(Read(ByteVector(bytes.begin(), bytes.begin() + n), model, &fault), 0) << n;
        EXPECT_EQ(fault, PzbFault::kTruncated) << n;
        // The model must therefore stay untouched until the whole file has been read and checked.
        ASSERT_EQ(Snapshot(model), before) << n;
    }
    // Bytes after the last plane do not belong to the puzzle.
    ByteVector longer = bytes;
    longer.push_back(0x55);
    EXPECT_EQ(Read(longer, model), 1);
}

TEST(PzbRead, RandomCorruptionsGiveSoundDocumentsOrNoChange) {
    Model rich, small, model, copy;
    Allocate(copy, 5, 5);
    Allocate(rich, 10, 5);
    Allocate(small, 5, 5);
    Allocate(model, 20, 10);
    MakeRichPuzzle(rich);
    // Both seeds are ten by ten, so that most accepted reads need no new grid.
    MakePuzzle(small, {"1230000000", "0000000000", "0000000000", "0000000000", "0000000004",
                       "0000000000", "0000000000", "0000000000", "0000000000", "5555555555"});
    MakeOtherPuzzle(model);
    const ByteVector seeds[] = {Written(rich), Written(small)};
    // A fixed seed, and remainders of the raw generator instead of a distribution, keep the damage
    // the same on each run.
    std::mt19937 random(20261218);
    std::string before = Snapshot(model);
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        ByteVector bytes = seeds[round % 2];
        const int changes = 1 + random() % 4;
        for (int i = 0; i < changes; ++i) {
            // Taken from the current size, since a cut in an earlier change may have shortened the
            // file.
            const std::size_t at = random() % bytes.size();
            // Mostly single bits, sometimes whole bytes, and now and then a cut.
            switch (random() % 8) {
                case 0:
                    bytes[at] = static_cast<uint8_t>(random());
                    break;
                case 1:
                    // Keeps at least one byte, so the remainder above never divides by zero.
                    bytes.resize(at + 1);
                    break;
                default:
                    bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
                    break;
            }
        }
        if (Read(bytes, model) == 1) {
            ++accepted;
            ASSERT_EQ(test::SoundnessFault(model), "") << round;
            // Compared with its own second writing and not with the damaged input, whose accepted
            // oddities the writer need not repeat.
            const ByteVector again = Written(model);
            ASSERT_EQ(Read(again, copy), 1) << round;
            ASSERT_EQ(Written(copy), again) << round;
            // An accepted read replaces the document, so later refusals are measured against the
            // new one.
            before = Snapshot(model);
        } else {
            ASSERT_EQ(Snapshot(model), before) << round;
        }
    }
    EXPECT_GT(accepted, 0);  // flips in pictures and comments are harmless
}

TEST(PzbRead, LimitsAreRefused) {
    const auto file = [](int w, int h, int fx, int fy, int count, uint16_t entry, int flags = 0x08,
                         const ByteVector& comment = {}) {
        PzbBuilder b;
        b.Magic(test::kMagicField).Header(w, h, fx, fy, flags).ColorBlock(0x0002, kStartColors);
        b.Raw(comment.data(), comment.size());
        // Column 0 gets the list under test, and the lines after it are empty. A count below 0
        // becomes an empty list, as a vector cannot have a negative size.
        b.List(std::vector<uint16_t>(std::max(count, 0), entry));
        // Bad sizes such as 0 or -5 are raised to 1 here to keep the builder's own counts valid;
        // the header still carries them as given.
        b.EmptyLists(std::max(w, 1) + std::max(h, 1) - 1);
        return b.bytes;
    };
    auto comment = [](int length, uint8_t fill) {
        PzbBuilder b;
        // A length of -1 goes out as 0xFFFF with no text after it.
        b.U16(static_cast<uint16_t>(length)).bytes.insert(b.bytes.end(), std::max(length, 0), fill);
        return b.bytes;
    };
    ByteVector ends512 = comment(512, 'a');
    // Makes the last of the 512 bytes the terminator: that length is allowed, but only with a NUL
    // inside it.
    ends512.back() = 0;
    struct Case {
        const char* what;
        ByteVector bytes;
        // kNone marks a file that must be accepted. Limits are tried on both sides: 320 passes and
        // 321 fails, and a frame of 7 takes seven items but not eight. Number 320 passes even in a
        // picture of five, so the reader does not compare a run with the length of its line.
        PzbFault fault;
    } cases[] = {
        {"width 0", file(0, 5, 5, 5, 1, 0x0800), PzbFault::kBadSize},
        {"width 321", file(321, 5, 5, 5, 1, 0x0800), PzbFault::kBadSize},
        {"height -5", file(5, -5, 5, 5, 1, 0x0800), PzbFault::kBadSize},
        {"column frame 0", file(5, 5, 0, 5, 1, 0x0800), PzbFault::kBadFrame},
        {"row frame 321", file(5, 5, 5, 321, 1, 0x0800), PzbFault::kBadFrame},
        {"count 0", file(5, 5, 5, 5, 0, 0x0800), PzbFault::kBadCount},
        {"count above frame", file(5, 5, 7, 5, 8, 0x0801), PzbFault::kBadCount},
        {"count 321", file(5, 5, 320, 5, 321, 0x0801), PzbFault::kBadCount},
        {"number 321", file(5, 5, 5, 5, 1, 0x0800 | 321), PzbFault::kBadNumber},
        {"run of colour 0", file(5, 5, 5, 5, 1, 0x0003), PzbFault::kBadColor},
        {"empty line of colour 0", file(5, 5, 5, 5, 1, 0x0000), PzbFault::kNone},
        {"comment -1", file(5, 5, 5, 5, 1, 0x0800, 0x18, comment(-1, 0)), PzbFault::kBadComment},
        {"comment 513", file(5, 5, 5, 5, 1, 0x0800, 0x18, comment(513, 0)), PzbFault::kBadComment},
        {"comment 512 unended", file(5, 5, 5, 5, 1, 0x0800, 0x18, comment(512, 'a')),
         PzbFault::kBadComment},
        {"width 320", file(320, 5, 5, 5, 1, 0x0800), PzbFault::kNone},
        {"frame and count 320", file(5, 5, 320, 5, 320, 0x0801), PzbFault::kNone},
        {"count 7 in frame 7", file(5, 5, 7, 5, 7, 0x0801), PzbFault::kNone},
        {"number 320", file(5, 5, 5, 5, 1, 0x0800 | 320), PzbFault::kNone},
        {"comment 512 ended", file(5, 5, 5, 5, 1, 0x0800, 0x18, ends512), PzbFault::kNone},
    };
    for (const Case& c : cases) {
        Model model;
        Allocate(model, 10, 10);
        MakeOtherPuzzle(model);
        const std::string before = Snapshot(model);
        PzbFault fault;
        const int ok = Read(c.bytes, model, &fault);
        EXPECT_EQ(fault, c.fault) << c.what;
        // Ties the return value to the fault: 1 exactly when there is none.
        EXPECT_EQ(ok, c.fault == PzbFault::kNone) << c.what;
        // Refused: untouched; accepted: a sound document.
        EXPECT_EQ(ok ? test::SoundnessFault(model) : Snapshot(model), ok ? "" : before) << c.what;
    }
}

TEST(PzbRead, ResizeOutOfMemoryShowsItsMessageAndChangesNothing) {
    MessageHost host;
    Model source, model;
    Allocate(source, 10, 5);
    Allocate(model, 20, 10);
    MakeRichPuzzle(source);
    MakeOtherPuzzle(model);
    model.host = &host;
    const std::string before = Snapshot(model);
    // The budget also covers the call to Written below, which has to succeed for the read to reach
    // the resize.
    RasSetAllocationBudget(0);
    PzbFault fault;
    const int ok = Read(Written(source), model, &fault);
    // Lifted before the checks, so that a failing one cannot leave the limit behind.
    RasSetAllocationBudget(-1);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(fault, PzbFault::kOutOfMemory);
    EXPECT_EQ(host.messages, std::vector<std::string>{kOutOfMemoryText});
    EXPECT_EQ(Snapshot(model), before);
}

// The benchmark puzzles were written by another program; every one must read and come out again
// byte for byte.
TEST(PzbRoundTrip, SharedPuzzlesComeOutByteForByte) {
    // The puzzle folder is optional, so a checkout without it skips the test instead of failing.
    if (!fs::is_directory(VANORIA_PUZZLES)) GTEST_SKIP() << "no " << VANORIA_PUZZLES;
    // One model takes the files in turn, so remains of one puzzle would spoil the bytes of the
    // next.
    Model model;
    Allocate(model, 5, 5);
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(VANORIA_PUZZLES)) {
        if (entry.path().extension() != ".pzb") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const ByteVector bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_EQ(Read(bytes, model), 1) << entry.path();
        ASSERT_EQ(Written(model), bytes) << entry.path();
        ++files;
    }
    // A folder without puzzles would otherwise pass without testing anything.
    EXPECT_GT(files, 0);
}

class PzbFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs at the same time out of each other's folder. Remains of
        // an earlier process with the same id are removed first.
        folder = fs::temp_directory_path() / ("pzb_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Allocate(model, 10, 5);
        MakeRichPuzzle(model);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A file that cannot be opened gives an empty vector, not an error.
    static ByteVector FileBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return ByteVector(std::istreambuf_iterator<char>(in), {});
    }
    int EntriesInFolder() const {
        // Counts files, links and folders directly inside, which is how a forgotten temporary file
        // is noticed.
        return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
    }

    fs::path folder;
    Model model;
};

TEST_F(PzbFileTest, SaveThenLoadThroughPaths) {
    const fs::path path = folder / "a.pzb";
    ASSERT_EQ(PzbSave(path, model), 1);
    EXPECT_EQ(FileBytes(path), Written(model));
    EXPECT_EQ(EntriesInFolder(), 1);
    Model back;
    Allocate(back, 5, 5);
    EXPECT_EQ(PzbLoad(path, back), 1);
    EXPECT_EQ(Written(back), Written(model));

    PzbReadReport report;
    EXPECT_EQ(PzbLoad(folder / "missing.pzb", back, &report), 0);
    EXPECT_EQ(report.fault, PzbFault::kCannotOpen);
    EXPECT_EQ(PzbLoad(folder, back, &report), 0);  // a folder opens but cannot be read
    EXPECT_EQ(report.fault, PzbFault::kReadError);
}

TEST_F(PzbFileTest, ReadFromAnOpenFile) {
    const ByteVector bytes = Written(model);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(PzbWrite(file, model), 1);
    // Writing and reading share one position in the file, so it has to go back to the start.
    std::rewind(file);
    Model back;
    Allocate(back, 5, 5);
    PzbReadReport report;
    EXPECT_EQ(PzbRead(file, back, &report), 1);
    // The report also hands out the header as read, apart from the model.
    EXPECT_EQ(report.header.width, 10);
    EXPECT_EQ(report.header.seconds, 3723);
    std::fclose(file);
    EXPECT_EQ(Written(back), bytes);
}

TEST_F(PzbFileTest, FailedWriteKeepsTheOldFile) {
    const fs::path path = folder / "old.pzb";
    Model small;
    Allocate(small, 5, 5);
    ASSERT_EQ(PzbSave(path, small), 1);
    const ByteVector old = FileBytes(path);
    // The old file must be below the limit set next and the new one above it. The empty puzzle has
    // 98 + 40 = 138 bytes, whereas the rich one passes 200 with its comments and longer lists.
    ASSERT_LT(old.size(), 200u);

    // A full disk, as far as this process can tell: files may not grow past 200 bytes.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit limit = saved;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    limit.rlim_cur = 200;
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // PzbSave can report.
    auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const int ok = PzbSave(path, model);
    // Restored before the checks, since the limit holds for any file this process writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ok, 0);
    // The old bytes survive only if the new ones are complete before they take the old file's
    // place.
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(EntriesInFolder(), 1);  // no temporary file left behind
}

TEST_F(PzbFileTest, SaveOntoAFolderOrIntoAMissingFolderFails) {
    fs::create_directory(folder / "sub");
    EXPECT_EQ(PzbSave(folder / "sub", model), 0);
    EXPECT_TRUE(fs::is_directory(folder / "sub"));
    EXPECT_EQ(PzbSave(folder / "nowhere" / "x.pzb", model), 0);
    // Just "sub" is there: neither failure left a temporary file, and the missing folder was not
    // created.
    EXPECT_EQ(EntriesInFolder(), 1);
}

TEST_F(PzbFileTest, SaveKeepsPermissionsAndFollowsLinks) {
    const fs::path path = folder / "kept.pzb";
    ASSERT_EQ(PzbSave(path, model), 1);
    // Group read without any right for others differs from the usual modes of a new file, so a
    // save that lost the permissions would show.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(path, folder / "link.pzb");
    Model small;
    Allocate(small, 5, 5);
    // The save goes through the link. The link must remain one, and the file it points to gets the
    // smaller puzzle.
    ASSERT_EQ(PzbSave(folder / "link.pzb", small), 1);
    EXPECT_TRUE(fs::is_symlink(folder / "link.pzb"));
    EXPECT_EQ(FileBytes(path), Written(small));
    // The mask keeps the permission bits and drops the file type.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace vanoria
