// The fast analysis: does a puzzle have no, one or several answers, and where do they differ?
#pragma once

#include <string>
#include <vector>

#include "analysis/fast/fast_grid.h"

namespace vanoria {

struct Model;

constexpr int kFastDefaultAnswers = 2;
// Search branches after which the learning layer takes the count over on one thread: the set's
// puzzles that the search decides in fewer end sooner with it than with learning.
constexpr long kFastHandOverBranches = 100;
// On more threads the learning layer starts beside the search much sooner: it costs the search
// nothing but a core, and a puzzle the search needs over 64 branches for may stump it.
constexpr long kFastBesideBranches = 64;
constexpr int kFastMaxThreads = 8;
// Open cells after probing from which a black-and-white puzzle is also looked at by reflection
// beside the search: pictures this open would need millions of clauses, and the search goes a
// cell at a time.
constexpr long kFastReflectCells = 40000;
// Open cells after probing from which a black-and-white puzzle whose clauses fit a learner is
// also looked at by reflection guiding a learner (the set's pynogram-frans-faase has 5,363; the
// next most open, webpbn-22336-gettys, 3,348 and needs no guide).
constexpr long kFastReflectLearnCells = 4000;

// How much work the count has done so far (the counters of FastResult while it runs).
struct FastWork {
    long probes = 0;
    long branches = 0;
};

struct FastOptions {
    int maxAnswers = kFastDefaultAnswers;  // counting stops here; below 1 counts as 1
    FastStop stop;                         // asked on the calling thread only
    int threads = 1;                       // 2 or more run learning and search side by side
    long handOverBranches = kFastHandOverBranches;    // 0 hands over before the first branch
    long besideBranches = kFastBesideBranches;        // the same, where learning runs beside
    long reflectCells = kFastReflectCells;            // negative: never by reflection
    long reflectLearnCells = kFastReflectLearnCells;  // negative: never by reflection and learning
    // The user's own picture (row-major, DrawSize x by y; empty for none): when it is one of
    // the answers found, it is the answer the result holds, so showing the result keeps it.
    std::vector<uint8_t> drawing;
    int keepAnswers = 0;  // how many of the answers found the result keeps, in order
    // When set, brought up to date each time the stop is polled (on the calling thread, where
    // the counters live), for a progress line.
    FastWork* work = nullptr;
    // Where the learners' and the reflections' random choices start: 0 for the seeds the
    // engine was measured with, others to see how much a time owes to them.
    uint32_t seed = 0;
    // How many of the learners are the search that sees the lines (conflict-driven over the
    // cells, the line solver explaining its deductions) instead of clauses handed to CaDiCaL.
    int lineLearners = 0;
    // Finders by reflection alone beside the search, at most 3 (0: the engine's choice, more
    // than one only where no learner's clauses fit).
    int finders = 0;
};

// The machine's cores, at most kFastMaxThreads (1 where the count is unknown).
int FastDefaultThreads();

struct FastCell {
    int x = 0;
    int y = 0;
};

struct FastResult {
    int answers = 0;
    bool limitReached = false;  // maxAnswers answers were found, there may be more
    bool stopped = false;       // the stop callback ended the count early
    bool malformed = false;     // a clue no picture can have (run of length 0 or colour 0)
    bool learned = false;       // the learning layer decided the count
    int width = 0;
    int height = 0;
    std::vector<uint8_t> answer;           // the drawing if it was found, else the first answer
    bool drawingFound = false;             // the answer is the user's drawing
    std::vector<FastCell> differingCells;  // cells not of one colour in every answer found
    std::vector<std::vector<uint8_t>> keptAnswers;  // up to keepAnswers of them, row-major
    // How much work it took: lines solved, cells probed, search branches tried.
    long linesSolved = 0;
    long probes = 0;
    long branches = 0;
};

// Counts the answers of the model's clues; reads only the clue lines and DrawSize. Clues that
// are all empty have one answer, the blank picture.
// Returns 0 for no answer, 1 for one, 2 for several (as far as the count went).
int FastAnalyse(const Model& model, const FastOptions& options, FastResult& result);

// The working layer (shown) as a drawing for FastOptions.
std::vector<uint8_t> FastDrawingOf(const Model& model);

// Writes the result's answer into the working layer as the analysis leaves it (shown, mark,
// picture; the player's progress stays); with no answer the working layer stays as it is.
void FastShowResult(Model& model, const FastResult& result);

// "答えなし", "答えはひとつだけ", "答えは %d 個あり" or, for a count cut short by its limit
// or a stop, "答えは %d 個以上あり"; "解析中止" when a stop came before the first answer.
std::string FastStatusText(const FastResult& result);

}  // namespace vanoria
