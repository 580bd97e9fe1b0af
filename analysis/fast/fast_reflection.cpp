// Each step fits every row, then every column, each part of the lines on its own thread; the
// barriers between are the only shared waits.
#include "analysis/fast/fast_reflection.h"

#include <algorithm>
#include <random>
#include <system_error>

namespace vanoria {
namespace {

// How far each step moves a cell's value towards the columns' fit: smaller steps settle more
// slowly, larger ones never settle (specks-01-colours: 0.1 and 0.2 settle in about 3,000 steps,
// 0.5 and 0.9 stay at 15,000 and 20,000 differing cells).
constexpr float kReflectStep = 0.1f;
// A decided cell's gain: far beyond any value an open cell reaches.
constexpr float kDecidedGain = 1e6f;

}  // namespace

FastReflection::FastReflection(int helpers)
    : parts_(helpers + 1),
      fits_(parts_),
      gains_(parts_),
      painted_(parts_),
      differing_(parts_),
      start_(parts_),
      rowsDone_(parts_),
      done_(parts_) {
    for (int part = 1; part < parts_; ++part) {
        try {
            helpers_.emplace_back([this, part] {
                for (;;) {
                    start_.arrive_and_wait();
                    if (quit_) return;
                    Share(part);
                }
            });
        } catch (const std::system_error&) {
            // Fewer parts: the missing helpers leave the barriers before anyone waits there.
            for (int missing = part; missing < parts_; ++missing) {
                (void)start_.arrive_and_drop();
                (void)rowsDone_.arrive_and_drop();
                (void)done_.arrive_and_drop();
            }
            parts_ = part;
            break;
        }
    }
}

FastReflection::~FastReflection() {
    quit_ = true;
    if (!helpers_.empty()) start_.arrive_and_wait();
    for (std::thread& helper : helpers_) helper.join();
}

void FastReflection::Load(const FastGrid& grid, uint32_t seed) {
    grid_ = &grid;
    width_ = grid.Width();
    height_ = grid.Height();
    const int cells = grid.CellCount();
    value_.resize(cells);
    fixed_.resize(cells);
    rows_.assign(cells, 0);
    columns_.assign(cells, 0);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> draw(0.f, 1.f);
    for (int i = 0; i < cells; ++i) {
        const CellMask mask = grid.Mask(i);
        fixed_[i] = !SingleColor(mask) ? 0 : mask == kBlankBit ? -1 : 1;
        value_[i] = fixed_[i] == 0 ? draw(random) : fixed_[i] > 0 ? 1.f : 0.f;
    }
    for (int part = 0; part < parts_; ++part) {
        gains_[part].resize(std::max(width_, height_));
        painted_[part].resize(std::max(width_, height_));
    }
}

int FastReflection::Step() {
    if (!helpers_.empty()) start_.arrive_and_wait();
    Share(0);
    int differing = 0;
    for (int d : differing_) differing += d;
    return differing;
}

void FastReflection::Share(int part) {
    FitRows(part);
    rowsDone_.arrive_and_wait();
    FitColumns(part);
    done_.arrive_and_wait();
}

// Rows are lines width.. of the grid; a cell's gain is its wish to be painted.
void FastReflection::FitRows(int part) {
    float* gains = gains_[part].data();
    uint8_t* painted = painted_[part].data();
    for (int y = part; y < height_; y += parts_) {
        const int first = y * width_;
        for (int x = 0; x < width_; ++x) {
            const int8_t fixed = fixed_[first + x];
            gains[x] = fixed ? fixed * kDecidedGain : value_[first + x] - 0.5f;
        }
        fits_[part].Fit(grid_->Runs(width_ + y), width_, gains, painted);
        for (int x = 0; x < width_; ++x) rows_[first + x] = painted[x];
    }
}

// The columns fit the reflection of the value through the rows' fit, and the value moves.
void FastReflection::FitColumns(int part) {
    float* gains = gains_[part].data();
    uint8_t* painted = painted_[part].data();
    int differing = 0;
    for (int x = part; x < width_; x += parts_) {
        for (int y = 0; y < height_; ++y) {
            const int i = y * width_ + x;
            gains[y] = fixed_[i] ? fixed_[i] * kDecidedGain : 2.f * rows_[i] - value_[i] - 0.5f;
        }
        fits_[part].Fit(grid_->Runs(x), height_, gains, painted);
        for (int y = 0; y < height_; ++y) {
            const int i = y * width_ + x;
            columns_[i] = painted[y];
            const int move = int(columns_[i]) - int(rows_[i]);
            value_[i] += kReflectStep * static_cast<float>(move);
            differing += move != 0;
        }
    }
    differing_[part] = differing;
}

}  // namespace vanoria
