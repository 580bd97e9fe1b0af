// Fixed texts are looked up as they are; a filled-in format is recognised by its pattern, and
// its numbers go into the translated format's %1, %2.
#include "analysis/core_words.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vanoria {
namespace {

constexpr char kContext[] = "CoreWords";

// The core's fixed texts, for the catalogue; CoreWords looks every text up by itself.
[[maybe_unused]] constexpr const char* kFixedTexts[] = {
    QT_TRANSLATE_NOOP("CoreWords", "未計算"),
    QT_TRANSLATE_NOOP("CoreWords", "計算中"),
    QT_TRANSLATE_NOOP("CoreWords", "答えなし"),
    QT_TRANSLATE_NOOP("CoreWords", "ほかの答えなし"),
    QT_TRANSLATE_NOOP("CoreWords", "答えはひとつだけ"),
    QT_TRANSLATE_NOOP("CoreWords", "答えはひとつだけ(背理法)"),
    QT_TRANSLATE_NOOP("CoreWords", "最初の答えあり"),
    QT_TRANSLATE_NOOP("CoreWords", "ほかの答えあり"),
    QT_TRANSLATE_NOOP("CoreWords", "解析中止"),
    QT_TRANSLATE_NOOP("CoreWords", "閉じる"),
    QT_TRANSLATE_NOOP("CoreWords", "ロジックを解いているあいだ、自動計算機能停止"),
    QT_TRANSLATE_NOOP("CoreWords", "自動"),
    QT_TRANSLATE_NOOP("CoreWords", "順次"),
    QT_TRANSLATE_NOOP("CoreWords", "拡張順次"),
    QT_TRANSLATE_NOOP("CoreWords", "高速"),
    QT_TRANSLATE_NOOP("CoreWords", "メモリーが足りません！"),
    // The aids' status texts.
    QT_TRANSLATE_NOOP("CoreWords", "ヒントはありません"),
    QT_TRANSLATE_NOOP("CoreWords", "この列が手がかりと合いません"),
    QT_TRANSLATE_NOOP("CoreWords", "まちがいはありません"),
    QT_TRANSLATE_NOOP("CoreWords", "答えがひとつではないので調べられません"),
};

[[maybe_unused]] constexpr const char* kButtonTexts[] = {
    QT_TRANSLATE_NOOP("CoreButtons", "解析中止"),
    QT_TRANSLATE_NOOP("CoreButtons", "閉じる"),
};

// A format: the pattern over the core's text, and the catalogue's source with %1, %2 for the
// numbers the pattern catches.
struct Format {
    const char* pattern;
    const char* source;
};

const Format kFormats[] = {
    {"答えは (\\d+) 個あり", QT_TRANSLATE_NOOP("CoreWords", "答えは %1 個あり")},
    {"答えは (\\d+) 個以上あり", QT_TRANSLATE_NOOP("CoreWords", "答えは %1 個以上あり")},
    {"計算中 \\( 現在 (\\d+) 個 \\)", QT_TRANSLATE_NOOP("CoreWords", "計算中 ( 現在 %1 個 )")},
    {"答え (\\d+) / (\\d+)", QT_TRANSLATE_NOOP("CoreWords", "答え %1 / %2")},
    {"ロジックのみで (\\d+)% 確定", QT_TRANSLATE_NOOP("CoreWords", "ロジックのみで %1% 確定")},
    {"まちがい (\\d+) 個", QT_TRANSLATE_NOOP("CoreWords", "まちがい %1 個")},
};

}  // namespace

QString CoreButtonWords(const char* utf8) {
    return QCoreApplication::translate("CoreButtons", utf8 ? utf8 : "");
}

QString CoreWords(const char* utf8) {
    const QString text = QString::fromUtf8(utf8 ? utf8 : "");
    const QByteArray key = text.toUtf8();
    const QString fixed = QCoreApplication::translate(kContext, key.constData());
    if (fixed != text) return fixed;
    for (const Format& format : kFormats) {
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromUtf8(format.pattern)));
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch()) continue;
        const QString source = QString::fromUtf8(format.source);
        QString words = QCoreApplication::translate(kContext, format.source);
        // Untranslated, the core's own text is shown byte for byte.
        if (words == source) return text;
        for (int i = 1; i <= pattern.captureCount(); ++i) words = words.arg(match.captured(i));
        return words;
    }
    return text;
}

}  // namespace vanoria
