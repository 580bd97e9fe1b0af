// The repair: what it makes has one answer (or is solved by line logic alone), differs from
// the start exactly in the cells it lists, and a stop or a missed goal changes nothing.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "analysis/aids/difficulty_rating.h"
#include "analysis/aids/logic_only.h"
#include "analysis/aids/repair.h"
#include "analysis_test_support.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using test::Rows;

AidPicture PictureOf(const Rows& rows) {
    AidPicture picture;
    for (const std::string& row : rows)
        for (char c : row) picture.push_back(uint8_t(test::HexDigit(c)));
    return picture;
}

Rows RowsOf(const AidPicture& picture, int width, int height) {
    Rows rows(height, std::string(width, '0'));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rows[y][x] = "0123456789abcdef"[picture[y * width + x]];
    return rows;
}

// A stop that answers yes from its n-th question on.
struct CountedStop {
    int left = 0;
    static bool Poll(void* self) { return --static_cast<CountedStop*>(self)->left < 0; }
};

class RepairTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(ModelAllocate(model), 1);
        ASSERT_EQ(ModelAllocate(check), 1);
    }
    int Repair(const Rows& picture, RepairOptions options = {}) {
        test::MakePuzzle(model, picture);
        options.drawing = PictureOf(picture);
        return RepairPicture(model, options, result);
    }
    // The answers of the repaired picture's clues, counted exhaustively.
    int AnswersAfter() {
        test::MakePuzzle(check, RowsOf(result.after, result.width, result.height));
        return test::CountAnswers(check, 2);
    }
    void ExpectChangesAreTheDifference() {
        ASSERT_EQ(result.before.size(), result.after.size());
        std::set<std::pair<int, int>> listed;
        for (const RepairChange& change : result.changes) {
            EXPECT_TRUE(listed.insert({change.x, change.y}).second) << "a cell changed twice";
            const size_t at = size_t(change.y) * result.width + change.x;
            EXPECT_EQ(result.before[at], change.from);
            EXPECT_EQ(result.after[at], change.to);
            EXPECT_NE(change.from, change.to);
        }
        for (int y = 0; y < result.height; ++y)
            for (int x = 0; x < result.width; ++x) {
                const size_t at = size_t(y) * result.width + x;
                EXPECT_EQ(result.before[at] != result.after[at], listed.count({x, y}) == 1)
                    << "cell " << x << "," << y;
            }
    }
    Model model;
    Model check;
    RepairResult result;
};

// Pictures with several answers, small enough for the exhaustive count.
const std::vector<Rows> kAmbiguous = {
    test::DiagonalPairs(3),
    {"10000", "01000", "00100", "00010", "00001"},
    {"11000", "11000", "00110", "00110", "00000"},
    {"12000", "21000", "00120", "00210", "00000"},
    {"1010", "0101", "1010", "0101", "0000"},
};

TEST_F(RepairTest, RepairedPicturesHaveOneAnswerAndListTheirChanges) {
    for (const Rows& picture : kAmbiguous) {
        SCOPED_TRACE(picture[0]);
        test::MakePuzzle(check, picture);
        ASSERT_GE(test::CountAnswers(check, 2), 2);
        RepairOptions options;
        options.maxChanges = 10;
        ASSERT_EQ(Repair(picture, options), 1);
        EXPECT_EQ(result.outcome, RepairOutcome::Repaired);
        EXPECT_FALSE(result.changes.empty());
        EXPECT_EQ(AnswersAfter(), 1);
        ExpectChangesAreTheDifference();
        for (const RepairChange& change : result.changes) {
            // No colour the picture did not have: the palette stays the user's.
            EXPECT_NE(PictureOf(picture).end(),
                      std::find(PictureOf(picture).begin(), PictureOf(picture).end(), change.to));
        }
    }
}

