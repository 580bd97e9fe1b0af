// The complete line solver against a brute force that tries every placement of the runs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/fast_line_solver.h"
#include "test_pictures.h"

namespace vanoria {
namespace {

struct Line {
    std::vector<int16_t> lengths;
    std::vector<uint8_t> colors;
    FastLineClue Clue() const {
        return {static_cast<int>(lengths.size()), lengths.data(), colors.data()};
    }
};

// Every placement of the runs, filled into a line of colours, checked against the cells.
class BruteLine {
  public:
    BruteLine(const Line& line, const std::vector<CellMask>& in)
        : line_(line), in_(in), paint_(in.size(), 0), out_(in.size(), 0) {}

    // false when no placement fits.
    bool Solve(std::vector<CellMask>& out) {
        Place(0, 0);
        out = out_;
        return found_;
    }

  private:
    bool Fits(int p, int color) const { return (in_[p] >> color) & 1; }

    void Place(size_t k, int from) {
        const int length = static_cast<int>(in_.size());
        if (k == line_.lengths.size()) {
            for (int p = from; p < length; ++p)
                if (!Fits(p, 0)) return;
            found_ = true;
            for (int p = 0; p < length; ++p) out_[p] |= CellMask(1u << (p < from ? paint_[p] : 0));
            return;
        }
        const int len = line_.lengths[k];
        const int color = line_.colors[k];
        for (int s = from; s + len <= length; ++s) {
            if (s > from && !Fits(s - 1, 0)) return;  // the blanks before the run
            if (s > from) paint_[s - 1] = 0;
            bool fits = true;
            for (int p = s; p < s + len && fits; ++p) fits = Fits(p, color);
            if (!fits) continue;
            for (int p = s; p < s + len; ++p) paint_[p] = color;
            int next = s + len;
            if (k + 1 < line_.lengths.size() && line_.colors[k + 1] == color) {
                if (next >= length || !Fits(next, 0)) continue;
                paint_[next++] = 0;
            }
            Place(k + 1, next);
        }
    }

