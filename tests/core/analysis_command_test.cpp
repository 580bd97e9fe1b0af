// The analysis command: status sequences, counting limits, stopping, refusals and settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/analysis_run.h"
#include "analysis/answer_store.h"
#include "analysis/line_solver.h"
#include "analysis_test_support.h"

namespace vanoria {
namespace {

using test::Rows;
using Texts = std::vector<std::string>;

// Runs AnalysisCommand on small puzzles and checks the status texts it reports, the counters in
// the outcome and the cells it leaves in the model. The command takes its algorithm and limit from
// the state and reports through a recording host, whose message pump and status callback let a
// test stop, re-enter or close things in the middle of a count. Clues are made from a picture that
// is then usually erased, so the solver starts from clues alone. Found answers outlast a command,
// which lets the next one continue a count cut short by the limit. This puzzle has one answer,
// reached by line solving without a search.
const Rows kByLogic = {"20101", "20111", "22202", "20100", "20211"};
// Has one answer too, but line solving stops short of it, so a search finds it and a second run
// has to show that there is no other.
const Rows kBySearch = {"02000", "00010", "00021", "01102", "22100"};
// Has exactly three answers, so a limit of 2 cuts the count short and a limit of 32 does not.
const Rows kThree = {"02012", "00100", "22100", "21210", "00001"};

std::string Calculating(int count) {
    return "計算中 ( 現在 " + std::to_string(count) + " 個 )";
}

class AnalysisCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(ModelAllocate(model), 1);
        host.model = &model;
    }
    // The clues of `rows`; with keepPicture the picture stays in shown as the user drew it.
    void Puzzle(const Rows& rows, bool keepPicture = false) {
        test::MakePuzzle(model, rows);
        // A drawing that happens to be an answer is preferred to the first one found when the
        // count ends, so it is erased unless a test is about that.
        if (!keepPicture) ClearCells(model, ClearVariant::ClearWorking);
    }
    // Reads the picture layer, while ShownRows reads the shown one; tests compare the two to see
    // that the command left them equal. ShownRows serves here just to get rows of the right size,
    // and its characters are then overwritten.
    Rows PictureRows() {
        Rows rows = test::ShownRows(model);
        for (int y = 0; y < model.DrawSize.y; ++y)
            for (int x = 0; x < model.DrawSize.x; ++x)
                rows[y][x] = "0123456789abcdef"[model.Cell(x, y).picture];
        return rows;
    }

    test::RecordingHost host;
    Model model;
    // Declared after host, because members are constructed in this order and the state is built
    // with the host.
    AnalysisState state{host};
};

struct SequenceCase {
    const char* name;
    Rows picture;
    int calcTurn;
    Texts statuses;
    int answers;
    int limitReached;
};

TEST_F(AnalysisCommandTest, StatusSequences) {
    // A run finds one more answer or shows that there is none, and the running text before it
    // gives the number found so far. Three answers therefore take four runs. With limit 2 no run
    // follows the second answer, so the result is a lower bound. Line logic proves its answer
    // unique, so that case needs a single run.
    const SequenceCase cases[] = {
        {"logic", kByLogic, 32, {Calculating(0), "答えはひとつだけ"}, 1, 0},
        {"search",
         kBySearch,
         32,
         {Calculating(0), "最初の答えあり", Calculating(1), "ほかの答えなし",
          "答えはひとつだけ(背理法)"},
         1,
         0},
        {"three",
         kThree,
         32,
         {Calculating(0), "最初の答えあり", Calculating(1), "ほかの答えあり", Calculating(2),
          "ほかの答えあり", Calculating(3), "ほかの答えなし", "答えは 3 個あり"},
         3,
         0},
        {"three, limit 2",
         kThree,
         2,
         {Calculating(0), "最初の答えあり", Calculating(1), "ほかの答えあり",
          "答えは 2 個以上あり"},
         2,
         1},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers stored for the previous puzzle must not be carried into the count of this one.
        AnswerStoreClear(model);
        host.statuses.clear();
        host.answers.clear();
        Puzzle(c.picture);
        state.calcTurn = c.calcTurn;
        AnalysisCommand(model, state);
        EXPECT_EQ(host.statuses, c.statuses);
        EXPECT_EQ(state.outcome.answers, c.answers);
        EXPECT_EQ(state.outcome.limitReached, c.limitReached);
        EXPECT_EQ(host.buttonText, "閉じる");
        // A running flag left up would turn the next command into a stop request and make
        // SetAlgorithm refuse changes.
        EXPECT_EQ(model.analysisRunning, 0);
        EXPECT_EQ(state.stopRequest, 0);
        for (const Rows& answer : host.answers) EXPECT_TRUE(test::MatchesClues(model, answer));
        // A finished count goes back to the first answer. One cut by the limit stays on the last
        // answer found, as the next test checks, so it is left out here.
        if (!c.limitReached) {
            EXPECT_EQ(PictureRows(), host.answers.front());
        }
    }
}

