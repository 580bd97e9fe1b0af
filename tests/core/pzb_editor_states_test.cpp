// Every file the editor writes opens again and holds what was written: documents are built by
// random runs of what the editor does to a puzzle, then written and read back.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "analysis/analysis_run.h"
#include "analysis/answer_store.h"
#include "analysis/headless_host.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "pzb_test_support.h"

namespace vanoria {
namespace {

// Builds puzzle documents by random editing steps and checks after each step that the written
// bytes read back to the same document. EditorWalk changes the model it was given, and
// ExpectReadBackEqual writes it, reads it into a second model and compares the two. That second
// model is shared by all 40 walks of 25 steps, so anything a read fails to replace shows up as a
// difference. The seed and step number are reported with a failure.
constexpr int kStates = 40;
constexpr int kStepsPerState = 25;
constexpr int kMaxTestSize = 40;
constexpr int kMaxAnalysedSize = 10;  // keeps the count quick under the sanitizers
// The flags follow the 16 magic bytes and four two-byte sizes, which puts them at byte 24.
constexpr int kHeaderFlagsOffset = 16 + 8;

class EditorWalk {
  public:
    // Keeps a reference, so the model must outlive the walk. A seed repeats its walk with the same
    // build, but the standard leaves the distribution's algorithm to the library, so another one
    // may walk differently.
    EditorWalk(Model& model, unsigned seed) : model_(model), random_(seed) {}

    void Step() {
        switch (Pick(0, 9)) {
            case 0:
                return Resize();
            case 1:
                return Recolor();
            case 2:
                return ToggleDone();
            case 3:
                return TypeLine();
            case 4:
                return SolveByHand();
            case 5:
                return WriteComments();
            case 6:
                return ChangeColorsAndTime();
            case 7:
                return Invert();
            case 8:
                return Analyse();
            default:
                return Draw();
        }
    }

  private:
    // Both ends are included, which is why index ranges below end at size - 1.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    int PaintColor() { return Pick(1, kColorCount - 1); }
    int AnyColor() { return Pick(0, kColorCount - 1); }

    // Picture making: cells painted (or erased) in shown and picture, then the clues derived.
    void Draw() {
        for (int n = Pick(1, 12); n > 0; --n) {
            DrawCell& cell =
                model_.Cell(Pick(0, model_.DrawSize.x - 1), Pick(0, model_.DrawSize.y - 1));
            // Both fields get the same colour, 0 erasing the cell.
            cell.shown = cell.picture = AnyColor();
        }
        DeriveClues(model_, 0);
        // Steps that touch clues or sizes finish with this, so that the totals follow the lines.
        ComputeTotals(model_);
    }
    void Invert() {
        InvertPicture(model_);
        ComputeTotals(model_);
    }
    void Resize() {
        // Sizes from 1 to 40 lie within the model's limits and are rounded up to multiples of
        // five. The order in which the arguments are picked is up to the compiler.
        ModelResize(model_, Pick(1, kMaxTestSize), Pick(1, kMaxTestSize), Pick(1, kMaxTestSize),
                    Pick(1, kMaxTestSize), 1, 1);
        ComputeTotals(model_);
    }
    NumLine& AnyLine() {
        const bool column = Pick(0, 1) == 0;
        return column ? model_.Column(Pick(0, model_.DrawSize.x - 1))
                      : model_.Row(Pick(0, model_.DrawSize.y - 1));
    }
    // A right drag over numbers: they take the current colour, which is never blank.
    void Recolor() {
        NumLine& line = AnyLine();
        const int color = PaintColor();
        for (int k = 0; k < line.count; ++k)
            if (Pick(0, 1)) line.items[k].color = color;
        ComputeTotals(model_);
    }
    void ToggleDone() {
        NumLine& line = AnyLine();
        // A line has at least one item, even when empty, so the range is valid.
        line.items[Pick(0, line.count - 1)].shownFixed ^= 1;
    }
    // Number input: a line typed anew, as long as its frame allows.
    void TypeLine() {
        const bool column = Pick(0, 1) == 0;
        const int index = Pick(0, (column ? model_.DrawSize.x : model_.DrawSize.y) - 1);
        NumLine& line = column ? model_.Column(index) : model_.Row(index);
        const int frame = column ? model_.NumberSize.x : model_.NumberSize.y;
        // A single number fits its line, but the numbers together may not, and rows need not agree
        // with columns. Such unsolvable documents have to survive saving too.
        const int length = column ? model_.DrawSize.y : model_.DrawSize.x;
        line.count = int16_t(Pick(1, frame));
        for (int k = 0; k < line.count; ++k) {
            // Resets the whole item, so a done flag of the former number does not carry over.
            line.items[k] = NumItem{};
            line.items[k].number = int16_t(Pick(1, length));
            line.items[k].color = PaintColor();
        }
        ComputeTotals(model_);
    }
    void SolveByHand() {
        for (int n = Pick(1, 12); n > 0; --n) {
            DrawCell& cell =
                model_.Cell(Pick(0, model_.DrawSize.x - 1), Pick(0, model_.DrawSize.y - 1));
            cell.progress = AnyColor();
            // Chosen independently of the colour, so a cell may have both progress and a mark.
            cell.progressMark = Pick(0, 1);
        }
    }
    // Comment bytes are any but NUL, up to the buffer's end less its terminator.
    void WriteComments() {
        for (char* comment : {model_.problemComment, model_.answerComment}) {
            // One comment in four fills the buffer to its last usable byte, to test the length
            // limit.
            const int length = Pick(0, 3) == 0 ? kCommentBytes - 1 : Pick(0, 40);
            for (int i = 0; i < length; ++i) comment[i] = char(Pick(1, 255));
            comment[length] = 0;
        }
    }
    void ChangeColorsAndTime() {
        model_.ColorTable[Pick(0, kColorCount - 1)] = uint32_t(Pick(0, 0xFFFFFF));
        // The largest value, 2 to the 30th, still fits a signed 32-bit field.
        model_.elapsedSeconds = Pick(0, 1 << 30);
    }
    // The analysis writes its answer into the picture, as "解析(&C)" does.
    void Analyse() {
        // Larger pictures make this step do nothing; the unchanged document is simply checked once
        // more.
        if (model_.DrawSize.x > kMaxAnalysedSize || model_.DrawSize.y > kMaxAnalysedSize) return;
        HeadlessHost host;
        AnalysisState state{host};
        state.calcTurn = 2;
        ClearCells(model_, ClearVariant::ClearWorking);
        AnalysisCommand(model_, state);
        AnswerStoreClear(model_);
    }

