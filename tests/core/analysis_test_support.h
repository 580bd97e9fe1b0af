// Shared pieces of the analysis tests: a host that records, and an exhaustive answer counter.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/headless_host.h"
#include "model/puzzle_model.h"
#include "test_pictures.h"

namespace vanoria::test {

// Keeps every status text in order and, when an answer is reported, the grid that shows it.
struct RecordingHost : HeadlessHost {
    // Not owned. Leave it null and statuses are still recorded but no answers; a test that wants
    // the grids must point it at the model being solved.
    const Model* model = nullptr;
    std::vector<std::string> statuses;
    std::vector<Rows> answers;
    // Optional hook that runs last in SetStatusText, so when it is called for an answer that grid
    // is already in answers.
    std::function<void(const std::string&)> onStatus;

    void SetStatusText(const char* text) override {
        HeadlessHost::SetStatusText(text);
        statuses.push_back(text);
        const std::string s = text;
        // The match is on the exact text, so a change of wording in the solver silently stops the
        // capture. The grid is read during the call, while it still shows the answer.
        if (model && (s == "最初の答えあり" || s == "ほかの答えあり" || s == "答えはひとつだけ"))
            answers.push_back(ShownRows(*model));
        if (onStatus) onStatus(s);
    }
};

struct Run {
    int number;
    int color;
};
using Clue = std::vector<Run>;

// Items with number 0 are dropped, so the single zero item of an empty line becomes an empty clue,
// which equals what RunsOf gives for a blank line.
inline Clue ClueOf(const NumLine& line) {
    Clue clue;
    for (int k = 0; k < line.count; ++k)
        if (line.items[k].number > 0) clue.push_back({line.items[k].number, line.items[k].color});
    return clue;
}

// The runs of a sequence of colours, blank cells dropped.
inline Clue RunsOf(const std::vector<int>& cells) {
    Clue runs;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        // When the previous cell has the same colour, it has already opened a run, so runs.back()
        // exists. Cells 1 1 0 1 2 give 2 of colour 1, 1 of colour 1 and 1 of colour 2.
        if (i > 0 && cells[i - 1] == cells[i])
            ++runs.back().number;
        else
            runs.push_back({1, cells[i]});
    }
    return runs;
}

inline bool SameClue(const Clue& a, const Clue& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].number != b[i].number || a[i].color != b[i].color) return false;
    return true;
}

// Whether the picture shows exactly the model's clues in every line.
inline bool MatchesClues(const Model& model, const Rows& rows) {
    // The picture is indexed by row, then column, and must be at least as large as DrawSize.
    for (int y = 0; y < model.DrawSize.y; ++y) {
        std::vector<int> cells;
        for (int x = 0; x < model.DrawSize.x; ++x) cells.push_back(HexDigit(rows[y][x]));
        if (!SameClue(RunsOf(cells), ClueOf(model.Row(y)))) return false;
    }
    for (int x = 0; x < model.DrawSize.x; ++x) {
        std::vector<int> cells;
        for (int y = 0; y < model.DrawSize.y; ++y) cells.push_back(HexDigit(rows[y][x]));
        if (!SameClue(RunsOf(cells), ClueOf(model.Column(x)))) return false;
    }
    return true;
}

// Every way of laying out a clue on a line of `length` cells.
inline void LineLayouts(const Clue& clue, int length, std::vector<std::vector<int>>& out) {
    std::vector<int> cells(length, 0);
    // Puts run k at each start from `from` on, recurses for the runs after it, then takes it off
    // again. An empty clue reaches the end at once and yields one blank layout.
    std::function<void(std::size_t, int)> place = [&](std::size_t k, int from) {
        if (k == clue.size()) {
            out.push_back(cells);
            return;
        }
        // Rest leaves out the blanks between equal colours, so it is a lower bound and some starts
        // lead nowhere. For two runs of 1 in the same colour on 3 cells, start 0 gives 1 0 1,
        // while start 1 sends the second run to cell 3, where the loop places nothing.
        int rest = 0;
        for (std::size_t j = k; j < clue.size(); ++j) rest += clue[j].number;
        for (int s = from; s + rest <= length; ++s) {
            for (int i = 0; i < clue[k].number; ++i) cells[s + i] = clue[k].color;
            const int gap = k + 1 < clue.size() && clue[k + 1].color == clue[k].color ? 1 : 0;
            place(k + 1, s + clue[k].number + gap);
            // All layouts are built in the same vector, so the run has to be blanked before the
            // next start is tried.
            for (int i = 0; i < clue[k].number; ++i) cells[s + i] = 0;
        }
    };
    place(0, 0);
}

