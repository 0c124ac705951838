/*
 * Checks what the main window shows and how it answers clicks, on the GameWindowTest fixture,
 * whose folder starts with no settings file. One test reads the window's defaults and the start
 * position, and another writes a file with every setting changed and compares what the reopened
 * window holds. Further tests match pit buttons to their layout slots, plays clicks, checks which
 * turn label shows, and checks the greying of empty pits. Contrast measures how well a greyed
 * count reads, and DrawnArea finds where a minimised window paints its icon.
 */
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"
#include "settings/SettingsFile.h"
#include "ui/ProgramIcon.h"

namespace {

using MainWindowTest = GameWindowTest;

// Six bins of four on each side, with both stores (indices 6 and 13) empty.
constexpr std::array<int32_t, kPitCount> kStart = {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};

TEST_F(MainWindowTest, StartsWithTheDefaultsAndShowsTheStartPosition) {
    MainWindow& window = Open();
    const Settings settings = CurrentGame().CurrentSettings();
    EXPECT_EQ(Player::Human, settings.bottomPlayer);
    EXPECT_EQ(Player::Computer, settings.topPlayer);
    EXPECT_EQ(300, settings.animationDelay);
    EXPECT_EQ(1, settings.switchFirstOnNew);
    EXPECT_FALSE(settings.autoAdjust);
    EXPECT_EQ(4000, settings.maxSearchTime);
    EXPECT_FALSE(CurrentGame().IsOver());
    EXPECT_EQ(0, CurrentGame().EngineForTesting().historyCount);
    EXPECT_EQ(0, CurrentGame().Position().turn);

    for (int pit = 0; pit < kPitCount; ++pit) {
        const bool store = pit == kBottomStore || pit == kTopStore;
        // Stores start at "0" and are disabled; every bin shows "4" and is enabled.
        EXPECT_EQ(store ? "0" : "4", window.PitButton(pit)->text().toStdString()) << pit;
        EXPECT_EQ(!store, window.PitButton(pit)->isEnabled()) << pit;
    }
    for (QLabel* MainDialogControls::*total :
         {&MainDialogControls::topScore, &MainDialogControls::bottomScore,
          &MainDialogControls::topWins, &MainDialogControls::bottomWins}) {
        EXPECT_EQ("0", Label(total)->text().toStdString());
    }
    EXPECT_TRUE(Label(&MainDialogControls::bottomYourMove)->isVisible());
    EXPECT_FALSE(Label(&MainDialogControls::topYourMove)->isVisible());
    EXPECT_FALSE(Label(&MainDialogControls::thinking)->isVisible());
    EXPECT_EQ("Tessary v1.4", window.windowTitle().toStdString());
}

// A new window holds exactly the defaults, and every setting of the file reaches the window.
TEST_F(MainWindowTest, NewWindowHoldsExactlyTheDefaultsAndTakesEverySettingFromTheFile) {
    Open();
    // With no settings file in the fresh folder, every field equals a default-constructed
    // Settings.
    EXPECT_EQ(Settings{}, CurrentGame().CurrentSettings());

    Settings unusual;
    unusual.topPlayer = Player::Human;
    unusual.bottomPlayer = Player{2};  // neither kind moves by itself
    // The numbers 3 to 10 are all distinct, so a value read into the wrong field would break the
    // comparison below.
    unusual.topWins = 3;
    unusual.bottomWins = 4;
    unusual.topScore = 5;
    unusual.bottomScore = 6;
    unusual.autoAdjust = true;
    unusual.maxSearchTime = 7;
    unusual.randomness = 8;
    unusual.animate = 0;
    unusual.animationDelay = 9;
    unusual.switchFirstOnNew = 10;
    unusual.takeStealer = true;
    unusual.skipOpponent = false;
    // The first window is destroyed before the file is written; the second window, made by Open,
    // starts from this file.
    window.reset();
    WriteSettingsFile(FormatSettings(unusual));
    Open();
    EXPECT_EQ(unusual, CurrentGame().CurrentSettings());
}

TEST_F(MainWindowTest, EachPitHasItsOwnButton) {
    MainWindow& window = Open();
    for (int pit = 0; pit < kPitCount; ++pit) {
        ASSERT_NE(nullptr, window.PitButton(pit)) << pit;
        // The window's own accessor must agree with the control found at the template's position
        // for that pit.
        EXPECT_EQ(PitControl(pit), window.PitButton(pit)) << pit;
    }
}

TEST_F(MainWindowTest, ClickOnABinPlaysItAndOnAStoreDoesNothing) {
    WriteSettingsFile("topPlayer 0\nanimate? 0\n");
    MainWindow& window = Open();
    for (int pit = 0; pit < kPitCount; ++pit) {
        if (pit == kBottomStore || pit == kTopStore) continue;
        // The history is cleared each round, so Moves holds only this click.
        CurrentGame().EngineForTesting().ResetEngine();
        // SideOf gives the side that owns the pit, so each click is made on the mover's own bin.
        SetPosition(kStart, SideOf(pit));
        Click(window.PitButton(pit));
        EXPECT_EQ(std::vector<int32_t>{pit}, Moves()) << pit;
    }
    CurrentGame().EngineForTesting().ResetEngine();
    // The stores hold 3 and 5 stones, so neither is greyed as empty, and a click on them still
    // plays nothing.
    SetPosition({4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 5}, 0);
    Click(window.PitButton(kBottomStore));
    Click(window.PitButton(kTopStore));
    EXPECT_TRUE(Moves().empty());
}

// Which turn label shows, by side to move and the kind of its player.
TEST_F(MainWindowTest, OneTurnLabelShowsWhoseMoveItIs) {
    struct Case {
        int32_t turn;
        Player player;
        QLabel* MainDialogControls::*shown;
    };
    const Case cases[] = {
        {0, Player::Human, &MainDialogControls::bottomYourMove},
        {1, Player::Human, &MainDialogControls::topYourMove},
        {1, Player::Computer, &MainDialogControls::topWait},
        {0, Player::Computer, &MainDialogControls::bottomWait},
    };
    // All four turn labels; each case expects exactly one of them visible.
    QLabel* MainDialogControls::*const labels[] = {
        &MainDialogControls::bottomYourMove, &MainDialogControls::topWait,
        &MainDialogControls::bottomWait, &MainDialogControls::topYourMove};
    Open();
    for (const Case& c : cases) {
        ChangeSettings(
            [&](Settings& settings) { settings.bottomPlayer = settings.topPlayer = c.player; });
        SetPosition(kStart, c.turn);
        for (QLabel* MainDialogControls::*label : labels) {
            EXPECT_EQ(label == c.shown, Label(label)->isVisible())
                << "turn " << c.turn << ", kind " << static_cast<int>(c.player);
        }
    }
    // A kind that is neither leaves the labels as they were.
    ChangeSettings([](Settings& settings) { settings.bottomPlayer = Player{2}; });
    SetPosition(kStart, 0);
    // The last case (turn 0, Computer) left bottomWait showing, and the unknown kind keeps it.
    EXPECT_TRUE(Label(&MainDialogControls::bottomWait)->isVisible());
    EXPECT_FALSE(Label(&MainDialogControls::bottomYourMove)->isVisible());
}

TEST_F(MainWindowTest, EmptyPitsAreGreyedAndTotalsPrintedInFull) {
    MainWindow& window = Open();
    SetPosition({0, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 0, 0}, 0);
    EXPECT_FALSE(window.PitButton(0)->isEnabled());
    // Pit 0 and pit 12 are empty and greyed, while the bottom store with 5 stones stays enabled.
    EXPECT_FALSE(window.PitButton(12)->isEnabled());
    EXPECT_TRUE(window.PitButton(kBottomStore)->isEnabled());
    SetPosition({1, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 0, 0}, 0);
    EXPECT_TRUE(window.PitButton(0)->isEnabled());

    ChangeSettings([](Settings& settings) {
        // 2147483647, the largest int32_t, must appear in full, with no grouping or abbreviation.
        settings.topScore = 2147483647;
        settings.bottomScore = -35;
        settings.topWins = 123456;
        settings.bottomWins = 0;
    });
    SetPosition(kStart, 0);
    EXPECT_EQ("2147483647", Label(&MainDialogControls::topScore)->text().toStdString());
    EXPECT_EQ("-35", Label(&MainDialogControls::bottomScore)->text().toStdString());
    EXPECT_EQ("123456", Label(&MainDialogControls::topWins)->text().toStdString());
    EXPECT_EQ("0", Label(&MainDialogControls::bottomWins)->text().toStdString());
}

// The contrast ratio of the web's accessibility guidelines, from 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double c) {
            // Turns an sRGB channel in 0 to 1 into linear light before the weighted sum.
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The ratio does not depend on argument order. For example, white on black gives (1 + 0.05) /
    // (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The "0" of an empty bin (on a button) and of an empty store (flat, on the window) must read
// at 4.5:1, yet stay plainly lighter than the count of a bin in play.
TEST_F(MainWindowTest, GreyedCountsReadAtFourAndAHalfToOneAndStayGrey) {
    MainWindow& window = Open();
    // Bin 0 and the top store are empty, so both are disabled and show their greyed colour.
    SetPosition({0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0}, 0);
    for (int pit : {0, kTopStore}) {
        const QWidget* button = window.PitButton(pit);
        ASSERT_FALSE(button->isEnabled()) << pit;
        const QPalette& palette = button->palette();
        const QColor greyed = palette.color(QPalette::Disabled, QPalette::ButtonText);
        const QColor ordinary = palette.color(QPalette::Active, QPalette::ButtonText);
        // Both background roles are tried, since a bin's count sits on a button and a store's
        // count sits on the window.
        for (QPalette::ColorRole ground : {QPalette::Button, QPalette::Window}) {
            const QColor background = palette.color(QPalette::Disabled, ground);
            EXPECT_GE(Contrast(greyed, background), 4.5) << pit << " on " << ground;
            // The greyed count must sit at least 2 ratio units below ordinary text. If ordinary
            // text reads at 15:1, the greyed count must stay under 13:1.
            EXPECT_LT(Contrast(greyed, background), Contrast(ordinary, background) - 2.0)
                << pit << " on " << ground;
        }
    }
}

// The smallest rectangle holding every pixel that differs from `background`.
QRect DrawnArea(const QImage& image, const QColor& background) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each differing pixel is united into the rectangle; if none differs, the result stays
            // an empty QRect.
            if (image.pixelColor(x, y) != background) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

TEST_F(MainWindowTest, MinimisedWindowShowsItsIconInTheMiddle) {
    MainWindow& window = Open();
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The window icon must render the same 32-pixel image as the program's icon.
    EXPECT_EQ(ProgramIcon().pixmap(32).toImage(), icon.pixmap(32).toImage());

    // With every child hidden, a grab of the normal window must show background only, so any later
    // drawing comes from the minimised state.
    for (QWidget* control : window.findChildren<QWidget*>()) control->hide();
    const QColor background = window.palette().window().color();
    EXPECT_TRUE(DrawnArea(window.grab().toImage(), background).isEmpty()) << "not minimised";

    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    QImage drawn(32, 32, QImage::Format_ARGB32);
    // The icon is painted on the window's own background so that DrawnArea measures the same
    // pixels in both images.
    drawn.fill(background);
    {
        QPainter painter(&drawn);
        icon.paint(&painter, 0, 0, 32, 32);
    }
    // Adding 1 rounds odd differences up. A width of 101 gives (101 - 32 + 1) / 2 = 35, where
    // truncating 69 / 2 would give 34.
    const QPoint corner((window.width() - 32 + 1) / 2, (window.height() - 32 + 1) / 2);
    const QRect expected = DrawnArea(drawn, background).translated(corner);
    ASSERT_FALSE(expected.isEmpty());
    // The drawn pixels of the minimised window must cover exactly the icon's drawn area, shifted
    // to the centred corner.
    EXPECT_EQ(expected, DrawnArea(window.grab().toImage(), background));
}

}  // namespace
