#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <string>

#include "RenderedWindow.h"
#include "platform/ReadableText.h"
#include "ui/MainWindow.h"

// The board's colours as drawn, measured in the pixels of the main window in the middle of a
// move, in the palettes of light, dark and high-contrast desktops.
namespace {

// Buttons, fields and window alike, as in most desktop themes.
QPalette Palette(QColor window, QColor text, QColor mid, QColor disabledText) {
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::Mid, mid);
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    return palette;
}

struct PaletteCase {
    const char* name;
    QPalette palette;
};

std::vector<PaletteCase> Palettes() {
    return {
        {"light (Fusion)", QApplication::style()->standardPalette()},
        // A dark theme whose frame colour lies close to the window's, as Adwaita's dark one
        // reaches Qt through the GTK bridge.
        {"dark", Palette("#353535", "#eeeeec", "#3d3d3d", "#919190")},
        {"high contrast dark", Palette("#000000", "#ffffff", "#c0c0c0", "#808080")},
        {"high contrast light", Palette("#ffffff", "#000000", "#404040", "#7f7f7f")},
    };
}

class ContrastTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        original_ = QApplication::palette();
        palette_ = Palettes()[static_cast<std::size_t>(GetParam())];
        QApplication::setPalette(palette_.palette);
    }
    void TearDown() override { QApplication::setPalette(original_); }

    PaletteCase palette_;

  private:
    QPalette original_;
};

// A button's face, clear of its edges, in device pixels.
QRect Face(const QWidget* button, double scale) {
    return DevicePixelsIn(button->geometry().adjusted(3, 3, -3, -3), scale);
}

// Bottom bin 3 sows its four stones; the window is read at the first stone, when the bin
// stands pressed and greyed with 3 left, and bottom bin 4, pressed, has just received one.
TEST_P(ContrastTest, FrameBinsAndGreyedCountsStandOutInThePalette) {
    OpenedMainWindow opened("topPlayer 0\nanimationDelay 50\n");
    MainWindow& window = opened.window();
    QPushButton* source = window.PitButton(2);
    QPushButton* target = window.PitButton(3);
    QPushButton* ordinary = window.PitButton(7);
    QPushButton* emptyStore = window.PitButton(kTopStore);
    ASSERT_TRUE(source && target && ordinary && emptyStore);
    source->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->isEnabled() && target->isDown(); }));
    ASSERT_EQ("3", source->text().toStdString());

    const double scale = window.devicePixelRatioF();
    const QImage image = Render(&window);
    const std::string name = palette_.name;
    const QColor background = CommonColour(image, image.rect());

    const QGroupBox* box = window.findChild<QGroupBox*>();
    const QRect boxPixels = DevicePixelsIn(box->geometry(), scale);
    const QRect leftSide(boxPixels.left(), boxPixels.center().y(), 3, 1);
    const QColor frame = MostContrasting(image, leftSide, background);
    EXPECT_GE(ContrastRatio(frame, background), kVisibleContrast) << name << ": frame";

    const QColor ordinaryFace = CommonColour(image, Face(ordinary, scale));
    const QColor pressedFace = CommonColour(image, Face(target, scale));
    const QColor sourceFace = CommonColour(image, Face(source, scale));
    EXPECT_GE(ContrastRatio(pressedFace, ordinaryFace), kVisibleContrast)
        << name << ": pressed bin";
    EXPECT_GE(ContrastRatio(sourceFace, ordinaryFace), kVisibleContrast) << name << ": source bin";

    const QColor greyedOnPressed = MostContrasting(image, Face(source, scale), sourceFace);
    EXPECT_GE(ContrastRatio(greyedOnPressed, sourceFace), kReadableContrast)
        << name << ": greyed count of the pressed source bin";
    const QColor storeFace = CommonColour(image, Face(emptyStore, scale));
    const QColor greyedStore = MostContrasting(image, Face(emptyStore, scale), storeFace);
    EXPECT_GE(ContrastRatio(greyedStore, storeFace), kReadableContrast)
        << name << ": greyed count of the empty store";
    const QColor countOnPressed = MostContrasting(image, Face(target, scale), pressedFace);
    EXPECT_GE(ContrastRatio(countOnPressed, pressedFace), kReadableContrast)
        << name << ": count of the pressed bin";
    // Greyed stays grey: plainly apart from an ordinary count on the same face.
    EXPECT_GE(ContrastRatio(countOnPressed, greyedOnPressed), 1.5) << name;
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param);
                         });

}  // namespace
