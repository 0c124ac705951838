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

}  // namespace
