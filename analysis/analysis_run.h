// One analysis run, the analysis command that counts answers, and the algorithm setting.
#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/analysis_state.h"
#include "model/puzzle_model.h"

namespace vanoria {

// Results of AnalyzePuzzle.
constexpr int kRunNoAnswer = 0;
constexpr int kRunUniqueByLogic = 1;
constexpr int kRunFoundBySearch = 2;

// Menu ids of the algorithm items.
constexpr int kMenuAlgorithmAuto = 40031;
constexpr int kMenuAlgorithmSequential = 40032;
constexpr int kMenuAlgorithmExtended = 40033;
constexpr int kMenuAlgorithmFast = 40036;

// Texts of the result dialog.
inline constexpr const char* kTextNotCalculated = "未計算";
inline constexpr const char* kTextCalculating = "計算中";
inline constexpr const char* kTextNoAnswer = "答えなし";
inline constexpr const char* kTextNoOtherAnswer = "ほかの答えなし";
inline constexpr const char* kTextUnique = "答えはひとつだけ";
inline constexpr const char* kTextUniqueBySearch = "答えはひとつだけ(背理法)";
inline constexpr const char* kTextFirstAnswer = "最初の答えあり";
inline constexpr const char* kTextOtherAnswer = "ほかの答えあり";
inline constexpr const char* kTextStop = "解析中止";
// The count of answers, exact or (when the count was cut short) a lower bound.
inline constexpr const char* kTextAnswers = "答えは %d 個あり";
inline constexpr const char* kTextAtLeastAnswers = "答えは %d 個以上あり";
inline constexpr const char* kTextClose = "閉じる";
inline constexpr const char* kTextSolvingRefused = "ロジックを解いているあいだ、自動計算機能停止";

// One complete run; difficulty receives the run's figure.
int AnalyzePuzzle(Model& model, AnalysisState& state, int findOther, int32_t& difficulty);

// Steps every engine's run shares. A run begins with the result window open and the working
// layer saved (BeginCountRun), clears the working layer and the placed flags (PrepareRun),
// leaves its result in the working layer (FinishRun; the player's progress and done marks are
// never touched) and ends with the button back (EndCountRun). `found` is the count shown while the
// run works.
void BeginCountRun(Model& model, AnalysisState& state, int found);
void PrepareRun(Model& model, AnalysisState& state);
void FinishRun(Model& model);
void EndCountRun(Model& model, AnalysisState& state);

// The analyse command: counts answers up to calcTurn. Chosen again while it runs (through the
// pump), it asks the running count to stop.
void AnalysisCommand(Model& model, AnalysisState& state);

// The handler of the algorithm menu items; ignored while an analysis runs.
void SetAlgorithm(Model& model, AnalysisState& state, int menuId);
// "自動", "順次", "拡張順次", "高速".
const char* AlgorithmName(int algorithm);

// The maximum-answers dialog's OK: 1 when the dialog closes (empty text or a value 2..32767,
// which is taken), 0 when it stays open.
int AcceptCalcTurnText(AnalysisState& state, std::string_view text);

}  // namespace vanoria
