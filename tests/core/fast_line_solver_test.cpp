// The complete line solver against a brute force that tries every placement of the runs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/fast/fast_line_solver.h"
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

// The same question for long lines, answered plainly: which run counts fit before and after
// each position, tried cell by cell and start by start.
class PlainLine {
  public:
    PlainLine(const Line& line, const std::vector<CellMask>& in)
        : line_(line),
          in_(in),
          runs_(static_cast<int>(line.lengths.size())),
          length_(static_cast<int>(in.size())) {}

    bool Solve(std::vector<CellMask>& out) {
        FillBefore();
        FillAfter();
        if (!Before(runs_, length_)) return false;
        out.assign(length_, 0);
        for (int p = 0; p < length_; ++p)
            for (int k = 0; k <= runs_; ++k)
                if (Blank(p) && Before(k, p) && After(k, p + 1)) out[p] |= kBlankBit;
        for (int k = 0; k < runs_; ++k)
            for (int s = 0; s + line_.lengths[k] <= length_; ++s)
                if (StartsBefore(k, s) && EndsAfter(k, s + line_.lengths[k]) && Fits(k, s))
                    for (int p = s; p < s + line_.lengths[k]; ++p)
                        out[p] |= CellMask(1u << line_.colors[k]);
        return true;
    }

  private:
    bool Blank(int p) const { return p < length_ && (in_[p] & kBlankBit); }
    bool Gap(int a, int b) const { return line_.colors[a] == line_.colors[b]; }
    bool Fits(int k, int s) const {
        for (int p = s; p < s + line_.lengths[k]; ++p)
            if (!((in_[p] >> line_.colors[k]) & 1)) return false;
        return true;
    }
    // Runs 0..k-1 lie in cells before p, blanks after them up to p.
    bool Before(int k, int p) const { return before_[k * (length_ + 2) + p]; }
    // Runs k.. lie in cells from p on, blanks before them.
    bool After(int k, int p) const { return p <= length_ && after_[k * (length_ + 2) + p]; }
    // Run k may start at s as far as the runs before it go, and end at e for the runs after.
    bool StartsBefore(int k, int s) const {
        if (k == 0) return Before(0, s);
        return Gap(k - 1, k) ? s > 0 && Blank(s - 1) && Before(k, s - 1) : Before(k, s);
    }
    bool EndsAfter(int k, int e) const {
        if (k + 1 == runs_) return After(runs_, e);
        return Gap(k, k + 1) ? Blank(e) && After(k + 1, e + 1) : After(k + 1, e);
    }
    void FillBefore() {
        before_.assign((runs_ + 1) * (length_ + 2), 0);
        for (int k = 0; k <= runs_; ++k)
            for (int p = 0; p <= length_; ++p) {
                bool ok = k == 0 && p == 0;
                if (p > 0 && Blank(p - 1) && Before(k, p - 1)) ok = true;
                if (k > 0 && p >= line_.lengths[k - 1]) {
                    const int s = p - line_.lengths[k - 1];
                    if (Fits(k - 1, s) && StartsBefore(k - 1, s)) ok = true;
                }
                before_[k * (length_ + 2) + p] = ok;
            }
    }
    void FillAfter() {
        after_.assign((runs_ + 1) * (length_ + 2), 0);
        for (int k = runs_; k >= 0; --k)
            for (int p = length_; p >= 0; --p) {
                bool ok = k == runs_ && p == length_;
                if (p < length_ && Blank(p) && After(k, p + 1)) ok = true;
                if (k < runs_ && p + line_.lengths[k] <= length_ && Fits(k, p) &&
                    EndsAfter(k, p + line_.lengths[k]))
                    ok = true;
                after_[k * (length_ + 2) + p] = ok;
            }
    }

