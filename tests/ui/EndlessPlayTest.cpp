#include <unistd.h>

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameTexts.h"
#include "GameWindowTest.h"
#include "platform/MessageBox.h"

namespace {

constexpr const char* kTwoQuickComputers =
    "bottomPlayer 1\ntopPlayer 1\nmaxSearchTime 1\nanimate? 0\n";

bool IsResult(const std::string& text) {
    return text == texts::kBottomWins || text == texts::kTopWins || text == texts::kDraw;
}

// Two computers play on through every Yes to the result question, as a demonstration left
// running does. Every box is answered by `answer`.
class EndlessPlayTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteSettingsFile(kTwoQuickComputers);
        SetMessageBoxHandlerForTesting(
            [this](const std::string& text, QMessageBox::StandardButtons buttons) {
                shown.push_back(text);
                return answer(text, buttons);
            });
    }

    void TearDown() override {
        SetMessageBoxHandlerForTesting(nullptr);
        GameWindowTest::TearDown();
    }

    int Results() const {
        return static_cast<int>(std::count_if(shown.begin(), shown.end(), IsResult));
    }

    std::vector<std::string> shown;
    std::function<QMessageBox::StandardButton(const std::string& text,
                                              QMessageBox::StandardButtons buttons)>
        answer;
};

// The result question of every game after the first is asked from the same depth of the
// stack: games follow one another instead of each running inside the one before.
TEST_F(EndlessPlayTest, StackStaysAsDeepAsAfterOneGame) {
    constexpr int kGames = 100;
    std::vector<uintptr_t> stackAtResult;
    answer = [&](const std::string& text, QMessageBox::StandardButtons) {
        EXPECT_TRUE(IsResult(text)) << text;
        stackAtResult.push_back(reinterpret_cast<uintptr_t>(__builtin_frame_address(0)));
        return Results() < kGames ? QMessageBox::Yes : QMessageBox::No;
    };
    CGameDlg& window = Open();
    ASSERT_EQ(1, Results()) << "the first game is played before the window shows";
    EXPECT_TRUE(window.thinkingText.IsWindowVisible()) << "the next game is on its way";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Results() == kGames && window.gameOver; }, 120000));

    const auto [low, high] = std::minmax_element(stackAtResult.begin() + 1, stackAtResult.end());
    EXPECT_EQ(*low, *high) << "the stack moved by " << *high - *low << " bytes";
    EXPECT_LE(window.leftWins + window.rightWins, kGames);
    EXPECT_GT(window.leftWins + window.rightWins, 0);
    EXPECT_TRUE(window.newButton.IsWindowVisible());
    EXPECT_FALSE(window.thinkingText.IsWindowVisible());
}

// A close request or an Escape during the games is held while the computer thinks and acts
// before its next turn: the close with the question of a missing file, on whose Cancel the
// computers play on; the Escape without a question.
TEST_F(EndlessPlayTest, CloseRequestOrEscapeActsBeforeTheNextTurn) {
    struct Case {
        bool escape;
        QMessageBox::StandardButton saveAnswer;  // NoButton: no question
        bool closes;
    };
    const Case cases[] = {{false, QMessageBox::Yes, true},
                          {false, QMessageBox::Cancel, false},
                          {true, QMessageBox::NoButton, true}};
    for (const Case& c : cases) {
        shown.clear();
        int resultsAtQuestion = 0;
        answer = [&](const std::string& text, QMessageBox::StandardButtons buttons) {
            if (text == texts::kSaveQuestion) {
                EXPECT_EQ(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, buttons);
                resultsAtQuestion = Results();
                return c.saveAnswer;
            }
            if (Results() == 3) {
                QTimer::singleShot(0, [this, &c] {
                    if (c.escape) {
                        QTest::keyClick(dialog->Widget(), Qt::Key_Escape);
                    } else {
                        dialog->Widget()->close();
                    }
                });
            }
            return Results() < 5 ? QMessageBox::Yes : QMessageBox::No;
        };
        CGameDlg& window = Open();
        ASSERT_EQ(0, unlink("tessary.ini"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !window.IsWindowVisible() || window.gameOver; }, 60000));
        EXPECT_EQ(c.saveAnswer != QMessageBox::NoButton ? 3 : 0, resultsAtQuestion);
        EXPECT_EQ(c.closes, !window.IsWindowVisible());
        if (c.closes) {
            EXPECT_EQ(3, Results());
            EXPECT_EQ(1, window.enginePtr->historyCount)
                << "the request came while the fourth game's first move was thought out";
        } else {
            EXPECT_EQ(5, Results()) << "the computers played on";
        }
        EXPECT_EQ(c.saveAnswer == QMessageBox::Yes, SettingsFileExists());
        WriteSettingsFile(kTwoQuickComputers);
    }
}

}  // namespace
