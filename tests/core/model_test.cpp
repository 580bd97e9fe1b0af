// Allocation, resizing and clearing of the puzzle model.
#include <gtest/gtest.h>

#include "model/puzzle_model.h"

namespace vanoria {
namespace {

TEST(ModelTest, AllocatesAtStartSizes) {
    Model model;
    ASSERT_EQ(ModelAllocate(model), 1);
    EXPECT_EQ(model.DrawSize.x, 35);
    EXPECT_EQ(model.ColorTable[2], 0x0000FFu);
}

}  // namespace
}  // namespace vanoria