TEST_F(AnalysisCommandTest, ALimitedCountGoesOnWithTheNextCommand) {
    Puzzle(kThree);
    state.calcTurn = 2;
    AnalysisCommand(model, state);
    EXPECT_EQ(host.status, "答えは 2 個以上あり");
    // 1 means that the store is set to look for a further answer; it falls to 0 once the count is
    // complete.
    EXPECT_EQ(AnswerStoreFindOther(model), 1);
    const Rows second = host.answers.back();
    EXPECT_EQ(test::ShownRows(model), second);
    host.statuses.clear();
    AnalysisCommand(model, state);
    // The first run of the second command starts after the second answer; the running text
    // counts this command's answers, the total includes the earlier ones.
    EXPECT_EQ(host.statuses, (Texts{Calculating(0), "ほかの答えあり", Calculating(3),
                                    "ほかの答えなし", "答えは 3 個あり"}));
    // Only the statuses were cleared between the commands, so three recorded answers mean that the
    // second command found one and did not repeat the earlier two.
    EXPECT_EQ(host.answers.size(), 3u);
    EXPECT_NE(host.answers[2], second);
    EXPECT_EQ(AnswerStoreFindOther(model), 0);
}

TEST_F(AnalysisCommandTest, UnequalTotalsHaveNoAnswer) {
    Puzzle(kByLogic);
    // Makes the row total one larger than the column total. No picture can satisfy both, so the
    // command reports this without a search.
    model.Row(0).items[0].number += 1;
    AnalysisCommand(model, state);
    EXPECT_EQ(host.statuses, (Texts{Calculating(0), "答えなし"}));
    EXPECT_EQ(state.outcome.answers, 0);
}

TEST_F(AnalysisCommandTest, NoAnswerBringsBackTheUsersPicture) {
    for (int algorithm : {kMenuAlgorithmAuto, kMenuAlgorithmFast}) {
        SCOPED_TRACE(algorithm);
        SetAlgorithm(model, state, algorithm);
        // Balanced totals, but a run of three in the top row over columns 0, 1 and 3.
        Puzzle({"11010", "00000", "00000", "00000", "00000"}, true);
        // The drawn row has runs of 2 and 1. Joining them into one run of 3 keeps the total at 3,
        // so comparing totals finds nothing and the solver itself has to meet the contradiction.
        model.Row(0).count = 1;
        model.Row(0).items[0].number = 3;
        ASSERT_EQ(ComputeTotals(model), 1);
        const Rows drawn = test::ShownRows(model);
        AnalysisCommand(model, state);
        EXPECT_EQ(host.status, "答えなし");
        EXPECT_EQ(test::ShownRows(model), drawn);
        EXPECT_EQ(PictureRows(), drawn);
    }
}

