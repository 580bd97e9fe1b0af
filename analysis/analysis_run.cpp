// One analysis run and the analysis command that repeats runs to count the answers.
#include "analysis/analysis_run.h"

#include <cstdio>

#include "analysis/answer_store.h"
#include "analysis/fast/fast_analysis_command.h"
#include "analysis/line_solver.h"
#include "analysis/search.h"
#include "model/clues.h"
#include "model/text_tokens.h"

namespace vanoria {

namespace {

// Runs the analysis command, which repeats single runs to count the answers of a puzzle.
// AnalysisCommand begins each run, calls the engine, lets TakeResult store the answer and update a
// Count, and ends the run; ReportEnd then words the total. AnalyzePuzzle is the default engine: it
// clears the working cells, tries line logic and then search. The runs share the answer store,
// which tells the next run whether to look for another answer, and state.stopRequest, which ends
// the count early.
struct AlgorithmEntry {
    int menuId;
    int algorithm;
    const char* name;
};

// The algorithm menu. The first row is what an unknown id selects; another engine adds its row.
constexpr AlgorithmEntry kAlgorithms[] = {
    {kMenuAlgorithmAuto, kAlgorithmAuto, "自動"},
    {kMenuAlgorithmSequential, kAlgorithmSequential, "順次"},
    {kMenuAlgorithmExtended, kAlgorithmExtended, "拡張順次"},
    {kMenuAlgorithmFast, kAlgorithmFast, "高速"},
};

// Clears what the solver derived for each clue number and sums the line's total anew. It leaves
// shownFixed alone, so the previous result stays there until KeepResult overwrites it.
void ResetLines(LineSet& set, int lines) {
    for (int i = 0; i < lines; ++i) {
        NumLine& line = set.lines[i];
        int total = 0;
        for (int k = 0; k < line.count; ++k) {
            NumItem& it = line.items[k];
            total += it.number;
            it.minStart = it.maxEnd = 0;
            it.sumBefore = it.sumAfter = 0;
            it.fixed = 0;
        }
        line.total = int16_t(total);
    }
}

// Only the colours come back; the marks stay as the run left them.
void RestoreStoredAnswer(Model& model) {
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) {
            DrawCell& cell = model.Cell(x, y);
            cell.shown = cell.beforeCalc;
        }
}

int SolveAndSearch(Model& model, AnalysisState& state, int findOther) {
    if (!ComputeTotals(model)) return kRunNoAnswer;
    PrepareSolver(model, state);
    int contradiction = 0;
    // Passes repeat until one returns zero; only then is it worth asking whether logic alone has
    // met the clues.
    while (LineSolvePass(model, state, 0, nullptr, nullptr, contradiction)) {
    }
    if (CluesSatisfied(model)) return kRunUniqueByLogic;
    const Chooser chooser = SelectChooser(model, state);
    // A search that returns zero becomes kRunNoAnswer whatever the cause, which is why TakeResult
    // looks at stopRequest before it announces that there is no answer.
    return SearchAnswer(model, state, findOther, 0, 0, chooser) ? kRunFoundBySearch : kRunNoAnswer;
}

// The format must suit the word: with one it takes a string and then a number, with a null word
// just the number. Longer text is cut to fit the buffer.
void SetCountText(AnalysisHost& host, const char* format, const char* word, int count) {
    char text[128];
    if (word)
        std::snprintf(text, sizeof text, format, word, count);
    else
        std::snprintf(text, sizeof text, format, count);
    host.SetStatusText(text);
}

// The running count as the dialog follows it.
struct Count {
    int count = 0;
    // The index of the run last taken in, from 0, so 1 or more means that at least two runs were
    // made.
    int last = 0;
    int lastResult = kRunNoAnswer;
    int32_t shownDifficulty = 0;
    bool finished = false;
};

// The refusals that come before a run: solving mode, and a command chosen during a run.
bool Refused(Model& model, AnalysisState& state) {
    AnalysisHost& host = *state.host;
    if (host.CurrentMode() == kModeSolving) {
        host.ShowMessage(kTextSolvingRefused);
        return true;
    }
    if (model.analysisRunning) {
        // A second command during a run acts as a request to stop it; the run in progress ends the
        // count itself.
        state.stopRequest = 1;
        host.SetStopButtonText(kTextClose);
        return true;
    }
    return false;
}

void TakeResult(Model& model, AnalysisState& state, int result, int findOther,
                int32_t runDifficulty, int i, Count& c) {
    AnalysisHost& host = *state.host;
    c.lastResult = result;
    if (result == kRunNoAnswer) {
        // A stopped search proves nothing; the end of the count says what is known.
        if (!state.stopRequest) host.SetStatusText(findOther ? kTextNoOtherAnswer : kTextNoAnswer);
        const int index = ShowChosenAnswer(model);
        c.count = AnswerCount(model);
        c.last = i;
        c.shownDifficulty = c.count > 0 ? AnswerDifficulty(model, index) : runDifficulty;
        // The store is emptied at the end of a count; its answers stay for the aids.
        state.keptAnswers = StoredAnswers(model, kKeptAnswersMax);
        AnswerStoreClear(model);
        host.InvalidateWholeView();
        host.InvalidatePictureView();
        c.finished = true;
    } else if (result == kRunUniqueByLogic) {
        host.SetStatusText(kTextUnique);
        AddAnswer(model, runDifficulty);
        const int index = ShowChosenAnswer(model);
        c.shownDifficulty = AnswerDifficulty(model, index);
        c.count = AnswerCount(model);
        c.last = i;
        // Kept as every other end of a count keeps its answers: drawing may start from it.
        state.keptAnswers = StoredAnswers(model, kKeptAnswersMax);
        AnswerStoreClear(model);
        c.finished = true;
    } else {
        host.SetStatusText(findOther ? kTextOtherAnswer : kTextFirstAnswer);
        AddAnswer(model, runDifficulty);
        c.count = AnswerCount(model);
        c.last = i;
        c.shownDifficulty = runDifficulty;
    }
}

// A stopped count, or one that used up its runs, knows a lower bound only.
void ReportEnd(AnalysisState& state, const Count& c) {
    AnalysisHost& host = *state.host;
    // If the stop came with an answer found in the first run, neither branch applies and the text
    // set by TakeResult stays.
    if (state.stopRequest) {
        if (c.count == 0) {
            host.SetStatusText(kTextStop);
        } else if (c.last >= 1 || c.lastResult == kRunNoAnswer) {
            SetCountText(host, kTextAtLeastAnswers, nullptr, c.count);
            host.SetDifficultyText(c.shownDifficulty);
        }
        return;
    }
    // One answer in run 0 and none in run 1 proves uniqueness by search. A count that ended in run
    // 0 keeps the text it already has.
    if (c.count == 1 && c.last >= 1) {
        host.SetStatusText(kTextUniqueBySearch);
        host.SetDifficultyText(c.shownDifficulty);
    } else if (c.count >= 2) {
        // With calcTurn 3 and three different answers the count is not finished, so the text says
        // at least 3; with calcTurn 4 and a fourth run that finds none, it gives 3 as exact.
        SetCountText(host, c.finished ? kTextAnswers : kTextAtLeastAnswers, nullptr, c.count);
        host.SetDifficultyText(c.shownDifficulty);
    }
}

}  // namespace

