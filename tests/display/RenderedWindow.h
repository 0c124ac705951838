#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <memory>
#include <string>

class MainWindow;
class QWidget;

// A window as drawn, in device pixels.
QImage Render(QWidget* window);

// The device pixels wholly inside a rectangle given in logical pixels.
QRect DevicePixelsIn(const QRect& logical, double scale);

// The colour most pixels of `area` have: the face of a button, the window's background.
QColor CommonColour(const QImage& image, const QRect& area);
// The pixel of `area` that stands out most against `background`: the colour of a text on it.
QColor MostContrasting(const QImage& image, const QRect& area, const QColor& background);

// A main window opened in a folder of its own, with `settings` as its settings file.
class OpenedMainWindow {
  public:
    explicit OpenedMainWindow(const std::string& settings);
    ~OpenedMainWindow();

    MainWindow& window() { return *window_; }

  private:
    QTemporaryDir folder_;
    std::string previousFolder_;
    std::unique_ptr<MainWindow> window_;
};
