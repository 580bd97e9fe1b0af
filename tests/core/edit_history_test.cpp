// The undo history: each kind of change undone and redone exactly, the saved state, the bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "model/clues.h"
#include "model/document_image.h"
#include "model/edit_history.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::MakePuzzle;

// The starting picture, 8 x 6 cells in colours 1 and 2, which the fixture loads before each test.
// From there an edit runs between HistoryBegin and HistoryCommit, which turns the difference into
// one step. HistoryUndo and HistoryRedo then move over the steps, and the tests compare whole
// document images, the report of what was touched, or the documentChanged flag. That flag follows
// the distance from the saved state, so tests that check it set it and the saved mark together.
const test::Rows kHeart = {"01100110", "11111111", "11122111", "01122110", "00111100", "00011000"};

class EditHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(ModelAllocate(model), 1);
        MakePuzzle(model, kHeart);
        // Comes after MakePuzzle so that loading the picture is not a step. The 1 makes the
        // present state count as saved.
        HistoryClear(history, 1);
    }

    // One gesture around `edit`, which marks the document changed as the editors do unless
    // `marks` is false (as an analysis); 1 when it left a step.
    int Gesture(const std::function<void(Model&)>& edit, bool marks = true) {
        HistoryBegin(history, model);
        edit(model);
        // Set before the commit, because the step has to know whether the edit marked the
        // document; undo and redo later treat the two kinds differently.
        if (marks) model.documentChanged = 1;
        return HistoryCommit(history, model);
    }

    Model model;
    EditHistory history;
};

// Both corners are included, so 2, 1 to 4, 3 covers 3 x 3 = 9 cells.
void FillCells(Model& m, int x0, int y0, int x1, int y1, int color) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) m.Cell(x, y).shown = m.Cell(x, y).picture = color;
}

struct ChangeCase {
    const char* name;
    std::function<void(Model&)> edit;
};

// Used one at a time and also in a row, each on top of the one before, so the order is part of the
// series test. An entry must really alter the document, or the first test fails on its missing
// step.
const ChangeCase kChanges[] = {
    {"stroke of cells",
     [](Model& m) {
         FillCells(m, 2, 1, 4, 3, 3);
         DeriveClues(m, 0);
         ComputeTotals(m);
     }},
    {"one far cell", [](Model& m) { m.Cell(34, 29).mark = 1; }},
    {"marks and progress",
     [](Model& m) {
         m.Cell(0, 0).mark = m.Cell(0, 0).progressMark = 1;
         m.Cell(5, 5).progress = 2;
     }},
    {"clue recolour", [](Model& m) { m.Column(1).items[0].color = 4; }},
    {"done mark", [](Model& m) { m.Row(2).items[1].shownFixed = 1; }},
    {"typed line",
     [](Model& m) {
         NumLine& line = m.Row(3);
         line.count = 3;
         for (int k = 0; k < 3; ++k) line.items[k].number = int16_t(k + 2);
         ComputeTotals(m);
     }},
    {"invert", [](Model& m) { InvertPicture(m); }},
    {"grow sizes", [](Model& m) { ModelResize(m, 20, 25, 60, 45, 1, 0); }},
    {"shrink sizes", [](Model& m) { ModelResize(m, 5, 5, 5, 5, 1, 0); }},
    {"colour", [](Model& m) { m.ColorTable[3] = 0x123456; }},
    {"comments",
     [](Model& m) {
         std::strcpy(m.problemComment, "problem");
         std::strcpy(m.answerComment, "answer");
     }},
    {"cells, lines and colour together",
     [](Model& m) {
         FillCells(m, 0, 0, 7, 0, 0);
         m.ColorTable[1] = 0x00FF00;
         DeriveClues(m, 0);
     }},
};

TEST_F(EditHistoryTest, EveryKindOfChangeUndoesAndRedoesExactly) {
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.name);
        // Picture and history are both reset, so a case starts from the same document and has just
        // its own step to undo.
        MakePuzzle(model, kHeart);
        HistoryClear(history, 1);
        DocumentImage before, after;
        ASSERT_EQ(CaptureDocument(model, before), 1);
        ASSERT_EQ(Gesture(c.edit), 1);
        ASSERT_EQ(CaptureDocument(model, after), 1);
        // Without this check an edit that did nothing would pass the comparisons below.
        ASSERT_FALSE(SameDocument(model, before));

        EXPECT_EQ(HistoryUndo(history, model).applied, 1);
        EXPECT_TRUE(SameDocument(model, before));
        EXPECT_EQ(HistoryRedo(history, model).applied, 1);
        EXPECT_TRUE(SameDocument(model, after));
        // A second undo shows that redo put the step back in a usable form.
        EXPECT_EQ(HistoryUndo(history, model).applied, 1);
        EXPECT_TRUE(SameDocument(model, before));
    }
}

