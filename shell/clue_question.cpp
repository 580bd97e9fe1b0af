// The clues typed or opened without their picture are kept unless the user lets them go: a
// known answer of them is the better start for drawing, since it gives the same clues.
#include "shell/clue_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <optional>

#include "analysis/aids/clue_change.h"
#include "analysis/analysis_state.h"
#include "analysis/analysis_window_commands.h"
#include "analysis/answer_store.h"
#include "model/puzzle_model.h"
#include "shell/app_state.h"
#include "views/picture_view.h"
#include "views/whole_picture_view.h"

namespace vanoria {
namespace {

// An answer of the clues as they are: the saved picture, then what the last analysis found.
// Answers of clues since changed do not fit and are passed over.
std::optional<AidPicture> KnownAnswer(const Model& model) {
    std::vector<AidPicture> candidates{PictureLayer(model)};
    for (AidPicture& answer : StoredAnswers(model, kKeptAnswersMax))
        candidates.push_back(std::move(answer));
    if (const AnalysisState* state = LastAnalysisState())
        candidates.insert(candidates.end(), state->keptAnswers.begin(), state->keptAnswers.end());
    for (AidPicture& candidate : candidates)
        if (PictureFitsClues(model, candidate)) return std::move(candidate);
    return std::nullopt;
}

void DrawFromAnswer(Model& model, const AidPicture& answer) {
    const int width = model.DrawSize.x;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) {
            DrawCell& cell = model.Cell(x, y);
            cell.shown = cell.picture = answer[size_t(y) * width + x] & 0xF;
            cell.mark = 0;
            cell.searchMark = 0;
        }
    RepaintPictureCells();
    RepaintWholeViewCells();
}

}  // namespace

bool AskClueReplacement(QWidget* owner) {
    Model& model = App().model;
    const std::optional<AidPicture> answer = KnownAnswer(model);
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramTitle),
                    QCoreApplication::translate("ClueQuestion",
                                                "いまの数字は、絵から作られたものではありません。"),
                    QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("ClueQuestion"));
    box.setInformativeText(
        answer ? QCoreApplication::translate("ClueQuestion", "答えから描くと、数字はそのままです。")
               : QCoreApplication::translate("ClueQuestion",
                                             "絵を描くと、数字はすべて作り直されます。"));
    QPushButton* fromAnswer =
        answer ? box.addButton(QCoreApplication::translate("ClueQuestion", "答えから描く"),
                               QMessageBox::AcceptRole)
               : nullptr;
    QPushButton* replace =
        box.addButton(QCoreApplication::translate("ClueQuestion", "数字を作り直す"),
                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("ClueQuestion", "キャンセル"),
                                        QMessageBox::RejectRole);
    if (fromAnswer) fromAnswer->setObjectName(QStringLiteral("fromAnswer"));
    replace->setObjectName(QStringLiteral("replace"));
    cancel->setObjectName(QStringLiteral("cancel"));
    // Enter never throws the clues away.
    box.setDefaultButton(fromAnswer ? fromAnswer : cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (fromAnswer && box.clickedButton() == fromAnswer) {
        DrawFromAnswer(model, *answer);
        return true;
    }
    return box.clickedButton() == replace;
}

}  // namespace vanoria