    const Line& line_;
    const std::vector<CellMask>& in_;
    const int runs_;
    const int length_;
    std::vector<uint8_t> before_;
    std::vector<uint8_t> after_;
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

// A random line from a random picture, with some cells known (true or not) beforehand.
struct RandomLine {
    Line line;
    std::vector<CellMask> in;
};

RandomLine MakeRandomLine(std::mt19937& random, int length) {
    RandomLine r;
    const int colors = 1 + random() % 3;
    std::vector<int> picture(length);
    const int density = random() % 4;
    for (int& c : picture) c = (int(random() % 4) < density) ? 1 + random() % colors : 0;
    for (int p = 0; p < length; ++p) {
        if (picture[p] == 0) continue;
        if (p > 0 && picture[p - 1] == picture[p]) {
            ++r.line.lengths.back();
            continue;
        }
        r.line.lengths.push_back(1);
        r.line.colors.push_back(static_cast<uint8_t>(picture[p]));
    }
    const CellMask all = CellMask((2u << colors) - 1);
    r.in.assign(length, all);
    for (int p = 0; p < length; ++p) {
        const int chance = random() % 6;
        if (chance == 0) r.in[p] = CellMask(1u << picture[p]);
        if (chance == 1) r.in[p] = CellMask(1 + random() % all);  // may contradict
    }
    return r;
}

TEST(FastLineSolverTest, RandomLinesAgreeWithBruteForce) {
    std::mt19937 random(20261218);
    FastLineSolver solver;
    int contradictions = 0;
    for (int round = 0; round < 4000; ++round) {
        const RandomLine r = MakeRandomLine(random, 1 + random() % 14);
        const int length = static_cast<int>(r.in.size());
        std::vector<CellMask> out(length), brute;
        const bool ok = solver.Solve(r.line.Clue(), length, r.in.data(), out.data());
        const bool bruteOk = BruteLine(r.line, r.in).Solve(brute);
        ASSERT_EQ(ok, bruteOk) << "round " << round;
        // The plain count that judges long lines must judge short ones as brute force does.
        std::vector<CellMask> plain;
        ASSERT_EQ(PlainLine(r.line, r.in).Solve(plain), bruteOk) << "round " << round;
        if (!ok) {
            ++contradictions;
            continue;
        }
        for (int p = 0; p < length; ++p) brute[p] &= r.in[p];
        ASSERT_EQ(out, brute) << "round " << round;
        ASSERT_EQ(plain, brute) << "round " << round;
    }
    EXPECT_GT(contradictions, 100);  // both outcomes were exercised
}

// Lines of several words, the word edges included; few cells known beforehand, so that most
// lines have a placement.
TEST(FastLineSolverTest, LongLinesAgreeWithPlainCount) {
    std::mt19937 random(20261219);
    FastLineSolver solver;
    const int edges[] = {63, 64, 65, 127, 128, 129, 191, 192, 255, 256, 319, 320};
    int solved = 0;
    for (int round = 0; round < 600; ++round) {
        const int length = round < 120 ? edges[round % std::size(edges)] : 15 + random() % 306;
        RandomLine r = MakeRandomLine(random, length);
        if (round % 3 == 0)  // mostly open lines, where the runs can move far
            for (CellMask& m : r.in) m |= CellMask((2u << 3) - 1);
        std::vector<CellMask> out(length), plain;
        const bool ok = solver.Solve(r.line.Clue(), length, r.in.data(), out.data());
        const bool plainOk = PlainLine(r.line, r.in).Solve(plain);
        ASSERT_EQ(ok, plainOk) << "round " << round << " length " << length;
        if (!ok) continue;
        ++solved;
        for (int p = 0; p < length; ++p) plain[p] &= r.in[p];
        ASSERT_EQ(out, plain) << "round " << round << " length " << length;
    }
    EXPECT_GT(solved, 200);
}

// Long lines whose runs have little room (long runs too, some longer than a word), so that the
// solver works on slices of the line a few words wide: a slice that left out a placement or kept
// one beyond its window would show here.
TEST(FastLineSolverTest, TightLongLinesAgreeWithPlainCount) {
    std::mt19937 random(20261220);
    FastLineSolver solver;
    int solved = 0;
    for (int round = 0; round < 600; ++round) {
        const int length = 65 + random() % 256;
        const int colors = 1 + random() % 2;
        const int longest = round % 2 == 0 ? 8 : 100;
        Line line;
        std::vector<int> picture;  // runs of random lengths, one or two blanks apart
        while (true) {
            const int run = 1 + random() % longest;
            const int color = 1 + random() % colors;
            const int gap = int(random() % 3) == 0 ? 2 : 1;
            if (int(picture.size()) + run + gap > length) break;
            picture.insert(picture.end(), gap, 0);
            picture.insert(picture.end(), run, color);
            line.lengths.push_back(static_cast<int16_t>(run));
            line.colors.push_back(static_cast<uint8_t>(color));
        }
        picture.resize(length, 0);
        const CellMask all = CellMask((2u << colors) - 1);
        std::vector<CellMask> in(length, all);
        const int known = random() % 4;  // none, few, some or many cells given
        for (int p = 0; p < length; ++p) {
            if (int(random() % 8) >= known) continue;
            in[p] = int(random() % 50) == 0 ? CellMask(1 + random() % all)  // may contradict
                                            : CellMask(1u << picture[p]);
        }
        std::vector<CellMask> out(length), plain;
        const bool ok = solver.Solve(line.Clue(), length, in.data(), out.data());
        const bool plainOk = PlainLine(line, in).Solve(plain);
        ASSERT_EQ(ok, plainOk) << "round " << round << " length " << length;
        if (!ok) continue;
        ++solved;
        for (int p = 0; p < length; ++p) plain[p] &= in[p];
        ASSERT_EQ(out, plain) << "round " << round << " length " << length;
    }
    EXPECT_GT(solved, 200);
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