TEST_F(EditHistoryTest, ASeriesUndoesBackToTheStartAndRedoesToTheEnd) {
    // One image more than there are changes: states[i] is the document before change i and
    // states[i + 1] the one after it.
    DocumentImage states[std::size(kChanges) + 1];
    CaptureDocument(model, states[0]);
    for (std::size_t i = 0; i < std::size(kChanges); ++i) {
        Gesture(kChanges[i].edit);
        CaptureDocument(model, states[i + 1]);
    }
    // The index is unsigned, so it runs down to 1 and i - 1 names the change being undone; this
    // avoids wrapping below 0.
    for (std::size_t i = std::size(kChanges); i > 0; --i) {
        SCOPED_TRACE(kChanges[i - 1].name);
        ASSERT_EQ(HistoryUndo(history, model).applied, 1);
        EXPECT_TRUE(SameDocument(model, states[i - 1]));
    }
    // Nothing is left once each change has been undone once, so none of them left a second step.
    EXPECT_FALSE(HistoryCanUndo(history));
    for (std::size_t i = 1; i <= std::size(kChanges); ++i) {
        ASSERT_EQ(HistoryRedo(history, model).applied, 1);
        EXPECT_TRUE(SameDocument(model, states[i]));
    }
    EXPECT_FALSE(HistoryCanRedo(history));
}

TEST_F(EditHistoryTest, AStepKeepsOnlyTheBoxOfTheCellsItChanged) {
    // The changed cells span columns 3 to 6 and rows 2 to 4. The far edges in the report are
    // exclusive, hence 7 and 5, for a box of 4 x 3 cells. No clue was touched, so lines stays 0.
    Gesture([](Model& m) {
        m.Cell(3, 4).shown = 2;
        m.Cell(6, 2).shown = 2;
    });
    const HistoryChange change = HistoryUndo(history, model);
    EXPECT_EQ(change.cells, 1);
    EXPECT_EQ(change.x0, 3);
    EXPECT_EQ(change.y0, 2);
    EXPECT_EQ(change.x1, 7);
    EXPECT_EQ(change.y1, 5);
    EXPECT_EQ(change.lines, 0);
    EXPECT_EQ(change.sizes, 0);
    // A small bound on the bytes shows that the step does not hold a copy of the whole grid.
    EXPECT_LT(history.bytes, std::size_t{4096});
}

TEST_F(EditHistoryTest, AGestureThatChangesNothingLeavesNoStepAndKeepsRedo) {
    Gesture([](Model& m) { m.Cell(0, 0).shown = 5; });
    HistoryUndo(history, model);
    // An empty gesture must not cost the user the undone step; a real change does, since the redo
    // step no longer fits the document.
    EXPECT_EQ(Gesture([](Model&) {}), 0);
    EXPECT_TRUE(HistoryCanRedo(history));
    EXPECT_EQ(Gesture([](Model& m) { m.Cell(1, 1).shown = 5; }), 1);
    EXPECT_FALSE(HistoryCanRedo(history));
}

TEST_F(EditHistoryTest, UndoWaitsWhileAGestureIsOpen) {
    Gesture([](Model& m) { m.Cell(0, 0).shown = 5; });
    HistoryBegin(history, model);
    model.Cell(0, 5).shown = 5;
    // Applied is 0 and the half-made edit stays. An undo here would move the document away from
    // the state the open gesture started from.
    EXPECT_EQ(HistoryUndo(history, model).applied, 0);
    EXPECT_EQ(model.Cell(0, 5).shown, 5);
    HistoryCommit(history, model);
    EXPECT_EQ(HistoryUndo(history, model).applied, 1);
    EXPECT_EQ(model.Cell(0, 5).shown, 0);
    // The undo took back the second gesture alone; the first one's cell is still set.
    EXPECT_EQ(model.Cell(0, 0).shown, 5);
}

