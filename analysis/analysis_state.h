// The state of the automatic analysis that outlives a single call: logs, flags, settings.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/analysis_host.h"
#include "analysis/undo_log.h"

namespace vanoria {

// Algorithm settings.
constexpr int kAlgorithmAuto = 0;
constexpr int kAlgorithmSequential = 1;
constexpr int kAlgorithmExtended = 2;
// The fast engine counts all answers in one run and gives no difficulty.
constexpr int kAlgorithmFast = 3;

constexpr int kCalcTurnDefault = 32;
constexpr int kCalcTurnMin = 2;
constexpr int kCalcTurnMax = 32767;
// Answers kept for showing one by one; a count may go on far beyond them.
constexpr int kKeptAnswersMax = 64;

struct SearchFrame;
struct Model;
struct AnalysisState;

// One analysis run (AnalyzePuzzle, or another engine with the same results).
using RunEngine = int (*)(Model& model, AnalysisState& state, int findOther, int32_t& difficulty);

// What the last analysis command reported, for tools that have no dialog to read.
struct AnalysisOutcome {
    int answers = 0;       // answers known when the command ended
    int runs = 0;          // runs it made
    int limitReached = 0;  // every one of calcTurn runs found an answer
    int stopped = 0;       // a stop request ended the count early
};

struct AnalysisState {
    AnalysisHost* host = nullptr;

    UndoLog<ItemLogEntry> itemLog;
    UndoLog<CellLogEntry> cellLog;

    int32_t difficulty = 0;
    int passedStored = 0;
    int stopRequest = 0;
    // Set by the host when the program itself is closing: the count stops after its run and
    // the close goes on.
    int programClosing = 0;

    int algorithm = kAlgorithmAuto;
    int calcTurn = kCalcTurnDefault;
    int fastThreads = 0;  // the fast engine's threads; 0 takes the machine's cores
    // The run the command repeats; nullptr means AnalyzePuzzle.
    RunEngine engine = nullptr;
    AnalysisOutcome outcome;
    AnalysisWork work;  // of the command under way, or of the last one
    // The answers of the last complete count (row-major colours, in the order found), kept
    // after the answer store is emptied, for showing them one by one.
    std::vector<std::vector<uint8_t>> keptAnswers;

    // The search's levels, kept between runs so that a deep search does not allocate again.
    std::vector<SearchFrame> searchFrames;

    explicit AnalysisState(AnalysisHost& h);
    AnalysisState(const AnalysisState&) = delete;
    AnalysisState& operator=(const AnalysisState&) = delete;
    ~AnalysisState();
};

// The pump: lets the host run and returns the stop request (which the host may have raised).
inline int PumpMessages(AnalysisState& state) {
    state.host->NoteWork(state.work);
    if (state.host->PumpMessages()) state.stopRequest = 1;
    return state.stopRequest;
}

// The program is closing: stop a running count; the command returns after the current run and
// the host goes on with its close (and clears programClosing if the close is cancelled).
inline void RequestProgramClose(AnalysisState& state) {
    state.programClosing = 1;
    state.stopRequest = 1;
}

}  // namespace vanoria