// The fast algorithm counts in one run: the texts, the limit and what it leaves.
TEST_F(AnalysisCommandTest, TheFastAlgorithmCountsInOneRun) {
    struct Case {
        const char* name;
        Rows picture;
        int calcTurn;
        const char* status;
        int answers;
        int limitReached;
    } cases[] = {
        {"one", kByLogic, 32, "答えはひとつだけ", 1, 0},
        {"three", kThree, 32, "答えは 3 個あり", 3, 0},
        {"three, limit 2", kThree, 2, "答えは 2 個以上あり", 2, 1},
    };
    SetAlgorithm(model, state, kMenuAlgorithmFast);
    EXPECT_EQ(host.algorithmName, "高速");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.statuses.clear();
        Puzzle(c.picture);
        state.calcTurn = c.calcTurn;
        AnalysisCommand(model, state);
        EXPECT_EQ(host.statuses, (Texts{Calculating(0), c.status}));
        EXPECT_EQ(host.difficulty, kNoDifficulty);
        EXPECT_EQ(host.buttonText, "閉じる");
        EXPECT_EQ(state.outcome.answers, c.answers);
        EXPECT_EQ(state.outcome.runs, 1);
        EXPECT_EQ(state.outcome.limitReached, c.limitReached);
        EXPECT_EQ(model.analysisRunning, 0);
        EXPECT_EQ(model.analysisShown, 1);
        // The answer is in the working layer and the picture, and the next count starts
        // afresh; the player's progress layer stays empty.
        const Rows shown = test::ShownRows(model);
        EXPECT_TRUE(test::MatchesClues(model, shown));
        EXPECT_EQ(PictureRows(), shown);
        for (int y = 0; y < model.DrawSize.y; ++y)
            for (int x = 0; x < model.DrawSize.x; ++x) {
                const DrawCell& cell = model.Cell(x, y);
                EXPECT_EQ(cell.progress, 0);
                EXPECT_EQ(cell.mark, cell.shown == 0);
            }
        EXPECT_EQ(AnswerStoreFindOther(model), 0);
        EXPECT_EQ(model.Row(0).items[0].shownFixed, 0);  // done marks are the player's
    }
    // Back to a run-by-run count with its difficulty.
    SetAlgorithm(model, state, kMenuAlgorithmAuto);
    state.calcTurn = 32;
    AnalysisCommand(model, state);
    EXPECT_EQ(host.status, "答えは 3 個あり");
    EXPECT_EQ(state.outcome.runs, 4);
    EXPECT_NE(host.difficulty, kNoDifficulty);
}

// The pump's stop request ends a fast count; a stop before the first answer claims nothing.
// Every engine leaves the progress layer and the done marks as the player left them: the answer
// goes to the working layer and the picture only, so a maker's analysed puzzle does not open
// solved for a player.
TEST_F(AnalysisCommandTest, TheAnswerStaysOutOfThePlayersProgress) {
    const std::pair<int, const char*> engines[] = {{kMenuAlgorithmAuto, "auto"},
                                                   {kMenuAlgorithmSequential, "sequential"},
                                                   {kMenuAlgorithmExtended, "extended"},
                                                   {kMenuAlgorithmFast, "fast"}};
    for (const Rows& rows : {kByLogic, kBySearch, kThree}) {
        for (const auto& [menuId, name] : engines) {
            SCOPED_TRACE(name);
            Puzzle(rows);
            // What a player did: a colour, a blank mark, a number marked done, nothing else.
            model.Cell(0, 0).progress = 3;
            model.Cell(1, 0).progressMark = 1;
            model.Column(0).items[0].shownFixed = 1;
            SetAlgorithm(model, state, menuId);
            state.calcTurn = 32;
            AnalysisCommand(model, state);
            ASSERT_GE(state.outcome.answers, 1);
            EXPECT_EQ(PictureRows(), test::ShownRows(model));
            for (int y = 0; y < model.DrawSize.y; ++y)
                for (int x = 0; x < model.DrawSize.x; ++x) {
                    const DrawCell& cell = model.Cell(x, y);
                    EXPECT_EQ(cell.progress, x == 0 && y == 0 ? 3 : 0) << x << "," << y;
                    EXPECT_EQ(cell.progressMark, x == 1 && y == 0 ? 1 : 0) << x << "," << y;
                }
            for (const LineSet* set : {&model.XLines, &model.YLines})
                for (int i = 0; i < set->lineCount; ++i)
                    for (int k = 0; k < set->lines[i].count; ++k)
                        EXPECT_EQ(set->lines[i].items[k].shownFixed,
                                  set == &model.XLines && i == 0 && k == 0);
            model.Cell(0, 0).progress = 0;
            model.Cell(1, 0).progressMark = 0;
            model.Column(0).items[0].shownFixed = 0;
        }
    }
}