// Whether the first cells of a column can still grow into its clue.
inline bool PrefixFits(const std::vector<int>& prefix, const Clue& clue, int length) {
    // k counts the clue runs begun so far, so the open run is clue[k - 1]. A color of 0 means the
    // prefix is blank or ends in a blank and no run is open.
    std::size_t k = 0;
    int run = 0, color = 0;
    for (int c : prefix) {
        if (c == color && c) {
            ++run;
            if (run > clue[k - 1].number) return false;
            continue;
        }
        // A blank or another colour closes the open run, which must have its full length by then.
        if (color && run != clue[k - 1].number) return false;
        color = c;
        run = 0;
        if (!c) continue;
        // A new run must be the next one of the clue, in the same colour.
        if (k >= clue.size() || clue[k].color != c) return false;
        ++k;
        run = 1;
        if (run > clue[k - 1].number) return false;
    }
    // Adds up the fewest cells still needed: the rest of the open run, then the runs not begun.
    int need = color ? clue[k - 1].number - run : 0;
    // A run needs a blank before it when it has the colour of the run before, except when it is
    // the next to begin and the prefix already ends in a blank. For the clue 2, 1 in one colour,
    // the prefix 1 needs 1 + 1 + 1 = 3 more cells, but the prefix 1 1 0 needs 1.
    for (std::size_t j = k; j < clue.size(); ++j)
        need += clue[j].number +
                (j > 0 && clue[j].color == clue[j - 1].color && (j > k || color) ? 1 : 0);
    return need <= length - int(prefix.size());
}

// Counts the pictures that meet every clue, up to `cap`; they are added to `found`.
inline int CountAnswers(const Model& model, int cap, std::vector<Rows>* found = nullptr) {
    const int w = model.DrawSize.x, h = model.DrawSize.y;
    std::vector<std::vector<std::vector<int>>> layouts(h);
    // The layouts are listed in full for each row up front, so this suits small test puzzles; long
    // rows with short runs give very many.
    for (int y = 0; y < h; ++y) LineLayouts(ClueOf(model.Row(y)), w, layouts[y]);
    std::vector<Clue> columns;
    for (int x = 0; x < w; ++x) columns.push_back(ClueOf(model.Column(x)));
    std::vector<std::vector<int>> picked;
    int count = 0;
    std::function<void(int)> rowAt = [&](int y) {
        // Tested on entry, so the count cannot pass cap. A cap of 2 is enough to tell one answer
        // from several.
        if (count >= cap) return;
        if (y == h) {
            ++count;
            if (found) {
                Rows rows(h, std::string(w, '0'));
                for (int r = 0; r < h; ++r)
                    for (int x = 0; x < w; ++x) rows[r][x] = "0123456789abcdef"[picked[r][x]];
                found->push_back(rows);
            }
            return;
        }
        for (const auto& layout : layouts[y]) {
            picked.push_back(layout);
            bool fits = true;
            // Checking the columns after each row cuts a branch as soon as one of them can no
            // longer meet its clue. After the last row the column is complete and is compared
            // directly.
            for (int x = 0; x < w && fits; ++x) {
                std::vector<int> prefix;
                for (int r = 0; r <= y; ++r) prefix.push_back(picked[r][x]);
                const bool last = y == h - 1;
                fits =
                    last ? SameClue(RunsOf(prefix), columns[x]) : PrefixFits(prefix, columns[x], h);
            }
            if (fits) rowAt(y + 1);
            // Picked must hold just rows 0 to y - 1 again before the next layout is tried.
            picked.pop_back();
        }
    };
    rowAt(0);
    return count;
}

// An engine's answer (row-major colours, width by height) as a picture.
inline Rows ColorRows(const std::vector<uint8_t>& colors, int width, int height) {
    Rows rows(height, std::string(width, '0'));
    // The colours index a string of 16 digits, so each must be 0 to 15, and there must be width *
    // height of them.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rows[y][x] = "0123456789abcdef"[colors[y * width + x]];
    return rows;
}

// Answers an engine gave: each one of found, none twice.
inline void ExpectAnswersAmong(const std::vector<std::vector<uint8_t>>& answers, int width,
                               int height, const std::vector<Rows>& found) {
    std::vector<Rows> given;
    for (const auto& colors : answers) {
        given.push_back(ColorRows(colors, width, height));
        EXPECT_NE(std::find(found.begin(), found.end(), given.back()), found.end());
    }
    // std::unique finds neighbouring equals, so the pictures are sorted first; if it returns the
    // end, no answer was given twice.
    std::sort(given.begin(), given.end());
    EXPECT_EQ(std::unique(given.begin(), given.end()), given.end());
}

}  // namespace vanoria::test
