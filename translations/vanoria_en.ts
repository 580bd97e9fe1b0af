<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>AbortDialog</name>
    <message>
        <source>印刷中</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>(無題)のロジック</source>
        <translation>(untitled) puzzle</translation>
    </message>
    <message>
        <source>現在、</source>
        <translation>Now printing</translation>
    </message>
    <message>
        <source>を印刷中。</source>
        <translation>…</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>印刷を止めたいときは、キャンセルボタンを押してください。</source>
        <translation>To stop printing, press Cancel.</translation>
    </message>
</context>
<context>
    <name>AnalysisProgress</name>
    <message>
        <source>%1 (%2/秒)</source>
        <translation>%1 (%2/s)</translation>
    </message>
    <message>
        <source>経過 %1 秒</source>
        <translation>Elapsed %1 s</translation>
    </message>
    <message>
        <source>&#x3000;分岐 </source>
        <translation>  Branches </translation>
    </message>
    <message>
        <source>&#x3000;試行 </source>
        <translation>  Probes </translation>
    </message>
</context>
<context>
    <name>CalcTurnDialog</name>
    <message>
        <source>多解答時の最大解答数</source>
        <translation>Maximum Answers to Count</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>2 から 32767 まで</source>
        <translation>2 to 32767</translation>
    </message>
</context>
<context>
    <name>ClueCalls</name>
    <message>
        <source>数字のフォント</source>
        <translation>Clue Font</translation>
    </message>
</context>
<context>
    <name>ClueQuestion</name>
    <message>
        <source>いまの数字は、絵から作られたものではありません。</source>
        <translation>The current clues were not made from a picture.</translation>
    </message>
    <message>
        <source>答えから描くと、数字はそのままです。</source>
        <translation>Drawing from the answer keeps the clues as they are.</translation>
    </message>
    <message>
        <source>絵を描くと、数字はすべて作り直されます。</source>
        <translation>Drawing the picture remakes every clue.</translation>
    </message>
    <message>
        <source>答えから描く</source>
        <translation>Draw from Answer</translation>
    </message>
    <message>
        <source>数字を作り直す</source>
        <translation>Remake Clues</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CollectionSession</name>
    <message>
        <source>解いた記録が読めないので、空として読みました。
%1
%2</source>
        <translation>The record of solved puzzles could not be read and was taken as empty.
%1
%2</translation>
    </message>
    <message>
        <source>解いた記録を書けません。
%1</source>
        <translation>The record of solved puzzles cannot be written.
%1</translation>
    </message>
    <message>
        <source>解いた記録が読めないので、空として読みました。元のファイルは次の名前で残してあります。
%1
%2</source>
        <translation>The record of solved puzzles could not be read and was taken as empty. The file is kept under this name:
%1
%2</translation>
    </message>
    <message>
        <source>解いた記録が読めないので、空として読みました。元のファイルを残すため、プログラムを終えるまで記録を書きません。
%1
%2</source>
        <translation>The record of solved puzzles could not be read and was taken as empty. To keep the file as it is, no record is written until the program ends.
%1
%2</translation>
    </message>
</context>
<context>
    <name>CollectionWindow</name>
    <message>
        <source>答えなし</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>答えが複数</source>
        <translation>several answers</translation>
    </message>
    <message>
        <source>未計算</source>
        <translation>not rated</translation>
    </message>
    <message>
        <source>コレクション</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>フォルダを選ぶ...</source>
        <translation>Choose folder...</translation>
    </message>
    <message>
        <source>絵</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>難易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>ベストタイム</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>読んでいます…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>フォルダが読めません: %1</source>
        <translation>The folder cannot be read: %1</translation>
    </message>
    <message>
        <source>読んでいます… %1 / %2</source>
        <translation>Reading… %1 of %2</translation>
    </message>
    <message>
        <source>読むのを中止しました (%1 / %2)</source>
        <translation>Reading stopped (%1 of %2)</translation>
    </message>
    <message>
        <source>%1 個の問題</source>
        <translation>%1 puzzles</translation>
    </message>
    <message>
        <source>読めません: %1</source>
        <translation>Cannot be read: %1</translation>
    </message>
    <message>
        <source>白黒</source>
        <translation>B/W</translation>
    </message>
    <message>
        <source>解いた</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>まだ</source>
        <translation>not yet</translation>
    </message>
    <message>
        <source>コレクションのフォルダ</source>
        <translation>Collection folder</translation>
    </message>
    <message>
        <source>%1 色</source>
        <translation>%1 colours</translation>
    </message>
    <message>
        <source>解析中は問題を開けません</source>
        <translation>A puzzle cannot be opened during an analysis</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>赤 :</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>緑 :</source>
        <translation>Green:</translation>
    </message>
    <message>
        <source>青 :</source>
        <translation>Blue:</translation>
    </message>
    <message>
        <source>1型色覚</source>
        <translation>protanopia</translation>
    </message>
    <message>
        <source>2型色覚</source>
        <translation>deuteranopia</translation>
    </message>
    <message>
        <source>3型色覚</source>
        <translation>tritanopia</translation>
    </message>
    <message>
        <source>色 %1 と色 %2 はよく似ていて見分けにくい色です。</source>
        <translation>Colours %1 and %2 look alike and are hard to tell apart.</translation>
    </message>
    <message>
        <source>色 %1 と色 %2 は%3の人には見分けにくい色です。</source>
        <translation>Colours %1 and %2 are hard to tell apart with %3.</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>透明色の選択</source>
        <translation>Choose the Transparent Colour</translation>
    </message>
</context>
<context>
    <name>ColorSchemeMenu</name>
    <message>
        <source>システム</source>
        <translation>System</translation>
    </message>
    <message>
        <source>明るい</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>暗い</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Colour Scheme</translation>
    </message>
