// The line, ellipse and rectangle-outline rasterisers, checked on the cells they hand out.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "views/shape_raster.h"

namespace vanoria {
namespace {

using CellSet = std::set<std::pair<int, int>>;

// Checks the rasterisers through the calls they make, without drawing anything. A Recorder passes
// its two callbacks to the chosen rasteriser and gathers the reported cells in an ordered set,
// expanding spans into cells. Small shapes are compared with an exact set, larger ones by
// properties such as bounds, touched sides and unbroken columns. The set drops duplicates and call
// order, so a cell reported twice goes unnoticed; only the call counters tell how a shape was
// delivered.
enum class Shape { Line, Ellipse, FilledEllipse };

// Collects what a rasteriser asks for; spans are expanded into their cells.
struct Recorder {
    // Sorted by x and then by y. The extreme-cell and column checks below rely on that order.
    CellSet cells;
    int spanCalls = 0;
    int cellCalls = 0;
    // Both ends are inclusive and may come in either order. The callbacks capture this, so a
    // Recorder must not be copied: the copy's callbacks would still fill the original.
    SpanOp span = [this](int x1, int y1, int x2, int y2) {
        ++spanCalls;
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
            for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) cells.insert({x, y});
    };
    CellOp cell = [this](int x, int y) {
        ++cellCalls;
        cells.insert({x, y});
    };

    // The corners are passed on as given, so cases with reversed corners test the rasteriser's own
    // handling of them.
    void Draw(Shape shape, int x1, int y1, int x2, int y2) {
        switch (shape) {
            case Shape::Line:
                RasterLine(x1, y1, x2, y2, span, cell);
                break;
            case Shape::Ellipse:
                RasterEllipse(x1, y1, x2, y2, span, cell);
                break;
            case Shape::FilledEllipse:
                RasterFilledEllipse(x1, y1, x2, y2, span, cell);
                break;
        }
    }
};

// Both corners are included. Unlike the span callback it does not sort them, so x1 > x2 or y1 > y2
// gives an empty set.
CellSet Block(int x1, int y1, int x2, int y2) {
    CellSet cells;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) cells.insert({x, y});
    return cells;
}

struct ExactCase {
    const char* name;
    Shape shape;
    int x1, y1, x2, y2;
    CellSet expected;
    bool oneSpan;  // degenerate shapes are handed over as one rectangle
};

// googletest finds this by argument-dependent lookup and shows the case name in failures instead
// of a dump of the object's bytes.
void PrintTo(const ExactCase& c, std::ostream* os) {
    *os << c.name;
}

class RasterExact : public ::testing::TestWithParam<ExactCase> {};

TEST_P(RasterExact, CoversExactlyTheseCells) {
    const ExactCase& c = GetParam();
    Recorder r;
    r.Draw(c.shape, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(r.cells, c.expected);
    // Only degenerate shapes have a fixed form of delivery; the others may mix spans and cells
    // freely.
    if (c.oneSpan) {
        EXPECT_EQ(r.spanCalls, 1);
        EXPECT_EQ(r.cellCalls, 0);
    }
}

// The shallow line must give the same cells from either end. At x = 2 the exact y is 0.5, and both
// directions have to settle on row 1. The case names become part of the test names, so they must
// be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RasterExact,
    ::testing::Values(
        ExactCase{"LineShallow",
                  Shape::Line,
                  0,
                  0,
                  4,
                  1,
                  {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}},
                  false},
        ExactCase{"LineShallowReversed",
                  Shape::Line,
                  4,
                  1,
                  0,
                  0,
                  {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}},
                  false},
        ExactCase{"LineSteep", Shape::Line, 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}, false},
        ExactCase{"LineDiagonal", Shape::Line, 3, 3, 0, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, false},
        ExactCase{"LineHorizontal", Shape::Line, 5, 2, 1, 2, Block(1, 2, 5, 2), true},
        ExactCase{"LineVertical", Shape::Line, 2, 0, 2, 6, Block(2, 0, 2, 6), true},
        ExactCase{"LineSingleCell", Shape::Line, 4, 4, 4, 4, Block(4, 4, 4, 4), true},
        ExactCase{"Ellipse2x2", Shape::Ellipse, 1, 1, 2, 2, Block(1, 1, 2, 2), true},
        ExactCase{"Ellipse1xN", Shape::Ellipse, 3, 7, 3, 0, Block(3, 0, 3, 7), true},
        ExactCase{"EllipseNx2", Shape::Ellipse, 0, 5, 9, 4, Block(0, 4, 9, 5), true},
        ExactCase{"FilledEllipse2x2", Shape::FilledEllipse, 2, 2, 1, 1, Block(1, 1, 2, 2), true},
        ExactCase{"FilledEllipse1xN", Shape::FilledEllipse, 0, 0, 6, 0, Block(0, 0, 6, 0), true}),
    [](const auto& info) { return std::string(info.param.name); });

