#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"
#include "support/GameTexts.h"

// No value of the search time or the frame time keeps the window open: a close acts at once,
// abandons the search or cuts the animation short without its move, and takes the usual path.
namespace {

using testing::HasSubstr;

enum class Way { kCloseBox, kEscape, kExitButton };

struct CloseCase {
    Way way;
    bool filePresent;
    QMessageBox::StandardButton answer;  // to the save question; NoButton when none is asked
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << "way " << static_cast<int>(c.way) << (c.filePresent ? ", file present" : ", no file")
         << ", answer " << c.answer;
}

std::string CaseName(const testing::TestParamInfo<CloseCase>& info) {
    const char* const ways[] = {"CloseBox", "Escape", "ExitButton"};
    const CloseCase& c = info.param;
    const char* answer = c.answer == QMessageBox::Yes  ? "Yes"
                         : c.answer == QMessageBox::No ? "No"
                                                       : "NoQuestion";
    return std::string(ways[static_cast<int>(c.way)]) +
           (c.filePresent ? "FilePresent" : "FileMissing") + answer;
}

constexpr int kHalfASecond = 500;

class CloseDuringWorkTest : public GameWindowTest, public testing::WithParamInterface<CloseCase> {
  protected:
    // Closes the window the way the case says, answering the save question as it says, and
    // returns how long the close took.
    qint64 CloseAsScripted() {
        const CloseCase& c = GetParam();
        ScriptedMessageBoxes boxes;
        if (c.answer != QMessageBox::NoButton) {
            boxes.Expect(texts::kSaveQuestion,
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, c.answer);
        }
        QElapsedTimer clock;
        clock.start();
        switch (c.way) {
            case Way::kCloseBox:
                window->close();
                break;
            case Way::kEscape:
                QTest::keyClick(window.get(), Qt::Key_Escape);
                break;
            case Way::kExitButton:
                Click(Button(&MainDialogControls::exit));
                break;
        }
        boxes.DeliverAnswers();
        return clock.elapsed();
    }

    // The window is gone, the file as the close path leaves it, and no move follows.
    void ExpectClosedWithoutAMove() {
        const CloseCase& c = GetParam();
        EXPECT_FALSE(window->isVisible());
        const bool written = c.way != Way::kEscape && c.answer != QMessageBox::No;
        if (written) {
            EXPECT_THAT(ReadSettingsFile(), HasSubstr("\nleftWins 7\n"));
        } else if (c.filePresent) {
            EXPECT_EQ(kOldFile, ReadSettingsFile());
        } else {
            EXPECT_FALSE(SettingsFileExists());
        }
        QTest::qWait(100);
        EXPECT_TRUE(Moves().empty()) << "no move after the close";
    }

    // Opens the window with `settings`; then the file is replaced by an old one, or removed.
    void OpenWith(const std::string& settings) {
        WriteSettingsFile(settings);
        Open();
        if (GetParam().filePresent) {
            WriteSettingsFile(kOldFile);
        } else {
            ASSERT_EQ(0, std::remove("tessary.ini"));
        }
    }