// The pump's stop request ends a fast count; a stop before the first answer claims nothing.
TEST_F(AnalysisCommandTest, AStoppedFastCountClaimsNoAnswerItDidNotFind) {
    // One cell in each row and column allows 50! answers, far too many to count, so the stop has
    // to end the command.
    constexpr int kSide = 50;  // a diagonal line: every permutation of it is an answer
    Rows diagonal(kSide, std::string(kSide, '0'));
    for (int i = 0; i < kSide; ++i) diagonal[i][i] = '1';
    // Raised before the command starts, so the stop is already waiting when the host is first
    // asked.
    volatile std::sig_atomic_t stop = 1;
    host.stopFlag = &stop;
    Puzzle(diagonal);
    SetAlgorithm(model, state, kMenuAlgorithmFast);
    state.calcTurn = kCalcTurnMax;
    AnalysisCommand(model, state);
    EXPECT_EQ(host.status, "解析中止");
    EXPECT_EQ(state.outcome.answers, 0);
    EXPECT_EQ(state.stopRequest, 0);
    EXPECT_EQ(model.analysisRunning, 0);
    EXPECT_EQ(host.buttonText, "閉じる");
}

// Whichever algorithm counts, a stop before the first answer is found claims no answer, and
// the user's drawing comes back.
TEST_F(AnalysisCommandTest, AStopBeforeTheFirstAnswerClaimsNothing) {
    constexpr int kSide = 50;
    Rows diagonal(kSide, std::string(kSide, '0'));
    for (int i = 0; i < kSide; ++i) diagonal[i][i] = '1';
    Rows drawn = diagonal;
    // Swapping two rows still leaves one cell in each row and column. The drawing is thus a true
    // answer, and even so the stopped count must not claim it.
    std::swap(drawn[0], drawn[1]);  // another answer, drawn by the user
    volatile std::sig_atomic_t stop = 1;
    host.stopFlag = &stop;
    for (int algorithm : {kMenuAlgorithmAuto, kMenuAlgorithmSequential, kMenuAlgorithmExtended,
                          kMenuAlgorithmFast}) {
        SCOPED_TRACE(algorithm);
        AnswerStoreClear(model);
        SetAlgorithm(model, state, algorithm);
        Puzzle(diagonal);
        test::DrawPicture(model, drawn);
        host.statuses.clear();
        AnalysisCommand(model, state);
        EXPECT_EQ(host.status, "解析中止");
        // Looks through the whole sequence and not just the last text: a stopped search has not
        // shown that there is no answer, so it must not say so even in passing.
        EXPECT_EQ(std::count(host.statuses.begin(), host.statuses.end(), "答えなし"), 0);
        EXPECT_EQ(state.outcome.answers, 0);
        // A stop and a reached limit both end a count early, and the outcome keeps them apart.
        EXPECT_EQ(state.outcome.stopped, 1);
        EXPECT_EQ(state.outcome.limitReached, 0);
        EXPECT_EQ(state.stopRequest, 0);
        EXPECT_EQ(test::ShownRows(model), drawn);
        EXPECT_EQ(PictureRows(), drawn);
    }
}