TEST_F(EditHistoryTest, DocumentChangedClearsOnlyBackAtTheSavedState) {
    model.documentChanged = 0;
    Gesture([](Model& m) { m.Cell(0, 0).shown = 5; });
    EXPECT_EQ(model.documentChanged, 1);
    // The mark records the place in the history and the flag is cleared separately, so both lines
    // are needed for a save.
    HistoryMarkSaved(history);
    model.documentChanged = 0;
    Gesture([](Model& m) { m.Cell(1, 0).shown = 5; });
    EXPECT_EQ(model.documentChanged, 1);
    HistoryUndo(history, model);
    EXPECT_EQ(model.documentChanged, 0) << "back at the saved state";
    HistoryUndo(history, model);
    EXPECT_EQ(model.documentChanged, 1) << "before the saved state";
    HistoryRedo(history, model);
    EXPECT_EQ(model.documentChanged, 0);
    HistoryRedo(history, model);
    EXPECT_EQ(model.documentChanged, 1);

    // A new step after undoing past the save makes the saved state unreachable.
    HistoryUndo(history, model);
    HistoryUndo(history, model);
    // This step discards the redo steps and the saved state with them. Undoing it leads to the
    // starting document, which is not the one that was saved.
    Gesture([](Model& m) { m.Cell(2, 0).shown = 5; });
    HistoryUndo(history, model);
    EXPECT_EQ(model.documentChanged, 1);
}

TEST_F(EditHistoryTest, AChangeOutsideTheHistoryKeepsTheDocumentChanged) {
    model.documentChanged = 0;
    Gesture([](Model& m) { m.Cell(0, 0).shown = 5; });
    HistoryMarkSaved(history);
    model.documentChanged = 0;
    model.Cell(9, 9).shown = 3;  // an edit that bypassed the history
    model.documentChanged = 1;
    HistoryUndo(history, model);
    EXPECT_EQ(model.documentChanged, 1);
    // Redo returns to the place that was marked as saved, but the cell edited outside the history
    // is still different, so the flag must stay at 1.
    HistoryRedo(history, model);
    EXPECT_EQ(model.documentChanged, 1);
}

TEST_F(EditHistoryTest, AGestureThatLeftTheDocumentUnchangedUndoesWithoutMarkingIt) {
    model.documentChanged = 0;
    // Progress alone is a step that can be undone but not a change to the document, so the flag
    // stays at 0 in both directions.
    ASSERT_EQ(Gesture([](Model& m) { m.Cell(3, 3).progress = 2; }, false), 1);
    EXPECT_EQ(model.documentChanged, 0);
    HistoryUndo(history, model);
    EXPECT_EQ(model.Cell(3, 3).progress, 0);
    EXPECT_EQ(model.documentChanged, 0);
    HistoryRedo(history, model);
    EXPECT_EQ(model.documentChanged, 0);
    Gesture([](Model& m) { m.Cell(0, 0).shown = 5; });
    EXPECT_EQ(model.documentChanged, 1);
    // Going back over the marking edit clears the flag although the progress step is still on the
    // undo side: the states on either side of such a step both count as saved.
    HistoryUndo(history, model);
    EXPECT_EQ(model.documentChanged, 0);
}

TEST_F(EditHistoryTest, ClearStartsEmptyAndTakesTheSavedWord) {
    Gesture([](Model& m) { m.Cell(0, 0).shown = 5; });
    HistoryClear(history, 1);
    EXPECT_FALSE(HistoryCanUndo(history));
    EXPECT_EQ(history.bytes, 0u);
    Gesture([](Model& m) { m.Cell(0, 0).shown = 6; });
    // Back at the state HistoryClear was told is saved, so the flag clears. With 0 below, no state
    // counts as saved and the same undo leaves it at 1.
    HistoryUndo(history, model);
    EXPECT_EQ(model.documentChanged, 0);

    HistoryClear(history, 0);  // an unsaved document, such as a restored one
    Gesture([](Model& m) { m.Cell(0, 0).shown = 7; });
    HistoryUndo(history, model);
    EXPECT_EQ(model.documentChanged, 1);
}

TEST_F(EditHistoryTest, SmallStepsAreKeptUpToTheStepBoundOldestDroppedFirst) {
    // Adding 1 within 0 to 15 changes the cell each time, so each round leaves a step. The 50
    // extra rounds must push out the 50 oldest.
    for (int i = 0; i < kHistoryMaxSteps + 50; ++i)
        Gesture([i](Model& m) { m.Cell(i % 35, 0).shown = (m.Cell(i % 35, 0).shown + 1) & 0xF; });
    EXPECT_EQ(history.undo.size(), std::size_t{kHistoryMaxSteps});
    EXPECT_GE(kHistoryMaxSteps, 200);
    int undone = 0;
    while (HistoryUndo(history, model).applied) ++undone;
    EXPECT_EQ(undone, kHistoryMaxSteps);
    // What is left is the document after the 50 dropped steps.
    EXPECT_EQ(model.Cell(0, 0).shown, 2);
    EXPECT_EQ(model.Cell(15, 0).shown, 1);
    EXPECT_EQ(model.Cell(14, 0).shown, 2);
}

