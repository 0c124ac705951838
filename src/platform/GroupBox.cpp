#include "platform/GroupBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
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

// The desktop's own frame colour, darkened or lightened as far as the frame needs to be seen
// against the window.
QColor FrameColour(const QPalette& palette) {
    return NearestWithContrast(palette.color(QPalette::Mid), palette.color(QPalette::WindowText),
                               {palette.color(QPalette::Window)}, kVisibleContrast);
}

}  // namespace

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
    // The outline, `width` device pixels wide inside the frame, with the title's columns left out
    // of its top line; without a title they are none.
    const QRect gap(titlePixels.left(), frame.top(), titlePixels.width(), width);
    const QRegion outline =
        QRegion(frame) - QRegion(frame.adjusted(width, width, -width, -width)) - QRegion(gap);

    painter.save();
    painter.setWorldTransform(toDevice.inverted());
    painter.setClipRegion(outline);
    painter.fillRect(frame, FrameColour(palette()));
    painter.restore();
    if (titled) {
        style()->drawItemText(&painter, titleRect, Qt::AlignCenter, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    }
}
