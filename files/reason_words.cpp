// The desktop's Japanese for the English one-line reasons of the core.
#include "files/reason_words.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace vanoria {
namespace {

// `english` is a pattern over the whole reason; what its groups catch goes into the %1, %2...
// of `japanese`, itself put into Japanese when it is a reason of its own (the rest after
// "line 3: ", a system error's text).
struct Wording {
    const char* english;
    const char* japanese;
};

constexpr Wording kWordings[] = {
    // Where in the file or the puzzle.
    {"line (\\d+): (.+)", QT_TRANSLATE_NOOP("ReasonWords", "ファイルの %1 行目：%2")},
    {"column (\\d+): (.+)", QT_TRANSLATE_NOOP("ReasonWords", "左から %1 列目：%2")},
    {"row (\\d+): (.+)", QT_TRANSLATE_NOOP("ReasonWords", "上から %1 行目：%2")},
    // The file itself and the disk.
    {"cannot open the file \\((.+)\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "ファイルを開けません（%1）")},
    {"cannot open the file", QT_TRANSLATE_NOOP("ReasonWords", "ファイルを開けません")},
    {"cannot read the file \\((.+)\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "ファイルを読めません（%1）")},
    {"cannot read the file", QT_TRANSLATE_NOOP("ReasonWords", "ファイルを読めません")},
    {"cannot write the file: its symbolic links go round in a loop \\((.+)\\)",
     QT_TRANSLATE_NOOP("ReasonWords",
                       "ファイルに書き込めません。シンボリックリンクが輪になっています（%1）")},
    {"cannot write the file \\((.+)\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "ファイルに書き込めません（%1）")},
    // Where a save that rewrites the file in place keeps its safe copy.
    {"no folder for a safe copy: not beside the file in (.+) \\((.+)\\), (.+)",
     QT_TRANSLATE_NOOP(
         "ReasonWords",
         "安全のための控えを置く場所がありません。ファイルのフォルダ %1 には置けません（%2）。%3")},
    {"not in the cache folder (.+) \\((.+)\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "キャッシュフォルダ %1 にも置けません（%2）")},
    {"no cache folder \\(HOME is not set\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "キャッシュフォルダもありません（HOME がありません）")},
    {"it is missing and cannot be made",
     QT_TRANSLATE_NOOP("ReasonWords", "フォルダがなく、作れません")},
    {"not a folder", QT_TRANSLATE_NOOP("ReasonWords", "フォルダではありません")},
    {"owned by another user", QT_TRANSLATE_NOOP("ReasonWords", "ほかのユーザーのものです")},
    {"writable by other users", QT_TRANSLATE_NOOP("ReasonWords", "ほかのユーザーも書き込めます")},
    {"not a regular file", QT_TRANSLATE_NOOP("ReasonWords", "ふつうのファイルではありません")},
    {"the file is being saved by another process",
     QT_TRANSLATE_NOOP("ReasonWords", "ほかのプログラムがこのファイルをセーブしています")},
    {"not enough memory", QT_TRANSLATE_NOOP("ReasonWords", "メモリーが足りません")},
    {"the file is larger than (\\d+) MB",
     QT_TRANSLATE_NOOP("ReasonWords", "ファイルが %1 MB より大きいです")},
    {"unknown file type.*", QT_TRANSLATE_NOOP("ReasonWords", "知らない種類のファイルです")},
    {"no format to write", QT_TRANSLATE_NOOP("ReasonWords", "書き出す形式がありません")},
    {"not a text file.*", QT_TRANSLATE_NOOP("ReasonWords", "テキストファイルではありません")},
    // The index of the players' collection.
    {"the index is cut short",
     QT_TRANSLATE_NOOP("ReasonWords", "記録のファイルが途中で切れています")},
    {"the index is damaged at line (\\d+)",
     QT_TRANSLATE_NOOP("ReasonWords", "記録のファイルの %1 行目が壊れています")},
    {"the index is empty", QT_TRANSLATE_NOOP("ReasonWords", "記録のファイルが空です")},
    {"the index is too large", QT_TRANSLATE_NOOP("ReasonWords", "記録のファイルが大きすぎます")},
    {"the index is a symbolic link",
     QT_TRANSLATE_NOOP("ReasonWords", "記録のファイルがシンボリックリンクです")},
    {"the index is another user's or writable by others",
     QT_TRANSLATE_NOOP("ReasonWords",
                       "記録のファイルがほかのユーザーのものか、ほかのユーザーも書き込めます")},
    {"no data folder \\(HOME is not set\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "データフォルダがありません（HOME がありません）")},
    // The system's words for the common faults.
    {"Permission denied", QT_TRANSLATE_NOOP("ReasonWords", "使う権限がありません")},
    {"No such file or directory",
     QT_TRANSLATE_NOOP("ReasonWords", "ファイルかフォルダがありません")},
    {"No space left on device", QT_TRANSLATE_NOOP("ReasonWords", "ディスクがいっぱいです")},
    {"Read-only file system", QT_TRANSLATE_NOOP("ReasonWords", "書き込めないディスクです")},
    {"Is a directory", QT_TRANSLATE_NOOP("ReasonWords", "フォルダです")},
    {"Disk quota exceeded", QT_TRANSLATE_NOOP("ReasonWords", "使える容量を超えました")},
    {"File name too long", QT_TRANSLATE_NOOP("ReasonWords", "ファイル名が長すぎます")},
    {"Input/output error", QT_TRANSLATE_NOOP("ReasonWords", "ディスクの読み書きに失敗しました")},
    {"Too many levels of symbolic links",
     QT_TRANSLATE_NOOP("ReasonWords", "シンボリックリンクが多すぎます")},
    // A PZB file.
    {"not a PZB puzzle file",
     QT_TRANSLATE_NOOP("ReasonWords", "パズルファイル (PZB) ではありません")},
    {"the file is truncated", QT_TRANSLATE_NOOP("ReasonWords", "ファイルが途中で切れています")},
    {"picture size out of range \\(1\\.\\.320\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "絵の大きさが 1 から 320 の外です")},
    {"clue frame out of range \\(1\\.\\.320\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "数字枠の大きさが 1 から 320 の外です")},
    {"a clue list is empty or longer than its frame",
     QT_TRANSLATE_NOOP("ReasonWords", "数字の列が空か、数字枠より長いです")},
    {"a clue number is above 320",
     QT_TRANSLATE_NOOP("ReasonWords", "320 より大きい数字があります")},
    {"a clue number has the blank colour 0",
     QT_TRANSLATE_NOOP("ReasonWords", "色のない数字があります")},
    {"a comment length is out of range \\(0\\.\\.512\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "コメントの長さが 0 から 512 の外です")},
    // A picture to import.
    {"cannot be read", QT_TRANSLATE_NOOP("ReasonWords", "読めません")},
    {"not an image", QT_TRANSLATE_NOOP("ReasonWords", "画像ではありません")},
    {"an SVG drawing, not a picture.*",
     QT_TRANSLATE_NOOP("ReasonWords",
                       "SVG の図で、画像ではありません（PNG にすると取り込めます）")},
    {"too large", QT_TRANSLATE_NOOP("ReasonWords", "大きすぎます")},
    {"damaged", QT_TRANSLATE_NOOP("ReasonWords", "壊れています")},
    // The puzzle a text format holds.
    {"the counts need (\\d+) cells, the line has (\\d+)",
     QT_TRANSLATE_NOOP("ReasonWords", "数字には %1 マスいりますが、%2 マスしかありません")},
    {"a count of (-?\\d+)", QT_TRANSLATE_NOOP("ReasonWords", "数字 %1 は使えません")},
    {"a count without a paint colour", QT_TRANSLATE_NOOP("ReasonWords", "色のない数字があります")},
    {"picture size (\\d+) x (\\d+) out of range \\(1\\.\\.320\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "絵の大きさ %1 × %2 が 1 から 320 の外です")},
    {"no background colour", QT_TRANSLATE_NOOP("ReasonWords", "背景の色がありません")},
    {"the picture does not have width x height cells",
     QT_TRANSLATE_NOOP("ReasonWords", "絵のマスの数が横幅 × 縦幅と違います")},
    {"the picture holds an unknown colour",
     QT_TRANSLATE_NOOP("ReasonWords", "絵に知らない色があります")},
    {"expected (\\d+) column and (\\d+) row clues, found (\\d+) and (\\d+)",
     QT_TRANSLATE_NOOP("ReasonWords",
                       "列の数字が %1 本と行の数字が %2 本のはずが、%3 本と %4 本です")},
    {"the picture does not give the clues",
     QT_TRANSLATE_NOOP("ReasonWords", "絵と数字が合いません")},
    {"the puzzle uses (\\d+) colours; at most 15 fit",
     QT_TRANSLATE_NOOP("ReasonWords", "%1 色を使っています（15 色まで）")},
    {"there is no picture to write", QT_TRANSLATE_NOOP("ReasonWords", "絵がありません")},
    // The words of the text formats.
    {"unknown cell character (.+)",
     QT_TRANSLATE_NOOP("ReasonWords", "知らないマスの文字 %1 があります")},
    {"text after the picture's end", QT_TRANSLATE_NOOP("ReasonWords", "絵のあとに文字があります")},
    {"not UTF-8 text", QT_TRANSLATE_NOOP("ReasonWords", "UTF-8 の文字ではありません")},
    {"(\\d+) cells, the first row has (\\d+)",
     QT_TRANSLATE_NOOP("ReasonWords", "%1 マスですが、最初の行は %2 マスです")},
    {"the picture is larger than 320 x 320",
     QT_TRANSLATE_NOOP("ReasonWords", "絵が 320 × 320 より大きいです")},
    {"bad (width|height)", QT_TRANSLATE_NOOP("ReasonWords", "%1 の値が正しくありません")},
    {"bad colour line", QT_TRANSLATE_NOOP("ReasonWords", "色の行が正しくありません")},
    {"bad colour (.+)", QT_TRANSLATE_NOOP("ReasonWords", "色 %1 が正しくありません")},
    {"bad count (.+)", QT_TRANSLATE_NOOP("ReasonWords", "数字 %1 が正しくありません")},
    {"more than (\\d+) colours declared",
     QT_TRANSLATE_NOOP("ReasonWords", "色が %1 より多くあります")},
    {"colour (.+) (?:named|declared) twice",
     QT_TRANSLATE_NOOP("ReasonWords", "色 %1 が二度あります")},
    {"colour (.+) twice", QT_TRANSLATE_NOOP("ReasonWords", "色 %1 が二度あります")},
    {"the background colour in a clue",
     QT_TRANSLATE_NOOP("ReasonWords", "背景の色の数字があります")},
    {"a count in the background colour",
     QT_TRANSLATE_NOOP("ReasonWords", "背景の色の数字があります")},
    {"unknown colour name (.+)",
     QT_TRANSLATE_NOOP("ReasonWords", "知らない色の名前 %1 があります")},
    {"unknown colour letter (.+)",
     QT_TRANSLATE_NOOP("ReasonWords", "知らない色の文字 %1 があります")},
    {"unknown colour (.+)", QT_TRANSLATE_NOOP("ReasonWords", "知らない色 %1 があります")},
    {"unknown background colour (.+)",
     QT_TRANSLATE_NOOP("ReasonWords", "知らない背景の色 %1 があります")},
    {"(rows|columns) come before their size",
     QT_TRANSLATE_NOOP("ReasonWords", "%1 が大きさより前にあります")},
    {"a second (rows|columns) block", QT_TRANSLATE_NOOP("ReasonWords", "%1 が二つあります")},
    {"the (rows|columns) block has (\\d+) lines, (\\d+) expected",
     QT_TRANSLATE_NOOP("ReasonWords", "%1 が %2 行しかありません（%3 行のはず）")},
    {"the goal is not UTF-8",
     QT_TRANSLATE_NOOP("ReasonWords", "答えの絵が UTF-8 の文字ではありません")},
    {"the goal does not have width x height cells",
     QT_TRANSLATE_NOOP("ReasonWords", "答えの絵のマスの数が横幅 × 縦幅と違います")},
    {"unknown goal cell (.+)",
     QT_TRANSLATE_NOOP("ReasonWords", "答えの絵に知らない文字 %1 があります")},
    {"no width or height", QT_TRANSLATE_NOOP("ReasonWords", "横幅か縦幅がありません")},
    {"no rows or no columns block",
     QT_TRANSLATE_NOOP("ReasonWords", "rows か columns がありません")},
    {"no section line starting with ':'",
     QT_TRANSLATE_NOOP("ReasonWords", "「:」で始まる区切りの行がありません")},
    {"no columns section", QT_TRANSLATE_NOOP("ReasonWords", "列の数字がありません")},
    {"triddlers are not supported", QT_TRANSLATE_NOOP("ReasonWords", "三角のパズルは読めません")},
    {"more than 320 clue lines",
     QT_TRANSLATE_NOOP("ReasonWords", "数字の列が 320 本より多くあります")},
    {"only grid puzzles are supported",
     QT_TRANSLATE_NOOP("ReasonWords", "四角いマスのパズルしか読めません")},
    {"clues of type (.+)", QT_TRANSLATE_NOOP("ReasonWords", "知らない種類の数字 %1 があります")},
    {"two (.+) clue lists", QT_TRANSLATE_NOOP("ReasonWords", "数字 %1 が二つあります")},
    {"no column or no row clues", QT_TRANSLATE_NOOP("ReasonWords", "列か行の数字がありません")},
    {"a goal row without its '\\|' bars",
     QT_TRANSLATE_NOOP("ReasonWords", "答えの絵の行に「|」がありません")},
    {"not well-formed XML \\((.+)\\)",
     QT_TRANSLATE_NOOP("ReasonWords", "XML の形が正しくありません（%1）")},
    {"no <puzzle> element", QT_TRANSLATE_NOOP("ReasonWords", "<puzzle> がありません")},
};

struct CompiledWording {
    QRegularExpression english;
    QString japanese;
};

const std::vector<CompiledWording>& Wordings() {
    static const std::vector<CompiledWording> compiled = [] {
        std::vector<CompiledWording> list;
        for (const Wording& w : kWordings)
            list.push_back({QRegularExpression(
                                QRegularExpression::anchoredPattern(QString::fromUtf8(w.english))),
                            QCoreApplication::translate("ReasonWords", w.japanese)});
        return list;
    }();
    return compiled;
}

// The template with %1..%9 replaced in one pass: what the file said ("%2" in a colour's name,
// say) is never read as a place to fill.
QString Fill(const QString& pattern, const QStringList& parts) {
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int group = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (pattern[i] == QLatin1Char('%') && group >= 1 && group <= parts.size()) {
            text += parts[group - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// The Japanese of a known reason; `known` is cleared when there is none.
QString Translate(const QString& english, bool& known) {
    for (const CompiledWording& w : Wordings()) {
        const QRegularExpressionMatch match = w.english.match(english);
        if (!match.hasMatch()) continue;
        QStringList parts;
        for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
            bool part = true;
            const QString caught = Translate(match.captured(group), part);
            parts << (part ? caught : match.captured(group));
        }
        known = true;
        return Fill(w.japanese, parts);
    }
    known = false;
    return english;
}

}  // namespace

QString JapaneseReason(const std::string& english) {
    if (english.empty()) return {};
    const QString text = QString::fromStdString(english);
    bool known = true;
    const QString japanese = Translate(text, known);
    return known ? japanese
                 : QCoreApplication::translate("ReasonWords", "ファイルに問題があります（%1）")
                       .arg(text);
}

}  // namespace vanoria