</context>
<context>
    <name>ColorSumWindow</name>
    <message>
        <source>縦横の数字の和</source>
        <translation>Clue Sums</translation>
    </message>
    <message>
        <source>縦横の各色の和が正しいものは○印、正しくないもの×印がついてます。</source>
        <translation>A colour whose column and row sums agree is marked ○, one whose sums differ is marked ×.</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Cols</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>！</source>
        <translation>!</translation>
    </message>
    <message>
        <source>%1 の数字が列に入りきりません</source>
        <translation>The clue of %1 does not fit its line</translation>
    </message>
    <message>
        <source>数字が列に入りきらない色があります</source>
        <translation>A colour has a clue that does not fit its line</translation>
    </message>
</context>
<context>
    <name>CommentsDialog</name>
    <message>
        <source>コメントの設定</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>シフトJISで書けない文字があります。</source>
        <translation>Some characters cannot be written in Shift-JIS.</translation>
    </message>
</context>
<context>
    <name>CoreButtons</name>
    <message>
        <source>解析中止</source>
        <translation>Stop Analysis</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CoreWords</name>
    <message>
        <source>未計算</source>
        <translation>Not analysed</translation>
    </message>
    <message>
        <source>計算中</source>
        <translation>Analysing</translation>
    </message>
    <message>
        <source>答えなし</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>ほかの答えなし</source>
        <translation>No other answer</translation>
    </message>
    <message>
        <source>答えはひとつだけ</source>
        <translation>Unique answer</translation>
    </message>
    <message>
        <source>答えはひとつだけ(背理法)</source>
        <translation>Unique answer (by contradiction)</translation>
    </message>
    <message>
        <source>最初の答えあり</source>
        <translation>First answer found</translation>
    </message>
    <message>
        <source>ほかの答えあり</source>
        <translation>Another answer found</translation>
    </message>
    <message>
        <source>解析中止</source>
        <translation>Analysis stopped</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ロジックを解いているあいだ、自動計算機能停止</source>
        <translation>The analysis is off while you solve the puzzle.</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>順次</source>
        <translation>Sequential</translation>
    </message>
    <message>
        <source>拡張順次</source>
        <translation>Extended sequential</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>メモリーが足りません！</source>
        <translation>Not enough memory!</translation>
    </message>
    <message>
        <source>ヒントはありません</source>
        <translation>No hint</translation>
    </message>
    <message>
        <source>この列が手がかりと合いません</source>
        <translation>This line does not fit its clues</translation>
    </message>
    <message>
        <source>まちがいはありません</source>
        <translation>No mistakes</translation>
    </message>
    <message>
        <source>答えがひとつではないので調べられません</source>
        <translation>Cannot check: the puzzle has more than one answer</translation>
    </message>
    <message>
        <source>答えは %1 個あり</source>
        <translation>%1 answers</translation>
    </message>
    <message>
        <source>答えは %1 個以上あり</source>
        <translation>At least %1 answers</translation>
    </message>
    <message>
        <source>計算中 ( 現在 %1 個 )</source>
        <translation>Analysing (%1 so far)</translation>
    </message>
    <message>
        <source>答え %1 / %2</source>
        <translation>Answer %1 of %2</translation>
    </message>
    <message>
        <source>ロジックのみで %1% 確定</source>
        <translation>%1% solved by logic alone</translation>
    </message>
    <message>
        <source>まちがい %1 個</source>
        <translation>%1 mistakes</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogMessages</name>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EditSizeDialog</name>
    <message>
        <source>横 :</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>縦 :</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>編集サイズ</source>
        <translation>Edit Size</translation>
    </message>
    <message>
        <source>絵柄サイズ</source>
        <translation>Picture Size</translation>
    </message>
    <message>
        <source>５から３２０まで、５きざみ</source>
        <translation>5 to 320, in steps of 5</translation>
    </message>
    <message>
        <source>数字入力枠</source>
        <translation>Clue Frames</translation>
    </message>
    <message>
        <source>５から１６０まで、５きざみ</source>
        <translation>5 to 160, in steps of 5</translation>
    </message>
</context>
<context>
    <name>FastThreadsDialog</name>
    <message>
        <source>高速解析のスレッド数</source>
        <translation>Fast Analysis Threads</translation>
    </message>
    <message>
        <source>自動 (%1)</source>
        <translation>Automatic (%1)</translation>
    </message>
    <message>
        <source>解析に使うスレッドの数:</source>
        <translation>Threads used by the analysis:</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>黒以外の色（黒になります）</source>
        <translation>colours other than black (they become black)</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>the comments</translation>
    </message>
    <message>
        <source>絵</source>
        <translation>the picture</translation>
    </message>
    <message>
        <source>絵に合わない数字</source>
        <translation>clues that do not match the picture</translation>
    </message>
    <message>
        <source>途中経過と×印</source>
        <translation>the progress and the × marks</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>the time taken</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 には次のものが保存されません：
%2
このままセーブしますか？</source>
        <translation>%1 cannot hold:
%2
Save anyway?</translation>
    </message>
    <message>
        <source>保存されないもの</source>
        <translation>Not Saved</translation>
    </message>
    <message>
        <source>ビットマップファイルには、セーブしません！</source>
        <translation>Puzzles are not saved as bitmap files!</translation>
    </message>
    <message>
        <source>%1 の形式では、このパズルをセーブできません。
%2</source>
        <translation>This puzzle cannot be saved in the %1 format.
%2</translation>
    </message>
    <message>
        <source>ファイル %1 に書き込めませんでした。
%2</source>
        <translation>Could not write the file %1.
