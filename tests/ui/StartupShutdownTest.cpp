/*
 * Drives the main game window through startup and closing, then checks which questions were asked
 * and what the settings file holds. Each test prepares or breaks the settings file and calls Open
 * to show the window. It lists the expected message boxes and their answers in
 * ScriptedMessageBoxes before the action that raises them, then calls DeliverAnswers. Finally it
 * checks visibility, labels, moves or the file. CloseTest runs a table of close paths;
 * ShutdownTest reuses its CloseBy helper for single scenarios, and InputDuringMovesTest sends
 * input while the computer plays.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"
#include "support/GameTexts.h"

namespace {

using testing::HasSubstr;

// The three ways a person can end the window; CloseCaseName indexes its name array by this order,
// so new values must be added there too.
enum class Way { kExitButton, kCloseRequest, kEscape };

// One row of the close table: how the window is closed, whether a settings file exists first, and
// what the test expects.
struct CloseCase {
    Way way;
    bool filePresent;
    QMessageBox::StandardButton answer;  // to the save question; NoButton when none is asked
    // True when the file must afterwards contain the changed setting.
    bool written;
    // True when the window must be hidden after the answers are delivered.
    bool closes;
};

// Lets the test framework print a failing row readably instead of as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << "way " << static_cast<int>(c.way) << (c.filePresent ? ", file present" : ", no file")
         << ", answer " << c.answer;
}

// Written beforehand when a file should exist; compared byte for byte when no save is expected, so
// any rewrite shows up.
constexpr const char* kOldFile = "leftWins 7\nmaxSearchTime 10\n";

class CloseTest : public GameWindowTest, public testing::WithParamInterface<CloseCase> {
  protected:
    // Reaches the same close logic through the exit button, a close request to the window, or the
    // Escape key.
    void CloseBy(Way way) {
        switch (way) {
            case Way::kExitButton:
                Click(Button(&MainDialogControls::exit));
                break;
            case Way::kCloseRequest:
                window->close();
                break;
            case Way::kEscape:
                QTest::keyClick(window.get(), Qt::Key_Escape);
                break;
        }
    }
};

// Builds readable test names, for example {kEscape, true, NoButton} gives
// "EscapeFilePresentNoQuestion".
std::string CloseCaseName(const testing::TestParamInfo<CloseCase>& info) {
    const CloseCase& c = info.param;
    const char* const ways[] = {"ExitButton", "CloseRequest", "Escape"};
    const char* answer = c.answer == QMessageBox::Yes      ? "Yes"
                         : c.answer == QMessageBox::No     ? "No"
                         : c.answer == QMessageBox::Cancel ? "Cancel"
                                                           : "NoQuestion";
    return std::string(ways[static_cast<int>(c.way)]) +
           (c.filePresent ? "FilePresent" : "FileMissing") + answer;
}

// Changes one setting, closes, and checks that a question appears only when no file exists and
// that the file ends as the answer requires.
TEST_P(CloseTest, AsksOnlyForAMissingFileAndWritesAsAnswered) {
    const CloseCase& c = GetParam();
    if (c.filePresent) WriteSettingsFile(kOldFile);
    MainWindow& window = Open();
    ChangeSettings([](Settings& settings) { settings.bottomWins = 9; });
    ScriptedMessageBoxes boxes;
    if (c.answer != QMessageBox::NoButton)
        boxes.Expect(texts::kSaveQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                     c.answer);
    CloseBy(c.way);
    boxes.DeliverAnswers();
    // A visible window after Cancel means the close was refused.
    EXPECT_EQ(!c.closes, window.isVisible());
    if (c.written) {
        // bottomWins set to 9 is expected to appear in the file under the key rightWins.
        EXPECT_THAT(ReadSettingsFile(), HasSubstr("\nrightWins 9\n"));
    } else if (c.filePresent) {
        EXPECT_EQ(kOldFile, ReadSettingsFile());
    } else {
        EXPECT_FALSE(SettingsFileExists());
    }
}

// An existing file is saved without asking on the exit button and close request; Escape never
// saves or asks. Without a file, Yes saves and closes, No closes unsaved, and Cancel keeps the
// window.
INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    testing::Values(CloseCase{Way::kExitButton, true, QMessageBox::NoButton, true, true},
                    CloseCase{Way::kExitButton, false, QMessageBox::Yes, true, true},
                    CloseCase{Way::kExitButton, false, QMessageBox::No, false, true},
                    CloseCase{Way::kExitButton, false, QMessageBox::Cancel, false, false},
                    CloseCase{Way::kCloseRequest, true, QMessageBox::NoButton, true, true},
                    CloseCase{Way::kCloseRequest, false, QMessageBox::Yes, true, true},
                    CloseCase{Way::kCloseRequest, false, QMessageBox::No, false, true},
                    CloseCase{Way::kCloseRequest, false, QMessageBox::Cancel, false, false},
                    CloseCase{Way::kEscape, true, QMessageBox::NoButton, false, true},
                    CloseCase{Way::kEscape, false, QMessageBox::NoButton, false, true}),
    CloseCaseName);

using ShutdownTest = CloseTest;

// Cancel must leave the game usable, and a second exit must ask again and save on Yes.
TEST_F(ShutdownTest, ExitAsksAgainAfterACancelledQuestion) {
    MainWindow& window = Open();
    ScriptedMessageBoxes boxes;
    boxes
        .Expect(texts::kSaveQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Cancel)
        .Expect(texts::kSaveQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Yes);
    Click(Button(&MainDialogControls::exit));
    boxes.DeliverAnswers();
    EXPECT_TRUE(window.isVisible());
    Click(window.PitButton(2));
    // The move may still be animating, so either the game is busy or the move is already recorded.
    EXPECT_TRUE(CurrentGame().Busy() || Moves().size() == 1) << "still playable";
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(std::vector<int32_t>{2}, Moves());
    Click(Button(&MainDialogControls::exit));
    boxes.DeliverAnswers();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(SettingsFileExists());
}

// A folder in the file's place cannot be replaced by a file: the person is told why and
// decides whether to close without saving.
TEST_F(ShutdownTest, FileThatCannotBeWrittenIsReportedAndKeepsTheWindowOnNo) {
    // Each case opens its own window while the folder stays in place for all four.
    struct Case {
        Way way;
        QMessageBox::StandardButton answer;
        bool closes;
    };
    const Case cases[] = {{Way::kExitButton, QMessageBox::No, false},
                          {Way::kCloseRequest, QMessageBox::No, false},
                          {Way::kExitButton, QMessageBox::Yes, true},
                          {Way::kCloseRequest, QMessageBox::Yes, true}};
    // The folder takes the settings file's name, so every save attempt fails.
    ASSERT_TRUE(QDir().mkdir("tessary.ini"));
    for (const Case& c : cases) {
        MainWindow& window = Open();
        ScriptedMessageBoxes boxes;
        boxes.ExpectThat(testing::AllOf(HasSubstr("\"tessary.ini\""), HasSubstr("directory"),
                                        HasSubstr("Close anyway?")),
                         QMessageBox::Yes | QMessageBox::No, c.answer);
        CloseBy(c.way);
        boxes.DeliverAnswers();
        EXPECT_EQ(!c.closes, window.isVisible());
    }
}

// Settings are loaded from a file whose bottom player starts the game at once.
TEST_F(ShutdownTest, SettingsAreShownAtStartAndAComputerBelowMovesAtOnce) {
    WriteSettingsFile(
        "bottomPlayer 1\ntopPlayer 0\nleftWins 7\nrightScore 55\n"
        "rightWins 4294967296\nmaxSearchTime 10\nanimate? 0\n");
    MainWindow& window = Open();
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_FALSE(Moves().empty());
    EXPECT_EQ(0, SideOf(Moves().front()));
    EXPECT_EQ(1, CurrentGame().Position().turn) << "the person above is to move";
    EXPECT_TRUE(Label(&MainDialogControls::topYourMove)->isVisible());
    EXPECT_EQ("7", Label(&MainDialogControls::topWins)->text().toStdString());
    EXPECT_EQ("55", Label(&MainDialogControls::bottomScore)->text().toStdString());
    // rightWins 4294967296 is 2^32, one past the 32-bit unsigned range, so it is rejected and the
    // label stays at 0.
    EXPECT_EQ("0", Label(&MainDialogControls::bottomWins)->text().toStdString())
        << "too large for 32 bits: not taken";
    EXPECT_EQ(Button(&MainDialogControls::about), window.focusWidget());
}

// A save killed before its rename left its temporary file; the next start clears it away and
// leaves a person's copy of the file alone.
TEST_F(ShutdownTest, StartRemovesTheLeftoverOfACutSaveOnly) {
    WriteSettingsFile(kOldFile);
    // The child exits at once and is reaped, giving a process id that belongs to no running save.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    // The leftover's name carries that dead process id; the other file below has neither the
    // leading dot nor a process id.
    const std::string leftover = ".tessary.ini." + std::to_string(ended) + ".Ab12Cd";
    std::ofstream(leftover) << "Tessary v1.2";
    std::ofstream("tessary.ini.Ab12Cd") << "Tessary v1.2";
    ASSERT_EQ(0, chmod("tessary.ini.Ab12Cd", 0600));
    Open();
    EXPECT_NE(0, access(leftover.c_str(), F_OK));
    EXPECT_EQ(0, access("tessary.ini.Ab12Cd", F_OK));
    // The real file is still read: leftWins 7 shows up as the top player's wins.
    EXPECT_EQ(7, CurrentGame().TopTotals().wins);
}

// A file too large to be a settings file was not read: the close names the reason and, even
// on Yes, leaves the file as it is.
TEST_F(ShutdownTest, FileThatWasNotReadIsKeptAtClose) {
    WriteSettingsFile("");
    // Grows the file to 2 << 30 bytes, which is 2147483648, so loading refuses it.
    std::filesystem::resize_file("tessary.ini", std::uintmax_t{2} << 30);
    MainWindow& shown = Open();
    EXPECT_EQ(0, CurrentGame().TopTotals().wins);
    ScriptedMessageBoxes boxes;
    boxes.ExpectThat(
        testing::AllOf(HasSubstr("\"tessary.ini\": File too large"), HasSubstr("Close anyway?")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    Click(Button(&MainDialogControls::exit));
    boxes.DeliverAnswers();
    EXPECT_FALSE(shown.isVisible());
    // Even after Yes the size is unchanged, so nothing was written over the unread file.
    EXPECT_EQ(std::uintmax_t{2} << 30, std::filesystem::file_size("tessary.ini"));
}

// The person's input meets the running work itself.
class InputDuringMovesTest : public GameWindowTest {
  protected:
    // A short search time and animation delay keep the computer's run brief but long enough for
    // the timer below to fire during it.
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteSettingsFile("maxSearchTime 10\nanimationDelay 5\n");
        Open();
    }
};

TEST_F(InputDuringMovesTest, ClicksDuringTheRunOfMovesAreDropped) {
    QTimer clicker;
    int clicks = 0;
    // Fires every millisecond but sends input only while the computer is moving, so each counted
    // click landed during its run.
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (!CurrentGame().ComputerMoving()) return;
        Click(window->PitButton(5));
        QTest::keyClick(window.get(), Qt::Key_6);
        ++clicks;
    });
    clicker.start(1);
    Click(window->PitButton(0));  // no free move: the computer answers
    ASSERT_TRUE(WaitUntilIdle());
    clicker.stop();
    EXPECT_GT(clicks, 0);
    EXPECT_TRUE(window->isVisible());
    const std::vector<int32_t> moves = Moves();
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(0, moves[0]);
    // Every move after the first belongs to side 1, so no click or key press made during the run
    // became a move.
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_EQ(1, SideOf(moves[i])) << i;
}

}  // namespace
