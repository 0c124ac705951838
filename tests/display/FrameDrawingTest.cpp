/*
 * Checks that every group-box frame in the main window and the options dialog is drawn with four
 * whole sides and crosses no label's text. ExpectFramesWholeAndClear renders the window once, then
 * hides each box in turn and renders again, and FramePixels marks the device pixels that differ as
 * that box's drawing. ExpectFourSides looks for a top and a bottom row of drawn pixels and for
 * left and right columns spanning them, and ExpectClearOfLabels counts drawn pixels inside each
 * label's text rectangle. Logical geometry becomes device pixels at the window's device pixel
 * ratio: rounded inward for a frame's area, outward for text.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <string>
#include <vector>

#include "RenderedWindow.h"
#include "platform/TemplateLayout.h"
#include "resources/OptionsDialogTemplate.h"
#include "ui/MainWindow.h"

// The group boxes' frames as drawn at the scale the test runs at (CMakeLists.txt runs it at
// each desktop scale from 100 % to 300 %): every side whole, none through a label's text.
namespace {

// The pixels a group box draws: those that change when it is hidden.
class FramePixels {
  public:
    // Both images come from Render of the same window, so they share one size and format. The
    // flags are stored row by row, one per pixel of `with`.
    FramePixels(const QImage& with, const QImage& without) : width_(with.width()) {
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x)
                drawn_.push_back(with.pixel(x, y) != without.pixel(x, y));
        }
    }

    // Row-major lookup: at width 200, pixel (3, 2) is flag 2 * 200 + 3 = 403. Coordinates are not
    // checked against the image.
    bool At(int x, int y) const { return drawn_[static_cast<std::size_t>(y * width_ + x)]; }

    // Counts drawn pixels in row y between the area's left and right columns, both included.
    int InRow(int y, const QRect& area) const {
        int count = 0;
        for (int x = area.left(); x <= area.right(); ++x) count += At(x, y);
        return count;
    }

    // Counts drawn pixels in column x from row top to row bottom, both included.
    int InColumn(int x, int top, int bottom) const {
        int count = 0;
        for (int y = top; y <= bottom; ++y) count += At(x, y);
        return count;
    }

  private:
    int width_;
    std::vector<bool> drawn_;
};

// The device pixels that touch a rectangle given in logical pixels.
QRect DevicePixelsTouching(const QRect& logical, double scale) {
    // Rounds outward so that every partly covered pixel counts: logical x 3, width 5 at scale 1.5
    // gives columns floor(4.5) = 4 to ceil(12) - 1 = 11.
    const int left = static_cast<int>(std::floor(logical.x() * scale));
    const int top = static_cast<int>(std::floor(logical.y() * scale));
    const int right = static_cast<int>(std::ceil((logical.x() + logical.width()) * scale));
    const int bottom = static_cast<int>(std::ceil((logical.y() + logical.height()) * scale));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A side passes when at least 90 % of its length is drawn, which allows for anti-aliasing and
// rounded corners.
constexpr double kWhole = 0.9;  // of a side's length, where nothing covers the frame

// The top line breaks for its title: whole is then the length beside the title.
int TitleWidth(const QGroupBox* box, double scale) {
    // A box without a title has an unbroken top line, so nothing is subtracted from its length.
    if (box->title().isEmpty()) return 0;
    const QFontMetrics metrics = box->fontMetrics();
    // The gap is the title's advance plus two average character widths and two pixels, scaled to
    // device pixels.
    return static_cast<int>(
        (metrics.horizontalAdvance(box->title()) + 2 * metrics.averageCharWidth() + 2) * scale);
}

void ExpectFourSides(const FramePixels& frame, const QGroupBox* box, double scale,
                     const std::string& name) {
    // Only the device pixels wholly inside the box are searched, so a partly covered edge pixel
    // cannot be taken for the frame.
    const QRect area = DevicePixelsIn(box->geometry(), scale);
    int top = -1;
    // The first row from the top, within the upper half, that is drawn across the width left
    // beside the title counts as the top line.
    for (int y = area.top(); y <= area.center().y() && top < 0; ++y) {
        if (frame.InRow(y, area) >= kWhole * (area.width() - TitleWidth(box, scale))) top = y;
    }
    int bottom = -1;
    // Scanning upward from the bottom and stopping above the middle keeps the bottom line apart
    // from the top line.
    for (int y = area.bottom(); y > area.center().y() && bottom < 0; --y) {
        if (frame.InRow(y, area) >= kWhole * area.width()) bottom = y;
    }
    // ASSERT ends only this helper, so the label check for the same box still runs.
    ASSERT_GE(top, 0) << name << ": no top line";
    ASSERT_GE(bottom, 0) << name << ": no bottom line";
    // The strongest of three columns at each edge, because the vertical line may fall in any of
    // them once scaled.
    const auto side = [&](int from, int to) {
        int most = 0;
        for (int x = from; x <= to; ++x) most = std::max(most, frame.InColumn(x, top, bottom));
        return most;
    };
    // The sides are measured between the found lines, both included: lines at rows 10 and 109 need
    // 90 drawn pixels in a column.
    const double length = kWhole * (bottom - top + 1);
    EXPECT_GE(side(area.left(), area.left() + 2), length) << name << ": no left side";
    EXPECT_GE(side(area.right() - 2, area.right()), length) << name << ": no right side";
}

// Hidden labels too: each shows at its place when its turn comes.
void ExpectClearOfLabels(const FramePixels& frame, QWidget* window, double scale,
                         const std::string& name) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // The rectangle the text takes within the label's contents, moved from label coordinates
        // to parent coordinates by the label's position.
        const QRect text =
            label->fontMetrics()
                .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
                .translated(label->pos());
        const QRect pixels = DevicePixelsTouching(text, scale);
        int crossing = 0;
        // Any drawn pixel in any row of the text rectangle counts as the frame running through it.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) crossing += frame.InRow(y, pixels);
        EXPECT_EQ(0, crossing) << name << " runs through \"" << label->text().toStdString() << "\"";
    }
}

void ExpectFramesWholeAndClear(QWidget* window, const std::string& name) {
    const double scale = window->devicePixelRatioF();
    // The reference image has every box shown; each box is compared against it on its own.
    const QImage drawn = Render(window);
    int index = 0;
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        // Hiding the box removes its drawing; showing it again restores the window before the next
        // box is checked.
        box->hide();
        const FramePixels frame(drawn, Render(window));
        box->show();
        const std::string which = name + " frame " + std::to_string(++index) + " \"" +
                                  box->title().toStdString() + "\" at scale " +
                                  std::to_string(scale);
        ExpectFourSides(frame, box, scale, which);
        ExpectClearOfLabels(frame, window, scale, which);
    }
    // Fails if the window had no group box at all, which would otherwise pass without checking
    // anything.
    EXPECT_GT(index, 0);
}

TEST(FrameDrawingTest, BoardFramesAreWholeAndClearOfTheLabels) {
    // The main window is opened in a folder of its own, with the one-line settings file given
    // here.
    OpenedMainWindow opened("topPlayer 0\n");
    ExpectFramesWholeAndClear(&opened.window(), "main window");
}

TEST(FrameDrawingTest, OptionsFramesAreWholeAndClearOfTheLabels) {
    QDialog options;
    // The dialog's controls are laid out from its template, as the program builds it.
    PlaceTemplate<OptionsDialogControls>(&options, OptionsDialogTemplate());
    options.show();
    ExpectFramesWholeAndClear(&options, "options");
}

}  // namespace
