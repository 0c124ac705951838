#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdio>
#include <vector>

#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"
#include "support/GameTexts.h"

namespace {

class KeyboardPlayTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteSettingsFile(kQuickSettings);
    }

    // A key goes where a person's key goes: to the control that has the focus.
    void Press(Qt::Key key) {
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window.get(), key);
    }

    void NewPosition(const std::array<int32_t, kPitCount>& pits, int32_t turn) {
        CurrentGame().EngineForTesting().ResetEngine();
        SetPosition(pits, turn);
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
    Open();
    ChangeSettings([](Settings& settings) { settings.topPlayer = Player::Human; });
    for (const Case& c : cases) {
        NewPosition(kStart, c.turn);
        Press(c.key);
        EXPECT_EQ(std::vector<int32_t>{c.pit}, Moves()) << "key " << c.key - Qt::Key_0;
    }
}

TEST_F(KeyboardPlayTest, KeysOtherThanOneToSixAndEmptyBinsPlayNothing) {
    MainWindow& window = Open();
    ChangeSettings([](Settings& settings) { settings.topPlayer = Player::Human; });
    SetPosition({4, 4, 0, 4, 4, 4, 2, 4, 4, 4, 4, 4, 4, 2}, 0);
    for (Qt::Key key : {Qt::Key_3, Qt::Key_0, Qt::Key_7, Qt::Key_9, Qt::Key_8, Qt::Key_A}) {
        Press(key);
    }
    EXPECT_TRUE(Moves().empty());
    EXPECT_TRUE(window.isVisible());
}

// On the computer's turn, before it began to move, a click on one of its bins plays that bin; a
// digit does the same. After the end of a game it brings the question of a click.
TEST_F(KeyboardPlayTest, OnTheComputersTurnAndAfterTheEndADigitDoesWhatAClickDoes) {
    Open();
    SetPosition({0, 0, 0, 0, 0, 1, 20, 0, 0, 0, 0, 0, 1, 26}, 1);
    ScriptedMessageBoxes boxes;
    boxes.Expect(texts::kComputerBeatsPerson, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    Press(Qt::Key_6);  // top bin 6 into the top store: the top row is empty
    boxes.DeliverAnswers();
    EXPECT_EQ(std::vector<int32_t>{12}, Moves());
    ASSERT_TRUE(CurrentGame().IsOver());

    CurrentGame().EngineForTesting().board.turn = 0;
    boxes.Expect(texts::kFinished, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    Press(Qt::Key_6);
    boxes.DeliverAnswers();
    EXPECT_EQ(std::vector<int32_t>{12}, Moves());
    EXPECT_EQ(2u, boxes.Shown().size());
}

// Hiding the command buttons while the computer thinks must not leave the focus on Exit.
TEST_F(KeyboardPlayTest, FocusReturnsAfterTheComputersMoveToTheControlThatHadIt) {
    MainWindow& window = Open();
    for (QPushButton* focused :
         {Button(&MainDialogControls::newGame), Button(&MainDialogControls::options),
          Button(&MainDialogControls::about)}) {
        NewPosition(kStart, 0);
        focused->setFocus();
        Press(Qt::Key_1);  // hands the move to the computer
        ASSERT_TRUE(WaitUntilIdle());
        ASSERT_GE(Moves().size(), 2u) << "the computer moved";
        EXPECT_EQ(0, CurrentGame().Position().turn);
        EXPECT_EQ(focused, window.focusWidget()) << focused->text().toStdString();
    }
}

// While the computer moves, no command button holds the focus: none is on Exit to be pressed
// or read out.
TEST_F(KeyboardPlayTest, NoButtonHoldsTheFocusWhileTheComputerMoves) {
    // Animated: the frames show the computer moving.
    WriteSettingsFile("maxSearchTime 10\nanimationDelay 0\n");
    MainWindow& window = Open();
    Button(&MainDialogControls::newGame)->setFocus();
    std::vector<const QWidget*> focusDuringFrames;
    onFrame = [&](int) { focusDuringFrames.push_back(window.focusWidget()); };
    Press(Qt::Key_1);
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_GE(Moves().size(), 2u);
    ASSERT_GT(focusDuringFrames.size(), 7u);
    for (std::size_t frame = 7; frame < focusDuringFrames.size(); ++frame) {
        EXPECT_EQ(nullptr, focusDuringFrames[frame]) << "frame " << frame;
    }
    EXPECT_EQ(Button(&MainDialogControls::newGame), window.focusWidget());
}

// The computer's only move captures the focused bottom bin 4: it can hold the focus no more, and
// the nearest bin of its row that keeps stones takes it.
TEST_F(KeyboardPlayTest, FocusOnABinTheComputerEmptiedStaysOnTheBoard) {
    MainWindow& window = Open();
    SetPosition({1, 0, 0, 5, 0, 0, 10, 0, 1, 0, 0, 0, 0, 31}, 0);
    window.PitButton(3)->setFocus();
    Press(Qt::Key_1);
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_EQ((std::vector<int32_t>{0, 8}), Moves());
    ASSERT_EQ(0, CurrentGame().Position().pits[3]);
    EXPECT_EQ(window.PitButton(1), window.focusWidget());
}

// The quick exit stays: no question, no file.
TEST_F(KeyboardPlayTest, EscapeAfterKeyboardPlayEndsWithoutAskingOrWriting) {
    std::remove("tessary.ini");
    MainWindow& window = Open();
    Press(Qt::Key_1);
    ASSERT_TRUE(WaitUntilIdle());
    ScriptedMessageBoxes boxes;
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace

namespace {

// While the computer thinks its command buttons are hidden: Return presses none of them (About
// is the window's default), and a person who goes onto the board stays there when they return.
TEST_F(KeyboardPlayTest, WhileTheComputerThinksReturnPressesNothingAndTheBoardKeepsTheFocus) {
    MainWindow& window = Open();
    ChangeSettings([](Settings& settings) { settings.maxSearchTime = 600; });
    Button(&MainDialogControls::newGame)->setFocus();
    Press(Qt::Key_1);  // hands the move to the computer
    ASSERT_TRUE(CurrentGame().ComputerMoving());
    ScriptedMessageBoxes boxes;
    QSignalSpy aboutPressed(Button(&MainDialogControls::about), &QPushButton::clicked);
    QTest::keyClick(&window, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(0, aboutPressed.count());
    EXPECT_EQ(nullptr, QApplication::activeModalWidget()) << "About opened";
    Press(Qt::Key_Up);
    QWidget* onBoard = window.focusWidget();
    ASSERT_EQ(window.PitButton(1), onBoard) << "the first bin with stones of the person's row";
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_TRUE(Button(&MainDialogControls::newGame)->isVisible());
    EXPECT_EQ(onBoard, window.focusWidget()) << "the returning buttons took the focus";
}

}  // namespace
