#include <QApplication>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdio>
#include <vector>

#include "GameTexts.h"
#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"

namespace {

class KeyboardPlayTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteSettingsFile(kQuickSettings);
    }

    // A key goes where a person's key goes: to the control that has the focus.
    void Press(Qt::Key key) {
        QWidget* focused = dialog->Widget()->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : dialog->Widget(), key);
    }

    std::vector<int32_t> Moves() const {
        std::vector<int32_t> moves;
        for (int i = 0; i < dialog->enginePtr->historyCount; ++i) {
            moves.push_back(dialog->enginePtr->history[i].move);
        }
        return moves;
    }

    static constexpr std::array<int32_t, kPitCount> kStart = {4, 4, 4, 4, 4, 4, 0,
                                                              4, 4, 4, 4, 4, 4, 0};
};

// Each player counts his bins from his own left: the top row's 1 is its rightmost bin.
TEST_F(KeyboardPlayTest, DigitSowsTheBinOfThatNumberOfThePlayerToMove) {
    struct Case {
        int32_t turn;
        Qt::Key key;
        int32_t pit;
    };
    const Case cases[] = {{0, Qt::Key_1, 0}, {0, Qt::Key_3, 2},  {0, Qt::Key_6, 5},
                          {1, Qt::Key_1, 7}, {1, Qt::Key_4, 10}, {1, Qt::Key_6, 12}};
    CGameDlg& window = Open();
    window.topPlayer = 0;
    for (const Case& c : cases) {
        window.enginePtr->ResetEngine();
        SetPosition(kStart, c.turn);
        Press(c.key);
        EXPECT_EQ(std::vector<int32_t>{c.pit}, Moves()) << "key " << c.key - Qt::Key_0;
    }
}

TEST_F(KeyboardPlayTest, KeysOtherThanOneToSixAndEmptyBinsPlayNothing) {
    CGameDlg& window = Open();
    window.topPlayer = 0;
    SetPosition({4, 4, 0, 4, 4, 4, 2, 4, 4, 4, 4, 4, 4, 2}, 0);
    for (Qt::Key key : {Qt::Key_3, Qt::Key_0, Qt::Key_7, Qt::Key_9, Qt::Key_8, Qt::Key_A}) {
        Press(key);
    }
    EXPECT_TRUE(Moves().empty());
    EXPECT_TRUE(window.Widget()->isVisible());
}

// On the computer's turn a click on one of its bins plays that bin; a digit does the same. After
// the end of a game it brings the question of a click.
TEST_F(KeyboardPlayTest, OnTheComputersTurnAndAfterTheEndADigitDoesWhatAClickDoes) {
    CGameDlg& window = Open();
    SetPosition({0, 0, 0, 0, 0, 1, 20, 0, 0, 0, 0, 0, 1, 26}, 1);
    ScriptedMessageBoxes boxes;
    boxes.Expect(texts::kComputerBeatsPerson, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    Press(Qt::Key_6);  // top bin 6 into the top store: the top row is empty
    EXPECT_EQ(std::vector<int32_t>{12}, Moves());
    ASSERT_TRUE(window.gameOver);

    window.boardPtr->turn = 0;
    boxes.Expect(texts::kFinished, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    Press(Qt::Key_6);
    EXPECT_EQ(std::vector<int32_t>{12}, Moves());
    EXPECT_EQ(2u, boxes.Shown().size());
}

// Hiding the command buttons while the computer thinks must not leave the focus on Exit.
TEST_F(KeyboardPlayTest, FocusReturnsAfterTheComputersMoveToTheControlThatHadIt) {
    CGameDlg& window = Open();
    for (CButton* focused : {&window.newButton, &window.optionsButton, &window.aboutButton}) {
        window.enginePtr->ResetEngine();
        SetPosition(kStart, 0);
        focused->SetFocus();
        Press(Qt::Key_1);  // hands the move to the computer
        ASSERT_GE(window.enginePtr->historyCount, 2) << "the computer moved";
        EXPECT_EQ(0, window.boardPtr->turn);
        EXPECT_EQ(focused->Widget(), window.Widget()->focusWidget()) << focused->GetWindowText();
    }
}

// While the computer moves, no command button holds the focus: none is on Exit to be pressed
// or read out.
TEST_F(KeyboardPlayTest, NoButtonHoldsTheFocusWhileTheComputerMoves) {
    WriteSettingsFile("maxSearchTime 10\n");  // animated: the frames show the computer moving
    CGameDlg& window = Open();
    window.newButton.SetFocus();
    std::vector<const QWidget*> focusDuringFrames;
    onWait = [&](int) { focusDuringFrames.push_back(window.Widget()->focusWidget()); };
    Press(Qt::Key_1);
    ASSERT_GE(window.enginePtr->historyCount, 2);
    for (std::size_t frame = 7; frame < focusDuringFrames.size(); ++frame) {
        EXPECT_EQ(nullptr, focusDuringFrames[frame]) << "frame " << frame;
    }
    EXPECT_EQ(window.newButton.Widget(), window.Widget()->focusWidget());
}

// The computer's only move captures the focused bottom bin 4: it can hold the focus no more.
TEST_F(KeyboardPlayTest, FocusOnABinTheComputerEmptiedGoesToNewNotExit) {
    CGameDlg& window = Open();
    SetPosition({1, 0, 0, 5, 0, 0, 10, 0, 1, 0, 0, 0, 0, 31}, 0);
    window.binButtons[3]->SetFocus();
    Press(Qt::Key_1);
    ASSERT_EQ((std::vector<int32_t>{0, 8}), Moves());
    ASSERT_EQ(0, window.boardPtr->pits[3]);
    EXPECT_EQ(window.newButton.Widget(), window.Widget()->focusWidget());
}

// The quick exit stays: no question, no file.
TEST_F(KeyboardPlayTest, EscapeAfterKeyboardPlayEndsWithoutAskingOrWriting) {
    std::remove("tessary.ini");
    CGameDlg& window = Open();
    Press(Qt::Key_1);
    ScriptedMessageBoxes boxes;
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window.Widget()->isVisible());
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