%2</translation>
    </message>
    <message>
        <source>ファイル %1 を開けませんでした。</source>
        <translation>Could not open the file %1.</translation>
    </message>
    <message>
        <source>セーブしますか？</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>変更箇所あり</source>
        <translation>Unsaved Changes</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>開けるファイル</source>
        <translation>All readable files</translation>
    </message>
    <message>
        <source>パズルファイル</source>
        <translation>Puzzle files</translation>
    </message>
    <message>
        <source>ほかのパズルの形式</source>
        <translation>Other puzzle formats</translation>
    </message>
    <message>
        <source>画像ファイル</source>
        <translation>Image files</translation>
    </message>
    <message>
        <source>すべてのファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>webpbn XML ファイル</source>
        <translation>webpbn XML files</translation>
    </message>
    <message>
        <source>NON テキスト</source>
        <translation>NON text</translation>
    </message>
    <message>
        <source>G テキスト</source>
        <translation>G text</translation>
    </message>
    <message>
        <source>絵柄テキスト</source>
        <translation>Picture text</translation>
    </message>
</context>
<context>
    <name>FixDialog</name>
    <message>
        <source>横 %1, 縦 %2</source>
        <translation>Column %1, row %2</translation>
    </message>
    <message>
        <source>空白に</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>色 %1 に</source>
        <translation>colour %1</translation>
    </message>
    <message>
        <source> を</source>
        <translation>: </translation>
    </message>
    <message>
        <source>（数字 %1 個が変わる）</source>
        <translation> (%1 clues change)</translation>
    </message>
    <message>
        <source>答えをひとつにする</source>
        <translation>Make the Answer Unique</translation>
    </message>
    <message>
        <source>探しています…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 個の案があります</source>
        <translation>%1 suggestions</translation>
    </message>
    <message>
        <source>中止しました（%1 個の案）</source>
        <translation>Stopped (%1 suggestions)</translation>
    </message>
    <message>
        <source>答えはひとつだけ</source>
        <translation>Unique answer</translation>
    </message>
    <message>
        <source>答えなし</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>ひとマスの変更では見つかりません</source>
        <translation>No single-cell change makes it unique</translation>
    </message>
    <message>
        <source>修正の案</source>
        <translation>Proposed repairs</translation>
    </message>
</context>
<context>
    <name>HandSolving</name>
    <message>
        <source>答えは、%1  です。
</source>
        <translation>The answer is %1.
</translation>
    </message>
    <message>
        <source>正解です。
%1
ただいまの時間は、%2 です。</source>
        <translation>Correct!
%1
Your time: %2.</translation>
    </message>
    <message>
        <source>間違ってます ！</source>
        <translation>That is not right!</translation>
    </message>
</context>
<context>
    <name>InterruptedSaveNotice</name>
    <message>
        <source>ファイル %1 は、前のセーブが途中で止まって壊れていたので、そのセーブの前の内容に戻しました。</source>
        <translation>The file %1 was damaged by a save that stopped halfway, so its content from before that save has been restored.</translation>
    </message>
    <message>
        <source>ファイル %1 は、前のセーブが途中で止まって壊れています。前の内容を戻せませんでした（%2）。前の内容は %3 に残っています。</source>
        <translation>The file %1 was damaged by a save that stopped halfway. Its earlier content could not be restored (%2); it is kept in %3.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>表示の言語は次の起動から変わります。</source>
        <translation>The language changes the next time the program starts.</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>システムに合わせる(&amp;S)</source>
        <translation>&amp;System Language</translation>
    </message>
</context>
<context>
    <name>LogicStatWindow</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>解析結果</source>
        <translation>Analysis Results</translation>
    </message>
    <message>
        <source>解析情報と解析結果を表示します。</source>
        <translation>Shows how the analysis went and what it found.</translation>
    </message>
    <message>
        <source>回答：</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>難易度：</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>設定アルゴリズム：</source>
        <translation>Algorithm:</translation>
    </message>
    <message>
        <source>変更後は未計算</source>
        <translation>Not recalculated since the last change</translation>
    </message>