// The 11 x 5 ellipse of the tool's documentation: its ends at the middle row, its top and
// bottom at the middle column.
TEST(RasterEllipse, WideEllipseTouchesItsRectangleAtTheMiddles) {
    Recorder r;
    r.Draw(Shape::Ellipse, 0, 0, 10, 4);
    for (auto cell : CellSet{{0, 2}, {10, 2}, {5, 0}, {5, 4}}) EXPECT_TRUE(r.cells.count(cell));
    // Pairs compare by x first, so a minimum of (0, 2) means column 0 has no cell above row 2, and
    // a maximum of (10, 2) means column 10 has none below it.
    const auto [minX, maxX] = std::minmax_element(r.cells.begin(), r.cells.end());
    EXPECT_EQ(*minX, std::make_pair(0, 2));
    EXPECT_EQ(*maxX, std::make_pair(10, 2));
    EXPECT_FALSE(r.cells.count({5, 2})) << "an outline leaves the middle empty";
}

// Filling must reach from top to bottom in the middle column yet still leave corners of the
// rectangle empty.
TEST(RasterFilledEllipse, WideEllipseFillsTheMiddleColumn) {
    Recorder r;
    r.Draw(Shape::FilledEllipse, 0, 0, 10, 4);
    for (int y = 0; y <= 4; ++y) EXPECT_TRUE(r.cells.count({5, y})) << "row " << y;
    EXPECT_FALSE(r.cells.count({0, 0}));
    EXPECT_FALSE(r.cells.count({10, 4}));
}

// Two opposite corners, both included and in any order; the tests sort them where they need left,
// right, top and bottom.
struct Rect {
    int x1, y1, x2, y2;
};

// Shapes of several proportions, both orientations and corner orders.
const Rect kShapes[] = {{0, 0, 10, 4}, {4, 10, 0, 0},  {0, 0, 15, 15}, {2, 1, 22, 4},
                        {0, 0, 3, 19}, {7, 3, 10, 30}, {0, 0, 2, 2},   {5, 5, 8, 12}};

TEST(RasterEllipse, OutlineStaysInsideItsRectangleAndTouchesEverySide) {
    for (const Rect& s : kShapes) {
        SCOPED_TRACE(::testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2);
        Recorder r;
        r.Draw(Shape::Ellipse, s.x1, s.y1, s.x2, s.y2);
        const int left = std::min(s.x1, s.x2), right = std::max(s.x1, s.x2);
        const int top = std::min(s.y1, s.y2), bottom = std::max(s.y1, s.y2);
        // Left, right, top and bottom. Each turns true once some cell lies on that side, so an
        // outline that falls short of its rectangle fails even though it stays inside.
        bool sides[4] = {};
        for (auto [x, y] : r.cells) {
            EXPECT_TRUE(x >= left && x <= right && y >= top && y <= bottom) << x << "," << y;
            sides[0] |= x == left, sides[1] |= x == right, sides[2] |= y == top;
            sides[3] |= y == bottom;
        }
        for (bool side : sides) EXPECT_TRUE(side);
    }
}

// Every column of a filled ellipse is one unbroken run, and the outline lies within it.
TEST(RasterFilledEllipse, ColumnsAreUnbrokenAndContainTheOutline) {
    for (const Rect& s : kShapes) {
        SCOPED_TRACE(::testing::Message() << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2);
        Recorder filled, outline;
        filled.Draw(Shape::FilledEllipse, s.x1, s.y1, s.x2, s.y2);
        outline.Draw(Shape::Ellipse, s.x1, s.y1, s.x2, s.y2);
        // Both shapes get the same corners, so an outline cell outside the filled shape means the
        // two disagree about the edge.
        for (auto cell : outline.cells) EXPECT_TRUE(filled.cells.count(cell));
        for (int x = std::min(s.x1, s.x2); x <= std::max(s.x1, s.x2); ++x) {
            // The set yields a column's y values in ascending order without repeats. The run is
            // unbroken when last - first + 1 equals the count: 1, 2, 3 gives 3 and 3, while 1, 3
            // gives 3 and 2.
            std::vector<int> ys;
            for (auto [cx, cy] : filled.cells)
                if (cx == x) ys.push_back(cy);
            // This check has to be fatal, because front and back must not be called on an empty
            // vector.
            ASSERT_FALSE(ys.empty()) << "column " << x;
            EXPECT_EQ(ys.back() - ys.front() + 1, static_cast<int>(ys.size())) << "column " << x;
        }
    }
}

TEST(RasterRectOutline, VisitsTheBorderOnly) {
    CellSet cells;
    // The corners are given in reverse. Of the 5 x 4 = 20 cells, the 3 x 2 inner ones are removed,
    // which leaves 14 on the border.
    RasterRectOutline(4, 3, 0, 0, [&](int x, int y) { cells.insert({x, y}); });
    CellSet expected = Block(0, 0, 4, 3);
    for (auto inner : Block(1, 1, 3, 2)) expected.erase(inner);
    EXPECT_EQ(cells, expected);
}

TEST(RasterRectOutline, NarrowRectangleIsSolid) {
    CellSet cells;
    // Two columns leave no inner cells, so the border is all 12 cells of the rectangle.
    RasterRectOutline(0, 0, 1, 5, [&](int x, int y) { cells.insert({x, y}); });
    EXPECT_EQ(cells, Block(0, 0, 1, 5));
}

}  // namespace
}  // namespace vanoria
