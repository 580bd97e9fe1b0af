// The colour dialog's warning about palette colours that run together for colour-blind eyes.
#include "dialogs/confusable_warning.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "model/color_vision.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

const char* const kFormNames[kVisionFormCount] = {
    nullptr,
    QT_TRANSLATE_NOOP("ColorDialog", "1型色覚"),
    QT_TRANSLATE_NOOP("ColorDialog", "2型色覚"),
    QT_TRANSLATE_NOOP("ColorDialog", "3型色覚"),
};

QString PairLine(const ConfusablePair& pair) {
    if (pair.forms & FormBit(VisionForm::kTypical))
        return QCoreApplication::translate("ColorDialog",
                                           "色 %1 と色 %2 はよく似ていて見分けにくい色です。")
            .arg(pair.first)
            .arg(pair.second);
    QStringList forms;
    for (int f = 1; f < kVisionFormCount; ++f)
        if (pair.forms & FormBit(VisionForm(f)))
            forms << QCoreApplication::translate("ColorDialog", kFormNames[f]);
    return QCoreApplication::translate("ColorDialog",
                                       "色 %1 と色 %2 は%3の人には見分けにくい色です。")
        .arg(pair.first)
        .arg(pair.second)
        .arg(forms.join(QCoreApplication::translate("ColorDialog", "・")));
}

}  // namespace

QString ConfusableWarning(const PaletteContext& palette, uint32_t color) {
    const int count = std::min(palette.count, kColorCount);
    if (!palette.table || palette.index < 0 || palette.index >= count) return {};
    uint32_t table[kColorCount];
    std::copy_n(palette.table, count, table);
    table[palette.index] = color;
    QStringList lines;
    for (const ConfusablePair& pair : FindConfusablePairs(table, count))
        if (pair.first == palette.index || pair.second == palette.index) lines << PairLine(pair);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace vanoria