// With the fast algorithm too, a drawing that is one of the answers stays in the picture.
TEST_F(AnalysisCommandTest, TheFastCountKeepsTheUsersAnswer) {
    SetAlgorithm(model, state, kMenuAlgorithmFast);
    Puzzle(kThree);
    AnalysisCommand(model, state);
    const Rows first = test::ShownRows(model);
    SetAlgorithm(model, state, kMenuAlgorithmAuto);
    AnalysisCommand(model, state);
    // The fast count before this recorded nothing in host.answers; these three come from the
    // automatic algorithm.
    ASSERT_EQ(host.answers.size(), 3u);
    SetAlgorithm(model, state, kMenuAlgorithmFast);
    // The loop walks the host's own list while commands run inside it. That works because the fast
    // algorithm adds no entries, which would invalidate the iterators.
    for (const Rows& answer : host.answers) {
        SCOPED_TRACE(::testing::PrintToString(answer));
        test::DrawPicture(model, answer);
        AnalysisCommand(model, state);
        EXPECT_EQ(host.status, "答えは 3 個あり");
        EXPECT_EQ(test::ShownRows(model), answer);
        EXPECT_EQ(PictureRows(), answer);
    }
    // A drawing that is no answer gives way to the first one.
    test::DrawPicture(model, Rows(5, "11111"));
    AnalysisCommand(model, state);
    EXPECT_EQ(test::ShownRows(model), first);
}

TEST_F(AnalysisCommandTest, AResultDialogClosedDuringAFastCountStopsIt) {
    constexpr int kSide = 50;
    Rows diagonal(kSide, std::string(kSide, '0'));
    for (int i = 0; i < kSide; ++i) diagonal[i][i] = '1';
    Puzzle(diagonal);
    SetAlgorithm(model, state, kMenuAlgorithmFast);
    state.calcTurn = kCalcTurnMax;
    // The first status text comes before the count, so the dialog is already closed when counting
    // begins.
    host.onStatus = [this](const std::string&) { host.dialogOpen = 0; };
    AnalysisCommand(model, state);
    EXPECT_EQ(host.status, "解析中止");
    EXPECT_LT(state.outcome.answers, kCalcTurnMax);
    EXPECT_EQ(state.stopRequest, 0);
    EXPECT_EQ(model.analysisRunning, 0);
}

TEST_F(AnalysisCommandTest, TheUsersOwnAnswerIsShownAtTheEnd) {
    // Find the answers once, then draw the third and count again.
    Puzzle(kThree);
    AnalysisCommand(model, state);
    ASSERT_EQ(host.answers.size(), 3u);
    const Rows third = host.answers[2];
    host.answers.clear();
    // Drawn after the first count is complete, so the second command counts from the start and
    // must end on this drawing and not on the first answer.
    test::DrawPicture(model, third);
    AnalysisCommand(model, state);
    EXPECT_EQ(host.status, "答えは 3 個あり");
    EXPECT_EQ(test::ShownRows(model), third);
    EXPECT_EQ(PictureRows(), third);
}

TEST_F(AnalysisCommandTest, AChangedColourTableShowsTheFirstAnswer) {
    Puzzle(kThree);
    AnalysisCommand(model, state);
    const Rows first = host.answers[0], third = host.answers[2];
    host.answers.clear();
    test::DrawPicture(model, third);
    TakeBeforeSnapshot(model);  // the snapshot keeps the old colour table
    // The exclusive or is certain to change the entry. The drawing still matches the clues, but
    // its colours no longer agree with the snapshot, so it is not taken as the user's answer.
    model.ColorTable[5] ^= 0x10;
    AnalysisCommand(model, state);
    EXPECT_EQ(test::ShownRows(model), first);
}

TEST_F(AnalysisCommandTest, AnAnswerOfLineLogicClearsSearchMarks) {
    Puzzle(kByLogic);
    // Stands for a mark left by an earlier search. Line logic alone solves this puzzle, so the
    // command has to clear the mark although it does not search.
    model.Cell(0, 0).searchMark = 1;
    AnalysisCommand(model, state);
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) EXPECT_EQ(model.Cell(x, y).searchMark, 0);
}

