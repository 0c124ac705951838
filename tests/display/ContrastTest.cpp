#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <ostream>
#include <string>

#include "RenderedWindow.h"
#include "platform/ReadableText.h"
#include "ui/MainWindow.h"

// The board's colours as drawn, measured in the pixels of the main window in the middle of a
// move, in the palettes of light, dark and high-contrast desktops, also switched while it runs.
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

// Sets the application's palette for one test and gives the one before back.
class PaletteTest : public testing::Test {
  protected:
    void SetUp() override { original_ = QApplication::palette(); }
    void TearDown() override { QApplication::setPalette(original_); }

  private:
    QPalette original_;
};

class ContrastTest : public PaletteTest, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        PaletteTest::SetUp();
        palette_ = Palettes()[static_cast<std::size_t>(GetParam())];
        QApplication::setPalette(palette_.palette);
    }

    PaletteCase palette_;
};

// A button's face, clear of its edges, in device pixels.
QRect Face(const QWidget* button, double scale) {
    return DevicePixelsIn(button->geometry().adjusted(3, 3, -3, -3), scale);
}

// Fast frames, so that the first stone comes soon.
constexpr const char* kSettings = "topPlayer 0\nanimationDelay 50\n";

// Bottom bin 3 sows its four stones; the window is read at the first stone, when the bin
// stands pressed and greyed with 3 left, and bottom bin 4, pressed, has just received one.
void StartMoveAndWaitForFirstStone(MainWindow& window) {
    QPushButton* source = window.PitButton(2);
    QPushButton* target = window.PitButton(3);
    source->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->isEnabled() && target->isDown(); }));
    ASSERT_EQ("3", source->text().toStdString());
}

// The window as drawn in its palette, in the middle of the move above.
void ExpectColoursStandOut(MainWindow& window, const std::string& name) {
    const QPushButton* source = window.PitButton(2);
    const QPushButton* target = window.PitButton(3);
    const QPushButton* ordinary = window.PitButton(7);
    const QPushButton* emptyStore = window.PitButton(kTopStore);
    const double scale = window.devicePixelRatioF();
    const QImage image = Render(&window);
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

TEST_P(ContrastTest, FrameBinsAndGreyedCountsStandOutInThePalette) {
    OpenedMainWindow opened(kSettings);
    ASSERT_NO_FATAL_FAILURE(StartMoveAndWaitForFirstStone(opened.window()));
    ExpectColoursStandOut(opened.window(), palette_.name);
}

// The theme switched while a move is shown, from the light palette the window was built in to
// each other one and back, the desktop's way (the application's palette) and the window's own.
// Nothing returns to the event loop meanwhile, so the move stays at its first stone and only the
// switch can change what is drawn; back in the light palette every pixel is as before.
using SwitchPalette = void (*)(MainWindow& window, const QPalette& palette);

struct SwitchCase {
    const char* name;
    SwitchPalette to;
};

void PrintTo(const SwitchCase& switchCase, std::ostream* out) {
    *out << switchCase.name;
}

class PaletteSwitchTest : public PaletteTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(PaletteSwitchTest, ColoursFollowTheSwitchAndComeBack) {
    const QPalette light = QApplication::style()->standardPalette();
    QApplication::setPalette(light);
    OpenedMainWindow opened(kSettings);
    MainWindow& window = opened.window();
    ASSERT_NO_FATAL_FAILURE(StartMoveAndWaitForFirstStone(window));
    const QImage before = Render(&window);

    const std::vector<PaletteCase> palettes = Palettes();
    for (auto other = palettes.begin() + 1; other != palettes.end(); ++other) {
        const std::string name = std::string(GetParam().name) + ", light to " + other->name;
        GetParam().to(window, other->palette);
        const QImage switched = Render(&window);
        ASSERT_EQ(other->palette.color(QPalette::Window), CommonColour(switched, switched.rect()))
            << name << ": the window was not switched";
        ExpectColoursStandOut(window, name);
        GetParam().to(window, light);
        EXPECT_TRUE(Render(&window) == before) << name << " and back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, PaletteSwitchTest,
    testing::Values(
        // Qt hands the application's palette to the windows in posted events; delivering just
        // those leaves the move's timer alone.
        SwitchCase{"desktop",
                   [](MainWindow&, const QPalette& palette) {
                       QApplication::setPalette(palette);
                       QCoreApplication::sendPostedEvents();
                   }},
        // qt6ct's way: the application's palette, and then the same palette given to every
        // widget, the window before its controls.
        SwitchCase{"theme",
                   [](MainWindow& window, const QPalette& palette) {
                       QApplication::setPalette(palette);
                       std::vector<QWidget*> widgets = {&window};
                       for (QWidget* control : window.findChildren<QWidget*>())
                           widgets.push_back(control);
                       for (QWidget* widget : widgets) {
                           QEvent themeChange(QEvent::ThemeChange);
                           QApplication::sendEvent(widget, &themeChange);
                           widget->setPalette(palette);
                       }
                       QCoreApplication::sendPostedEvents();
                   }},
        SwitchCase{"window", [](MainWindow& window,
                                const QPalette& palette) { window.setPalette(palette); }}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param);
                         });

}  // namespace
