#include "platform/GroupBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QStyle>

void GroupBox::paintEvent(QPaintEvent*) {
    const QFontMetrics metrics = fontMetrics();
    const bool titled = !title().isEmpty();
    const int pad = metrics.averageCharWidth() / 2;
    const QRect titleRect(metrics.averageCharWidth() + 1, 0,
                          titled ? metrics.horizontalAdvance(title()) + 2 * pad : 0,
                          metrics.height());
    const QRect frame = rect().adjusted(0, titled ? metrics.height() / 2 : 0, -1, -1);

    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()).subtracted(titleRect));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRoundedRect(frame, 2, 2);
    painter.setClipping(false);
    if (titled) {
        style()->drawItemText(&painter, titleRect, Qt::AlignCenter, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    }
}