void BeginCountRun(Model& model, AnalysisState& state, int found) {
    AnalysisHost& host = *state.host;
    model.analysisRunning = 1;
    state.stopRequest = 0;
    host.SetStopButtonText(kTextStop);
    if (!host.IsResultDialogOpen()) host.OpenResultDialog();
    // The snapshot must come before the engine runs, because PrepareRun clears the working cells.
    SnapshotBeforeCalc(model);
    SetCountText(host, "%s ( 現在 %d 個 )", kTextCalculating, found);
}

void PrepareRun(Model& model, AnalysisState& state) {
    state.passedStored = 0;
    state.difficulty = 0;
    ClearCells(model, ClearVariant::ClearWorking);
    ResetLines(model.XLines, model.DrawSize.x);
    ResetLines(model.YLines, model.DrawSize.y);
    state.host->RepaintPictureGrid();
}

// What a run found stays in the working layer and the chosen answer goes to the picture. The
// progress layer and the done marks of the numbers are the player's alone: written here, they
// would make a puzzle analysed and saved by its maker open solved in solving mode.
void FinishRun(Model& model) {
    model.analysisShown = 1;
}

void EndCountRun(Model& model, AnalysisState& state) {
    model.analysisRunning = 0;
    state.host->SetStopButtonText(kTextClose);
}