// A host whose pump runs the analysis command again, as a second menu choice would.
struct ReenteringHost : test::RecordingHost {
    Model* target = nullptr;
    AnalysisState* state = nullptr;
    int pumps = 0;
    // Pumps are counted from 1, so -1 never matches and the host does not re-enter until a test
    // sets a number. The same value switches off closeDialogAtAnswer.
    int reenterAt = -1;
    int closeDialogAtAnswer = -1;
    std::string buttonDuringReentry;
    int PumpMessages() override {
        // The equality holds for one pump, so the command is re-entered once. The pump itself
        // returns 0 and asks for no stop; the stop comes from the nested command alone.
        if (++pumps == reenterAt) {
            AnalysisCommand(*target, *state);
            // Copied at once, because the outer command sets the button text again when it ends.
            buttonDuringReentry = buttonText;
        }
        return 0;
    }
    void SetStatusText(const char* text) override {
        test::RecordingHost::SetStatusText(text);
        if (int(answers.size()) == closeDialogAtAnswer) dialogOpen = 0;
    }
};

class AnalysisStopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(ModelAllocate(model), 1);
        host.model = &model;
        // The nested command must get the same model and state as the outer one, since the running
        // flag is in the model and the stop request in the state.
        host.target = &model;
        host.state = &state;
    }
    ReenteringHost host;
    Model model;
    AnalysisState state{host};
};

TEST_F(AnalysisStopTest, ASecondCommandStopsTheFirst) {
    test::MakePuzzle(model, kThree);
    ClearCells(model, ClearVariant::ClearWorking);
    // Count the pumps of the first run, then stop the second run at its first pump.
    AnalysisState probe(host);
    host.pumps = 0;
    int32_t d;
    AnalyzePuzzle(model, probe, 0, d);
    host.reenterAt = host.pumps + 1;
    host.pumps = 0;
    // The trial run used the same model. Its stored answer and painted cells have to go, or the
    // command would not repeat the run whose pumps were counted.
    AnswerStoreClear(model);
    ClearCells(model, ClearVariant::ClearWorking);
    AnalysisCommand(model, state);
    EXPECT_EQ(host.buttonDuringReentry, "閉じる");
    // The stopped second run proves nothing: one answer is known, there may be more.
    EXPECT_EQ(host.statuses,
              (Texts{Calculating(0), "最初の答えあり", Calculating(1), "答えは 1 個以上あり"}));
    EXPECT_EQ(state.stopRequest, 0);
    EXPECT_EQ(model.analysisRunning, 0);
    EXPECT_EQ(test::ShownRows(model), host.answers[0]);
}

TEST_F(AnalysisStopTest, StoppingTheSearchLeavesTheLineSolvedGrid) {
    test::MakePuzzle(model, kBySearch);
    ClearCells(model, ClearVariant::ClearWorking);
    // The grid after the first line solving, by the solver alone.
    AnalysisState probe(host);
    ComputeTotals(model);
    PrepareSolver(model, probe);
    int contradiction = 0;
    // Repeats the pass until it reports no more progress, which gives the grid the stopped command
    // is expected to leave.
    while (LineSolvePass(model, probe, 0, nullptr, nullptr, contradiction)) {
    }
    const Rows solved = test::ShownRows(model);
    // The test needs a puzzle that line solving cannot finish; otherwise the command would end
    // before any search could take up the stop.
    ASSERT_FALSE(test::MatchesClues(model, solved));
    ClearCells(model, ClearVariant::ClearWorking);
    host.pumps = 0;
    // A stop during the first line solving is taken up by the search that follows it.
    host.reenterAt = 1;
    AnalysisCommand(model, state);
    EXPECT_EQ(host.statuses, (Texts{Calculating(0), "解析中止"}));
    EXPECT_EQ(state.outcome.stopped, 1);
    // There was no drawing to bring back, so the partly solved grid stays.
    EXPECT_EQ(test::ShownRows(model), solved);
}

