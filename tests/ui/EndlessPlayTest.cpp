#include <unistd.h>

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "platform/MessageBox.h"
#include "support/GameTexts.h"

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

// Every result question is asked from the same depth of the stack: games follow one another
// from the event loop instead of each running inside the one before.
TEST_F(EndlessPlayTest, StackStaysAsDeepAsInTheFirstGame) {
    constexpr int kGames = 100;
    std::vector<uintptr_t> stackAtResult;
    answer = [&](const std::string& text, QMessageBox::StandardButtons) {
        EXPECT_TRUE(IsResult(text)) << text;
        const int local = 0;
        stackAtResult.push_back(reinterpret_cast<uintptr_t>(&local));
        return Results() < kGames ? QMessageBox::Yes : QMessageBox::No;
    };
    MainWindow& window = Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Results() == 1; }, 60000));
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Results() == kGames && !CurrentGame().ComputerMoving(); }, 120000));

    ASSERT_EQ(static_cast<std::size_t>(kGames), stackAtResult.size());
    EXPECT_EQ(stackAtResult.front(), stackAtResult.back())
        << "the stack moved by "
        << static_cast<intptr_t>(stackAtResult.front() - stackAtResult.back()) << " bytes";
    const auto [low, high] = std::minmax_element(stackAtResult.begin(), stackAtResult.end());
    EXPECT_EQ(*low, *high);
    const int wins = CurrentGame().TopTotals().wins + CurrentGame().BottomTotals().wins;
    EXPECT_LE(wins, kGames);
    EXPECT_GT(wins, 0);
    EXPECT_TRUE(CurrentGame().IsOver());
    EXPECT_TRUE(Button(&MainDialogControls::newGame)->isVisible());
    EXPECT_FALSE(Label(&MainDialogControls::thinking)->isVisible());
}

// A close request or an Escape right after a Yes acts at once, while the next game's first
// move is thought out: the close with the question of a missing file, on whose Cancel the
// computers play on; the Escape without a question.
TEST_F(EndlessPlayTest, CloseRequestOrEscapeActsAtOnceBetweenTheGames) {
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
            // The close comes once the Yes has begun the next game.
            if (Results() == 3) {
                QTimer::singleShot(0, [this, &c] {
                    QTimer::singleShot(0, [this, &c] {
                        if (c.escape) {
                            QTest::keyClick(window.get(), Qt::Key_Escape);
                        } else {
                            window->close();
                        }
                    });
                });
            }
            return Results() < 5 ? QMessageBox::Yes : QMessageBox::No;
        };
        MainWindow& window = Open();
        ASSERT_EQ(0, unlink("tessary.ini"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !window.isVisible() ||
                       (CurrentGame().IsOver() && !CurrentGame().ComputerMoving());
            },
            60000));
        EXPECT_EQ(c.saveAnswer != QMessageBox::NoButton ? 3 : 0, resultsAtQuestion);
        EXPECT_EQ(c.closes, !window.isVisible());
        if (c.closes) {
            EXPECT_EQ(3, Results());
            EXPECT_TRUE(Moves().empty()) << "the fourth game's first move was not played";
            QTest::qWait(50);
            EXPECT_TRUE(Moves().empty()) << "nor later";
        } else {
            EXPECT_EQ(5, Results()) << "the computers played on";
        }
        EXPECT_EQ(c.saveAnswer == QMessageBox::Yes, SettingsFileExists());
        WriteSettingsFile(kTwoQuickComputers);
    }
}

}  // namespace
