#include "platform/GroupBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/ReadableText.h"

namespace {

// The device pixels wholly inside `area`, given in device coordinates.
QRect WholePixelsIn(const QRectF& area) {
    const int left = static_cast<int>(std::ceil(area.left()));
    const int top = static_cast<int>(std::ceil(area.top()));
    const int right = static_cast<int>(std::floor(area.right()));
    const int bottom = static_cast<int>(std::floor(area.bottom()));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A rectangle's outline `width` device pixels wide, inside it, with the columns from `gapLeft`
// to `gapRight` of the top line left out.
void DrawFrame(QPainter& painter, const QRect& frame, int width, int gapLeft, int gapRight,
               const QColor& colour) {
    const int innerHeight = frame.height() - 2 * width;
    painter.fillRect(QRect(frame.left(), frame.top(), gapLeft - frame.left(), width), colour);
    painter.fillRect(QRect(gapRight + 1, frame.top(), frame.right() - gapRight, width), colour);
    painter.fillRect(QRect(frame.left(), frame.bottom() - width + 1, frame.width(), width), colour);
    painter.fillRect(QRect(frame.left(), frame.top() + width, width, innerHeight), colour);
    painter.fillRect(QRect(frame.right() - width + 1, frame.top() + width, width, innerHeight),
                     colour);
}

}  // namespace

QColor FrameColour(const QPalette& palette) {
    return NearestWithContrast(palette.color(QPalette::Mid), palette.color(QPalette::WindowText),
                               {palette.color(QPalette::Window)}, kVisibleContrast);
}

void GroupBox::paintEvent(QPaintEvent*) {
    const QFontMetrics metrics = fontMetrics();
    const bool titled = !title().isEmpty();
    const int pad = metrics.averageCharWidth() / 2;
    const QRect titleRect(metrics.averageCharWidth() + 1, 0,
                          titled ? metrics.horizontalAdvance(title()) + 2 * pad : 0,
                          metrics.height());

    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const double scale = toDevice.m22();
    const QRect inside = WholePixelsIn(toDevice.mapRect(QRectF(rect())));
    const QRect titlePixels = WholePixelsIn(toDevice.mapRect(QRectF(titleRect)));
    const int lineY =
        static_cast<int>(std::floor(toDevice.map(QPointF(0, metrics.height() / 2)).y()));
    const QRect frame(QPoint(inside.left(), lineY), inside.bottomRight());
    const int width = std::max(1, static_cast<int>(std::floor(scale)));

    painter.save();
    painter.setWorldTransform(toDevice.inverted());
    DrawFrame(painter, frame, width, titled ? titlePixels.left() : frame.left(),
              titled ? titlePixels.right() : frame.left() - 1, FrameColour(palette()));
    painter.restore();
    if (titled) {
        style()->drawItemText(&painter, titleRect, Qt::AlignCenter, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    }
}
