/*
 * Checks the names the window gives screen readers through Qt accessibility: pit buttons with
 * their side, bin number and stone count; the command buttons; the turn labels; and the totals.
 * Each test opens the window through the GameWindowTest fixture, changes the game by clicks,
 * SetPosition or ChangeSettings, and reads each name with SpokenName.
 */
#include <QAccessible>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameWindowTest.h"
#include "WidgetReading.h"

namespace {

using AccessibleNamesTest = GameWindowTest;

using PitNames = std::vector<std::pair<int, std::string>>;

// Only the listed pits are compared; any others are not checked.
void ExpectNames(const MainWindow& window, const PitNames& names) {
    for (const auto& [pit, name] : names) EXPECT_EQ(name, SpokenName(window.PitButton(pit)));
}

// Each player counts his bins from his own left: the bottom row left to right on screen, the
// top row right to left.
TEST_F(AccessibleNamesTest, PitButtonsSayWhichPitAndHowManyStonesAfterEveryRefresh) {
    WriteSettingsFile(kQuickSettings);
    MainWindow& window = Open();
    ExpectNames(window, {{0, "Bottom bin 1, 4 stones"},
                         {5, "Bottom bin 6, 4 stones"},
                         {6, "Bottom store, 0 stones"},
                         {7, "Top bin 1, 4 stones"},
                         {12, "Top bin 6, 4 stones"},
                         {13, "Top store, 0 stones"}});

    // Bin 2 holds 4 stones, which land in bins 3, 4 and 5 and then the store, so bottom moves
    // again.
    Click(window.PitButton(2));  // the last stone lands in the store: a free move
    ASSERT_EQ(std::vector<int32_t>{2}, Moves());
    // The store's single stone checks the singular "stone" in the name.
    ExpectNames(window, {{2, "Bottom bin 3, 0 stones"},
                         {3, "Bottom bin 4, 5 stones"},
                         {6, "Bottom store, 1 stone"},
                         {7, "Top bin 1, 4 stones"}});

    // A set position with top to move; the counts of 1 check the singular form on both sides.
    SetPosition({0, 1, 0, 0, 0, 0, 30, 2, 0, 0, 0, 0, 1, 14}, 1);
    ExpectNames(window, {{1, "Bottom bin 2, 1 stone"},
                         {6, "Bottom store, 30 stones"},
                         {7, "Top bin 1, 2 stones"},
                         {12, "Top bin 6, 1 stone"},
                         {13, "Top store, 14 stones"}});
}

TEST_F(AccessibleNamesTest, SourceBinIsNamedWithTheCountOfEachAnimationFrame) {
    // animationDelay 0 lets the frames run without waiting.
    WriteSettingsFile("maxSearchTime 10\nanimationDelay 0\n");
    MainWindow& window = Open();
    std::vector<std::string> heard;
    // Records the source bin's name at every animation frame.
    onFrame = [&](int) { heard.push_back(SpokenName(window.PitButton(2))); };
    Click(window.PitButton(2));
    ASSERT_TRUE(WaitUntilIdle());
    // Seven frames in all: the first three still say 4 stones, then the count drops by one per
    // frame until it reaches 0.
    const std::vector<std::string> expected = {"Bottom bin 3, 4 stones", "Bottom bin 3, 4 stones",
                                               "Bottom bin 3, 4 stones", "Bottom bin 3, 3 stones",
                                               "Bottom bin 3, 2 stones", "Bottom bin 3, 1 stone",
                                               "Bottom bin 3, 0 stones"};
    EXPECT_EQ(expected, heard);
}

TEST_F(AccessibleNamesTest, CommandButtonsAreKnownByTheirTexts) {
    Open();
    // Each command button is named by its own text.
    EXPECT_EQ("New", SpokenName(Button(&MainDialogControls::newGame)));
    EXPECT_EQ("Options", SpokenName(Button(&MainDialogControls::options)));
    EXPECT_EQ("About", SpokenName(Button(&MainDialogControls::about)));
    EXPECT_EQ("Exit", SpokenName(Button(&MainDialogControls::exit)));
}

// The labels draw arrows; in words they say whose move it is. What they show stays.
TEST_F(AccessibleNamesTest, TurnLabelsSayWhoseMoveInWordsAndKeepTheirTexts) {
    struct Case {
        QLabel* MainDialogControls::*label;
        const char* shown;
        const char* spoken;
    };
    Open();
    // The arrow labels show different text from what they say aloud; the thinking label shows and
    // says the same words.
    const Case labels[] = {
        {&MainDialogControls::topYourMove, "your move...     <---        <----",
         "Top player to move"},
        {&MainDialogControls::bottomYourMove, "your move...    ---->         --->",
         "Bottom player to move"},
        {&MainDialogControls::topWait, "wait, my move ...", "Top player to move, the computer"},
        {&MainDialogControls::bottomWait, "wait, my move ...",
         "Bottom player to move, the computer"},
        {&MainDialogControls::thinking, "Please be patient. I'm thinking...",
         "Please be patient. I'm thinking..."},
    };
    for (const Case& c : labels) {
        EXPECT_EQ(c.shown, Label(c.label)->text().toStdString());
        EXPECT_EQ(c.spoken, SpokenName(Label(c.label)));
    }
}

// The top player's totals are the left ones.
TEST_F(AccessibleNamesTest, TotalsSayWhatTheyCountEndingInTheNumber) {
    Open();
    ChangeSettings([](Settings& settings) {
        settings.topWins = 3;
        settings.bottomWins = 5;
        settings.topScore = 120;
        settings.bottomScore = 98;
    });
    // The start position is set after the settings are changed, and the totals are read after it.
    SetPosition({4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0);
    EXPECT_EQ("Top player's wins 3", SpokenName(Label(&MainDialogControls::topWins)));
    EXPECT_EQ("Bottom player's wins 5", SpokenName(Label(&MainDialogControls::bottomWins)));
    EXPECT_EQ("Top player's stones stored 120", SpokenName(Label(&MainDialogControls::topScore)));
    EXPECT_EQ("Bottom player's stones stored 98",
              SpokenName(Label(&MainDialogControls::bottomScore)));
    // The shown text is just the number, without the words that the spoken name adds.
    EXPECT_EQ("3", Label(&MainDialogControls::topWins)->text().toStdString());
    EXPECT_EQ("98", Label(&MainDialogControls::bottomScore)->text().toStdString());
}

// What the window tells screen readers without taking the focus.
}  // namespace
