/*
 * Measures the contrast between sRGB colours using relative luminance, and finds colours readable
 * against given backgrounds. NearestWithContrast walks in even steps from one colour towards
 * another and stops at the first colour that stands out enough from every background.
 * WithReadableDisabledText applies this to the disabled text colours of a palette.
 */
#include "platform/ReadableText.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a gamma-encoded channel in 0..1 into linear light.
double Channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) +
           0.0722 * Channel(colour.blueF());
}

// In whole steps of the 8 bits a channel is drawn with, so that the contrast measured here is
// the contrast on the screen.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        // Each channel is rounded on its own. Example: halfway between 0 and 255 gives
        // lround(127.5) = 128.
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

constexpr int kSteps = 100;

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    // The order of the arguments does not matter. The ratio runs from 1 for equal colours to 21
    // for black on white: (1 + 0.05) / (0 + 0.05).
    const auto [darker, lighter] = std::minmax({RelativeLuminance(a), RelativeLuminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

QColor NearestWithContrast(const QColor& from, const QColor& towards,
                           std::initializer_list<QColor> backgrounds, double least) {
    // Tries 101 candidates, from `from` at step 0 to `towards` at step 100, so `from` itself is
    // returned when it already has enough contrast.
    for (int step = 0; step <= kSteps; ++step) {
        const QColor candidate = Mix(from, towards, static_cast<double>(step) / kSteps);
        const auto standsOut = [&](const QColor& background) {
            return ContrastRatio(candidate, background) >= least;
        };
        if (std::all_of(backgrounds.begin(), backgrounds.end(), standsOut)) return candidate;
    }
    // When no candidate reaches `least`, `towards` is returned anyway.
    return towards;
}

QPalette WithReadableDisabledText(QPalette palette) {
    // The disabled text of each role must be readable on all three disabled backgrounds. It moves
    // towards the active colour of the same role.
    const auto backgrounds = {palette.color(QPalette::Disabled, QPalette::Button),
                              palette.color(QPalette::Disabled, QPalette::Window),
                              palette.color(QPalette::Disabled, QPalette::Base)};
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role,
                         NearestWithContrast(palette.color(QPalette::Disabled, role),
                                             palette.color(QPalette::Active, role), backgrounds,
                                             kReadableContrast));
    }
    return palette;
}
