<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>AbortDialog</name>
    <message>
        <source>印刷中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(無題)のロジック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>を印刷中。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷を止めたいときは、キャンセルボタンを押してください。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcTurnDialog</name>
    <message>
        <source>多解答時の最大解答数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 から 32767 まで</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClueCalls</name>
    <message>
        <source>数字のフォント</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClueQuestion</name>
    <message>
        <source>いまの数字は、絵から作られたものではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えから描くと、数字はそのままです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵を描くと、数字はすべて作り直されます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えから描く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字を作り直す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>赤 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>緑 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青 :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>透明色の選択</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSumWindow</name>
    <message>
        <source>縦横の数字の和</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦横の各色の和が正しいものは○印、正しくないもの×印がついてます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommentsDialog</name>
    <message>
        <source>コメントの設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シフトJISで書けない文字があります。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreWords</name>
    <message>
        <source>未計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかの答えなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えはひとつだけ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えはひとつだけ(背理法)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最初の答えあり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかの答えあり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロジックを解いているあいだ、自動計算機能停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡張順次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリーが足りません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヒントはありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この列が手がかりと合いません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まちがいはありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えがひとつではないので調べられません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えは %1 個あり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えは %1 個以上あり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算中 ( 現在 %1 個 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答え %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロジックのみで %1% 確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まちがい %1 個</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogMessages</name>
    <message>
        <source>メッセージ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>はい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditSizeDialog</name>
    <message>
        <source>横 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集サイズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵柄サイズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>５から３２０まで、５きざみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字入力枠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>５から１６０まで、５きざみ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FastThreadsDialog</name>
    <message>
        <source>高速解析のスレッド数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析に使うスレッドの数:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>黒以外の色（黒になります）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コメント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵に合わない数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中経過と×印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 には次のものが保存されません：
%2
このままセーブしますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存されないもの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビットマップファイルには、セーブしません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の形式では、このパズルをセーブできません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル %1 に書き込めませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル %1 を開けませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セーブしますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変更箇所あり</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>開けるファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パズルファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのパズルの形式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべてのファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>webpbn XML ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NON テキスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G テキスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵柄テキスト</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixDialog</name>
    <message>
        <source>横 %1, 縦 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空白に</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色 %1 に</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> を</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（数字 %1 個が変わる）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えをひとつにする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>探しています…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>適用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 個の案があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止しました（%1 個の案）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えはひとつだけ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ひとマスの変更では見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandSolving</name>
    <message>
        <source>答えは、%1  です。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正解です。
%1
ただいまの時間は、%2 です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>間違ってます ！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterruptedSaveNotice</name>
    <message>
        <source>ファイル %1 は、前のセーブが途中で止まって壊れていたので、そのセーブの前の内容に戻しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル %1 は、前のセーブが途中で止まって壊れています。前の内容を戻せませんでした（%2）。前の内容は %3 に残っています。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>表示の言語は次の起動から変わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>システムに合わせる(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicStatWindow</name>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析情報と解析結果を表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回答：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>難易度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定アルゴリズム：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainCommands</name>
    <message>
        <source>表示倍率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面を切り替えると、元に戻せなくなります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷倍率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スペース色の変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無表示色の変更</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>補助(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えの違うマス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元の絵に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えをひとつにする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一意になるよう修正...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロジックのみで解く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まちがいチェック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランダム問題...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロード(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セーブ(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前をつけてセーブ(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像として書き出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷倍率(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題の印刷(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解答の印刷(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDFに書き出す...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリンタの設定(&amp;Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>おわり(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面切り替え(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やり直し(&amp;Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集サイズ(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コメントの設定(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字列の挿入(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字列の削除(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反転データ作成(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイマーリセット(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示倍率(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字のフォント(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字枠に色をつける(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｽﾍﾟｰｽの色(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無表示の色(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全体画面ポップアップ(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ツールボックスポップアップ(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動解析(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アルゴリズム(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順次(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡張順次(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高速(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高速解析のスレッド数(&amp;T)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多解答時の最大解答数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析結果(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェック(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1について(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾛｼﾞｯｸのルール(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>問題入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題作成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロジックを解く</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>メッセージ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeDialog</name>
    <message>
        <source>問題数字入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題絵柄作成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロジックを解く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vanoria へようこそ&#x3000;何をしますか？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberInput</name>
    <message>
        <source>負の数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>負の数は入りません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320まで</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320より大きい数は入りません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析中は入力できません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberInputBox</name>
    <message>
        <source>前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>PDF ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>どちらをPDFに書き出しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイトルとコメントを書き出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 に書き出せません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>画像が大きすぎます（%1 × %2 ピクセル）。マスを小さくしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリーが足りません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 画像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG 画像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG か SVG の名前をつけてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル %1 に書き込めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像として書き出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題（数字つき）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えの絵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ピクセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マスの大きさ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>横</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>ファイル %1 に書き込めませんでした。
not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイトルとコメントを印刷する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正しく、解答がされてません。
解答が一つしかないか確認してください。

問題のみ印刷しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この印刷倍率では問題が用紙に収まりません。
印刷倍率を小さくするか、大きな用紙を選んでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を印刷できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷中止ダイアログ ボックスを作成できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷を開始できません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RandomPuzzleDialog</name>
    <message>
        <source>ランダム問題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>論理だけで解ける</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しいシード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色の数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シードは 0 から 4294967295 までの数です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このシードでは作れませんでした。別のシードで試してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作っています…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReasonWords</name>
    <message>
        <source>ファイルの %1 行目：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左から %1 列目：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上から %1 行目：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを開けません（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを読めません（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルに書き込めません。シンボリックリンクが輪になっています（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルに書き込めません（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安全のための控えを置く場所がありません。ファイルのフォルダ %1 には置けません（%2）。%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャッシュフォルダ %1 にも置けません（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャッシュフォルダもありません（HOME がありません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダがなく、作れません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのユーザーのものです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのユーザーも書き込めます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ふつうのファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリーが足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが %1 MB より大きいです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らない種類のファイルです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出す形式がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキストファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使う権限がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルかフォルダがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めないディスクです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使える容量を超えました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パズルファイル (PZB) ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが途中で切れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵の大きさが 1 から 320 の外です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字枠の大きさが 1 から 320 の外です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字の列が空か、数字枠より長いです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320 より大きい数字があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色のない数字があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コメントの長さが 0 から 512 の外です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG の図で、画像ではありません（PNG にすると取り込めます）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大きすぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壊れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字には %1 マスいりますが、%2 マスしかありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字 %1 は使えません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵の大きさ %1 × %2 が 1 から 320 の外です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景の色がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵のマスの数が横幅 × 縦幅と違います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵に知らない色があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列の数字が %1 本と行の数字が %2 本のはずが、%3 本と %4 本です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵と数字が合いません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 色を使っています（15 色まで）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らないマスの文字 %1 があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵のあとに文字があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 の文字ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 マスですが、最初の行は %2 マスです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵が 320 × 320 より大きいです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の値が正しくありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色の行が正しくありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色 %1 が正しくありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字 %1 が正しくありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色が %1 より多くあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色 %1 が二度あります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景の色の数字があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らない色の名前 %1 があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らない色の文字 %1 があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らない色 %1 があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らない背景の色 %1 があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 が大きさより前にあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 が二つあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 が %2 行しかありません（%3 行のはず）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えの絵が UTF-8 の文字ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えの絵のマスの数が横幅 × 縦幅と違います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えの絵に知らない文字 %1 があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横幅か縦幅がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows か columns がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「:」で始まる区切りの行がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列の数字がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三角のパズルは読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字の列が 320 本より多くあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角いマスのパズルしか読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らない種類の数字 %1 があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字 %1 が二つあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列か行の数字がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えの絵の行に「|」がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML の形が正しくありません（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;puzzle&gt; がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルに問題があります（%1）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>(新規)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前回、保存されなかった変更があります。復元しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>復元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>破棄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あとで</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダではない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのユーザーのものである</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのユーザーも書き込める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダ %1 は%2ため、使いません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
保存されていない変更の復元用コピーは作られません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepairDialog</name>
    <message>
        <source>答えがひとつになります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>論理だけで解けます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 マス変えると%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えはひとつだけ（変えるマスなし）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>論理だけで解けます（変えるマスなし）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 マスまでの変更では届きません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止しました（何も変えていません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一意になるよう修正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>論理だけで解ける</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標を選んで「開始」を押してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>適用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修正しています…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修正しています… %1 マス変更、未確定 %2 マス</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>倍率の変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スマート ズーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込んだ絵を一意にする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在の横幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在の縦幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦横比を保ちつつ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小さく</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大きく</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡大時に、より自然な画像へと変換します。
時間が、かかります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色の数（空白を含む）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>指定倍率 :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolboxStrip</name>
    <message>
        <source>現在色の変更</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionBox</name>
    <message>
        <source>バージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholePictureView</name>
    <message>
        <source>全体画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示倍率(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算前の絵(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析中のｽﾍﾟｰｽの色(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示倍率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スペース色の変更</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
