#include "platform/ReadableText.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

double Channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) +
           0.0722 * Channel(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

double LeastContrast(const QColor& text, const QPalette& palette) {
    double least = 21.0;
    for (QPalette::ColorRole background : {QPalette::Button, QPalette::Window, QPalette::Base}) {
        least = std::min(least, ContrastRatio(text, palette.color(QPalette::Disabled, background)));
    }
    return least;
}

constexpr int kSteps = 100;

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
    const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QPalette WithReadableDisabledText(QPalette palette) {
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
        const QColor grey = palette.color(QPalette::Disabled, role);
        const QColor ordinary = palette.color(QPalette::Active, role);
        QColor readable = ordinary;
        for (int step = 0; step <= kSteps; ++step) {
            const QColor candidate = Mix(grey, ordinary, static_cast<double>(step) / kSteps);
            if (LeastContrast(candidate, palette) >= kReadableContrast) {
                readable = candidate;
                break;
            }
        }
        palette.setColor(QPalette::Disabled, role, readable);
    }
    return palette;
}