    static constexpr const char* kOldFile = "leftWins 7\n";
};

using CloseDuringThinkTest = CloseDuringWorkTest;

// Two computers, a minute for each move: the close comes while the first move is searched.
TEST_P(CloseDuringThinkTest, ActsWithinHalfASecond) {
    OpenWith("bottomPlayer 1\ntopPlayer 1\nmaxSearchTime 60000\nleftWins 7\n");
    ASSERT_TRUE(CurrentGame().ComputerMoving());
    QTest::qWait(50);  // the search is well under way
    EXPECT_LT(CloseAsScripted(), kHalfASecond);
    ExpectClosedWithoutAMove();
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseDuringThinkTest,
                         testing::Values(CloseCase{Way::kCloseBox, true, QMessageBox::NoButton},
                                         CloseCase{Way::kCloseBox, false, QMessageBox::Yes},
                                         CloseCase{Way::kCloseBox, false, QMessageBox::No},
                                         CloseCase{Way::kEscape, true, QMessageBox::NoButton},
                                         CloseCase{Way::kEscape, false, QMessageBox::NoButton}),
                         CaseName);

using CloseDuringFrameTest = CloseDuringWorkTest;

// The person's move is shown at ten seconds a frame: the close comes during its first frame.
TEST_P(CloseDuringFrameTest, ActsWithinHalfASecondWithoutTheMove) {
    OpenWith("animationDelay 10000\nleftWins 7\n");
    Click(window->PitButton(2));
    ASSERT_TRUE(CurrentGame().Busy());
    QTest::qWait(50);
    EXPECT_LT(CloseAsScripted(), kHalfASecond);
    ExpectClosedWithoutAMove();
    EXPECT_EQ(4, CurrentGame().Position().pits[2]);
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseDuringFrameTest,
                         testing::Values(CloseCase{Way::kCloseBox, true, QMessageBox::NoButton},
                                         CloseCase{Way::kCloseBox, false, QMessageBox::Yes},
                                         CloseCase{Way::kEscape, false, QMessageBox::NoButton},
                                         CloseCase{Way::kExitButton, true, QMessageBox::NoButton},
                                         CloseCase{Way::kExitButton, false, QMessageBox::No}),
                         CaseName);

class KeptWindowTest : public GameWindowTest {
  protected:
    // Asks to close while the game works, and cancels at the question.
    void CloseAndCancel() {
        ScriptedMessageBoxes boxes;
        boxes.Expect(texts::kSaveQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                     QMessageBox::Cancel);
        window->close();
    }
};

// Cancel keeps the window: the search begins anew and the computer moves, or the move being
// shown goes on and is made.
TEST_F(KeptWindowTest, ComputerStillMovesAfterTheCloseQuestionIsCancelled) {
    WriteSettingsFile("maxSearchTime 300\nanimate? 0\n");
    Open();
    ASSERT_EQ(0, std::remove("tessary.ini"));
    Click(window->PitButton(0));  // no free move: the computer thinks
    ASSERT_TRUE(CurrentGame().ComputerMoving());
    CloseAndCancel();
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(WaitUntilIdle());
    const std::vector<int32_t> moves = Moves();
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(1, SideOf(moves[1]));
    EXPECT_EQ(0, CurrentGame().Position().turn);
    EXPECT_TRUE(CommandButtonsShown());
}

TEST_F(KeptWindowTest, MoveShownGoesOnAfterTheCloseQuestionIsCancelled) {
    WriteSettingsFile("topPlayer 0\nanimationDelay 20\n");
    Open();
    ASSERT_EQ(0, std::remove("tessary.ini"));
    Click(window->PitButton(2));
    ASSERT_TRUE(CurrentGame().Busy());
    CloseAndCancel();
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(std::vector<int32_t>{2}, Moves());
}

// With both players the computer, the window shows first and the computer's first move follows.
TEST_F(KeptWindowTest, TwoComputersMoveOnlyOnceTheWindowShows) {
    WriteSettingsFile("bottomPlayer 1\ntopPlayer 1\nmaxSearchTime 10\nanimationDelay 0\n");
    std::vector<bool> visibleAtFrames;
    onFrame = [&](int) { visibleAtFrames.push_back(window->isVisible()); };
    ScriptedMessageBoxes boxes;
    boxes.ExpectThat(testing::AnyOf(texts::kBottomWins, texts::kTopWins, texts::kDraw),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    window = std::make_unique<MainWindow>();
    QTest::qWait(50);
    EXPECT_FALSE(CurrentGame().ComputerMoving()) << "nothing moves before the window shows";
    EXPECT_TRUE(Moves().empty());
    window->show();
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_FALSE(visibleAtFrames.empty());
    EXPECT_TRUE(visibleAtFrames.front()) << "the first move is shown in the window";
    EXPECT_TRUE(CurrentGame().IsOver());
}

}  // namespace