</context>
<context>
    <name>MainCommands</name>
    <message>
        <source>表示倍率</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>画面を切り替えると、元に戻せなくなります。</source>
        <translation>Switching the mode cannot be undone.</translation>
    </message>
    <message>
        <source>印刷倍率</source>
        <translation>Print Scale</translation>
    </message>
    <message>
        <source>スペース色の変更</source>
        <translation>Space Colour</translation>
    </message>
    <message>
        <source>無表示色の変更</source>
        <translation>Undecided Cell Colour</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>補助(&amp;H)</source>
        <translation>A&amp;ids</translation>
    </message>
    <message>
        <source>答えの違うマス</source>
        <translation>&amp;Differing Cells</translation>
    </message>
    <message>
        <source>次の答え</source>
        <translation>&amp;Next Answer</translation>
    </message>
    <message>
        <source>元の絵に戻す</source>
        <translation>Back to the &amp;Original Picture</translation>
    </message>
    <message>
        <source>答えをひとつにする</source>
        <translation>Make the Answer &amp;Unique...</translation>
    </message>
    <message>
        <source>一意になるよう修正...</source>
        <translation>&amp;Repair to Unique...</translation>
    </message>
    <message>
        <source>ロジックのみで解く</source>
        <translation>Solve by &amp;Logic Only</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>まちがいチェック</source>
        <translation>Check for &amp;Mistakes</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>ランダム問題...</source>
        <translation>&amp;Random Puzzle...</translation>
    </message>
    <message>
        <source>ロード(&amp;O)</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>セーブ(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前をつけてセーブ(&amp;V)</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>画像として書き出す</source>
        <translation>Export as Pictur&amp;e...</translation>
    </message>
    <message>
        <source>印刷倍率(&amp;M)</source>
        <translation>Print Sca&amp;le...</translation>
    </message>
    <message>
        <source>問題の印刷(&amp;Q)</source>
        <translation>&amp;Print Problem...</translation>
    </message>
    <message>
        <source>解答の印刷(&amp;A)</source>
        <translation>Print Ans&amp;wer...</translation>
    </message>
    <message>
        <source>PDFに書き出す...</source>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <source>プリンタの設定(&amp;Z)</source>
        <translation>Printer Se&amp;tup...</translation>
    </message>
    <message>
        <source>おわり(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>画面切り替え(&amp;G)</source>
        <translation>&amp;Switch Mode</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;Y)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>編集サイズ(&amp;S)</source>
        <translation>Edit &amp;Size...</translation>
    </message>
    <message>
        <source>コメントの設定(&amp;C)</source>
        <translation>&amp;Comments...</translation>
    </message>
    <message>
        <source>数字列の挿入(&amp;I)</source>
        <translation>&amp;Insert Clue Line</translation>
    </message>
    <message>
        <source>数字列の削除(&amp;D)</source>
        <translation>&amp;Delete Clue Line</translation>
    </message>
    <message>
        <source>反転データ作成(&amp;R)</source>
        <translation>In&amp;vert Picture</translation>
    </message>
    <message>
        <source>タイマーリセット(&amp;T)</source>
        <translation>Reset &amp;Timer</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>表示倍率(&amp;M)</source>
        <translation>&amp;Zoom...</translation>
    </message>
    <message>
        <source>数字のフォント(&amp;F)</source>
        <translation>Clue &amp;Font...</translation>
    </message>
    <message>
        <source>数字枠に色をつける(&amp;C)</source>
        <translation>&amp;Coloured Clue Boxes</translation>
    </message>
    <message>
        <source>ｽﾍﾟｰｽの色(&amp;S)</source>
        <translation>&amp;Space Colour...</translation>
    </message>
    <message>
        <source>無表示の色(&amp;N)</source>
        <translation>&amp;Undecided Cell Colour...</translation>
    </message>
    <message>
        <source>全体画面ポップアップ(&amp;A)</source>
        <translation>&amp;Whole Picture Window</translation>
    </message>
    <message>
        <source>ツールボックスポップアップ(&amp;T)</source>
        <translation>&amp;Toolbox Window</translation>
    </message>
    <message>
        <source>自動解析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>解析(&amp;C)</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>アルゴリズム(&amp;M)</source>
        <translation>Algorith&amp;m</translation>
    </message>
    <message>
        <source>自動(&amp;A)</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>順次(&amp;O)</source>
        <translation>&amp;Sequential</translation>
    </message>
    <message>
        <source>拡張順次(&amp;E)</source>
        <translation>&amp;Extended Sequential</translation>
    </message>
    <message>
        <source>高速(&amp;F)</source>
        <translation>&amp;Fast</translation>
    </message>
    <message>
        <source>高速解析のスレッド数(&amp;T)...</source>
        <translation>Fast Analysis &amp;Threads...</translation>
    </message>
    <message>
        <source>多解答時の最大解答数</source>
        <translation>Ma&amp;ximum Answers...</translation>
    </message>
    <message>
        <source>解析結果(&amp;L)</source>
        <translation>Analysis &amp;Results</translation>
    </message>
    <message>
        <source>チェック(&amp;C)</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>%1について(&amp;H)</source>
        <translation>%1 &amp;Help</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ﾛｼﾞｯｸのルール(&amp;R)</source>
        <translation>Puzzle &amp;Rules</translation>
    </message>
    <message>
        <source>バージョン(&amp;A)</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>完成した数字に印</source>
        <translation>Mark Finished Clues</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>完成した列だけ</source>
        <translation>Whole Lines Only</translation>
    </message>
    <message>
        <source>数字ごと</source>
        <translation>Each Number</translation>
    </message>
    <message>
        <source>矛盾した列を赤く表示</source>
        <translation>Show Contradicted Lines in Red</translation>
    </message>
    <message>
        <source>カーソル位置の列を強調</source>
        <translation>Highlight the Lines at the Cursor</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>色ごとの記号を表示</source>
        <translation>Symbol for Each Colour</translation>
    </message>
    <message>
        <source>コレクション...</source>
        <translation>Collect&amp;ion...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>問題入力</source>
        <translation>Clue Input</translation>
    </message>
    <message>
        <source>問題作成</source>
        <translation>Picture Making</translation>
    </message>
    <message>
        <source>ロジックを解く</source>
        <translation>Solving</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ModeDialog</name>
    <message>
        <source>問題数字入力</source>
        <translation>Type Clues</translation>
    </message>
    <message>
        <source>問題絵柄作成</source>
        <translation>Draw Picture</translation>
    </message>
    <message>
        <source>ロジックを解く</source>
        <translation>Solve Puzzle</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vanoria へようこそ&#x3000;何をしますか？</source>
        <translation>Welcome to Vanoria – what would you like to do?</translation>
    </message>
</context>
<context>
    <name>NumberInput</name>
    <message>
        <source>負の数</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>負の数は入りません。</source>
        <translation>Negative numbers are not allowed.</translation>
    </message>
    <message>
        <source>320まで</source>
        <translation>Max 320</translation>
    </message>
    <message>
        <source>320より大きい数は入りません。</source>
        <translation>Numbers above 320 are not allowed.</translation>
    </message>
    <message>
        <source>解析中</source>
        <translation>Analysing</translation>
    </message>
    <message>
        <source>解析中は入力できません。</source>
        <translation>No input while the analysis runs.</translation>
    </message>
    <message>
        <source>%1列の数字</source>
        <translation>Column %1 clues</translation>
    </message>
    <message>
        <source>%1行の数字</source>
        <translation>Row %1 clues</translation>
    </message>
</context>
<context>
    <name>NumberInputBox</name>
    <message>
        <source>前</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>後</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>終</source>
        <translation>End</translation>
    </message>
    <message>
        <source>線の数字</source>
        <translation>Line clues</translation>
    </message>
    <message>
        <source>数字を空白かコンマで区切って入力し、Enter で次の線へ進みます</source>
        <translation>Type the numbers separated by spaces or commas; Enter goes on to the next line</translation>
    </message>
    <message>
        <source>前の線</source>
        <translation>Previous line</translation>
    </message>
    <message>
        <source>次の線</source>
        <translation>Next line</translation>
    </message>
    <message>
        <source>入力を終える</source>
        <translation>Finish typing</translation>
    </message>
    <message>
        <source>数字の入力</source>
        <translation>Clue input</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>PDF ファイル</source>
        <translation>PDF files</translation>
    </message>
    <message>
        <source>どちらをPDFに書き出しますか？</source>
        <translation>Which sheet should go into the PDF?</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>タイトルとコメントを書き出す</source>
        <translation>Include the title and comments</translation>
    </message>
    <message>
        <source>%1 に書き出せません。</source>
        <translation>Cannot write %1.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>画像が大きすぎます（%1 × %2 ピクセル）。マスを小さくしてください。</source>
        <translation>The image is too large (%1 × %2 pixels). Choose smaller cells.</translation>
    </message>
    <message>
        <source>メモリーが足りません！</source>
        <translation>Not enough memory!</translation>
    </message>
    <message>
        <source>PNG 画像</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>SVG 画像</source>
        <translation>SVG image</translation>
    </message>
    <message>
        <source>PNG か SVG の名前をつけてください。</source>
        <translation>Give the file a .png or .svg name.</translation>
    </message>
    <message>
        <source>ファイル %1 に書き込めませんでした。</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>画像として書き出す</source>
        <translation>Export as Picture</translation>
    </message>
    <message>
        <source>問題（数字つき）</source>
        <translation>Problem (with clues)</translation>
    </message>
    <message>
        <source>答えの絵</source>
        <translation>Answer picture</translation>
    </message>
    <message>
        <source> ピクセル</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>マスの大きさ</source>
        <translation>Cell size</translation>
    </message>
</context>
<context>
    <name>PlayerTable</name>
    <message>
        <source>一時停止</source>
        <translation>Paused</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>横</source>
        <translation>Col</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Row</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>ファイル %1 に書き込めませんでした。
not a regular file</source>
        <translation>Could not write the file %1.
not a regular file</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>タイトルとコメントを印刷する</source>
        <translation>Print the title and comments</translation>
    </message>
    <message>
        <source>正しく、解答がされてません。
解答が一つしかないか確認してください。

問題のみ印刷しますか？</source>
        <translation>The answer is not complete.
Check that the puzzle has only one answer.

Print the problem only?</translation>
    </message>
    <message>
        <source>この印刷倍率では問題が用紙に収まりません。
印刷倍率を小さくするか、大きな用紙を選んでください。</source>
        <translation>At this print scale the puzzle does not fit on the paper.
Choose a smaller print scale or larger paper.</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 を印刷できません。</source>
        <translation>Cannot print %1.</translation>
    </message>
    <message>
        <source>印刷中止ダイアログ ボックスを作成できません。</source>
        <translation>Cannot create the print progress dialog.</translation>
    </message>
    <message>
        <source>印刷を開始できません。</source>
        <translation>Cannot start printing.</translation>
    </message>
</context>
<context>
    <name>RandomPuzzleDialog</name>
    <message>
        <source>ランダム問題</source>
        <translation>Random Puzzle</translation>
    </message>
    <message>
        <source>論理だけで解ける</source>
        <translation>Solvable by logic</translation>
    </message>
    <message>
        <source>一意</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>新しいシード</source>
        <translation>New Seed</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>縦幅</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>色の数</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>目標</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>シード</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>シードは 0 から 4294967295 までの数です</source>
        <translation>The seed is a number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>このシードでは作れませんでした。別のシードで試してください</source>
        <translation>No puzzle could be made from this seed. Try another seed</translation>
    </message>
    <message>
        <source>作っています…</source>
        <translation>Making…</translation>
    </message>
</context>
<context>
    <name>ReasonWords</name>
    <message>
        <source>ファイルの %1 行目：%2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>左から %1 列目：%2</source>
        <translation>column %1: %2</translation>
    </message>
    <message>
        <source>上から %1 行目：%2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>ファイルを開けません（%1）</source>
        <translation>cannot open the file (%1)</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>cannot open the file</translation>
    </message>
    <message>
        <source>ファイルを読めません（%1）</source>
        <translation>cannot read the file (%1)</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>cannot read the file</translation>
    </message>
    <message>
        <source>ファイルに書き込めません。シンボリックリンクが輪になっています（%1）</source>
        <translation>cannot write the file: its symbolic links go round in a loop (%1)</translation>
    </message>
    <message>
        <source>ファイルに書き込めません（%1）</source>
        <translation>cannot write the file (%1)</translation>
    </message>
    <message>
        <source>安全のための控えを置く場所がありません。ファイルのフォルダ %1 には置けません（%2）。%3</source>
        <translation>no folder for a safe copy: not beside the file in %1 (%2), %3</translation>
    </message>
    <message>
        <source>キャッシュフォルダ %1 にも置けません（%2）</source>
        <translation>not in the cache folder %1 (%2)</translation>
    </message>
    <message>
        <source>キャッシュフォルダもありません（HOME がありません）</source>
        <translation>no cache folder (HOME is not set)</translation>
    </message>
    <message>
        <source>フォルダがなく、作れません</source>
        <translation>it is missing and cannot be made</translation>
    </message>
    <message>
        <source>フォルダではありません</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>ほかのユーザーのものです</source>
        <translation>owned by another user</translation>
    </message>
    <message>
        <source>ほかのユーザーも書き込めます</source>
        <translation>writable by other users</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>メモリーが足りません</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>ファイルが %1 MB より大きいです</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>知らない種類のファイルです</source>
        <translation>unknown file type</translation>
    </message>
    <message>
        <source>書き出す形式がありません</source>
        <translation>no format to write</translation>
    </message>
    <message>
        <source>テキストファイルではありません</source>
        <translation>not a text file</translation>
    </message>
    <message>
        <source>使う権限がありません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>ファイルかフォルダがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>書き込めないディスクです</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>使える容量を超えました</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>パズルファイル (PZB) ではありません</source>
        <translation>not a PZB puzzle file</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています</source>
        <translation>the file is truncated</translation>
    </message>
    <message>
        <source>絵の大きさが 1 から 320 の外です</source>
        <translation>picture size out of range (1..320)</translation>
    </message>
    <message>
        <source>数字枠の大きさが 1 から 320 の外です</source>
        <translation>clue frame out of range (1..320)</translation>
    </message>
    <message>
        <source>数字の列が空か、数字枠より長いです</source>
        <translation>a clue list is empty or longer than its frame</translation>
    </message>
    <message>
        <source>320 より大きい数字があります</source>
        <translation>a clue number is above 320</translation>
    </message>
    <message>
        <source>色のない数字があります</source>
        <translation>a clue number has no colour</translation>
    </message>
    <message>
        <source>コメントの長さが 0 から 512 の外です</source>
        <translation>a comment length is out of range (0..512)</translation>
    </message>
    <message>
        <source>読めません</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>画像ではありません</source>
        <translation>not an image</translation>
    </message>
    <message>
        <source>SVG の図で、画像ではありません（PNG にすると取り込めます）</source>
        <translation>an SVG drawing, not a picture (it imports as a PNG)</translation>
    </message>
    <message>
        <source>大きすぎます</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>壊れています</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>数字には %1 マスいりますが、%2 マスしかありません</source>
        <translation>the counts need %1 cells, the line has %2</translation>
    </message>
    <message>
        <source>数字 %1 は使えません</source>
        <translation>a count of %1</translation>
    </message>
    <message>
        <source>絵の大きさ %1 × %2 が 1 から 320 の外です</source>
        <translation>picture size %1 x %2 out of range (1..320)</translation>
    </message>
    <message>
        <source>背景の色がありません</source>
        <translation>no background colour</translation>
    </message>
    <message>
        <source>絵のマスの数が横幅 × 縦幅と違います</source>
        <translation>the picture does not have width x height cells</translation>
    </message>
    <message>
        <source>絵に知らない色があります</source>
        <translation>the picture holds an unknown colour</translation>
    </message>
    <message>
        <source>列の数字が %1 本と行の数字が %2 本のはずが、%3 本と %4 本です</source>
        <translation>expected %1 column and %2 row clues, found %3 and %4</translation>
    </message>
    <message>
        <source>絵と数字が合いません</source>
        <translation>the picture does not give the clues</translation>
    </message>
    <message>
        <source>%1 色を使っています（15 色まで）</source>
        <translation>the puzzle uses %1 colours; at most 15 fit</translation>
    </message>
    <message>
        <source>絵がありません</source>
        <translation>there is no picture to write</translation>
    </message>
    <message>
        <source>知らないマスの文字 %1 があります</source>
        <translation>unknown cell character %1</translation>
    </message>
    <message>
        <source>絵のあとに文字があります</source>
        <translation>text after the picture&apos;s end</translation>
    </message>
    <message>
        <source>UTF-8 の文字ではありません</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>%1 マスですが、最初の行は %2 マスです</source>
        <translation>%1 cells, the first row has %2</translation>
    </message>
    <message>
        <source>絵が 320 × 320 より大きいです</source>
        <translation>the picture is larger than 320 x 320</translation>
    </message>
    <message>
        <source>%1 の値が正しくありません</source>
        <translation>bad %1</translation>
    </message>
    <message>
        <source>色の行が正しくありません</source>
        <translation>bad colour line</translation>
    </message>
    <message>
        <source>色 %1 が正しくありません</source>
        <translation>bad colour %1</translation>
    </message>
    <message>
        <source>数字 %1 が正しくありません</source>
        <translation>bad count %1</translation>
    </message>
    <message>
        <source>色が %1 より多くあります</source>
        <translation>more than %1 colours declared</translation>
    </message>
    <message>
        <source>色 %1 が二度あります</source>
        <translation>colour %1 declared twice</translation>
    </message>
    <message>
        <source>背景の色の数字があります</source>
        <translation>a count in the background colour</translation>
    </message>
    <message>
        <source>知らない色の名前 %1 があります</source>
        <translation>unknown colour name %1</translation>
    </message>
    <message>
        <source>知らない色の文字 %1 があります</source>
        <translation>unknown colour letter %1</translation>
    </message>
    <message>
        <source>知らない色 %1 があります</source>
        <translation>unknown colour %1</translation>
    </message>
    <message>
        <source>知らない背景の色 %1 があります</source>
        <translation>unknown background colour %1</translation>
    </message>
    <message>
        <source>%1 が大きさより前にあります</source>
        <translation>%1 come before their size</translation>
    </message>
    <message>
        <source>%1 が二つあります</source>
        <translation>a second %1 block</translation>
    </message>
    <message>
        <source>%1 が %2 行しかありません（%3 行のはず）</source>
        <translation>the %1 block has %2 lines, %3 expected</translation>
    </message>
    <message>
        <source>答えの絵が UTF-8 の文字ではありません</source>
        <translation>the goal is not UTF-8</translation>
    </message>
    <message>
        <source>答えの絵のマスの数が横幅 × 縦幅と違います</source>
        <translation>the goal does not have width x height cells</translation>
    </message>
    <message>
        <source>答えの絵に知らない文字 %1 があります</source>
        <translation>unknown goal cell %1</translation>
    </message>
    <message>
        <source>横幅か縦幅がありません</source>
        <translation>no width or height</translation>
    </message>
    <message>
        <source>rows か columns がありません</source>
        <translation>no rows or no columns block</translation>
    </message>
    <message>
        <source>「:」で始まる区切りの行がありません</source>
        <translation>no section line starting with &apos;:&apos;</translation>
    </message>
    <message>
        <source>列の数字がありません</source>
        <translation>no columns section</translation>
    </message>
    <message>
        <source>三角のパズルは読めません</source>
        <translation>triddlers are not supported</translation>
    </message>
    <message>
        <source>数字の列が 320 本より多くあります</source>
        <translation>more than 320 clue lines</translation>
    </message>
    <message>
        <source>四角いマスのパズルしか読めません</source>
        <translation>only grid puzzles are supported</translation>
    </message>
    <message>
        <source>知らない種類の数字 %1 があります</source>
        <translation>clues of type %1</translation>
    </message>
    <message>
        <source>数字 %1 が二つあります</source>
        <translation>two %1 clue lists</translation>
    </message>
    <message>
        <source>列か行の数字がありません</source>
        <translation>no column or no row clues</translation>
    </message>
    <message>
        <source>答えの絵の行に「|」がありません</source>
        <translation>a goal row without its &apos;|&apos; bars</translation>
    </message>
    <message>
        <source>XML の形が正しくありません（%1）</source>
        <translation>not well-formed XML (%1)</translation>
    </message>
    <message>
        <source>&lt;puzzle&gt; がありません</source>
        <translation>no &lt;puzzle&gt; element</translation>
    </message>
    <message>
        <source>ファイルに問題があります（%1）</source>
        <translation>the file has a problem (%1)</translation>
    </message>
    <message>
        <source>ほかのプログラムがこのファイルをセーブしています</source>
        <translation>the file is being saved by another program</translation>
    </message>
    <message>
        <source>記録のファイルが途中で切れています</source>
        <translation>the index is cut short</translation>
    </message>
    <message>
        <source>記録のファイルの %1 行目が壊れています</source>
        <translation>the index is damaged at line %1</translation>
    </message>
    <message>
        <source>記録のファイルが空です</source>
        <translation>the index is empty</translation>
    </message>
    <message>
        <source>記録のファイルが大きすぎます</source>
        <translation>the index is too large</translation>
    </message>
    <message>
        <source>記録のファイルがシンボリックリンクです</source>
        <translation>the index is a symbolic link</translation>
    </message>
    <message>
        <source>記録のファイルがほかのユーザーのものか、ほかのユーザーも書き込めます</source>
        <translation>the index belongs to another user or others may write it</translation>
    </message>
    <message>
        <source>データフォルダがありません（HOME がありません）</source>
        <translation>no data folder (HOME is not set)</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>input/output error</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>(新規)</source>
        <translation>(new)</translation>
    </message>
    <message>
        <source>前回、保存されなかった変更があります。復元しますか？</source>
        <translation>Changes from last time were not saved. Restore them?</translation>
    </message>
    <message>
        <source>復元</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>あとで</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>フォルダではない</source>
        <translation>is not a folder</translation>
    </message>
    <message>
        <source>ほかのユーザーのものである</source>
        <translation>belongs to another user</translation>
    </message>
    <message>
        <source>ほかのユーザーも書き込める</source>
        <translation>is writable by other users</translation>
    </message>
    <message>
        <source>フォルダ %1 は%2ため、使いません。</source>
        <translation>The folder %1 is not used because it %2.</translation>
    </message>
    <message>
        <source>
保存されていない変更の復元用コピーは作られません。</source>
        <translation>
No recovery copies of unsaved changes are made.</translation>
    </message>
</context>
<context>
    <name>RepairDialog</name>
    <message>
        <source>答えがひとつになります</source>
        <translation>the answer becomes unique</translation>
    </message>
    <message>
        <source>論理だけで解けます</source>
        <translation>it can be solved by logic alone</translation>
    </message>
    <message>
        <source>%1 マス変えると%2</source>
        <translation>Changing %1 cells: %2</translation>
    </message>
    <message>
        <source>答えはひとつだけ（変えるマスなし）</source>
        <translation>Unique answer (no cells to change)</translation>
    </message>
    <message>
        <source>論理だけで解けます（変えるマスなし）</source>
        <translation>Solvable by logic alone (no cells to change)</translation>
    </message>
    <message>
        <source>%1 マスまでの変更では届きません</source>
        <translation>Changing up to %1 cells is not enough</translation>
    </message>
    <message>
        <source>中止しました（何も変えていません）</source>
        <translation>Stopped (nothing changed)</translation>
    </message>
    <message>
        <source>答えなし</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>一意になるよう修正</source>
        <translation>Repair to Unique</translation>
    </message>
    <message>
        <source>一意</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>論理だけで解ける</source>
        <translation>Solvable by logic</translation>
    </message>
    <message>
        <source>目標を選んで「開始」を押してください</source>
        <translation>Choose a goal and press Start</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>目標：</source>
        <translation>Goal:</translation>
    </message>
    <message>
        <source>修正しています…</source>
        <translation>Repairing…</translation>
    </message>
    <message>
        <source>修正しています… %1 マス変更、未確定 %2 マス</source>
        <translation>Repairing… %1 cells changed, %2 cells undecided</translation>
    </message>
    <message>
        <source>難易度 %1 になります</source>
        <translation>the difficulty becomes %1</translation>
    </message>
    <message>
        <source>難易度 %1（変えるマスなし）</source>
        <translation>Difficulty %1 (no cells to change)</translation>
    </message>
    <message>
        <source>%1 マスまでの変更では届きません（近いもので難易度 %2）</source>
        <translation>Changing up to %1 cells is not enough (the nearest is rated %2)</translation>
    </message>
    <message>
        <source>難易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>まで </source>
        <translation>at most </translation>
    </message>
    <message>
        <source>難易度を下げています… %1 マス変更、難易度 %2</source>
        <translation>Lowering the difficulty… %1 cells changed, difficulty %2</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>倍率の変更</source>
        <translation>Change Scale</translation>
    </message>
    <message>
        <source>スマート ズーム</source>
        <translation>Smart zoom</translation>
    </message>
    <message>
        <source>取り込んだ絵を一意にする</source>
        <translation>Make the imported picture unique</translation>
    </message>
    <message>
        <source>現在の横幅</source>
        <translation>Current width</translation>
    </message>
    <message>
        <source>現在の縦幅</source>
        <translation>Current height</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>縦幅</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>縦横比を保ちつつ</source>
        <translation>Keeping the aspect ratio</translation>
    </message>
    <message>
        <source>小さく</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>大きく</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>拡大時に、より自然な画像へと変換します。
時間が、かかります。</source>
        <translation>Makes enlarged pictures look more natural.
This takes time.</translation>
    </message>
    <message>
        <source>色の数（空白を含む）</source>
        <translation>Number of colours (blank included)</translation>
    </message>
    <message>
        <source>%1（%）</source>
        <translation>%1 (%)</translation>
    </message>
</context>
<context>
    <name>ResourcePictures</name>
    <message>
        <source>LogicVersion</source>
        <translation>LogicVersion_en</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>指定倍率 :</source>
        <translation>Scale:</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>黄緑</source>
        <translation>yellow-green</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>青</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>赤紫</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>茶色</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>暗い%1</source>
        <translation>dark %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 済</source>
        <translation>%1 done</translation>
    </message>
    <message>
        <source>色%1（%2）</source>
        <translation>colour %1 (%2)</translation>
    </message>
    <message>
        <source>空白の印（×）</source>
        <translation>marked blank (×)</translation>
    </message>
    <message>
        <source>未定</source>
        <translation>undecided</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>%1列 %2行: %3</source>
        <translation>column %1, row %2: %3</translation>
    </message>
    <message>
        <source>数字なし</source>
        <translation>no numbers</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1（矛盾あり）</source>
        <translation>%1 (contradicted)</translation>
    </message>
    <message>
        <source>%1（完成）</source>
        <translation>%1 (complete)</translation>
    </message>
    <message>
        <source>%1列の数字: %2</source>
        <translation>column %1 clues: %2</translation>
    </message>
    <message>
        <source>%1行の数字: %2</source>
        <translation>row %1 clues: %2</translation>
    </message>
    <message>
        <source>明るい灰色</source>
        <translation>light grey</translation>
    </message>
</context>
<context>
    <name>StopwatchAccessible</name>
    <message>
        <source>ストップウォッチ</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>解いている時間: %1</source>
        <translation>Time solving: %1</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>押すと答えを調べます</source>
        <translation>Press to check the answer</translation>
    </message>
</context>
<context>
    <name>ToolboxAccessible</name>
    <message>
        <source>鉛筆</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>四角</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>塗りつぶした四角</source>
        <translation>Filled rectangle</translation>
    </message>
    <message>
        <source>円</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>塗りつぶした円</source>
        <translation>Filled ellipse</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>ツールボックス</source>
        <translation>Toolbox</translation>
    </message>
    <message>
        <source>現在の色: %1</source>
        <translation>Current colour: %1</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>位置: %1</source>
        <translation>Position: %1</translation>
    </message>
    <message>
        <source>押すと現在の色を変えます</source>
        <translation>Press to change the current colour</translation>
    </message>
    <message>
        <source>押すと塗る色に選びます</source>
        <translation>Press to paint with this colour</translation>
    </message>
    <message>
        <source>押すと絵を描く道具に選びます</source>
        <translation>Press to draw with this tool</translation>
    </message>
    <message>
        <source>マウスかキーのカーソルの下のマス、または数字を入力している線</source>
        <translation>The cell under the mouse or the key cursor, or the line whose clues are being typed</translation>
    </message>
</context>
<context>
    <name>ToolboxStrip</name>
    <message>
        <source>現在色の変更</source>
        <translation>Current Colour</translation>
    </message>
</context>
<context>
    <name>VersionBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Vanoria</translation>
    </message>
</context>
<context>
    <name>ViewAccessibles</name>
    <message>
        <source>絵のマス</source>
        <translation>Picture cells</translation>
    </message>
    <message>
        <source>矢印キーか h j k l でマスを動き、スペースで塗り、X で×印、Backspace で消す。1～9 と a～f で色を選ぶ</source>
        <translation>Arrow keys or h j k l move between cells; Space paints, X marks blank, Backspace clears; 1-9 and a-f choose the colour</translation>
    </message>
    <message>
        <source>列の数字</source>
        <translation>Column clues</translation>
    </message>
    <message>
        <source>行の数字</source>
        <translation>Row clues</translation>
    </message>
    <message>
        <source>線ごとの数字とその色</source>
        <translation>The clue numbers of each line with their colours</translation>
    </message>
</context>
<context>
    <name>WholePictureView</name>
    <message>
        <source>全体画面</source>
        <translation>Whole Picture</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>表示倍率(&amp;M)</source>
        <translation>&amp;Zoom...</translation>
    </message>
    <message>
        <source>計算前の絵(&amp;B)</source>
        <translation>Picture &amp;Before Analysis</translation>
    </message>
    <message>
        <source>解析中のｽﾍﾟｰｽの色(&amp;S)</source>
        <translation>&amp;Space Colour During Analysis...</translation>
    </message>
    <message>
        <source>表示倍率</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>スペース色の変更</source>
        <translation>Space Colour</translation>
    </message>
    <message>
        <source>絵の全体</source>
        <translation>Whole picture</translation>
    </message>
</context>
</TS>