    Model& model_;
    std::mt19937 random_;
};

int Frame(const LineSet& set) {
    // The file stores the frame its longest line needs, not the frame of the model: seven numbers
    // give 10, and one number gives 5.
    return Round5(std::max(kSizeStep, LongestLine(set)));
}

void ExpectSameLines(const LineSet& written, const LineSet& read, bool colored) {
    ASSERT_EQ(read.lineCount, written.lineCount);
    for (int i = 0; i < written.lineCount; ++i) {
        const NumLine& a = written.lines[i];
        const NumLine& b = read.lines[i];
        ASSERT_EQ(b.count, a.count) << "line " << i;
        for (int k = 0; k < a.count; ++k) {
            EXPECT_EQ(b.items[k].number, a.items[k].number) << "line " << i << " item " << k;
            // Without a colour block the reader gives its items colour 1, whatever the written
            // model had.
            EXPECT_EQ(int(b.items[k].color), colored ? int(a.items[k].color) : 1);
            EXPECT_EQ(int(b.items[k].shownFixed), int(a.items[k].shownFixed));
        }
    }
}

// `read` is any allocated model; the file replaces its contents.
void ExpectReadBackEqual(const Model& written, Model& read) {
    // The ASSERT lines leave just this function, so the caller has to check for fatal failures
    // itself.
    test::ByteVector bytes;
    ASSERT_EQ(PzbWriteBytes(written, bytes), 1);
    PzbReadReport report;
    ASSERT_EQ(PzbReadBytes(bytes, read, &report), 1) << PzbFaultText(report.fault);
    // Writing the read model again must give the same bytes, which covers stored values that are
    // not compared one by one below.
    EXPECT_EQ(test::Written(read), bytes);
    EXPECT_EQ(read.DrawSize.x, written.DrawSize.x);
    EXPECT_EQ(read.DrawSize.y, written.DrawSize.y);
    EXPECT_EQ(read.NumberSize.x, Frame(written.XLines));
    EXPECT_EQ(read.NumberSize.y, Frame(written.YLines));
    // The writer decides whether a colour block is needed. If there is none, the reader's own
    // table stays, so comparing the tables would mean nothing.
    const bool colored = bytes[kHeaderFlagsOffset] & kPzbColorBlock;
    if (colored) {
        EXPECT_EQ(0, std::memcmp(read.ColorTable, written.ColorTable, sizeof read.ColorTable));
    }
    EXPECT_STREQ(read.problemComment, written.problemComment);
    EXPECT_STREQ(read.answerComment, written.answerComment);
    EXPECT_EQ(read.elapsedSeconds, written.elapsedSeconds);
    ExpectSameLines(written.XLines, read.XLines, colored);
    ExpectSameLines(written.YLines, read.YLines, colored);
    for (int x = 0; x < written.DrawSize.x; ++x)
        for (int y = 0; y < written.DrawSize.y; ++y) {
            const DrawCell& a = written.Cell(x, y);
            const DrawCell& b = read.Cell(x, y);
            // The comparison covers the fields the file carries; shown is not among them.
            ASSERT_EQ(int(b.picture), int(a.picture)) << x << "," << y;
            ASSERT_EQ(int(b.progress), int(a.progress)) << x << "," << y;
            ASSERT_EQ(int(b.progressMark), int(a.progressMark)) << x << "," << y;
        }
}

TEST(PzbEditorStates, EveryWrittenFileReadsBackEqual) {
    Model read;
    ASSERT_EQ(ModelAllocate(read), 1);
    for (int seed = 1; seed <= kStates; ++seed) {
        SCOPED_TRACE(seed);
        Model model;
        // The sizes have to be set before ModelAllocate, which builds the grid and lines from
        // them.
        model.DrawSize = {10, 10};
        model.NumberSize = {5, 5};
        ASSERT_EQ(ModelAllocate(model), 1);
        EditorWalk walk(model, unsigned(seed));
        for (int step = 0; step < kStepsPerState; ++step) {
            walk.Step();
            // Stops at the first broken document instead of repeating its failure through the
            // remaining steps.
            ASSERT_NO_FATAL_FAILURE(ExpectReadBackEqual(model, read)) << "after step " << step;
        }
    }
}

}  // namespace
}  // namespace vanoria
