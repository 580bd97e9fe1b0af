// The menu of the main window, pull-down by pull-down, as the user sees it.
#include "shell/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "shell/app_state.h"
#include "shell/color_scheme_menu.h"
#include "shell/language_menu.h"
#include "shell/menu_ids.h"

namespace vanoria {
namespace {

// Builds the menu bar from short item tables and decides which commands must wait while an
// analysis runs. BuildMainMenu creates the pull-downs in display order through small helpers,
// which store each command's id in its action and file the action under that id in the MainMenu it
// returns. Shortcuts are attached by looking the ids up, so that step comes after all items exist.
// The two predicates depend on the id alone, and the window uses the wider one to grey items.
struct Item {
    int id;  // 0: a separator
    const char* caption;
    bool checkable = false;
};

QAction* AddItem(MainMenu& menu, QMenu* pull, const Item& item) {
    QAction* action = pull->addAction(QCoreApplication::translate("MainMenu", item.caption));
    action->setData(item.id);
    action->setCheckable(item.checkable);
    menu.actions.insert(item.id, action);
    return action;
}

void AddItems(MainMenu& menu, QMenu* pull, std::initializer_list<Item> items) {
    for (const Item& item : items) {
        // Separators get no id and stay out of menu.actions, so code that loops over the actions
        // meets commands alone.
        if (item.id == 0) {
            pull->addSeparator();
        } else {
            AddItem(menu, pull, item);
        }
    }
}

QMenu* AddPullDown(MainMenu& menu, QMenuBar* bar, const char* title,
                   std::initializer_list<Item> items) {
    QMenu* pull = bar->addMenu(QCoreApplication::translate("MainMenu", title));
    AddItems(menu, pull, items);
    return pull;
}

QAction* AddBarCommand(MainMenu& menu, QMenuBar* bar, int id, const char* caption) {
    QAction* action = bar->addAction(QCoreApplication::translate("MainMenu", caption));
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
    {kCmdPrintProblem, "Ctrl+P"}, {kCmdPause, "Pause"},
    {kCmdFullScreen, "F11"},
};

void AddShortcuts(MainMenu& menu) {
    for (const Shortcut& s : kShortcuts) {
        // An id that has no action gives nullptr and is passed over.
        if (QAction* action = menu.Action(s.id))
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(s.keys)));
    }
}

// The maker's and the player's aids, in a pull-down of their own.
void AddAidMenu(MainMenu& menu, QMenu* analysis) {
    menu.aidMenu = analysis->addMenu(QCoreApplication::translate("MainMenu", "補助(&H)"));
    AddItems(menu, menu.aidMenu,
             {{kCmdShowDiffering, QT_TRANSLATE_NOOP("MainMenu", "答えの違うマス"), true},
              {kCmdNextAnswer, QT_TRANSLATE_NOOP("MainMenu", "次の答え")},
              {kCmdUserPicture, QT_TRANSLATE_NOOP("MainMenu", "元の絵に戻す")},
              {kCmdMakeUnique, QT_TRANSLATE_NOOP("MainMenu", "答えをひとつにする")},
              {kCmdRepair, QT_TRANSLATE_NOOP("MainMenu", "一意になるよう修正...")},
              {kCmdLogicOnly, QT_TRANSLATE_NOOP("MainMenu", "ロジックのみで解く")},
              {0, nullptr},
              {kCmdHint, QT_TRANSLATE_NOOP("MainMenu", "ヒント")},
              {kCmdMistakeCheck, QT_TRANSLATE_NOOP("MainMenu", "まちがいチェック")}});
}

// What the clue views show of the player's work, in the view menu.
void AddPlayerTableItems(MainMenu& menu, QMenu* view) {
    QMenu* crossOff = view->addMenu(QCoreApplication::translate("MainMenu", "完成した数字に印"));
    auto* choices = new QActionGroup(crossOff);
    for (const Item& item :
         {Item{kCmdCrossOffNone, QT_TRANSLATE_NOOP("MainMenu", "なし"), true},
          Item{kCmdCrossOffCompleteLines, QT_TRANSLATE_NOOP("MainMenu", "完成した列だけ"), true},
          Item{kCmdCrossOffEachNumber, QT_TRANSLATE_NOOP("MainMenu", "数字ごと"), true}})
        choices->addAction(AddItem(menu, crossOff, item));
    AddItem(menu, view,
            {kCmdShowContradictions, QT_TRANSLATE_NOOP("MainMenu", "矛盾した列を赤く表示"), true});
    AddItem(
        menu, view,
        {kCmdHighlightCursorLines, QT_TRANSLATE_NOOP("MainMenu", "カーソル位置の列を強調"), true});
    AddItem(menu, view, {kCmdFullScreen, QT_TRANSLATE_NOOP("MainMenu", "全画面表示"), true});
}

}  // namespace

