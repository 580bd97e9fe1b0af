// The aids run on the one model of the program; their results live in the overlay and in the
// answers kept from the last analysis.
#include "shell/aid_commands.h"

#include <QAction>
#include <QMenu>
#include <cstdio>
#include <vector>

#include "analysis/aids/aid_overlay.h"
#include "analysis/aids/answer_cells.h"
#include "analysis/aids/logic_only.h"
#include "analysis/aids/mistake_check.h"
#include "analysis/aids/player_hint.h"
#include "analysis/analysis_run.h"
#include "analysis/analysis_window_commands.h"
#include "analysis/answer_store.h"
#include "analysis/logic_stat_window.h"
#include "shell/app_state.h"
#include "shell/fix_dialog.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/repair_dialog.h"
#include "shell/result_freshness.h"
#include "shell/shell_analysis.h"
#include "views/aid_overlay_view.h"
#include "views/picture_view.h"
#include "views/position_text.h"
#include "views/whole_picture_view.h"

namespace vanoria {
namespace {

// Runs the aid commands of the menu and shows their results in the model's cells, the aid overlay
// and the status line. AidsAfterAnalysis stores the answers of an analysis together with the
// picture it left; later commands step through those answers, return to that picture or mark where
// the answers differ. The stored data counts only while its stamp equals the model's present one.
// Logic share, hint and mistake check work on the model directly and replace the overlay.
constexpr const char* kTextAnswerNumber = "答え %d / %d";
constexpr const char* kTextLogicShare = "ロジックのみで %d%% 確定";
constexpr const char* kTextNoHint = "ヒントはありません";
constexpr const char* kTextContradiction = "この列が手がかりと合いません";
constexpr const char* kTextMistakes = "まちがい %d 個";
constexpr const char* kTextNoMistake = "まちがいはありません";
constexpr const char* kTextCannotCheck = "答えがひとつではないので調べられません";

// The answers of the last analysis with several, and the picture as it left it.
struct KeptAnswers {
    std::vector<AidPicture> answers;
    int shown = -1;  // the answer on screen, -1 for the picture the analysis left
    // One entry per cell, row by row: cell (3, 2) of a picture 10 wide is entry 2 * 10 + 3 = 23.
    // ShowColors reads them in this order.
    std::vector<uint8_t> leftColors, leftMarks, leftSearch;
    QString leftStatus;
    // OverlayStamp at the time of keeping; KeptAnswersCurrent compares it with a fresh one.
    uint64_t stamp = 0;
};

// Created at the first call and kept until the program ends, so all commands share the same state.
KeptAnswers& Kept() {
    static KeptAnswers kept;
    return kept;
}

Model& TheModel() {
    return App().model;
}

bool KeptAnswersCurrent() {
    const KeptAnswers& kept = Kept();
    // Stepping and comparing need at least two answers, so a single one counts as nothing kept.
    return kept.answers.size() > 1 &&
           kept.stamp == OverlayStamp(TheModel(), OverlayKind::Differing);
}

// A count cut short keeps its answers in the store; a complete one has handed them on.
std::vector<AidPicture> AnswersOfLastAnalysis(const Model& model) {
    const AnalysisState* state = LastAnalysisState();
    // No analysis yet or fewer than two answers: the empty list makes KeptAnswersCurrent false.
    if (!state || state->outcome.answers < 2) return {};
    std::vector<AidPicture> answers = StoredAnswers(model, kKeptAnswersMax);
    return answers.empty() ? state->keptAnswers : answers;
}

void Status(const char* utf8) {
    SetAnalysisStatusText(utf8);
}

// A format with only one %d ignores b. Text longer than the buffer is cut off at its end.
void StatusNumber(const char* format, int a, int b = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    Status(text);
}

void RepaintCells() {
    RepaintPictureCells();
    RepaintWholeViewCells();
    RefreshAidOverlay();
}

// Shows a picture in the working layer as the analysis shows an answer; the picture the
// analysis left comes with its marks and its trial colouring.
void ShowColors(const std::vector<uint8_t>& colors, const std::vector<uint8_t>* marks,
                const std::vector<uint8_t>* search = nullptr) {
    Model& model = TheModel();
    const int width = model.DrawSize.x;
    for (int y = 0; y < model.DrawSize.y; ++y)
        for (int x = 0; x < width; ++x) {
            DrawCell& cell = model.Cell(x, y);
            const size_t i = size_t(y) * width + x;
            cell.shown = colors[i];
            // An answer comes without marks, so each cell it leaves uncoloured is marked as empty.
            // The picture left by the analysis brings its own marks instead.
            cell.mark = marks ? (*marks)[i] : colors[i] == 0;
            // Without a search layer the trial colouring is cleared, or it would remain visible
            // over the answer.
            cell.searchMark = search ? (*search)[i] : 0;
        }
    RepaintCells();
}

void StepAnswer() {
    KeptAnswers& kept = Kept();
    if (!KeptAnswersCurrent()) return;
    kept.shown = (kept.shown + 1) % int(kept.answers.size());
    ShowColors(kept.answers[kept.shown], nullptr);
    StatusNumber(kTextAnswerNumber, kept.shown + 1, int(kept.answers.size()));
    NoteResultBasis(ResultBasis::Clues);
}

void BackToLeftPicture() {
    KeptAnswers& kept = Kept();
    if (kept.shown < 0 || !KeptAnswersCurrent()) return;
    kept.shown = -1;
    ShowColors(kept.leftColors, &kept.leftMarks, &kept.leftSearch);
    SetAnalysisStatusText(kept.leftStatus.toUtf8().constData());
    NoteResultBasis(ResultBasis::Clues);
}

void SwitchDiffering() {
    AidOverlay& overlay = TheAidOverlay();
    // An overlay of this kind is only shown or hidden; the cells are worked out again only when
    // another kind, or none, is set.
    if (overlay.kind == OverlayKind::Differing) {
        overlay.visible = !overlay.visible;
    } else if (KeptAnswersCurrent()) {
        const Model& model = TheModel();
        SetAidOverlay(model, OverlayKind::Differing,
                      DifferingCells(Kept().answers, model.DrawSize.x, model.DrawSize.y));
    }
    RefreshAidOverlay();
}

void LogicAlone(QWidget* window) {
    LogicOnlyResult result;
    const Model& model = TheModel();
    OpenLogicStat(window);
    if (!LogicOnly(model, {}, result)) {
        ClearAidOverlay();
        Status(result.stopped ? kTextStop : kTextNoAnswer);
    } else {
        SetAidOverlay(model, OverlayKind::Undecided, result.undecided);
        StatusNumber(kTextLogicShare, result.Percent());
    }
    NoteResultBasis(ResultBasis::Clues);
    RefreshAidOverlay();
}

void Hint(QWidget* window) {
    const Model& model = TheModel();
    PlayerHint hint;
    FindHint(model, hint);
    OpenLogicStat(window);
    const int line = hint.column ? hint.x : hint.y;
    switch (hint.kind) {
        case HintKind::Cell:
            SetAidOverlay(model, OverlayKind::Hint, {{hint.x, hint.y}}, hint.column, line);
            ShowLinePosition(hint.column, line);
            break;
        case HintKind::Contradiction:
            SetAidOverlay(model, OverlayKind::Hint, {}, hint.column, line);
            ShowLinePosition(hint.column, line);
            Status(kTextContradiction);
            break;
        default:
            ClearAidOverlay();
            Status(kTextNoHint);
            break;
    }
    NoteResultBasis(ResultBasis::Play);
    RefreshAidOverlay();
}

void MistakeCheck(QWidget* window) {
    const Model& model = TheModel();
    MistakeResult result;
    CheckMistakes(model, {}, result);
    OpenLogicStat(window);
    if (result.outcome != MistakeOutcome::Checked) {
        ClearAidOverlay();
        Status(kTextCannotCheck);
    } else {
        std::vector<FastCell> cells;
        for (const Mistake& mistake : result.mistakes) cells.push_back({mistake.x, mistake.y});
        SetAidOverlay(model, OverlayKind::Mistakes, cells);
        if (cells.empty())
            Status(kTextNoMistake);
        else
            StatusNumber(kTextMistakes, int(cells.size()));
    }
    NoteResultBasis(ResultBasis::Play);
    RefreshAidOverlay();
}

bool Solving() {
    return CurrentMode() == kModeSolving;
}

bool Drawing() {
    return CurrentMode() == kModePicture;
}

// The tick follows the overlay and not the click, because SwitchDiffering may change nothing when
// no current answers are kept.
void SyncDifferingCheck() {
    MainWindow* window = TheMainWindow();
    if (!window) return;
    const bool shown =
        TheAidOverlay().kind == OverlayKind::Differing && CurrentAidOverlay(TheModel()) != nullptr;
    window->Action(kCmdShowDiffering)->setChecked(shown);
}

// Only while the pull-down is open: a command checks for itself whether it can run.
void UpdateAidMenu() {
    MainWindow* window = TheMainWindow();
    if (!window) return;
    const bool idle = !AnalysisIsRunning();
    const bool answers = idle && KeptAnswersCurrent();
    SyncDifferingCheck();
    window->Action(kCmdShowDiffering)->setEnabled(answers);
    window->Action(kCmdNextAnswer)->setEnabled(answers);
    window->Action(kCmdUserPicture)->setEnabled(answers && Kept().shown >= 0);
    window->Action(kCmdMakeUnique)->setEnabled(idle && Drawing());
    window->Action(kCmdRepair)->setEnabled(idle && Drawing());
    window->Action(kCmdLogicOnly)->setEnabled(idle);
    window->Action(kCmdHint)->setEnabled(idle && Solving());
    window->Action(kCmdMistakeCheck)->setEnabled(idle && Solving());
}

void EnableAll() {
    if (MainWindow* window = TheMainWindow())
        for (int id = kCmdShowDiffering; id <= kCmdAidLast; ++id)
            window->Action(id)->setEnabled(true);
}

}  // namespace

bool IsAidCommand(int id) {
    return id >= kCmdShowDiffering && id <= kCmdAidLast;
}

void RunAidCommand(QWidget* window, int id) {
    if (AnalysisIsRunning()) return;
    switch (id) {
        case kCmdShowDiffering:
            SwitchDiffering();
            break;
        case kCmdNextAnswer:
            StepAnswer();
            break;
        case kCmdUserPicture:
            BackToLeftPicture();
            break;
        case kCmdMakeUnique:
            if (Drawing()) RunFixDialog(window);
            break;
        case kCmdRepair:
            if (Drawing()) RunRepairDialog(window);
            break;
        case kCmdLogicOnly:
            LogicAlone(window);
            break;
        case kCmdHint:
            if (Solving()) Hint(window);
            break;
        case kCmdMistakeCheck:
            if (Solving()) MistakeCheck(window);
            break;
        default:
            break;
    }
    SyncDifferingCheck();
}

// Must run while the cells still hold what the analysis left, since it copies them for
// BackToLeftPicture.
void AidsAfterAnalysis() {
    KeptAnswers& kept = Kept();
    const Model& model = TheModel();
    // Starting from an empty state also sets shown to -1, so the next step begins with the first
    // answer.
    kept = KeptAnswers{};
    kept.answers = AnswersOfLastAnalysis(model);
    kept.stamp = OverlayStamp(model, OverlayKind::Differing);
    for (int y = 0; y < model.DrawSize.y; ++y)
        for (int x = 0; x < model.DrawSize.x; ++x) {
            kept.leftColors.push_back(model.Cell(x, y).shown);
            kept.leftMarks.push_back(model.Cell(x, y).mark);
            kept.leftSearch.push_back(model.Cell(x, y).searchMark);
        }
    // Kept because stepping overwrites the status line; BackToLeftPicture puts this text back.
    kept.leftStatus = CurrentLogicStatTexts().status;
    const std::vector<FastCell> cells =
        DifferingCells(kept.answers, model.DrawSize.x, model.DrawSize.y);
    // The differing cells appear without a command after an analysis with several answers;
    // otherwise an older overlay is removed.
    if (kept.answers.size() > 1 && !cells.empty())
        SetAidOverlay(model, OverlayKind::Differing, cells);
    else
        ClearAidOverlay();
    RefreshAidOverlay();
    SyncDifferingCheck();
}

void ForgetKeptAnswers() {
    Kept() = KeptAnswers{};
    // Only this overlay is built from the kept answers, so a hint or the marked mistakes stay.
    if (TheAidOverlay().kind == OverlayKind::Differing) ClearAidOverlay();
    RefreshAidOverlay();
    SyncDifferingCheck();
}

void ConnectAidMenu(QMenu* menu) {
    if (!menu) return;
    // With the menu as context object, the connections end when it is destroyed.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [] { UpdateAidMenu(); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [] { EnableAll(); });
}

}  // namespace vanoria