TEST_F(RepairTest, TheLogicGoalLeavesNothingForLineLogicToGuess) {
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        const Rows picture = test::RandomSmallPicture(random, round);
        SCOPED_TRACE(round);
        RepairOptions options;
        options.goal = RepairGoal::LogicAlone;
        options.maxChanges = 25;
        ASSERT_EQ(Repair(picture, options), 1);
        test::MakePuzzle(check, RowsOf(result.after, result.width, result.height));
        LogicOnlyResult logic;
        ASSERT_EQ(LogicOnly(check, FastStop{}, logic), 1);
        EXPECT_TRUE(logic.undecided.empty());
        EXPECT_EQ(result.logicUndecided, 0);
        ExpectChangesAreTheDifference();
    }
}

TEST_F(RepairTest, APictureThatMeetsTheGoalIsLeftAsItIs) {
    const Rows picture = {"11100", "10000", "11100", "00000", "00111"};
    test::MakePuzzle(check, picture);
    ASSERT_EQ(test::CountAnswers(check, 2), 1);
    EXPECT_EQ(Repair(picture), 1);
    EXPECT_EQ(result.outcome, RepairOutcome::AlreadyMet);
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(result.after, result.before);
}

TEST_F(RepairTest, AStopOrAMissedGoalChangesNothing) {
    struct Case {
        const char* name;
        int maxChanges;
        int pollsBeforeStop;  // negative: never stopped
        RepairOutcome outcome;
    };
    const Case cases[] = {
        {"no change allowed", 0, -1, RepairOutcome::NotReached},
        {"stopped while weighing", 10, 3, RepairOutcome::Stopped},
        {"stopped at once", 10, 0, RepairOutcome::Stopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountedStop stop{c.pollsBeforeStop};
        RepairOptions options;
        options.maxChanges = c.maxChanges;
        if (c.pollsBeforeStop >= 0) options.stop = {&CountedStop::Poll, &stop};
        EXPECT_EQ(Repair(test::DiagonalPairs(4), options), 0);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.changes.empty());
        EXPECT_EQ(result.after, result.before);
    }
}

TEST_F(RepairTest, TheSameSeedRepairsTheSameWay) {
    RepairOptions options;
    options.seed = 42;
    ASSERT_EQ(Repair(test::DiagonalPairs(8), options), 1);
    const std::vector<RepairChange> first = result.changes;
    ASSERT_EQ(Repair(test::DiagonalPairs(8), options), 1);
    EXPECT_EQ(result.changes, first);
}

TEST_F(RepairTest, CluesWithoutAPictureAreRepairedFromTheirFirstAnswer) {
    test::MakePuzzle(model, test::DiagonalPairs(3));
    RepairOptions options;  // no drawing: the clues alone
    ASSERT_EQ(RepairPicture(model, options, result), 1);
    EXPECT_EQ(AnswersAfter(), 1);
    test::MakePuzzle(check, RowsOf(result.before, result.width, result.height));
    EXPECT_GE(test::CountAnswers(check, 2), 2) << "the start is an answer of the clues";
}

TEST_F(RepairTest, ADifficultyGoalIsMetOrNothingChanges) {
    // A puzzle line logic alone cannot start: the repair to a rating must make it easier.
    const Rows picture = test::DiagonalPairs(5);
    RepairOptions logic;
    logic.goal = RepairGoal::LogicAlone;
    logic.rateResult = true;
    ASSERT_EQ(Repair(picture, logic), 1);
    ASSERT_TRUE(result.rated);
    const long reachable = result.difficulty;

    RepairOptions options;
    options.goal = RepairGoal::AtMostDifficulty;
    options.maxDifficulty = reachable;
    ASSERT_EQ(Repair(picture, options), 1);
    EXPECT_TRUE(result.rated);
    EXPECT_LE(result.difficulty, reachable);
    EXPECT_EQ(AnswersAfter(), 1);
    const DifficultyRating again = RateDifficulty(model, result.after, FastStop{});
    EXPECT_TRUE(again.rated);
    EXPECT_EQ(again.difficulty, result.difficulty);
    ExpectChangesAreTheDifference();

    options.maxDifficulty = 0;  // no picture with one answer needs no pass at all
    EXPECT_EQ(Repair(picture, options), 0);
    EXPECT_EQ(result.outcome, RepairOutcome::NotReached);
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(result.after, result.before);
}

