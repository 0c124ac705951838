#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"
#include "platform/Icon.h"
#include "settings/SettingsFile.h"

namespace {

using MainWindowTest = GameWindowTest;

// The control of each pit, in pit order.
constexpr int kPitIds[kPitCount] = {1004, 1021, 1022, 1023, 1038, 1039, 1037,
                                    1040, 1041, 1045, 1044, 1043, 1042, 1003};

TEST_F(MainWindowTest, StartsWithTheDefaultsAndShowsTheStartPosition) {
    CGameDlg& window = Open();
    EXPECT_EQ(&window.engine, window.enginePtr);
    EXPECT_EQ(&window.engine.board, window.boardPtr);
    EXPECT_EQ(0, window.bottomPlayer);
    EXPECT_EQ(1, window.topPlayer);
    EXPECT_EQ(300, window.animationDelay);
    EXPECT_EQ(1, window.switchFirstOnNew);
    EXPECT_EQ(0, window.whoGoesFirst);
    EXPECT_FALSE(window.autoAdjust);
    EXPECT_TRUE(window.closeConfirmed);
    EXPECT_FALSE(window.gameOver);
    EXPECT_EQ(4000, window.enginePtr->maxSearchTime);
    EXPECT_EQ(0, window.enginePtr->historyCount);
    EXPECT_EQ(0, window.boardPtr->turn);

    for (int pit = 0; pit < kPitCount; ++pit) {
        const bool store = pit == kBottomStore || pit == kTopStore;
        EXPECT_EQ(store ? "0" : "4", window.binButtons[pit]->GetWindowText()) << pit;
        EXPECT_EQ(!store, window.binButtons[pit]->IsWindowEnabled()) << pit;
    }
    for (const CStatic* total : {&window.leftScoreText, &window.rightScoreText,
                                 &window.leftWinsText, &window.rightWinsText}) {
        EXPECT_EQ("0", total->GetWindowText());
    }
    EXPECT_TRUE(window.bottomYourMoveText.IsWindowVisible());
    EXPECT_FALSE(window.topYourMoveText.IsWindowVisible());
    EXPECT_FALSE(window.thinkingText.IsWindowVisible());
    EXPECT_EQ("Tessary v1.4", window.Widget()->windowTitle().toStdString());
}

// A new window holds exactly the defaults, and every setting of the file reaches the window.
TEST_F(MainWindowTest, NewWindowHoldsExactlyTheDefaultsAndTakesEverySettingFromTheFile) {
    EXPECT_EQ(Settings{}, Open().CurrentSettings());

    Settings unusual;
    unusual.topPlayer = Player::Human;
    unusual.bottomPlayer = Player{2};  // neither kind moves by itself
    unusual.leftWins = 3;
    unusual.rightWins = 4;
    unusual.leftScore = 5;
    unusual.rightScore = 6;
    unusual.autoAdjust = true;
    unusual.maxSearchTime = 7;
    unusual.randomness = 8;
    unusual.animate = 0;
    unusual.animationDelay = 9;
    unusual.switchFirstOnNew = 10;
    unusual.takeStealer = true;
    unusual.skipOpponent = false;
    dialog.reset();
    WriteSettingsFile(FormatSettings(unusual));
    EXPECT_EQ(unusual, Open().CurrentSettings());
}

TEST_F(MainWindowTest, EachPitHasItsOwnButton) {
    CGameDlg& window = Open();
    for (int pit = 0; pit < kPitCount; ++pit) {
        EXPECT_EQ(window.GetDlgItem(kPitIds[pit])->Widget(), window.binButtons[pit]->Widget())
            << pit;
    }
}

TEST_F(MainWindowTest, ClickOnABinPlaysItAndOnAStoreDoesNothing) {
    WriteSettingsFile("topPlayer 0\nanimate? 0\n");
    CGameDlg& window = Open();
    for (int pit = 0; pit < kPitCount; ++pit) {
        if (pit == kBottomStore || pit == kTopStore) continue;
        window.enginePtr->ResetEngine();
        window.boardPtr->turn = SideOf(pit);
        window.RefreshBoard();
        Click(*window.binButtons[pit]);
        ASSERT_EQ(1, window.enginePtr->historyCount) << pit;
        EXPECT_EQ(pit, window.enginePtr->history[0].move);
    }
    window.enginePtr->ResetEngine();
    SetPosition({4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 5}, 0);
    Click(*window.binButtons[kBottomStore]);
    Click(*window.binButtons[kTopStore]);
    EXPECT_EQ(0, window.enginePtr->historyCount);
}

// Which turn label shows, by side to move and the kind of its player.
TEST_F(MainWindowTest, OneTurnLabelShowsWhoseMoveItIs) {
    struct Case {
        int32_t turn;
        int32_t kind;
        CStatic CGameDlg::*shown;
    };
    const Case cases[] = {
        {0, 0, &CGameDlg::bottomYourMoveText},
        {1, 0, &CGameDlg::topYourMoveText},
        {1, 1, &CGameDlg::topWaitText},
        {0, 1, &CGameDlg::bottomWaitText},
    };
    CStatic CGameDlg::*const labels[] = {&CGameDlg::bottomYourMoveText, &CGameDlg::topWaitText,
                                         &CGameDlg::bottomWaitText, &CGameDlg::topYourMoveText};
    CGameDlg& window = Open();
    for (const Case& c : cases) {
        window.boardPtr->turn = c.turn;
        window.bottomPlayer = window.topPlayer = c.kind;
        window.RefreshBoard();
        for (CStatic CGameDlg::*label : labels) {
            EXPECT_EQ(label == c.shown, (window.*label).IsWindowVisible())
                << "turn " << c.turn << ", kind " << c.kind;
        }
    }
    // A kind that is neither leaves the labels as they were.
    window.bottomPlayer = 2;
    window.boardPtr->turn = 0;
    window.RefreshBoard();
    EXPECT_TRUE(window.bottomWaitText.IsWindowVisible());
    EXPECT_FALSE(window.bottomYourMoveText.IsWindowVisible());
}

TEST_F(MainWindowTest, EmptyPitsAreGreyedAndTotalsPrintedInFull) {
    CGameDlg& window = Open();
    SetPosition({0, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 0, 0}, 0);
    EXPECT_FALSE(window.binButtons[0]->IsWindowEnabled());
    EXPECT_FALSE(window.binButtons[12]->IsWindowEnabled());
    EXPECT_TRUE(window.binButtons[kBottomStore]->IsWindowEnabled());
    SetPosition({1, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 0, 0}, 0);
    EXPECT_TRUE(window.binButtons[0]->IsWindowEnabled());

    window.leftScore = 2147483647;
    window.rightScore = -35;
    window.leftWins = 123456;
    window.rightWins = 0;
    window.RefreshBoard();
    EXPECT_EQ("2147483647", window.leftScoreText.GetWindowText());
    EXPECT_EQ("-35", window.rightScoreText.GetWindowText());
    EXPECT_EQ("123456", window.leftWinsText.GetWindowText());
    EXPECT_EQ("0", window.rightWinsText.GetWindowText());
}

// The contrast ratio of the web's accessibility guidelines, from 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The "0" of an empty bin (on a button) and of an empty store (flat, on the window) must read
// at 4.5:1, yet stay plainly lighter than the count of a bin in play.
TEST_F(MainWindowTest, GreyedCountsReadAtFourAndAHalfToOneAndStayGrey) {
    CGameDlg& window = Open();
    SetPosition({0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0}, 0);
    for (int pit : {0, kTopStore}) {
        const QWidget* button = window.binButtons[pit]->Widget();
        ASSERT_FALSE(button->isEnabled()) << pit;
        const QPalette& palette = button->palette();
        const QColor greyed = palette.color(QPalette::Disabled, QPalette::ButtonText);
        const QColor ordinary = palette.color(QPalette::Active, QPalette::ButtonText);
        for (QPalette::ColorRole ground : {QPalette::Button, QPalette::Window}) {
            const QColor background = palette.color(QPalette::Disabled, ground);
            EXPECT_GE(Contrast(greyed, background), 4.5) << pit << " on " << ground;
            EXPECT_LT(Contrast(greyed, background), Contrast(ordinary, background) - 2.0)
                << pit << " on " << ground;
        }
    }
}

TEST_F(MainWindowTest, SourceOfAnAnimatedMoveStaysGreyedWhileItSows) {
    CGameDlg& window = Open();
    window.highlightPit = 3;
    window.busy = true;
    window.highlightActive = true;
    window.RefreshBoard();
    EXPECT_FALSE(window.binButtons[3]->IsWindowEnabled());
    window.highlightActive = false;
    window.RefreshBoard();
    EXPECT_TRUE(window.binButtons[3]->IsWindowEnabled());
}

// The smallest rectangle holding every pixel that differs from `background`.
QRect DrawnArea(const QImage& image, const QColor& background) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

TEST_F(MainWindowTest, MinimisedWindowShowsItsIconInTheMiddle) {
    CGameDlg& window = Open();
    ASSERT_NE(nullptr, window.icon);
    EXPECT_EQ(window.icon, window.OnQueryDragIcon());
    EXPECT_EQ(window.icon, LoadIcon(128));

    QWidget* widget = window.Widget();
    for (QWidget* control : widget->findChildren<QWidget*>()) control->hide();
    const QColor background = widget->palette().window().color();
    EXPECT_TRUE(DrawnArea(widget->grab().toImage(), background).isEmpty()) << "not minimised";

    widget->showMinimized();
    ASSERT_TRUE(window.IsIconic());
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(background);
    {
        QPainter painter(&icon);
        window.icon->paint(&painter, 0, 0, 32, 32);
    }
    const QPoint corner((widget->width() - 32 + 1) / 2, (widget->height() - 32 + 1) / 2);
    const QRect expected = DrawnArea(icon, background).translated(corner);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(expected, DrawnArea(widget->grab().toImage(), background));
}

}  // namespace