TEST_F(AnalysisStopTest, AClosedDialogStopsTheCountInsteadOfEndingTheProgram) {
    test::MakePuzzle(model, kThree);
    ClearCells(model, ClearVariant::ClearWorking);
    host.closeDialogAtAnswer = 2;
    AnalysisCommand(model, state);
    EXPECT_EQ(host.statuses, (Texts{Calculating(0), "最初の答えあり", Calculating(1),
                                    "ほかの答えあり", "答えは 2 個以上あり"}));
    // The text is the same as for a count that met its limit; this field shows that the limit was
    // not the cause.
    EXPECT_EQ(state.outcome.limitReached, 0);
    EXPECT_EQ(state.stopRequest, 0);
}

TEST_F(AnalysisStopTest, AClosingProgramStopsTheCount) {
    test::MakePuzzle(model, kThree);
    ClearCells(model, ClearVariant::ClearWorking);
    host.onStatus = [this](const std::string& s) {
        if (s == "最初の答えあり") RequestProgramClose(state);
    };
    AnalysisCommand(model, state);
    // After the close request the command writes no result text, so the last status is the one
    // during which the request was made.
    EXPECT_EQ(host.statuses.back(), "最初の答えあり");
    EXPECT_EQ(state.programClosing, 1);
    EXPECT_EQ(model.analysisRunning, 0);
}

TEST_F(AnalysisCommandTest, SolvingModeRefusesWithoutTouchingTheStore) {
    Puzzle(kThree, true);
    // The picture is still drawn and is an answer, so a snapshot taken by the refused command
    // would show up in the later count.
    host.mode = kModeSolving;
    AnalysisCommand(model, state);
    EXPECT_EQ(host.lastMessage, "ロジックを解いているあいだ、自動計算機能停止");
    EXPECT_TRUE(host.statuses.empty());
    EXPECT_EQ(FindSnapshotAnswer(model), -1);
    host.mode = kModePicture;
    ClearCells(model, ClearVariant::ClearWorking);
    AnalysisCommand(model, state);
    // No snapshot from the refused command: the first answer is shown.
    EXPECT_EQ(test::ShownRows(model), host.answers[0]);
}

TEST_F(AnalysisCommandTest, CalcTurnRules) {
    // A limit below 2 is replaced by 32 when the command runs.
    for (int stored : {0, 1}) {
        state.calcTurn = stored;
        Puzzle(kByLogic);
        AnalysisCommand(model, state);
        EXPECT_EQ(state.calcTurn, 32);
    }
    // The cases run in order on one state. Refused texts leave the limit at 32, "2" sets it, and
    // the empty text is accepted without changing it, so 2 is expected again. 32767 is the largest
    // value accepted.
    struct {
        const char* text;
        int closes;
        int calcTurn;
    } const cases[] = {{"1", 0, 32},   {"0", 0, 32}, {"-5", 0, 32}, {"32768", 0, 32},
                       {"12a", 0, 32}, {"2", 1, 2},  {"", 1, 2},    {"32767", 1, 32767}};
    state.calcTurn = 32;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AcceptCalcTurnText(state, c.text), c.closes);
        EXPECT_EQ(state.calcTurn, c.calcTurn);
    }
}

TEST_F(AnalysisCommandTest, SetAlgorithm) {
    struct {
        int id;
        int algorithm;
        const char* name;
    } const cases[] = {
        {40032, 1, "順次"}, {40033, 2, "拡張順次"}, {40031, 0, "自動"}, {12345, 0, "自動"}};
    for (const auto& c : cases) {
        SetAlgorithm(model, state, c.id);
        EXPECT_EQ(state.algorithm, c.algorithm);
        EXPECT_EQ(host.algorithmName, c.name);
    }
    // Raised by hand to act as a count in progress. The last case left algorithm 0, so a change to
    // 1 would be noticed.
    model.analysisRunning = 1;
    SetAlgorithm(model, state, 40032);
    EXPECT_EQ(state.algorithm, 0);
    model.analysisRunning = 0;
}

}  // namespace
}  // namespace vanoria
