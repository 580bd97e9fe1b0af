// The menu of the main window, pull-down by pull-down, as the user sees it.
#include "shell/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "shell/app_state.h"
#include "shell/language_menu.h"
#include "shell/menu_ids.h"

namespace vanoria {
namespace {

struct Item {
    int id;  // 0: a separator
    const char* caption;
    bool checkable = false;
};

QAction* AddItem(MainMenu& menu, QMenu* pull, const Item& item) {
    QAction* action = pull->addAction(QString::fromUtf8(item.caption));
    action->setData(item.id);
    action->setCheckable(item.checkable);
    menu.actions.insert(item.id, action);
    return action;
}

void AddItems(MainMenu& menu, QMenu* pull, std::initializer_list<Item> items) {
    for (const Item& item : items) {
        if (item.id == 0) {
            pull->addSeparator();
        } else {
            AddItem(menu, pull, item);
        }
    }
}

QMenu* AddPullDown(MainMenu& menu, QMenuBar* bar, const char* title,
                   std::initializer_list<Item> items) {
    QMenu* pull = bar->addMenu(QString::fromUtf8(title));
    AddItems(menu, pull, items);
    return pull;
}

QAction* AddBarCommand(MainMenu& menu, QMenuBar* bar, int id, const char* caption) {
    QAction* action = bar->addAction(QString::fromUtf8(caption));
    action->setData(id);
    menu.actions.insert(id, action);
    return action;
}

// The desktop's usual keys; a menu shows them beside its items.
struct Shortcut {
    int id;
    const char* keys;  // QKeySequence text, alternatives separated by "; "
};
const Shortcut kShortcuts[] = {
    {kCmdNew, "Ctrl+N"},          {kCmdOpen, "Ctrl+O"},
    {kCmdSave, "Ctrl+S"},         {kCmdSaveAs, "Ctrl+Shift+S"},
    {kCmdExit, "Ctrl+Q"},         {kCmdAbout, "F1"},
    {kCmdUndo, "Ctrl+Z"},         {kCmdRedo, "Ctrl+Y; Ctrl+Shift+Z"},
    {kCmdPrintProblem, "Ctrl+P"},
};

void AddShortcuts(MainMenu& menu) {
    for (const Shortcut& s : kShortcuts) {
        if (QAction* action = menu.Action(s.id))
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(s.keys)));
    }
}

// The maker's and the player's aids, in a pull-down of their own.
void AddAidMenu(MainMenu& menu, QMenu* analysis) {
    menu.aidMenu = analysis->addMenu(QStringLiteral("補助(&H)"));
    AddItems(menu, menu.aidMenu,
             {{kCmdShowDiffering, "答えの違うマス", true},
              {kCmdNextAnswer, "次の答え"},
              {kCmdUserPicture, "元の絵に戻す"},
              {kCmdMakeUnique, "答えをひとつにする"},
              {kCmdRepair, "一意になるよう修正..."},
              {kCmdLogicOnly, "ロジックのみで解く"},
              {0, nullptr},
              {kCmdHint, "ヒント"},
              {kCmdMistakeCheck, "まちがいチェック"}});
}

}  // namespace

// Commands that replace the puzzle, change its sizes or rewrite its cells: held off while an
// analysis works on the model between its message pumps.
bool ChangesPuzzleUnderAnalysis(int id) {
    switch (id) {
        case kCmdNew:
        case kCmdRandomPuzzle:
        case kCmdOpen:
        case kCmdEditSize:
        case kCmdInvert:
        case kCmdSwitchMode:
        case kCmdInsertLine:
        case kCmdDeleteLine:
        case kCmdUndo:
        case kCmdRedo:
            return true;
        default:
            return id >= kCmdRecentFirst && id <= kCmdRecentLast;
    }
}

// A count reads the fast engine's thread count as it starts: one chosen during a run would
// seem to apply to it.
bool HeldOffDuringAnalysis(int id) {
    return ChangesPuzzleUnderAnalysis(id) || id == kCmdFastThreads;
}

