// Where answers differ: from kept answers of the fast engine, and from pictures given directly.
#include <gtest/gtest.h>

#include <utility>

#include "analysis/aids/answer_cells.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells Pairs(const std::vector<FastCell>& cells) {
    Cells pairs;
    for (const FastCell& c : cells) pairs.push_back({c.x, c.y});
    return pairs;
}

AidPicture PictureOf(const test::Rows& rows) {
    AidPicture picture;
    for (const std::string& row : rows)
        for (char c : row) picture.push_back(uint8_t(test::HexDigit(c)));
    return picture;
}

TEST(AnswerCellsTest, TwoKnownAnswersDifferInTheirSquares) {
    // The diagonal in the corner can flip; the block of colour 2 cannot.
    const test::Rows picture = {"10000", "01000", "00000", "00022", "00022"};
    const test::Rows flipped = {"01000", "10000", "00000", "00022", "00022"};
    const Cells square = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(Pairs(DifferingCells({PictureOf(picture), PictureOf(flipped)}, 5, 5)), square);
    EXPECT_TRUE(DifferingCells({PictureOf(picture)}, 5, 5).empty());
    // An answer of another size takes no part.
    EXPECT_EQ(
        Pairs(DifferingCells({PictureOf(picture), AidPicture(4, 1), PictureOf(flipped)}, 5, 5)),
        square);

    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    test::MakePuzzle(model, picture);
    FastOptions options;
    options.maxAnswers = 8;
    options.keepAnswers = 8;
    FastResult result;
    ASSERT_EQ(FastAnalyse(model, options, result), 2);
    EXPECT_EQ(result.answers, 2);
    ASSERT_EQ(result.keptAnswers.size(), 2u);
    EXPECT_NE(result.keptAnswers[0], result.keptAnswers[1]);
    EXPECT_EQ(Pairs(DifferingCells(result.keptAnswers, 5, 5)), square);
    EXPECT_EQ(Pairs(DifferingCells(result.keptAnswers, 5, 5)), Pairs(result.differingCells));
}

}  // namespace
}  // namespace vanoria
