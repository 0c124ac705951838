#include <QWidget>
#include <string>
#include <vector>

#include "GameTexts.h"
#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"

namespace {

class GameFlowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteSettingsFile(kQuickSettings);
    }

    static std::vector<int32_t> MovesOf(const CSearchEngine& engine) {
        std::vector<int32_t> moves;
        for (int i = 0; i < engine.historyCount; ++i) moves.push_back(engine.history[i].move);
        return moves;
    }

    bool CommandButtonsShown() const {
        return dialog->newButton.IsWindowVisible() && dialog->optionsButton.IsWindowVisible() &&
               dialog->aboutButton.IsWindowVisible() && dialog->exitButton.IsWindowVisible();
    }

    // While the computer's run of moves goes on, the thinking note stands in for the buttons.
    void ExpectThinking() const {
        EXPECT_TRUE(dialog->thinkingText.IsWindowVisible());
        EXPECT_FALSE(dialog->newButton.IsWindowVisible());
        EXPECT_FALSE(dialog->exitButton.IsWindowVisible());
    }
};

TEST_F(GameFlowTest, BinOfTheSideNotToMoveGetsOnlyTheNotice) {
    struct Case {
        int32_t turn;
        int32_t bin;
        const char* notice;
    };
    const Case cases[] = {{0, 9, texts::kBottomsTurn},
                          {0, 12, texts::kBottomsTurn},
                          {1, 2, texts::kTopsTurn},
                          {1, 0, texts::kTopsTurn}};
    CGameDlg& window = Open();
    window.topPlayer = 0;
    for (const Case& c : cases) {
        SetPosition({4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, c.turn);
        window.boardPtr->pits[c.bin] = 7;  // not shown yet: the notice must not refresh
        ScriptedMessageBoxes boxes;
        boxes.Expect(c.notice, QMessageBox::Ok, QMessageBox::Ok);
        Click(*window.binButtons[c.bin]);
        EXPECT_EQ(0, window.enginePtr->historyCount);
        EXPECT_EQ(c.turn, window.boardPtr->turn);
        EXPECT_EQ("4", window.binButtons[c.bin]->GetWindowText()) << c.bin;
    }
}

TEST_F(GameFlowTest, TwoPeopleTakeTurnsAndAFreeMoveKeepsTheTurn) {
    CGameDlg& window = Open();
    window.topPlayer = 0;
    Click(*window.binButtons[2]);  // four stones, the last into the own store
    EXPECT_EQ(0, window.boardPtr->turn);
    EXPECT_TRUE(window.bottomYourMoveText.IsWindowVisible());
    Click(*window.binButtons[5]);
    EXPECT_EQ(1, window.boardPtr->turn);
    EXPECT_TRUE(window.topYourMoveText.IsWindowVisible());
    Click(*window.binButtons[9]);
    EXPECT_EQ((std::vector<int32_t>{2, 5, 9}), MovesOf(*window.enginePtr));
    EXPECT_TRUE(CommandButtonsShown());
    EXPECT_FALSE(window.thinkingText.IsWindowVisible());
}

// The computer has one bin of two stones: a free move that leaves one stone for another free
// move, after which its row is empty and the game ends inside the person's click.
TEST_F(GameFlowTest, ComputerPlaysItsFreeMovesAndTheResultInOneClick) {
    CGameDlg& window = Open();
    SetPosition({1, 1, 0, 0, 0, 0, 20, 0, 0, 0, 0, 2, 0, 10}, 0);
    ScriptedMessageBoxes boxes;
    boxes.Expect(texts::kPersonBeatsComputer, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                 [this] { ExpectThinking(); });
    Click(*window.binButtons[0]);
    EXPECT_EQ((std::vector<int32_t>{0, 11, 12}), MovesOf(*window.enginePtr));
    EXPECT_TRUE(window.gameOver);
    EXPECT_EQ(20, window.rightScore);
    EXPECT_EQ(12, window.leftScore);
    EXPECT_EQ(1, window.rightWins);
    EXPECT_EQ(0, window.leftWins);
    EXPECT_TRUE(CommandButtonsShown());
    EXPECT_FALSE(window.thinkingText.IsWindowVisible());
}

TEST_F(GameFlowTest, PersonPlaysAWholeGameAgainstTheComputerByClicks) {
    CGameDlg& window = Open();
    ScriptedMessageBoxes boxes;
    boxes.ExpectThat(
        testing::AnyOf(texts::kPersonBeatsComputer, texts::kComputerBeatsPerson, texts::kDraw),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    int clicks = 0;
    while (!window.gameOver && clicks < 100) {
        ASSERT_EQ(0, window.boardPtr->turn) << "the computer answers before the click returns";
        int bin = 0;
        while (window.boardPtr->pits[bin] == 0) ++bin;
        Click(*window.binButtons[bin]);
        ++clicks;
    }
    ASSERT_TRUE(window.gameOver);
    ASSERT_EQ(1u, boxes.Shown().size());
    const int32_t bottom = window.boardPtr->pits[kBottomStore];
    const int32_t top = window.boardPtr->pits[kTopStore];
    const char* expected = bottom > top   ? texts::kPersonBeatsComputer
                           : bottom < top ? texts::kComputerBeatsPerson
                                          : texts::kDraw;
    EXPECT_EQ(expected, boxes.Shown()[0]);
    EXPECT_EQ(bottom, window.rightScore);
    EXPECT_EQ(top, window.leftScore);
    EXPECT_EQ(bottom > top ? 1 : 0, window.rightWins);
    EXPECT_EQ(bottom < top ? 1 : 0, window.leftWins);
    EXPECT_EQ(std::to_string(bottom), window.rightScoreText.GetWindowText());
}

// The whole game is played while the window initialises, before it is first shown.
TEST_F(GameFlowTest, TwoComputersPlayAWholeGameWithoutAClick) {
    WriteSettingsFile("bottomPlayer 1\ntopPlayer 1\nmaxSearchTime 10\nanimate? 0\n");
    ScriptedMessageBoxes boxes;
    const auto result = testing::AnyOf(texts::kBottomWins, texts::kTopWins, texts::kDraw);
    boxes.ExpectThat(result, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, [this] {
        ExpectThinking();
        EXPECT_FALSE(dialog->Widget()->isVisible());
    });
    CGameDlg& window = Open();
    ASSERT_TRUE(window.gameOver);
    EXPECT_TRUE(window.boardPtr->IsGameOver());
    EXPECT_GE(window.enginePtr->historyCount, 10);
    EXPECT_EQ(window.boardPtr->pits[kBottomStore], window.rightScore);
    EXPECT_EQ(window.boardPtr->pits[kTopStore], window.leftScore);
    EXPECT_LE(window.rightWins + window.leftWins, 1);
    EXPECT_TRUE(CommandButtonsShown());
    EXPECT_TRUE(window.Widget()->isVisible());
}

// The last move empties the bottom row: bin 5 sows its one stone into the bottom store. Ten
// stones stay in the top row and count for nobody.
TEST_F(GameFlowTest, ResultMessageAndTotalsFollowTheStoresAndThePlayers) {
    struct Case {
        int32_t bottomPlayer, topPlayer;
        int32_t bottomStore, topStore;  // after the last move
        const char* message;
        int rightWinsAdded, leftWinsAdded;
    };
    const Case cases[] = {
        {0, 1, 20, 18, texts::kPersonBeatsComputer, 1, 0},
        {1, 0, 20, 18, texts::kComputerBelowLoses, 1, 0},
        {0, 0, 20, 18, texts::kBottomWins, 1, 0},
        {1, 1, 20, 18, texts::kBottomWins, 1, 0},
        {0, 1, 18, 20, texts::kComputerBeatsPerson, 0, 1},
        {1, 0, 18, 20, texts::kPersonAboveWins, 0, 1},
        {2, 1, 18, 20, texts::kTopWins, 0, 1},
        {0, 1, 19, 19, texts::kDraw, 0, 0},
    };
    CGameDlg& window = Open();
    for (const Case& c : cases) {
        window.gameOver = false;
        window.bottomPlayer = c.bottomPlayer;
        window.topPlayer = c.topPlayer;
        window.leftScore = 100;
        window.rightScore = 200;
        window.leftWins = 3;
        window.rightWins = 4;
        SetPosition({0, 0, 0, 0, 0, 1, c.bottomStore - 1, 10, 0, 0, 0, 0, 0, c.topStore}, 0);
        ScriptedMessageBoxes boxes;
        boxes.Expect(c.message, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        window.Play(5);
        EXPECT_TRUE(window.gameOver);
        EXPECT_EQ(200 + c.bottomStore, window.rightScore) << c.message;
        EXPECT_EQ(100 + c.topStore, window.leftScore) << c.message;
        EXPECT_EQ(4 + c.rightWinsAdded, window.rightWins) << c.message;
        EXPECT_EQ(3 + c.leftWinsAdded, window.leftWins) << c.message;
        EXPECT_EQ(std::to_string(window.rightWins), window.rightWinsText.GetWindowText());
    }
}

TEST_F(GameFlowTest, YesAfterTheResultStartsANewGameAndKeepsTheTotals) {
    CGameDlg& window = Open();
    window.switchFirstOnNew = 0;
    SetPosition({0, 0, 0, 0, 0, 1, 19, 10, 0, 0, 0, 0, 0, 18}, 0);
    ScriptedMessageBoxes boxes;
    boxes.Expect(texts::kPersonBeatsComputer, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    window.Play(5);
    EXPECT_FALSE(window.gameOver);
    EXPECT_EQ(0, window.enginePtr->historyCount);
    EXPECT_EQ("4", window.binButtons[0]->GetWindowText());
    EXPECT_EQ(20, window.rightScore);
    EXPECT_EQ(1, window.rightWins);
}

TEST_F(GameFlowTest, NewGameHandsTheFirstMoveOverWhenSwitchingIsOn) {
    CGameDlg& window = Open();
    window.leftWins = 5;
    window.NewGame();  // the computer above moves first, inside NewGame
    EXPECT_EQ(1, window.whoGoesFirst);
    ASSERT_GE(window.enginePtr->historyCount, 1);
    EXPECT_EQ(1, SideOf(window.enginePtr->history[0].move));
    EXPECT_EQ(0, window.boardPtr->turn);
    EXPECT_TRUE(CommandButtonsShown());

    window.NewGame();
    EXPECT_EQ(0, window.whoGoesFirst);
    EXPECT_EQ(0, window.enginePtr->historyCount);
    EXPECT_EQ(0, window.boardPtr->turn);

    window.switchFirstOnNew = 0;
    window.NewGame();
    window.NewGame();
    EXPECT_EQ(0, window.whoGoesFirst);
    EXPECT_EQ(0, window.enginePtr->historyCount);
    EXPECT_EQ(5, window.leftWins);
    EXPECT_EQ(10, window.enginePtr->maxSearchTime);
}

TEST_F(GameFlowTest, ClickAfterTheEndAsksAndOnYesTriesTheBinInTheNewGame) {
    struct Case {
        int32_t switchFirstOnNew;
        const char* notice;  // nullptr: the bin is played
    };
    const Case cases[] = {{0, nullptr}, {1, texts::kTopsTurn}};
    CGameDlg& window = Open();
    window.topPlayer = 0;
    for (const Case& c : cases) {
        window.switchFirstOnNew = c.switchFirstOnNew;
        window.whoGoesFirst = 0;
        window.gameOver = true;
        ScriptedMessageBoxes boxes;
        boxes.Expect(texts::kFinished, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (c.notice != nullptr) boxes.Expect(c.notice, QMessageBox::Ok, QMessageBox::Ok);
        window.Play(2);
        EXPECT_FALSE(window.gameOver);
        EXPECT_EQ(c.notice == nullptr ? std::vector<int32_t>{2} : std::vector<int32_t>{},
                  MovesOf(*window.enginePtr));
    }
}

TEST_F(GameFlowTest, ClickAfterTheEndAnsweredNoDoesNothingMore) {
    CGameDlg& window = Open();
    window.topPlayer = 0;
    window.gameOver = true;
    window.rightScore = 21;
    SetPosition({0, 0, 0, 0, 0, 1, 20, 0, 0, 0, 0, 0, 0, 18}, 0);
    ScriptedMessageBoxes boxes;
    boxes.Expect(texts::kFinished, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    window.Play(5);
    EXPECT_EQ(0, window.enginePtr->historyCount);
    EXPECT_EQ(1, window.boardPtr->pits[5]);
    EXPECT_EQ(21, window.rightScore);
    EXPECT_TRUE(window.gameOver);
}

// The options window chooses a bin for the computer before Play begins a new game; in the new
// game that bin may be empty. It cannot be played, and the program goes on.
TEST_F(GameFlowTest, BinWithoutStonesChangesNothing) {
    CGameDlg& window = Open();
    SetPosition({0, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 1}, 0);
    window.Play(0);
    EXPECT_EQ(0, window.enginePtr->historyCount);
    EXPECT_EQ(0, window.boardPtr->turn);
    EXPECT_EQ(3, window.boardPtr->pits[kBottomStore]);
    EXPECT_FALSE(window.gameOver);
}

TEST_F(GameFlowTest, NothingElseStartsWhileAMoveIsAnimated) {
    CGameDlg& window = Open();
    window.animate = 1;
    onWait = [this](int) {
        dialog->Play(3);
        dialog->NewGame();
    };
    Click(*window.binButtons[2]);
    EXPECT_EQ((std::vector<int32_t>{2}), MovesOf(*window.enginePtr));
    EXPECT_EQ(0, window.whoGoesFirst) << "no new game began";
    EXPECT_FALSE(window.busy);
}

TEST_F(GameFlowTest, AutoAdjustRunsAfterEveryMove) {
    WriteSettingsFile("topPlayer 0\nanimate? 0\nautoAdjust 1\nrandomness 20\n");
    CGameDlg& window = Open();
    Click(*window.binButtons[2]);
    Click(*window.binButtons[0]);
    EXPECT_EQ(18, window.enginePtr->randomness) << "between two people it decays by one a move";
    EXPECT_EQ(4000, window.enginePtr->maxSearchTime);
}

}  // namespace
