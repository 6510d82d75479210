#include "app/ui/style.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quorvel::ui {

namespace {

// Sans fonts with Arial's metrics first, widest coverage last.
QString installedSansFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate :
             {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "DejaVu Sans"}) {
            if (installed.contains(QString::fromLatin1(candidate))) {
                return QString::fromLatin1(candidate);
            }
        }
        return QString();
    }();
    return family;
}

// Percent of the normal width at which an Arial-like font stands in for the narrower
// "MS Sans Serif".
constexpr int kNarrowing = 92;

}  // namespace

std::optional<QColor> designColor(std::int64_t rgb) {
    if (rgb == kDefaultColor) return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

QFont designFont(const FontSpec& spec) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    if (const QString family = installedSansFamily(); !family.isEmpty()) font.setFamily(family);
    // Points at 96 dpi: 8.25 pt is the classic 11-pixel dialog font.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.points * 96.0 / 72.0))));
    font.setBold(spec.bold);
    // Arial's stand-ins share its widths. The others run a little wider than the design's dialog
    // font; narrowed, captions such as "Duty Cycle" stay on one line in the boxes made for them.
    if (spec.family != "Arial") font.setStretch(kNarrowing);
    return font;
}

void applyLook(QWidget& widget, const ControlSpec& spec) {
    widget.setFont(designFont(spec.font));
    QPalette palette = widget.palette();
    if (const auto fore = designColor(spec.foreColor)) {
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, *fore);
        }
    }
    if (const auto back = designColor(spec.backColor)) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, *back);
        }
    }
    widget.setPalette(palette);
}

QPalette classicPalette(QPalette palette) {
    const QColor face = QColor::fromRgb(kButtonFace);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
        palette.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        palette.setColor(group, QPalette::Dark, QColor(0x80, 0x80, 0x80));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, face);
    palette.setColor(QPalette::Disabled, QPalette::Button, face);
    return palette;
}

}  // namespace quorvel::ui
