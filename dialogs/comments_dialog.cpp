// The dialog for the puzzle's problem and answer comments ("コメントの設定").
#include "dialogs/comments_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <cstring>
#include <string>

#include "dialogs/dialog_buttons.h"
#include "dialogs/dialog_messages.h"
#include "model/sjis.h"

namespace vanoria {
namespace {

bool commentsOpen = false;
// The fields' width in characters of the font: 27 make the 320-odd pixels of the usual font.
constexpr int kCommentFieldEms = 27;

QLineEdit* CommentEdit(QWidget* parent, const char* id, const char* sjis) {
    auto* edit = new QLineEdit(QString::fromStdString(SjisToUtf8(sjis)), parent);
    edit->setObjectName(QLatin1String(id));
    edit->setMinimumWidth(QFontInfo(edit->font()).pixelSize() * kCommentFieldEms);
    return edit;
}

// The Shift-JIS form of the text, cut between characters to fit the buffer; false when the
// text cannot be written in Shift-JIS at all.
bool ToCommentBytes(const QString& text, std::string& out) {
    const std::string utf8 = text.toStdString();
    if (SjisLength(utf8) < 0) return false;
    return Utf8ToSjis(utf8.substr(0, Utf8PrefixFittingSjis(utf8, kCommentTextBytes)), out) == 1;
}

}  // namespace

CommentsDialog::CommentsDialog(QWidget* owner, Model& model) : QDialog(owner), model_(model) {
    setObjectName(QStringLiteral("CommentsDlg"));
    setWindowTitle(QCoreApplication::translate("CommentsDialog", "コメントの設定"));
    problem_ = CommentEdit(this, "1039", model.problemComment);
    answer_ = CommentEdit(this, "1040", model.answerComment);
    QDialogButtonBox* buttons = OkCancelButtons(this);
    auto* form = new QFormLayout(this);
    form->addRow(QCoreApplication::translate("CommentsDialog", "問題"), problem_);
    form->addRow(QCoreApplication::translate("CommentsDialog", "答え"), answer_);
    form->addRow(buttons);
}

void CommentsDialog::accept() {
    if (Store()) QDialog::accept();
}

bool CommentsDialog::Store() {
    Model& model = model_;
    std::string problem, answer;
    for (auto [edit, bytes] : {std::pair{problem_, &problem}, std::pair{answer_, &answer}}) {
        if (ToCommentBytes(edit->text(), *bytes)) continue;
        ShowDialogMessage(this, QCoreApplication::translate("CommentsDialog",
                                                            "シフトJISで書けない文字があります。"));
        edit->setFocus();
        return false;
    }
    const bool changed = problem != model.problemComment || answer != model.answerComment;
    std::memset(model.problemComment, 0, kCommentBytes);
    std::memset(model.answerComment, 0, kCommentBytes);
    std::memcpy(model.problemComment, problem.data(), problem.size());
    std::memcpy(model.answerComment, answer.data(), answer.size());
    // The comments are saved with the puzzle, so an edit must not be lost without the prompt.
    if (changed) model.documentChanged = 1;
    return true;
}

int EditComments(QWidget* owner, Model& model) {
    if (commentsOpen) return 0;
    commentsOpen = true;
    CommentsDialog dialog(owner, model);
    const std::string oldProblem = model.problemComment, oldAnswer = model.answerComment;
    dialog.exec();
    commentsOpen = false;
    return oldProblem != model.problemComment || oldAnswer != model.answerComment;
}

}  // namespace vanoria
