// Whether the clues are the ones the working layer gives: what a picture edit asks about first.
#include <gtest/gtest.h>

#include <functional>

#include "analysis/aids/clue_change.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::Rows;

const Rows kFrame = {"11111", "10001", "10001", "10001", "11111"};
const Rows kBlank = {"00000", "00000", "00000", "00000", "00000"};
const Rows kTwoColours = {"12200", "00000", "33000", "00000", "00001"};

struct OriginCase {
    const char* name;
    Rows cluesFrom;                    // the picture the clues are derived from
    Rows shown;                        // the working layer then
    std::function<void(Model&)> edit;  // a change of the clues after that, if any
    bool fromShown;
};

TEST(ClueOriginTest, CluesComeFromTheWorkingLayerOnlyWhenItGivesThemAll) {
    const auto none = [](Model&) {};
    const OriginCase cases[] = {
        {"a drawn picture", kFrame, kFrame, none, true},
        {"runs of two colours that touch", kTwoColours, kTwoColours, none, true},
        {"a new puzzle: empty clues, blank cells", kBlank, kBlank, none, true},
        {"clues without their picture", kFrame, kBlank, none, false},
        {"an answer on screen", kFrame, kFrame, none, true},
        {"one cell more than the clues",
         kFrame,
         {"11111", "10001", "10101", "10001", "11111"},
         none,
         false},
        {"a number typed over a drawn line", kFrame, kFrame,
         [](Model& m) { m.Row(0).items[0].number = 4; }, false},
        {"a colour typed over a drawn line", kFrame, kFrame,
         [](Model& m) { m.Column(2).items[1].color = 2; }, false},
        {"an empty line typed in another colour", kBlank, kBlank,
         [](Model& m) { m.Row(3).items[0].color = 4; }, true},
    };
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model model;
        ASSERT_EQ(ModelAllocate(model), 1);
        test::MakePuzzle(model, c.cluesFrom);
        test::DrawPicture(model, c.shown);
        c.edit(model);
        EXPECT_EQ(CluesComeFromShown(model), c.fromShown);
        ModelFree(model);
    }
}

}  // namespace
}  // namespace vanoria
