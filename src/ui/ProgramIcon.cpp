#include "ui/ProgramIcon.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

constexpr int kDrawnSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Rendered here rather than through an image plug-in, which a system may lack.
QIcon Render(const QString& path) {
    QSvgRenderer renderer(path);
    QIcon icon;
    if (!renderer.isValid()) return icon;
    for (const int size : kDrawnSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon ProgramIcon() {
    return Render(QStringLiteral(":/icons/128.svg"));
}
