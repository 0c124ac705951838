#include <QAccessible>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameWindowTest.h"
#include "WidgetReading.h"

namespace {

using AccessibleNamesTest = GameWindowTest;

std::string SpokenName(const CWnd& control) {
    return SpokenName(control.Widget());
}

using PitNames = std::vector<std::pair<int, std::string>>;

void ExpectNames(const CGameDlg& window, const PitNames& names) {
    for (const auto& [pit, name] : names) EXPECT_EQ(name, SpokenName(*window.binButtons[pit]));
}

// Each player counts his bins from his own left: the bottom row left to right on screen, the
// top row right to left.
TEST_F(AccessibleNamesTest, PitButtonsSayWhichPitAndHowManyStonesAfterEveryRefresh) {
    WriteSettingsFile(kQuickSettings);
    CGameDlg& window = Open();
    ExpectNames(window, {{0, "Bottom bin 1, 4 stones"},
                         {5, "Bottom bin 6, 4 stones"},
                         {6, "Bottom store, 0 stones"},
                         {7, "Top bin 1, 4 stones"},
                         {12, "Top bin 6, 4 stones"},
                         {13, "Top store, 0 stones"}});

    Click(*window.binButtons[2]);  // the last stone lands in the store: a free move
    ASSERT_EQ(1, window.enginePtr->historyCount);
    ExpectNames(window, {{2, "Bottom bin 3, 0 stones"},
                         {3, "Bottom bin 4, 5 stones"},
                         {6, "Bottom store, 1 stone"},
                         {7, "Top bin 1, 4 stones"}});

    SetPosition({0, 1, 0, 0, 0, 0, 30, 2, 0, 0, 0, 0, 1, 14}, 1);
    ExpectNames(window, {{1, "Bottom bin 2, 1 stone"},
                         {6, "Bottom store, 30 stones"},
                         {7, "Top bin 1, 2 stones"},
                         {12, "Top bin 6, 1 stone"},
                         {13, "Top store, 14 stones"}});
}

TEST_F(AccessibleNamesTest, SourceBinIsNamedWithTheCountOfEachAnimationFrame) {
    WriteSettingsFile("maxSearchTime 10\n");
    CGameDlg& window = Open();
    std::vector<std::string> heard;
    onWait = [&](int) { heard.push_back(SpokenName(*window.binButtons[2])); };
    Click(*window.binButtons[2]);
    const std::vector<std::string> expected = {"Bottom bin 3, 4 stones", "Bottom bin 3, 4 stones",
                                               "Bottom bin 3, 4 stones", "Bottom bin 3, 3 stones",
                                               "Bottom bin 3, 2 stones", "Bottom bin 3, 1 stone",
                                               "Bottom bin 3, 0 stones"};
    EXPECT_EQ(expected, heard);
}

TEST_F(AccessibleNamesTest, CommandButtonsAreKnownByTheirTexts) {
    CGameDlg& window = Open();
    EXPECT_EQ("New", SpokenName(window.newButton));
    EXPECT_EQ("Options", SpokenName(window.optionsButton));
    EXPECT_EQ("About", SpokenName(window.aboutButton));
    EXPECT_EQ("Exit", SpokenName(window.exitButton));
}

// The labels draw arrows; in words they say whose move it is. What they show stays.
TEST_F(AccessibleNamesTest, TurnLabelsSayWhoseMoveInWordsAndKeepTheirTexts) {
    struct Label {
        const CStatic& label;
        const char* shown;
        const char* spoken;
    };
    CGameDlg& window = Open();
    const Label labels[] = {
        {window.topYourMoveText, "your move...     <---        <----", "Top player to move"},
        {window.bottomYourMoveText, "your move...    ---->         --->", "Bottom player to move"},
        {window.topWaitText, "wait, my move ...", "Top player to move: the computer"},
        {window.bottomWaitText, "wait, my move ...", "Bottom player to move: the computer"},
        {window.thinkingText, "Please be patient. I'm thinking...",
         "Please be patient. I'm thinking..."},
    };
    for (const Label& label : labels) {
        EXPECT_EQ(label.shown, label.label.GetWindowText());
        EXPECT_EQ(label.spoken, SpokenName(label.label));
    }
}

// The top player's totals are the left ones.
TEST_F(AccessibleNamesTest, TotalsSayWhatTheyCountEndingInTheNumber) {
    CGameDlg& window = Open();
    window.leftWins = 3;
    window.rightWins = 5;
    window.leftScore = 120;
    window.rightScore = 98;
    window.RefreshBoard();
    EXPECT_EQ("Top player's wins: 3", SpokenName(window.leftWinsText));
    EXPECT_EQ("Bottom player's wins: 5", SpokenName(window.rightWinsText));
    EXPECT_EQ("Top player's stones stored: 120", SpokenName(window.leftScoreText));
    EXPECT_EQ("Bottom player's stones stored: 98", SpokenName(window.rightScoreText));
    EXPECT_EQ("3", window.leftWinsText.GetWindowText());
    EXPECT_EQ("98", window.rightScoreText.GetWindowText());
}

// What the window tells screen readers without taking the focus.
std::string Told(const CGameDlg& window) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.Widget());
    return accessible->text(QAccessible::Description).toStdString();
}

std::string TopBinName(int32_t pit) {
    return "Top bin " + std::to_string(pit - 6);
}

// Each of the computer's moves, free moves included, is told once it has been made, in the
// words of the pits' names; the person's own move is not. The frames of each animated move show
// what was told before it began.
TEST_F(AccessibleNamesTest, EachComputerMoveIsToldOnceMade) {
    WriteSettingsFile("maxSearchTime 10\n");
    CGameDlg& window = Open();
    SetPosition({4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 1, 3}, 0);
    std::map<int, std::string> toldBeforeMove;  // by the number of moves made
    onWait = [&](int) { toldBeforeMove[window.enginePtr->historyCount] = Told(window); };
    Click(*window.binButtons[0]);  // the turn passes to the computer

    const int moves = window.enginePtr->historyCount;
    ASSERT_GE(moves, 2);
    EXPECT_EQ("", toldBeforeMove[1]) << "the person's move";
    for (int made = 2; made < moves; ++made) {
        EXPECT_EQ(TopBinName(window.enginePtr->history[made - 1].move), toldBeforeMove[made]);
    }
    EXPECT_EQ(TopBinName(window.enginePtr->history[moves - 1].move), Told(window));
}

}  // namespace
