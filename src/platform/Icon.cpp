/*
 * Renders each icon from its SVG resource the first time it is asked for, and caches it by id in a
 * heap map. A post routine deletes that map when the application ends. An id with no usable
 * resource is cached as nullptr, so its lookup is not repeated.
 */
#include "platform/Icon.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <map>
#include <memory>

#include "platform/WindowsConstants.h"

namespace {

constexpr int kIconSize = 32;
constexpr int kDrawnSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Icons hold pixmaps, which must go before the application does.
std::map<int, std::unique_ptr<QIcon>>* icons = nullptr;

void ForgetIcons() {
    delete icons;
    icons = nullptr;
}

std::unique_ptr<QIcon> Render(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return nullptr;
    auto icon = std::make_unique<QIcon>();
    // The whole SVG is drawn into each listed size, so QIcon can pick the size nearest to the one
    // being painted.
    for (const int size : kDrawnSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon->addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

HICON LoadIcon(int id) {
    if (icons == nullptr) {
        icons = new std::map<int, std::unique_ptr<QIcon>>;
        // Registered once, at the moment the map is created.
        qAddPostRoutine(ForgetIcons);
    }
    auto found = icons->find(id);
    if (found == icons->end()) {
        const QString path = QStringLiteral(":/icons/%1.svg").arg(id);
        found = icons->emplace(id, QFile::exists(path) ? Render(path) : nullptr).first;
    }
    return found->second.get();
}

int GetSystemMetrics(int index) {
    // Any other index gives 0.
    return index == SM_CXICON || index == SM_CYICON ? kIconSize : 0;
}
