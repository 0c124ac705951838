/*
 * Helpers for tests that read windows as pixels. Render grabs a window as an RGB32 image,
 * DevicePixelsIn maps logical rectangles to the device pixels inside them, and the two colour
 * helpers pick a background and the colour that stands out on it. OpenedMainWindow opens a main
 * window in a temporary working folder that holds its settings file and restores the previous
 * folder afterwards.
 */
#include "RenderedWindow.h"

#include <QHash>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/ReadableText.h"
#include "ui/MainWindow.h"

QImage Render(QWidget* window) {
    // One fixed format, so that pixel() values from two renders can be compared directly.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Rounds inward: logical x 3, width 5 at scale 1.25 spans 3.75 to 10, giving device columns 4 to
// 9.
QRect DevicePixelsIn(const QRect& logical, double scale) {
    const QRectF area(logical.x() * scale, logical.y() * scale, logical.width() * scale,
                      logical.height() * scale);
    const QPoint topLeft(static_cast<int>(std::ceil(area.left())),
                         static_cast<int>(std::ceil(area.top())));
    const QPoint past(static_cast<int>(std::floor(area.right())),
                      static_cast<int>(std::floor(area.bottom())));
    return QRect(topLeft, past - QPoint(1, 1));
}

QColor CommonColour(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    QRgb common = 0;
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The first pixel value to reach a new highest count wins, so on a tie the value found
            // first in row order is kept.
            const int count = ++counts[image.pixel(x, y)];
            if (count > most) {
                most = count;
                common = image.pixel(x, y);
            }
        }
    }
    return QColor(common);
}

QColor MostContrasting(const QImage& image, const QRect& area, const QColor& background) {
    QColor most = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            // The comparison is strict and starts from the background, so on ties the earlier
            // pixel is kept, and an area of background alone returns the background.
            if (ContrastRatio(pixel, background) > ContrastRatio(most, background)) most = pixel;
        }
    }
    return most;
}

OpenedMainWindow::OpenedMainWindow(const std::string& settings)
    : previousFolder_(std::filesystem::current_path().string()) {
    // The working folder is changed before the settings file is written, so the file lands in the
    // temporary folder.
    std::filesystem::current_path(folder_.path().toStdString());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the window is built.
    std::ofstream("tessary.ini") << settings;
    window_ = std::make_unique<MainWindow>();
    window_->show();
}

OpenedMainWindow::~OpenedMainWindow() {
    // The window is destroyed while the temporary folder is still the working folder; folder_ is
    // destroyed after this body, once the previous folder is restored.
    window_.reset();
    std::filesystem::current_path(previousFolder_);
}
