#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>
#include <QWidget>
#include <cstdlib>

#include "ProbeTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/TemplateLayout.h"

namespace {

struct MulDivCase {
    int a, b, c, expected;
};

TEST(MulDivTest, RoundsHalfAwayFromZero) {
    const MulDivCase cases[] = {
        {5, 6, 4, 8},
        {7, 6, 4, 11},  // 7.5 rounds up
        {-7, 6, 4, -11},
        {7, -6, 4, -11},
        {7, 6, -4, -11},
        {14, 13, 8, 23},
        {10, 13, 8, 16},           // 22.75 and 16.25
        {1 << 30, 4, 8, 1 << 29},  // no overflow in between
        {3, 4, 0, -1},
    };
    for (const MulDivCase& c : cases) {
        EXPECT_EQ(c.expected, MulDiv(c.a, c.b, c.c)) << c.a << " * " << c.b << " / " << c.c;
    }
}

// With the 6 x 13 base units of the classic 8-point dialog font, a 50 x 14 button is the
// familiar 75 x 23 pixels.
TEST(DialogUnitsTest, ConvertsPositionAndSizeEachByItself) {
    const DialogBaseUnits units{6, 13};
    EXPECT_EQ(QRect(8, 10, 75, 23), DialogUnitsToPixels(units, 5, 6, 50, 14));
    EXPECT_EQ(QRect(0, 0, 279, 151), DialogUnitsToPixels(units, 0, 0, 186, 93));
    // Rounded separately: 3 + 3 units are 5 + 5 pixels, not the 9 of 6 units.
    EXPECT_EQ(QRect(5, 5, 5, 5), DialogUnitsToPixels(units, 3, 3, 3, 3));
}

TEST(DialogUnitsTest, BaseUnitsAreTheAverageAlphabetWidthAndTheFontHeight) {
    const QFont font = DialogFont("Comic Sans MS", 12);
    const DialogBaseUnits units = BaseUnitsOf(font);
    const QFontMetrics metrics(font);
    const int sample =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_LE(std::abs(units.x * 52 - sample), 26) << "the mean of 52 letters, rounded";
    EXPECT_EQ(metrics.ascent() + metrics.descent(), units.y);
    EXPECT_LT(BaseUnitsOf(DialogFont("Comic Sans MS", 8)).x, units.x);
}

TEST(DialogUnitsTest, ComicSansIsShownInComicNeue) {
    const QFont font = DialogFont("Comic Sans MS", 12);
    EXPECT_EQ("Comic Neue", QFontInfo(font).family().toStdString());
    EXPECT_EQ(12, font.pointSize());
}

// Sets the application's font, as a desktop's font setting does, for one test.
class DesktopFont {
  public:
    explicit DesktopFont(double pointSize) : previous_(QApplication::font()) {
        QFont font = previous_;
        font.setPointSizeF(pointSize);
        QApplication::setFont(font);
    }
    ~DesktopFont() { QApplication::setFont(previous_); }

  private:
    QFont previous_;
};

// Text set larger than the usual 10 points enlarges dialogs in proportion; smaller text never
// makes them smaller than their template's font.
TEST(DialogFontTest, FollowsADesktopFontLargerThanUsual) {
    struct Case {
        double desktopPoints;
        double dialogPoints;
    };
    const Case cases[] = {{7, 8}, {9, 8}, {10, 8}, {12.5, 10}, {15, 12}, {20, 16}};
    for (const Case& c : cases) {
        DesktopFont desktop(c.desktopPoints);
        EXPECT_DOUBLE_EQ(c.dialogPoints, DialogFont("Comic Sans MS", 8).pointSizeF())
            << c.desktopPoints;
    }
}

TEST(DialogFontTest, DialogMadeUnderALargerDesktopFontGrowsWithIt) {
    QDialog usual;
    PlaceTemplate<ProbeControls>(&usual, ProbeTemplate());
    DesktopFont desktop(20);
    QDialog large;
    PlaceTemplate<ProbeControls>(&large, ProbeTemplate());
    EXPECT_DOUBLE_EQ(16, large.font().pointSizeF());
    const DialogBaseUnits units = BaseUnitsOf(large.font());
    EXPECT_EQ(DialogUnitsToPixels(units, 0, 0, 200, 120).size(), large.size());
    EXPECT_GT(large.width(), usual.width() * 3 / 2);
    EXPECT_GT(large.height(), usual.height() * 3 / 2);
}

}  // namespace
