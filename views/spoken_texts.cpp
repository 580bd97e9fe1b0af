// Spoken texts of the cells, colours and clue lines; the words go through the translations.
#include "views/spoken_texts.h"

#include <QColor>
#include <QCoreApplication>
#include <QStringList>

#include "analysis/aids/player_lines.h"
#include "model/edit_mode.h"
#include "views/raster_ops.h"

namespace vanoria {
namespace {

// Grey below this saturation; black below, white above these values.
constexpr int kGreySaturation = 40;
constexpr int kBlackValue = 50;
constexpr int kWhiteValue = 215;
constexpr int kLightGreyValue = 170;
// Dark orange and dark yellow are brown.
constexpr int kBrownHueFrom = 15, kBrownHueTo = 70;
// Darker than this, a colour is called dark (or brown, for orange and yellow).
constexpr int kDarkValue = 160;

struct HueName {
    int below;  // hue in degrees
    const char* name;
};
// Hue ranges in order; the last one closes the circle back at red.
constexpr HueName kHueNames[] = {
    {15, QT_TRANSLATE_NOOP("SpokenTexts", "赤")},
    {40, QT_TRANSLATE_NOOP("SpokenTexts", "橙")},
    {70, QT_TRANSLATE_NOOP("SpokenTexts", "黄")},
    {95, QT_TRANSLATE_NOOP("SpokenTexts", "黄緑")},
    {160, QT_TRANSLATE_NOOP("SpokenTexts", "緑")},
    {200, QT_TRANSLATE_NOOP("SpokenTexts", "水色")},
    {250, QT_TRANSLATE_NOOP("SpokenTexts", "青")},
    {290, QT_TRANSLATE_NOOP("SpokenTexts", "紫")},
    {340, QT_TRANSLATE_NOOP("SpokenTexts", "赤紫")},
    {361, QT_TRANSLATE_NOOP("SpokenTexts", "赤")},
};

QString RoughColorName(QRgb rgb) {
    const QColor c = QColor::fromRgb(rgb);
    const int value = c.value();
    if (value < kBlackValue) return QCoreApplication::translate("SpokenTexts", "黒");
    if (c.saturation() < kGreySaturation) {
        if (value > kWhiteValue) return QCoreApplication::translate("SpokenTexts", "白");
        return value >= kLightGreyValue ? QCoreApplication::translate("SpokenTexts", "明るい灰色")
                                        : QCoreApplication::translate("SpokenTexts", "灰色");
    }
    const int hue = c.hue();
    const bool dark = value < kDarkValue;
    if (hue >= kBrownHueFrom && hue < kBrownHueTo && dark)
        return QCoreApplication::translate("SpokenTexts", "茶色");
    for (const HueName& h : kHueNames)
        if (hue < h.below)
            return dark ? QCoreApplication::translate("SpokenTexts", "暗い%1")
                              .arg(QCoreApplication::translate("SpokenTexts", h.name))
                        : QCoreApplication::translate("SpokenTexts", h.name);
    return QCoreApplication::translate("SpokenTexts", "赤");
}

QString NumberWords(const Model& model, const NumItem& item, bool crossed) {
    QString words = QCoreApplication::translate("SpokenTexts", "%1 %2")
                        .arg(item.number)
                        .arg(ColorWords(model.ColorTable, item.color));
    return crossed ? QCoreApplication::translate("SpokenTexts", "%1 済").arg(words) : words;
}

bool Crossed(const LineMarks* marks, const NumItem& item, int index) {
    if (!marks) return false;
    return item.shownFixed || (size_t(index) < marks->crossed.size() && marks->crossed[index]);
}

}  // namespace

QString ColorWords(const uint32_t* colorTable, int color) {
    const int index = color & 0xF;
    return QCoreApplication::translate("SpokenTexts", "色%1（%2）")
        .arg(index)
        .arg(RoughColorName(RgbFromColorRef(colorTable[index])));
}

QString CellStateWords(const Model& model, int16_t mode, const DrawCell& cell) {
    if (cell.shown) return ColorWords(model.ColorTable, cell.shown);
    if (cell.mark) return QCoreApplication::translate("SpokenTexts", "空白の印（×）");
    return mode == kModeSolving ? QCoreApplication::translate("SpokenTexts", "未定")
                                : QCoreApplication::translate("SpokenTexts", "空白");
}

QString CellWords(const Model& model, int16_t mode, int x, int y) {
    if (x < 0 || y < 0 || x >= model.DrawSize.x || y >= model.DrawSize.y) return {};
    return QCoreApplication::translate("SpokenTexts", "%1列 %2行: %3")
        .arg(x + 1)
        .arg(y + 1)
        .arg(CellStateWords(model, mode, model.Cell(x, y)));
}

QString ClueLineWords(const Model& model, bool isColumn, int line, const LineMarks* marks) {
    const LineSet& set = isColumn ? model.XLines : model.YLines;
    if (line < 0 || line >= set.lineCount || !set.lines) return {};
    const NumLine& numbers = set.lines[line];
    QStringList items;
    for (int i = 0; i < std::clamp<int>(numbers.count, 0, kMaxItems); ++i)
        // An empty line holds one 0.
        if (numbers.items[i].number > 0)
            items << NumberWords(model, numbers.items[i], Crossed(marks, numbers.items[i], i));
    QString words = items.isEmpty() ? QCoreApplication::translate("SpokenTexts", "数字なし")
                                    : items.join(QCoreApplication::translate("SpokenTexts", "、"));
    if (marks && marks->contradicts)
        words = QCoreApplication::translate("SpokenTexts", "%1（矛盾あり）").arg(words);
    if (marks && marks->complete && !marks->contradicts)
        words = QCoreApplication::translate("SpokenTexts", "%1（完成）").arg(words);
    return (isColumn ? QCoreApplication::translate("SpokenTexts", "%1列の数字: %2")
                     : QCoreApplication::translate("SpokenTexts", "%1行の数字: %2"))
        .arg(line + 1)
        .arg(words);
}

}  // namespace vanoria