int AnalyzePuzzle(Model& model, AnalysisState& state, int findOther, int32_t& difficulty) {
    AnalysisHost& host = *state.host;
    host.SetDifficultyText(0);
    PrepareRun(model, state);
    host.BeginCellPainting();
    const int result = SolveAndSearch(model, state, findOther);
    host.EndCellPainting();
    // When no other answer turns up, the working cells hold no answer, so the earlier colours
    // return. This must precede FinishRun, which copies the shown cells into the progress layer.
    if (findOther && result == kRunNoAnswer) RestoreStoredAnswer(model);
    host.SetDifficultyText(state.difficulty);
    FinishRun(model);
    difficulty = state.difficulty;
    return result;
}

namespace {

// The step-by-step count: run after run until no other answer, a stop or calcTurn runs.
void CountByRuns(Model& model, AnalysisState& state) {
    AnalysisHost& host = *state.host;
    TakeBeforeSnapshot(model);
    const RunEngine engine = state.engine ? state.engine : AnalyzePuzzle;
    Count c;
    int runs = 0;
    for (int i = 0; i < state.calcTurn; ++i) {
        if (Refused(model, state)) return;
        BeginCountRun(model, state, c.count);
        const int findOther = AnswerStoreFindOther(model);
        int32_t runDifficulty = 0;
        const int result = engine(model, state, findOther, runDifficulty);
        ++runs;
        TakeResult(model, state, result, findOther, runDifficulty, i, c);
        if (state.stopRequest) c.finished = true;
        EndCountRun(model, state);
        if (c.finished) break;
        // A dialog closed during the count, or a closing program, stops the count here; the
        // program goes on (and closes the normal way, with its save prompt).
        if (!host.IsResultDialogOpen() || state.programClosing) {
            state.stopRequest = 1;
            break;
        }
    }
    state.outcome = {c.count, runs, !c.finished && !state.stopRequest, state.stopRequest};
    ReportEnd(state, c);
    state.stopRequest = 0;
}

}  // namespace

void AnalysisCommand(Model& model, AnalysisState& state) {
    AnalysisHost& host = *state.host;
    if (state.calcTurn < kCalcTurnMin) state.calcTurn = kCalcTurnDefault;
    // A refused command takes no snapshot: it would keep a solving state or a half-solved grid
    // as "the user's picture" for the next count.
    if (Refused(model, state)) return;
    state.work = {};
    host.BeginWork();
    if (state.algorithm == kAlgorithmFast)
        FastAnalysisCommand(model, state);
    else
        CountByRuns(model, state);
    host.EndWork(state.work);
}

// Ignored during a run, so that a count does not change its algorithm midway. An id missing from
// the table selects the first row.
void SetAlgorithm(Model& model, AnalysisState& state, int menuId) {
    if (model.analysisRunning) return;
    const AlgorithmEntry* chosen = &kAlgorithms[0];
    for (const AlgorithmEntry& entry : kAlgorithms)
        if (entry.menuId == menuId) chosen = &entry;
    state.algorithm = chosen->algorithm;
    state.host->CheckAlgorithmItem(menuId);
    state.host->SetAlgorithmText(chosen->name);
}

const char* AlgorithmName(int algorithm) {
    for (const AlgorithmEntry& entry : kAlgorithms)
        if (entry.algorithm == algorithm) return entry.name;
    return kAlgorithms[0].name;
}

// Empty text is accepted and keeps the present value. Text that is no number or out of range
// returns 0 and also changes nothing.
int AcceptCalcTurnText(AnalysisState& state, std::string_view text) {
    if (text.empty()) return 1;
    int ok = 0;
    const int32_t value = ParseDecimal(text, ok);
    if (!ok || value < kCalcTurnMin || value > kCalcTurnMax) return 0;
    state.calcTurn = value;
    return 1;
}

}  // namespace vanoria