TEST_F(EditHistoryTest, LargeEditsOfTheLargestPuzzleStayInsideTheByteBound) {
    ModelResize(model, 160, 160, kGridExtent, kGridExtent, 1, 0);
    HistoryClear(history, 1);
    DocumentImage last;
    for (int i = 0; i < 120; ++i) {
        // Every twentieth edit is a resize, at 19, 39, 59 and so on, switching between extent - 5
        // and the full extent so that the size really changes. The fills between them use changing
        // colours for the same reason.
        if (i % 20 == 19) {
            const int size = i % 40 == 19 ? kGridExtent - 5 : kGridExtent;
            Gesture([size](Model& m) { ModelResize(m, 160, 160, size, size, 1, 0); });
        } else {
            Gesture(
                [i](Model& m) { FillCells(m, 0, 0, m.DrawSize.x - 1, m.DrawSize.y - 1, i & 0xF); });
        }
        // Checked after each commit, since the bound must hold all along and not just at the end.
        ASSERT_LE(history.bytes, kHistoryMaxBytes);
        // The last edit, 119, is a resize, so the document after 118 is what one undo must bring
        // back.
        if (i == 118) CaptureDocument(model, last);
    }
    EXPECT_GE(history.undo.size(), std::size_t{10});
    // Fewer than 120 steps remain although the step bound is at least 200, so it was the byte
    // bound that dropped the old ones.
    EXPECT_LT(history.undo.size(), std::size_t{120});
    ASSERT_EQ(HistoryUndo(history, model).applied, 1);
    EXPECT_TRUE(SameDocument(model, last));
    while (HistoryUndo(history, model).applied) {
    }
    // Undone steps are kept for redo and still count, so the bound is tested again with all of
    // them on that side.
    EXPECT_LE(history.bytes, kHistoryMaxBytes);
}

// A document replaced by another file's: the name and the state saved under each name go
// back and forth with the document, and an edit after it undoes first.
TEST_F(EditHistoryTest, AReplacedDocumentTakesItsFileBack) {
    std::string file = "own.pzb";
    // The history reads and writes the document's name through this pointer, so the string must
    // live as long as it is set.
    history.file = &file;
    DocumentImage own, replaced;
    ASSERT_EQ(Gesture([](Model& m) { m.Cell(0, 0).shown = 2; }), 1);
    HistoryMarkSaved(history);
    model.documentChanged = 0;
    ASSERT_EQ(CaptureDocument(model, own), 1);

    // Opened by hand because Gesture ends in the plain commit. The replacing commit is given the
    // old name, since file already holds the new one by then.
    HistoryBegin(history, model);
    ASSERT_EQ(ModelResize(model, 5, 5, 12, 4, 1, 0), 1);
    FillCells(model, 0, 0, 11, 3, 1);
    file = "picture.png";
    ASSERT_EQ(HistoryCommitReplaced(history, model, "own.pzb"), 1);
    EXPECT_EQ(model.documentChanged, 0);
    ASSERT_EQ(CaptureDocument(model, replaced), 1);
    ASSERT_EQ(Gesture([](Model& m) { m.Cell(1, 1).shown = 3; }), 1);

    EXPECT_EQ(HistoryUndo(history, model).file, 0);
    EXPECT_TRUE(SameDocument(model, replaced));
    // The replaced document counts as saved under its own name, so undoing the edit made on it
    // clears the flag.
    EXPECT_EQ(model.documentChanged, 0);
    // This undo crosses the replacement: document, size and file name go back together, and the
    // state saved under the old name applies again.
    const HistoryChange back = HistoryUndo(history, model);
    EXPECT_EQ(back.file, 1);
    EXPECT_EQ(back.sizes, 1);
    EXPECT_TRUE(SameDocument(model, own));
    EXPECT_EQ(file, "own.pzb");
    EXPECT_EQ(model.documentChanged, 0);
    EXPECT_EQ(HistoryRedo(history, model).file, 1);
    EXPECT_TRUE(SameDocument(model, replaced));
    EXPECT_EQ(file, "picture.png");
    EXPECT_EQ(model.documentChanged, 0);
    // The first undo leaves the replacement again; the second takes back the edit that was made
    // before the save.
    HistoryUndo(history, model);
    HistoryUndo(history, model);
    EXPECT_EQ(model.documentChanged, 1);  // past the save of the own file
    // The string is local to this test while the history belongs to the fixture and is destroyed
    // later, so the pointer is cleared first.
    history.file = nullptr;
}

}  // namespace
}  // namespace vanoria
