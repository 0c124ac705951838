#include "platform/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <algorithm>
#include <cstdint>

namespace {

// The sample whose mean width is the average character width.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The point size of a desktop's ordinary text, at which dialogs keep their template's font.
constexpr double kUsualTextPointSize = 10.0;

// Never below 1: the template's size is the smallest the dialog was laid out for. A desktop
// font sized in pixels has no point size (-1) and leaves the dialog font as it is.
double DesktopTextScale() {
    return std::max(1.0, QGuiApplication::font().pointSizeF() / kUsualTextPointSize);
}

}  // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int sampleWidth = metrics.horizontalAdvance(QString::fromLatin1(kAlphabet));
    return {(sampleWidth / 26 + 1) / 2, metrics.height()};
}

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    const int64_t half = (c < 0 ? -c : c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int width, int height) {
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(width, units.x, 4),
                 MulDiv(height, units.y, 8));
}

QFont DialogFont(const char* family, int pointSize) {
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(pointSize * DesktopTextScale());
    return font;
}