// Line logic alone solves it, in twelve passes: only edits after which it needs fewer take the
// rating lower.
const Rows kTwelvePasses = {
    "1100110111", "0011100100", "1000000011", "0010011001", "0101001110",
    "0111010010", "1100101000", "0101001110", "0011110001", "0010100110",
};

TEST_F(RepairTest, APuzzleLineLogicSolvesIsMadeEasierToTheRating) {
    test::MakePuzzle(model, kTwelvePasses);
    LogicOnlyResult start;
    ASSERT_EQ(LogicOnly(model, FastStop{}, start), 1);
    ASSERT_TRUE(start.undecided.empty());
    const DifficultyRating before = RateDifficulty(model, PictureOf(kTwelvePasses), FastStop{});
    ASSERT_TRUE(before.rated);
    ASSERT_EQ(before.difficulty, 12);
    for (long most : {11L, 8L, 5L}) {
        SCOPED_TRACE(most);
        RepairOptions options;
        options.goal = RepairGoal::AtMostDifficulty;
        options.maxDifficulty = most;
        ASSERT_EQ(Repair(kTwelvePasses, options), 1);
        EXPECT_EQ(result.outcome, RepairOutcome::Repaired);
        EXPECT_TRUE(result.rated);
        EXPECT_LE(result.difficulty, most);
        const DifficultyRating again = RateDifficulty(model, result.after, FastStop{});
        EXPECT_TRUE(again.rated);
        EXPECT_EQ(again.difficulty, result.difficulty);
        EXPECT_EQ(AnswersAfter(), 1);
        EXPECT_EQ(result.before, PictureOf(kTwelvePasses));
        ExpectChangesAreTheDifference();
    }
}

// A stop asked once the rating is what goes down and an easier edit has been kept: the second
// report of the rating comes after one.
struct StopWhileEasing {
    long ratings = 0;
    static bool Poll(void* self) { return static_cast<StopWhileEasing*>(self)->ratings >= 2; }
    static void Rating(void* self, int, long) { ++static_cast<StopWhileEasing*>(self)->ratings; }
};

TEST_F(RepairTest, EasingThatIsStoppedOrCannotGoLowEnoughChangesNothing) {
    StopWhileEasing stop;
    RepairOptions stopped;
    stopped.goal = RepairGoal::AtMostDifficulty;
    stopped.maxDifficulty = 5;
    stopped.stop = {&StopWhileEasing::Poll, &stop};
    stopped.progress.context = &stop;
    stopped.progress.rating = &StopWhileEasing::Rating;
    EXPECT_EQ(Repair(kTwelvePasses, stopped), 0);
    EXPECT_GE(stop.ratings, 2);
    EXPECT_EQ(result.outcome, RepairOutcome::Stopped);
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(result.after, result.before);

    const struct {
        long most;
        int maxChanges;
    } kOutOfReach[] = {{5, 1}, {2, 3}, {0, -1}};
    for (const auto& c : kOutOfReach) {
        SCOPED_TRACE(c.most);
        RepairOptions options;
        options.goal = RepairGoal::AtMostDifficulty;
        options.maxDifficulty = c.most;
        options.maxChanges = c.maxChanges;
        EXPECT_EQ(Repair(kTwelvePasses, options), 0);
        EXPECT_EQ(result.outcome, RepairOutcome::NotReached);
        EXPECT_TRUE(result.rated);
        EXPECT_GT(result.difficulty, c.most);
        EXPECT_TRUE(result.changes.empty());
        EXPECT_EQ(result.after, result.before);
    }
}

}  // namespace
}  // namespace vanoria
