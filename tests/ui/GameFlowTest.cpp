#include <QApplication>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"
#include "support/GameTexts.h"

// The flow's decisions are held against the game model in tests/game; here the window shows
// them and hands on the clicks.
namespace {

class GameFlowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteSettingsFile(kQuickSettings);
    }

    // While the computer's run of moves goes on, the thinking note stands in for the buttons.
    void ExpectThinking() const {
        EXPECT_TRUE(Label(&MainDialogControls::thinking)->isVisible());
        EXPECT_FALSE(Button(&MainDialogControls::newGame)->isVisible());
        EXPECT_FALSE(Button(&MainDialogControls::exit)->isVisible());
    }
};

TEST_F(GameFlowTest, BinOfTheSideNotToMoveGetsOnlyTheNotice) {
    struct Case {
        int32_t turn;
        int32_t bin;
        const char* notice;
    };
    const Case cases[] = {{0, 9, texts::kBottomsTurn}, {0, 12, texts::kBottomsTurn},
                          {0, 7, texts::kBottomsTurn}, {1, 2, texts::kTopsTurn},
                          {1, 0, texts::kTopsTurn},    {1, 5, texts::kTopsTurn}};
    MainWindow& window = Open();
    ChangeSettings([](Settings& settings) { settings.topPlayer = Player::Human; });
    for (const Case& c : cases) {
        SetPosition({4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, c.turn);
        // Not shown yet: the notice must not refresh.
        CurrentGame().EngineForTesting().board.pits[c.bin] = 7;
        ScriptedMessageBoxes boxes;
        boxes.Expect(c.notice, QMessageBox::Ok, QMessageBox::Ok);
        Click(window.PitButton(c.bin));
        boxes.DeliverAnswers();
        EXPECT_TRUE(Moves().empty());
        EXPECT_EQ(c.turn, CurrentGame().Position().turn);
        EXPECT_EQ("4", window.PitButton(c.bin)->text().toStdString()) << c.bin;
    }
}

TEST_F(GameFlowTest, TwoPeopleTakeTurnsAndAFreeMoveKeepsTheTurn) {
    MainWindow& window = Open();
    ChangeSettings([](Settings& settings) { settings.topPlayer = Player::Human; });
    Click(window.PitButton(2));  // four stones, the last into the own store
    EXPECT_EQ(0, CurrentGame().Position().turn);
    EXPECT_TRUE(Label(&MainDialogControls::bottomYourMove)->isVisible());
    Click(window.PitButton(5));
    EXPECT_EQ(1, CurrentGame().Position().turn);
    EXPECT_TRUE(Label(&MainDialogControls::topYourMove)->isVisible());
    Click(window.PitButton(9));
    EXPECT_EQ((std::vector<int32_t>{2, 5, 9}), Moves());
    EXPECT_TRUE(CommandButtonsShown());
    EXPECT_FALSE(Label(&MainDialogControls::thinking)->isVisible());
}

// The computer has one bin of two stones: a free move that leaves one stone for another free
// move, after which its row is empty and the game ends in the run the person's click began.
TEST_F(GameFlowTest, ComputerPlaysItsFreeMovesAndTheResultInOneRun) {
    MainWindow& window = Open();
    SetPosition({1, 1, 0, 0, 0, 0, 20, 0, 0, 0, 0, 2, 0, 10}, 0);
    ScriptedMessageBoxes boxes;
    boxes.Expect(texts::kPersonBeatsComputer, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                 [this] { ExpectThinking(); });
    Click(window.PitButton(0));
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ((std::vector<int32_t>{0, 11, 12}), Moves());
    EXPECT_TRUE(CurrentGame().IsOver());
    EXPECT_EQ("20", Label(&MainDialogControls::bottomScore)->text().toStdString());
    EXPECT_EQ("12", Label(&MainDialogControls::topScore)->text().toStdString());
    EXPECT_EQ("1", Label(&MainDialogControls::bottomWins)->text().toStdString());
    EXPECT_EQ("0", Label(&MainDialogControls::topWins)->text().toStdString());
    EXPECT_TRUE(CommandButtonsShown());
    EXPECT_FALSE(Label(&MainDialogControls::thinking)->isVisible());
}

TEST_F(GameFlowTest, PersonPlaysAWholeGameAgainstTheComputerByClicks) {
    MainWindow& window = Open();
    ScriptedMessageBoxes boxes;
    boxes.ExpectThat(
        testing::AnyOf(texts::kPersonBeatsComputer, texts::kComputerBeatsPerson, texts::kDraw),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    int clicks = 0;
    while (!CurrentGame().IsOver() && clicks < 100) {
        ASSERT_EQ(0, CurrentGame().Position().turn) << "the computer answers each click";
        int bin = 0;
        while (CurrentGame().Position().pits[bin] == 0) ++bin;
        Click(window.PitButton(bin));
        ASSERT_TRUE(WaitUntilIdle());
        ++clicks;
    }
    ASSERT_TRUE(CurrentGame().IsOver());
    ASSERT_EQ(1u, boxes.Shown().size());
    const int32_t bottom = CurrentGame().Position().pits[kBottomStore];
    const int32_t top = CurrentGame().Position().pits[kTopStore];
    const char* expected = bottom > top   ? texts::kPersonBeatsComputer
                           : bottom < top ? texts::kComputerBeatsPerson
                                          : texts::kDraw;
    EXPECT_EQ(expected, boxes.Shown()[0]);
    EXPECT_EQ(std::to_string(bottom),
              Label(&MainDialogControls::bottomScore)->text().toStdString());
    EXPECT_EQ(std::to_string(top), Label(&MainDialogControls::topScore)->text().toStdString());
    EXPECT_EQ(bottom > top ? "1" : "0",
              Label(&MainDialogControls::bottomWins)->text().toStdString());
    EXPECT_EQ(bottom < top ? "1" : "0", Label(&MainDialogControls::topWins)->text().toStdString());
}

// The whole game is played in the window as shown, and its result asked with the board behind
// it, while the thinking note stands in for the buttons.
TEST_F(GameFlowTest, TwoComputersPlayAWholeGameWithoutAClick) {
    WriteSettingsFile("bottomPlayer 1\ntopPlayer 1\nmaxSearchTime 10\nanimate? 0\n");
    ScriptedMessageBoxes boxes;
    const auto result = testing::AnyOf(texts::kBottomWins, texts::kTopWins, texts::kDraw);
    boxes.ExpectThat(result, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, [this] {
        ExpectThinking();
        EXPECT_TRUE(window->isVisible());
    });
    MainWindow& window = Open();
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_TRUE(CurrentGame().IsOver());
    EXPECT_TRUE(CurrentGame().Position().IsGameOver());
    EXPECT_GE(Moves().size(), 10u);
    EXPECT_EQ(std::to_string(CurrentGame().Position().pits[kBottomStore]),
              Label(&MainDialogControls::bottomScore)->text().toStdString());
    EXPECT_EQ(std::to_string(CurrentGame().Position().pits[kTopStore]),
              Label(&MainDialogControls::topScore)->text().toStdString());
    EXPECT_TRUE(CommandButtonsShown());
    EXPECT_TRUE(window.isVisible());
}

// Yes to the result starts a new game at once, shown; the totals stay.
TEST_F(GameFlowTest, YesAfterTheResultShowsTheNewGame) {
    MainWindow& window = Open();
    ChangeSettings([](Settings& settings) { settings.switchFirstOnNew = 0; });
    SetPosition({0, 0, 0, 0, 0, 1, 19, 10, 0, 0, 0, 0, 0, 18}, 0);
    ScriptedMessageBoxes boxes;
    boxes.Expect(texts::kPersonBeatsComputer, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    Click(window.PitButton(5));
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_FALSE(CurrentGame().IsOver());
    EXPECT_EQ("4", window.PitButton(0)->text().toStdString());
    EXPECT_EQ("0", window.PitButton(kBottomStore)->text().toStdString());
    EXPECT_EQ("20", Label(&MainDialogControls::bottomScore)->text().toStdString());
    EXPECT_EQ("1", Label(&MainDialogControls::bottomWins)->text().toStdString());
}

// With the computer above, New hands it the first move; the buttons are back once it moved.
TEST_F(GameFlowTest, NewGameLetsTheComputerOpenAndGivesTheButtonsBack) {
    Open();
    Click(Button(&MainDialogControls::newGame));
    ExpectThinking();
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_FALSE(Moves().empty());
    EXPECT_EQ(1, SideOf(Moves().front()));
    EXPECT_EQ(0, CurrentGame().Position().turn);
    EXPECT_TRUE(CommandButtonsShown());
    EXPECT_TRUE(Label(&MainDialogControls::bottomYourMove)->isVisible());
}

// After the options the computer to move moves with the command buttons shown: Options and
// About then do nothing until it has moved, and open as usual afterwards.
TEST_F(GameFlowTest, OptionsAndAboutWaitWhileTheComputerMoves) {
    Open();
    ChangeSettings([](Settings& settings) {
        settings.bottomPlayer = Player::Computer;
        settings.topPlayer = Player::Human;
        settings.maxSearchTime = 300;
    });
    CurrentGame().ResumeAfterOptions();
    ASSERT_TRUE(CurrentGame().ComputerMoving());
    ASSERT_TRUE(CommandButtonsShown());
    const std::array<QPushButton*, 2> openers = {Button(&MainDialogControls::about),
                                                 Button(&MainDialogControls::options)};
    for (QPushButton* opener : openers) {
        Click(opener);
        QCoreApplication::processEvents();
        EXPECT_EQ(nullptr, QApplication::activeModalWidget()) << opener->text().toStdString();
    }
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_FALSE(Moves().empty()) << "the computer moved";
    for (QPushButton* opener : openers) {
        Click(opener);
        QWidget* opened = QApplication::activeModalWidget();
        ASSERT_NE(nullptr, opened) << opener->text().toStdString();
        opened->close();
        QCoreApplication::processEvents();
    }
}

}  // namespace
