#pragma once

#include <memory>

#include "platform/Icon.h"

class CDialog;
class QPainter;

// Painting of a dialog's own window; only during its OnPaint.
class CPaintDC {
  public:
    explicit CPaintDC(CDialog& dialog);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    // Fills the window with its background, as behind the icon of a minimised window.
    void EraseIconBackground();
    // Draws `icon` at the system icon size with its top left corner at (x, y).
    void DrawIcon(int x, int y, HICON icon);

  private:
    std::unique_ptr<QPainter> painter_;
};