// Commands that replace the puzzle, change its sizes or rewrite its cells: held off while an
// analysis works on the model between its message pumps.
bool ChangesPuzzleUnderAnalysis(int id) {
    switch (id) {
        case kCmdNew:
        case kCmdRandomPuzzle:
        case kCmdCollection:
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
    menu.fileMenu =
        AddPullDown(menu, bar, QT_TRANSLATE_NOOP("MainMenu", "ファイル(&F)"),
                    {{kCmdNew, QT_TRANSLATE_NOOP("MainMenu", "新規(&N)")},
                     {kCmdRandomPuzzle, QT_TRANSLATE_NOOP("MainMenu", "ランダム問題...")},
                     {kCmdOpen, QT_TRANSLATE_NOOP("MainMenu", "ロード(&O)")},
                     {kCmdCollection, QT_TRANSLATE_NOOP("MainMenu", "コレクション...")},
                     {kCmdSave, QT_TRANSLATE_NOOP("MainMenu", "セーブ(&S)")},
                     {kCmdSaveAs, QT_TRANSLATE_NOOP("MainMenu", "名前をつけてセーブ(&V)")},
                     {kCmdExportPicture, QT_TRANSLATE_NOOP("MainMenu", "画像として書き出す")},
                     {0, nullptr},
                     {kCmdPrintScale, QT_TRANSLATE_NOOP("MainMenu", "印刷倍率(&M)")},
                     {kCmdPrintProblem, QT_TRANSLATE_NOOP("MainMenu", "問題の印刷(&Q)")},
                     {kCmdPrintAnswer, QT_TRANSLATE_NOOP("MainMenu", "解答の印刷(&A)")},
                     {kCmdExportPdf, QT_TRANSLATE_NOOP("MainMenu", "PDFに書き出す...")},
                     {kCmdPrinterSetup, QT_TRANSLATE_NOOP("MainMenu", "プリンタの設定(&Z)")},
                     {0, nullptr}});
    // The recent-file items get their captions from the list whenever it changes.
    for (int id = kCmdRecentFirst; id <= kCmdRecentLast; ++id) {
        QByteArray caption = "&" + QByteArray::number(id - kCmdRecentFirst + 1);
        AddItem(menu, menu.fileMenu, {id, caption.constData()});
    }
    menu.fileMenu->addSeparator();
    AddItem(menu, menu.fileMenu, {kCmdExit, QT_TRANSLATE_NOOP("MainMenu", "おわり(&X)")});

    AddBarCommand(menu, bar, kCmdSwitchMode, QT_TRANSLATE_NOOP("MainMenu", "画面切り替え(&G)"));
    AddPullDown(menu, bar, QT_TRANSLATE_NOOP("MainMenu", "編集(&E)"),
                {{kCmdUndo, QT_TRANSLATE_NOOP("MainMenu", "元に戻す(&U)")},
                 {kCmdRedo, QT_TRANSLATE_NOOP("MainMenu", "やり直し(&Y)")},
                 {0, nullptr},
                 {kCmdEditSize, QT_TRANSLATE_NOOP("MainMenu", "編集サイズ(&S)")},
                 {kCmdComments, QT_TRANSLATE_NOOP("MainMenu", "コメントの設定(&C)")},
                 {kCmdInsertLine, QT_TRANSLATE_NOOP("MainMenu", "数字列の挿入(&I)")},
                 {kCmdDeleteLine, QT_TRANSLATE_NOOP("MainMenu", "数字列の削除(&D)")},
                 {kCmdInvert, QT_TRANSLATE_NOOP("MainMenu", "反転データ作成(&R)")},
                 {0, nullptr},
                 {kCmdTimerReset, QT_TRANSLATE_NOOP("MainMenu", "タイマーリセット(&T)")},
                 {kCmdPause, QT_TRANSLATE_NOOP("MainMenu", "一時停止"), true}});
    QMenu* view = AddPullDown(
        menu, bar, QT_TRANSLATE_NOOP("MainMenu", "表示(&V)"),
        {{kCmdViewScale, QT_TRANSLATE_NOOP("MainMenu", "表示倍率(&M)")},
         {kCmdNumberFont, QT_TRANSLATE_NOOP("MainMenu", "数字のフォント(&F)")},
         {kCmdColorBoxes, QT_TRANSLATE_NOOP("MainMenu", "数字枠に色をつける(&C)"), true},
         {kCmdColorSymbols, QT_TRANSLATE_NOOP("MainMenu", "色ごとの記号を表示"), true},
         {kCmdSpaceColor, QT_TRANSLATE_NOOP("MainMenu", "ｽﾍﾟｰｽの色(&S)")},
         {kCmdClearColor, QT_TRANSLATE_NOOP("MainMenu", "無表示の色(&N)")},
         {0, nullptr}});
    AddPlayerTableItems(menu, view);
    AddItems(menu, view,
             {{0, nullptr},
              {kCmdWholeViewPopup, QT_TRANSLATE_NOOP("MainMenu", "全体画面ポップアップ(&A)"), true},
              {kCmdToolboxPopup, QT_TRANSLATE_NOOP("MainMenu", "ツールボックスポップアップ(&T)"),
               true}});
    view->addSeparator();
    AddColorSchemeMenu(view);
    AddLanguageMenu(view);
    QMenu* analysis = bar->addMenu(QCoreApplication::translate("MainMenu", "自動解析(&A)"));
    AddItem(menu, analysis, {kCmdAnalyse, QT_TRANSLATE_NOOP("MainMenu", "解析(&C)")});
    menu.algorithmMenu =
        analysis->addMenu(QCoreApplication::translate("MainMenu", "アルゴリズム(&M)"));
    AddItem(menu, menu.algorithmMenu,
            {kCmdAlgorithmAuto, QT_TRANSLATE_NOOP("MainMenu", "自動(&A)"), true});
    AddItem(menu, menu.algorithmMenu,
            {kCmdAlgorithmSequential, QT_TRANSLATE_NOOP("MainMenu", "順次(&O)"), true});
    AddItem(menu, menu.algorithmMenu,
            {kCmdAlgorithmExtended, QT_TRANSLATE_NOOP("MainMenu", "拡張順次(&E)"), true})
        ->setChecked(true);  // as the menu is first built; the window then selects 自動
    AddItem(menu, menu.algorithmMenu,
            {kCmdAlgorithmFast, QT_TRANSLATE_NOOP("MainMenu", "高速(&F)"), true});
    AddItem(menu, menu.algorithmMenu,
            {kCmdFastThreads, QT_TRANSLATE_NOOP("MainMenu", "高速解析のスレッド数(&T)...")});
    AddItem(menu, analysis, {kCmdCalcTurn, QT_TRANSLATE_NOOP("MainMenu", "多解答時の最大解答数")});
    analysis->addSeparator();
    AddItem(menu, analysis, {kCmdAnalysisResult, QT_TRANSLATE_NOOP("MainMenu", "解析結果(&L)")});
    AddAidMenu(menu, analysis);

    AddBarCommand(menu, bar, kCmdCheck, QT_TRANSLATE_NOOP("MainMenu", "チェック(&C)"));
    const QByteArray about = QCoreApplication::translate("MainMenu", "%1について(&H)")
                                 .arg(QString::fromUtf8(kProgramTitle))
                                 .toUtf8();
    AddPullDown(menu, bar, QT_TRANSLATE_NOOP("MainMenu", "ヘルプ(&H)"),
                {{kCmdRules, QT_TRANSLATE_NOOP("MainMenu", "ﾛｼﾞｯｸのルール(&R)")},
                 {kCmdAbout, about.constData()},
                 {kCmdVersion, QT_TRANSLATE_NOOP("MainMenu", "バージョン(&A)")}});
    AddShortcuts(menu);
    return menu;
}

}  // namespace vanoria
