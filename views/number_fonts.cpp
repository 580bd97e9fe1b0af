// The three fonts of the clue numbers and the description they are made from.
#include "views/number_fonts.h"

#include <QFontMetrics>
#include <algorithm>

#include "views/editor_state.h"

namespace vanoria {
namespace {

// The one face whose two-digit bold font is unreadable at cell size 12: it is made regular.
const QString kThinBoldFace = QStringLiteral("ＭＳ ゴシック");
constexpr int kThinBoldMag = 12;
constexpr int kMaxStretch = 4000;

struct NumberFonts {
    QFont description;
    QFont fonts[kNumberFontCount];
};

NumberFonts& Fonts() {
    static NumberFonts fonts;
    return fonts;
}

// A font whose line height is `height` pixels and whose digits are `width` pixels wide.
QFont MakeSizedFont(QFont font, int height, int width) {
    font.setPixelSize(std::max(height, 1));
    const int natural = QFontMetrics(font).height();
    if (natural > height && natural > 0) font.setPixelSize(std::max(height * height / natural, 1));
    const int digit = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
    if (digit > 0) font.setStretch(std::clamp(100 * width / digit, 1, kMaxStretch));
    return font;
}

}  // namespace

void InitNumberFont() {
    QFont& d = Fonts().description;
    d = QFont();
    d.setStyleHint(QFont::Monospace, QFont::PreferMatch);
    d.setFixedPitch(true);
    if (const Settings* s = Editor().settings) {
        d.setFamily(QString::fromStdString(s->EditFontName));
        d.setBold(s->EditFontBold);
        d.setItalic(s->EditFontItalic);
    }
}

void CreateNumberFonts() {
    NumberFonts& f = Fonts();
    if (Settings* s = Editor().settings) {
        s->EditFontName = f.description.family().toStdString();
        s->EditFontBold = f.description.weight() == QFont::Bold;
        s->EditFontItalic = f.description.italic();
    }
    SizeNumberFonts();
}

void SizeNumberFonts() {
    NumberFonts& f = Fonts();
    // Chosen for the box as the screen shows it, in device pixels.
    const int m = std::max(Editor().DeviceMag(), kMinEditMag);
    for (int d = 1; d <= kNumberFontCount; ++d) {
        QFont font = f.description;
        if (d == 2 && m == kThinBoldMag && font.bold() &&
            font.family().compare(kThinBoldFace, Qt::CaseInsensitive) == 0)
            font.setWeight(QFont::Normal);
        f.fonts[d - 1] = MakeSizedFont(font, m - 2, (d + m - 3) / d);
    }
}

void DeleteNumberFonts() {
    for (QFont& font : Fonts().fonts) font = QFont();
}

QFont& NumberFontDescription() {
    return Fonts().description;
}

const QFont& NumberFont(int digits) {
    return Fonts().fonts[std::clamp(digits, 1, kNumberFontCount) - 1];
}

}  // namespace vanoria
