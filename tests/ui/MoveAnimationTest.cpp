#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "game/MoveFrames.h"
#include "platform/PressedLook.h"
#include "support/BoardBuilder.h"

namespace {

// What the window shows of a frame: every pit's text, the pits that look pushed in, the
// enabled pits, and the frame's time.
struct Shown {
    std::array<std::string, kPitCount> texts;
    uint32_t pressed;
    uint32_t enabled;
    int milliseconds;

    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    out << "{";
    for (const std::string& text : shown.texts) out << text << ' ';
    return out << "pressed " << shown.pressed << ", enabled " << shown.enabled << ", "
               << shown.milliseconds << " ms}";
}

// A frame as the window must show it: the counts, the pits pushed in, empty pits and the
// source of the sowing greyed.
Shown Expected(const AnimationFrame& frame) {
    Shown shown{{}, frame.pressed, 0, frame.milliseconds};
    for (int pit = 0; pit < kPitCount; ++pit) {
        shown.texts[pit] = std::to_string(frame.counts[pit]);
        if (frame.counts[pit] != 0 && pit != frame.greyedSource) shown.enabled |= 1u << pit;
    }
    return shown;
}

struct AnimationCase {
    const char* name;
    Pits pits;
    int32_t turn;
    bool takeStealer;
    bool skipOpponent;
    int32_t bin;
};

void PrintTo(const AnimationCase& c, std::ostream* out) {
    *out << c.name;
}

const AnimationCase kCases[] = {
    {"four stones into the own store",
     {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0},
     0,
     false,
     true,
     2},
    {"capture with the stealer", {1, 0, 4, 4, 4, 4, 0, 4, 4, 4, 4, 5, 4, 0}, 0, true, true, 0},
    {"thirteen stones round to the source",
     {13, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0},
     0,
     false,
     true,
     0},
    {"the top player past the opponent's store",
     {4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 8, 0},
     1,
     false,
     false,
     12},
};

class MoveAnimationTest : public GameWindowTest, public testing::WithParamInterface<AnimationCase> {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteSettingsFile("topPlayer 0\nanimationDelay 1\n");
        Open();
    }

    Shown ShownNow(int milliseconds) const {
        Shown shown{{}, 0, 0, milliseconds};
        for (int pit = 0; pit < kPitCount; ++pit) {
            QPushButton* button = window->PitButton(pit);
            shown.texts[pit] = button->text().toStdString();
            if (HasPressedLook(button)) shown.pressed |= 1u << pit;
            if (button->isEnabled()) shown.enabled |= 1u << pit;
        }
        return shown;
    }
};

// The window shows each frame of the move for its time, then the position the move leaves,
// with every pit released; the command buttons never go.
TEST_P(MoveAnimationTest, ShowsEachFrameThenTheMoveMade) {
    const AnimationCase& c = GetParam();
    ChangeSettings([&](Settings& settings) {
        settings.takeStealer = c.takeStealer;
        settings.skipOpponent = c.skipOpponent;
    });
    SetPosition(c.pits, c.turn);
    const std::vector<AnimationFrame> frames = FramesOfMove(CurrentGame().Position(), c.bin, 1);
    Board after = CurrentGame().Position();
    after.MakeMove(c.bin);
    std::vector<Shown> shown;
    onFrame = [&](int milliseconds) {
        shown.push_back(ShownNow(milliseconds));
        EXPECT_TRUE(CommandButtonsShown());
    };

    Click(window->PitButton(c.bin));
    EXPECT_TRUE(CurrentGame().Busy());
    ASSERT_TRUE(WaitUntilIdle());

    ASSERT_EQ(frames.size(), shown.size());
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(Expected(frames[i]), shown[i]) << i;
    EXPECT_EQ(std::vector<int32_t>{c.bin}, Moves());
    EXPECT_EQ(PitsOf(after), PitsOf(CurrentGame().Position()));
    const Shown end = ShownNow(0);
    for (int pit = 0; pit < kPitCount; ++pit) {
        EXPECT_EQ(std::to_string(after.pits[pit]), end.texts[pit]) << pit;
        EXPECT_EQ(after.pits[pit] != 0, (end.enabled >> pit & 1) != 0) << pit;
    }
    EXPECT_EQ(0u, end.pressed);
    EXPECT_TRUE(CommandButtonsShown());
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveAnimationTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AnimationCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

using AnimatedTurnTest = MoveAnimationTest;

// While a move is shown, another bin, a digit or New starts nothing; the move shown is made.
TEST_F(AnimatedTurnTest, NothingElseStartsWhileAMoveIsAnimated) {
    onFrame = [this](int) {
        Click(window->PitButton(3));
        Click(Button(&MainDialogControls::newGame));
    };
    Click(window->PitButton(2));
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(std::vector<int32_t>{2}, Moves());
    EXPECT_EQ(0, CurrentGame().Position().turn) << "no new game began: the free move stands";
}

// A run of the computer's moves, animated, ends with the command buttons back and the thinking
// note gone; while it runs, they stay away.
TEST_F(AnimatedTurnTest, ComputersAnimatedMovesHideTheCommandButtonsUntilTheRunEnds) {
    ChangeSettings([](Settings& settings) {
        settings.topPlayer = Player::Computer;
        settings.maxSearchTime = 10;
    });
    int computerFrames = 0;
    onFrame = [&](int) {
        if (CurrentGame().Position().turn == 0) return;
        ++computerFrames;
        EXPECT_FALSE(CommandButtonsShown());
        EXPECT_TRUE(Label(&MainDialogControls::thinking)->isVisible());
    };
    Click(window->PitButton(0));
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_GT(computerFrames, 0);
    EXPECT_TRUE(CommandButtonsShown());
    EXPECT_FALSE(Label(&MainDialogControls::thinking)->isVisible());
    EXPECT_EQ(0, CurrentGame().Position().turn);
}

}  // namespace