    const Line& line_;
    const std::vector<CellMask>& in_;
    std::vector<int> paint_;
    std::vector<CellMask> out_;
    bool found_ = false;
};

// Clues as "3:1 2:2" (length:colour), cells as one character each: a hex digit for a decided
// colour, '?' for any colour of the clue or blank, '*' for any colour of the clue but not blank.
Line ParseClue(const std::string& text) {
    Line line;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t colon = text.find(':', pos);
        size_t end = text.find(' ', colon);
        if (end == std::string::npos) end = text.size();
        line.lengths.push_back(static_cast<int16_t>(std::stoi(text.substr(pos, colon - pos))));
        line.colors.push_back(static_cast<uint8_t>(std::stoi(text.substr(colon + 1))));
        pos = end + 1;
    }
    return line;
}

std::vector<CellMask> ParseCells(const Line& line, const std::string& text) {
    CellMask any = kBlankBit;
    for (uint8_t c : line.colors) any |= CellMask(1u << c);
    std::vector<CellMask> cells;
    for (char ch : text) {
        if (ch == '?')
            cells.push_back(any);
        else if (ch == '*')
            cells.push_back(any & ~kBlankBit);
        else
            cells.push_back(CellMask(1u << test::HexDigit(ch)));
    }
    return cells;
}

// Decided cells as their digit, open ones as '?'; "!" when the line has no placement.
std::string Show(bool ok, const std::vector<CellMask>& cells) {
    if (!ok) return "!";
    std::string text;
    for (CellMask m : cells) text += (m & (m - 1)) ? '?' : "0123456789abcdef"[__builtin_ctz(m)];
    return text;
}

struct Case {
    const char* clue;
    const char* cells;
    const char* expected;
};

TEST(FastLineSolverTest, TrickyLinesAgreeWithBruteForce) {
    const Case cases[] = {
        {"3:1 3:2", "??????", "111222"},          // different colours touch
        {"3:1 3:1", "???????", "1110111"},        // the same colour needs a gap
        {"3:1 3:2", "??????????", "??????????"},  // ranges [0,6] and [3,9] share nothing sure
        {"3:1 3:1", "??????????", "??????????"},
        {"2:1 2:1", "?????", "11011"},
        {"2:1 2:2", "?2????", "!"},  // a colour-2 cell leaves no room before it
        {"2:1 2:2", "???2??", "?1?2?0"},
        {"3:1", "???0???", "???0???"},
        {"4:1", "???0???", "!"},
        {"4:3", "????", "3333"},
        {"", "???", "000"},
        {"", "?1?", "!"},
        {"1:1 1:2 1:1", "?????", "?????"},
        {"1:1 1:2 1:1", "????", "????"},
        {"1:1 1:1 1:1", "?????", "10101"},
        {"2:2 1:1", "*????", "22???"},  // a painted first cell starts the first run
        {"1:1 2:2", "????*", "???22"},
        {"2:1 1:2 2:1", "?????2???", "?????2?1?"},
        {"2:1 1:2 2:1", "??1??2???", "0?1?02?1?"},
        {"1:1 1:1", "0?0?0", "01010"},
        {"5:1", "?????", "11111"},
        {"3:1", "1???1", "!"},
    };
    FastLineSolver solver;
    for (const Case& c : cases) {
        const Line line = ParseClue(c.clue);
        const std::vector<CellMask> in = ParseCells(line, c.cells);
        std::vector<CellMask> out(in.size()), brute;
        const bool ok =
            solver.Solve(line.Clue(), static_cast<int>(in.size()), in.data(), out.data());
        const bool bruteOk = BruteLine(line, in).Solve(brute);
        SCOPED_TRACE(std::string(c.clue) + " / " + c.cells);
        EXPECT_EQ(Show(ok, out), c.expected);
        EXPECT_EQ(ok, bruteOk);
        if (ok && bruteOk) {
            EXPECT_EQ(out, brute);
        }
    }
}

// Random lines from random pictures, with some cells known (true or not) beforehand.
TEST(FastLineSolverTest, RandomLinesAgreeWithBruteForce) {
    std::mt19937 random(20261218);
    FastLineSolver solver;
    int contradictions = 0;
    for (int round = 0; round < 4000; ++round) {
        const int length = 1 + random() % 14;
        const int colors = 1 + random() % 3;
        std::vector<int> picture(length);
        const int density = random() % 4;
        for (int& c : picture) c = (int(random() % 4) < density) ? 1 + random() % colors : 0;
        Line line;
        for (int p = 0; p < length; ++p) {
            if (picture[p] == 0) continue;
            if (p > 0 && picture[p - 1] == picture[p]) {
                ++line.lengths.back();
                continue;
            }
            line.lengths.push_back(1);
            line.colors.push_back(static_cast<uint8_t>(picture[p]));
        }
        const CellMask all = CellMask((2u << colors) - 1);
        std::vector<CellMask> in(length, all);
        for (int p = 0; p < length; ++p) {
            const int r = random() % 6;
            if (r == 0) in[p] = CellMask(1u << picture[p]);
            if (r == 1) in[p] = CellMask(1 + random() % all);  // may contradict
        }
        std::vector<CellMask> out(length), brute;
        const bool ok = solver.Solve(line.Clue(), length, in.data(), out.data());
        const bool bruteOk = BruteLine(line, in).Solve(brute);
        ASSERT_EQ(ok, bruteOk) << "round " << round;
        if (!ok) {
            ++contradictions;
            continue;
        }
        for (int p = 0; p < length; ++p) brute[p] &= in[p];
        ASSERT_EQ(out, brute) << "round " << round;
    }
    EXPECT_GT(contradictions, 100);  // both outcomes were exercised
}

TEST(FastLineSolverTest, SolvesInPlace) {
    const Line line = ParseClue("2:1 2:1");
    std::vector<CellMask> cells = ParseCells(line, "?????");
    FastLineSolver solver;
    ASSERT_TRUE(solver.Solve(line.Clue(), 5, cells.data(), cells.data()));
    EXPECT_EQ(Show(true, cells), "11011");
}

}  // namespace
}  // namespace vanoria
