// Random puzzles: the seed makes the same one again, and every one meets its goal.
#include <gtest/gtest.h>

#include "analysis/aids/logic_only.h"
#include "analysis/aids/puzzle_generator.h"
#include "analysis_test_support.h"
#include "model/generated_comment.h"
#include "model/sjis.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

class GeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(ModelAllocate(model), 1); }
    Model model;
};

TEST_F(GeneratorTest, EveryPuzzleMeetsItsGoal) {
    struct Case {
        int width, height, colors;
        RepairGoal goal;
    };
    const Case cases[] = {
        {5, 5, 1, RepairGoal::Unique},       {10, 10, 2, RepairGoal::Unique},
        {20, 15, 4, RepairGoal::LogicAlone}, {30, 30, 1, RepairGoal::LogicAlone},
        {25, 10, 15, RepairGoal::Unique},    {12, 7, 3, RepairGoal::Unique},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 2u, 77u}) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " colours " << c.colors
                                            << " seed " << seed);
            GenerateOptions options;
            options.width = c.width;
            options.height = c.height;
            options.colors = c.colors;
            options.goal = c.goal;
            options.seed = seed;
            GenerateResult made;
            ASSERT_EQ(GeneratePuzzle(options, made), 1);
            EXPECT_EQ(made.width, Round5(c.width));
            EXPECT_EQ(made.height, Round5(c.height));
            ASSERT_EQ(PutGeneratedPicture(made, model), 1);
            for (uint8_t cell : made.picture) EXPECT_LE(cell, c.colors);
            if (made.width * made.height <= 100) {
                EXPECT_EQ(test::CountAnswers(model, 2), 1);
            } else {
                FastResult count;
                FastAnalyse(model, FastOptions{}, count);
                EXPECT_EQ(count.answers, 1);
                EXPECT_FALSE(count.limitReached);
            }
            if (c.goal == RepairGoal::LogicAlone) {
                LogicOnlyResult logic;
                ASSERT_EQ(LogicOnly(model, FastStop{}, logic), 1);
                EXPECT_TRUE(logic.undecided.empty());
            }
        }
    }
}

TEST_F(GeneratorTest, TheSeedMakesTheSamePuzzleAgainAndOthersAnother) {
    GenerateOptions options;
    options.width = 25;
    options.height = 20;
    options.colors = 3;
    options.seed = 1234;
    GenerateResult first, again, other;
    ASSERT_EQ(GeneratePuzzle(options, first), 1);
    ASSERT_EQ(GeneratePuzzle(options, again), 1);
    options.seed = 1235;
    ASSERT_EQ(GeneratePuzzle(options, other), 1);
    EXPECT_EQ(first.picture, again.picture);
    EXPECT_NE(first.picture, other.picture);
}

TEST_F(GeneratorTest, SizesAndColourCountsOutOfRangeAreRefused) {
    const int cases[][3] = {{4, 10, 1}, {10, 101, 1}, {10, 10, 0}, {10, 10, 16}};
    for (const auto& c : cases) {
        GenerateOptions options;
        options.width = c[0];
        options.height = c[1];
        options.colors = c[2];
        GenerateResult made;
        EXPECT_EQ(GeneratePuzzle(options, made), 0);
        EXPECT_EQ(made.outcome, GenerateOutcome::BadOptions);
    }
}

TEST_F(GeneratorTest, TheCommentGivesTheSeedBack) {
    SetGeneratedComment(model, 4000000000u);
    EXPECT_EQ(SjisFieldToUtf8(model.problemComment, sizeof model.problemComment),
              "ランダム問題 シード 4000000000");
    uint32_t seed = 0;
    ASSERT_TRUE(GeneratedSeed(model, seed));
    EXPECT_EQ(seed, 4000000000u);
    std::strcpy(model.problemComment, "a comment of the user's");
    EXPECT_FALSE(GeneratedSeed(model, seed));
}

}  // namespace
}  // namespace vanoria
