// The palettes of the three colour schemes and the switch between them.
#include "shell/color_scheme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "views/view_colors.h"

namespace vanoria {
namespace {

constexpr char kOwnStyle[] = "Fusion";

// The dark palette: light text on dark greys, the clue boxes darker than the window around them.
constexpr QRgb kDarkWindow = 0x353535;
constexpr QRgb kDarkBase = 0x262626;
constexpr QRgb kDarkAlternateBase = 0x303030;
constexpr QRgb kDarkText = 0xE6E6E6;
constexpr QRgb kDarkLight = 0x5A5A5A;
constexpr QRgb kDarkMidlight = 0x474747;
constexpr QRgb kDarkMid = 0x2A2A2A;
constexpr QRgb kDarkDark = 0x1E1E1E;
constexpr QRgb kDarkShadow = 0x141414;
constexpr QRgb kDarkHighlight = 0x2F7FD0;
constexpr QRgb kDarkHighlightedText = 0xFFFFFF;
constexpr QRgb kDarkLink = 0x6CB0FF;
constexpr QRgb kDarkLinkVisited = 0xB48CF0;
constexpr QRgb kDarkBrightText = 0xFF6060;
constexpr QRgb kDarkPlaceholder = 0x9A9A9A;
constexpr QRgb kDarkDisabledText = 0x7F7F7F;
constexpr QRgb kDarkDisabledHighlight = 0x505050;

// The platform's style name, taken before any scheme of ours replaces it.
QString& SystemStyleName() {
    static QString name;
    return name;
}

void RememberSystemStyle() {
    if (SystemStyleName().isEmpty() && QApplication::style())
        SystemStyleName() = QApplication::style()->name();
}

void UseStyle(const QString& name) {
    if (name.isEmpty() || !QApplication::style()) return;
    if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) == 0) return;
    QApplication::setStyle(name);
}

}  // namespace

QPalette LightSchemePalette() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QLatin1String(kOwnStyle)));
    return fusion ? fusion->standardPalette() : QPalette(QColor(Qt::white));
}

QPalette DarkSchemePalette() {
    QPalette p;
    auto set = [&p](QPalette::ColorRole role, QRgb color) {
        p.setColor(QPalette::All, role, QColor::fromRgb(color));
    };
    set(QPalette::Window, kDarkWindow);
    set(QPalette::Button, kDarkWindow);
    set(QPalette::Base, kDarkBase);
    set(QPalette::AlternateBase, kDarkAlternateBase);
    set(QPalette::ToolTipBase, kDarkWindow);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        set(role, kDarkText);
    set(QPalette::Light, kDarkLight);
    set(QPalette::Midlight, kDarkMidlight);
    set(QPalette::Mid, kDarkMid);
    set(QPalette::Dark, kDarkDark);
    set(QPalette::Shadow, kDarkShadow);
    set(QPalette::Highlight, kDarkHighlight);
    set(QPalette::HighlightedText, kDarkHighlightedText);
    set(QPalette::Link, kDarkLink);
    set(QPalette::LinkVisited, kDarkLinkVisited);
    set(QPalette::BrightText, kDarkBrightText);
    set(QPalette::PlaceholderText, kDarkPlaceholder);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor::fromRgb(kDarkDisabledText));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor::fromRgb(kDarkDisabledHighlight));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor::fromRgb(kDarkDisabledText));
    return p;
}

void ApplyColorScheme(int scheme) {
    RememberSystemStyle();
    switch (scheme) {
        case kColorSchemeLight:
            UseStyle(QLatin1String(kOwnStyle));
            QApplication::setPalette(LightSchemePalette());
            break;
        case kColorSchemeDark:
            UseStyle(QLatin1String(kOwnStyle));
            QApplication::setPalette(DarkSchemePalette());
            break;
        default:
            UseStyle(SystemStyleName());
            // A palette that sets no role leaves every role to the platform and the style; one
            // that was never set is theirs already.
            if (QCoreApplication::testAttribute(Qt::AA_SetPalette))
                QApplication::setPalette(QPalette());
            break;
    }
}

SystemColors PaletteSystemColors(const QPalette& palette) {
    auto colorRef = [](const QColor& c) {
        return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
    };
    SystemColors colors;
    colors.buttonFace = colorRef(palette.color(QPalette::Button));
    colors.buttonHighlight = colorRef(palette.color(QPalette::Light));
    return colors;
}

QPalette PaperPalette() {
    return IsDarkBase(CurrentViewColors()) ? LightSchemePalette() : QApplication::palette();
}

}  // namespace vanoria