MainMenu BuildMainMenu(QMenuBar* bar) {
    MainMenu menu;
    menu.fileMenu = AddPullDown(menu, bar, "ファイル(&F)",
                                {{kCmdNew, "新規(&N)"},
                                 {kCmdRandomPuzzle, "ランダム問題..."},
                                 {kCmdOpen, "ロード(&O)"},
                                 {kCmdSave, "セーブ(&S)"},
                                 {kCmdSaveAs, "名前をつけてセーブ(&V)"},
                                 {kCmdExportPicture, "画像として書き出す"},
                                 {0, nullptr},
                                 {kCmdPrintScale, "印刷倍率(&M)"},
                                 {kCmdPrintProblem, "問題の印刷(&Q)"},
                                 {kCmdPrintAnswer, "解答の印刷(&A)"},
                                 {kCmdExportPdf, "PDFに書き出す..."},
                                 {kCmdPrinterSetup, "プリンタの設定(&Z)"},
                                 {0, nullptr}});
    // The recent-file items get their captions from the list whenever it changes.
    for (int id = kCmdRecentFirst; id <= kCmdRecentLast; ++id) {
        QByteArray caption = "&" + QByteArray::number(id - kCmdRecentFirst + 1);
        AddItem(menu, menu.fileMenu, {id, caption.constData()});
    }
    menu.fileMenu->addSeparator();
    AddItem(menu, menu.fileMenu, {kCmdExit, "おわり(&X)"});

    AddBarCommand(menu, bar, kCmdSwitchMode, "画面切り替え(&G)");
    AddPullDown(menu, bar, "編集(&E)",
                {{kCmdUndo, "元に戻す(&U)"},
                 {kCmdRedo, "やり直し(&Y)"},
                 {0, nullptr},
                 {kCmdEditSize, "編集サイズ(&S)"},
                 {kCmdComments, "コメントの設定(&C)"},
                 {kCmdInsertLine, "数字列の挿入(&I)"},
                 {kCmdDeleteLine, "数字列の削除(&D)"},
                 {kCmdInvert, "反転データ作成(&R)"},
                 {0, nullptr},
                 {kCmdTimerReset, "タイマーリセット(&T)"}});
    QMenu* view = AddPullDown(menu, bar, "表示(&V)",
                              {{kCmdViewScale, "表示倍率(&M)"},
                               {kCmdNumberFont, "数字のフォント(&F)"},
                               {kCmdColorBoxes, "数字枠に色をつける(&C)", true},
                               {kCmdSpaceColor, "ｽﾍﾟｰｽの色(&S)"},
                               {kCmdClearColor, "無表示の色(&N)"},
                               {0, nullptr},
                               {kCmdWholeViewPopup, "全体画面ポップアップ(&A)", true},
                               {kCmdToolboxPopup, "ツールボックスポップアップ(&T)", true}});
    view->addSeparator();
    AddLanguageMenu(view);
    QMenu* analysis = bar->addMenu(QStringLiteral("自動解析(&A)"));
    AddItem(menu, analysis, {kCmdAnalyse, "解析(&C)"});
    menu.algorithmMenu = analysis->addMenu(QStringLiteral("アルゴリズム(&M)"));
    AddItem(menu, menu.algorithmMenu, {kCmdAlgorithmAuto, "自動(&A)", true});
    AddItem(menu, menu.algorithmMenu, {kCmdAlgorithmSequential, "順次(&O)", true});
    AddItem(menu, menu.algorithmMenu, {kCmdAlgorithmExtended, "拡張順次(&E)", true})
        ->setChecked(true);  // as the menu is first built; the window then selects 自動
    AddItem(menu, menu.algorithmMenu, {kCmdAlgorithmFast, "高速(&F)", true});
    AddItem(menu, menu.algorithmMenu, {kCmdFastThreads, "高速解析のスレッド数(&T)..."});
    AddItem(menu, analysis, {kCmdCalcTurn, "多解答時の最大解答数"});
    analysis->addSeparator();
    AddItem(menu, analysis, {kCmdAnalysisResult, "解析結果(&L)"});
    AddAidMenu(menu, analysis);

    AddBarCommand(menu, bar, kCmdCheck, "チェック(&C)");
    QByteArray about = QByteArray(kProgramTitle) + "について(&H)";
    AddPullDown(menu, bar, "ヘルプ(&H)",
                {{kCmdRules, "ﾛｼﾞｯｸのルール(&R)"},
                 {kCmdAbout, about.constData()},
                 {kCmdVersion, "バージョン(&A)"}});
    AddShortcuts(menu);
    return menu;
}

}  // namespace vanoria
